#include "render/orbit_projection.h"

#include "render/projection.h"

void XYProjection(SimulationState& s, double viewValue) {
    s.ViewAngleDeg = -viewValue;
    s.ViewAngle = s.ViewAngleDeg * s.Pi / 180;
    projectPoint(s, s.ProjRadius, s.ProjAngle, s.Incl, s.Raan, s.ViewAngle);
}

void XYProjection2(SimulationState& s) {
    projectPoint(s, s.ProjRadius, s.GlobeAngle, s.GlobeIncl, s.GlobeNode, s.GlobeView);
}
