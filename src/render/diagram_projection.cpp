/*
 * Each function passes ProjRadius and one set of diagram angles to the shared projectPoint.
 */
#include "render/diagram_projection.h"

#include "render/projection.h"

void XYProjectionD(SimulationState& s) {
    projectPoint(s, s.ProjRadius, s.DiagAngle, s.DiagIncl, s.DiagNode, s.DiagView);
}

void XYProjectionD0(SimulationState& s) {
    projectPoint(s, s.ProjRadius, s.DiagAngle, s.Diag0Incl, s.Diag0Node, 0.0);
}
