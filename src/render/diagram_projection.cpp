// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/diagram_projection.h"

void XYProjectionD(DiagramWork& w) {
    // Only the ProjectedPoint base of w is assigned, so the angles and the radius stay for the
    // next call.
    static_cast<ProjectedPoint&>(w) =
        projectPoint(w.ProjRadius, w.DiagAngle, w.DiagIncl, w.DiagNode, w.DiagView);
}

void XYProjectionD0(DiagramWork& w) {
    static_cast<ProjectedPoint&>(w) =
        projectPoint(w.ProjRadius, w.DiagAngle, w.Diag0Incl, w.Diag0Node, 0.0);
}
