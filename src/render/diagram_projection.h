// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "render/projection.h"

// The projections of the tutorial diagrams. They use the three-rotation projection of the
// orbit view (projectPoint) but take their angles from the diagram's own working values, so the
// orbit's orientation and view are neither read nor written.

// The working values of one diagram drawing, under their described names: the projection's
// input radius and output point, the diagram angles (degrees and radians), and the end points
// of the line being drawn.
struct DiagramWork : ProjectedPoint {
    double ProjRadius = 0;
    double DiagAngleDeg = 0, DiagAngle = 0;
    double DiagInclDeg = 0, DiagIncl = 0;
    double DiagNodeDeg = 0, DiagNode = 0;
    double DiagViewDeg = 0, DiagView = 0;
    double Diag0InclDeg = 0, Diag0Incl = 0;
    double Diag0NodeDeg = 0, Diag0Node = 0;
    double LineX1 = 0, LineY1 = 0, LineX2 = 0, LineY2 = 0;
};

// Point at ProjRadius, in-plane angle DiagAngle, tilted by DiagIncl, turned by DiagNode and
// seen with the view tilt DiagView (radians). Writes the projected point.
void XYProjectionD(DiagramWork& w);

// The same with Diag0Incl and Diag0Node and a view tilt of 0: the view looks straight down
// the frame's Z axis, so ProjY = rho·cos(ProjPsi) and ProjDepth = rho·sin(ProjPsi).
void XYProjectionD0(DiagramWork& w);
