// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The three-rotation projection shared by the orbit view, the globe and the diagrams. A point
// at distance r (display units) and angle theta (radians) in its own plane is turned by `incl`
// in the frame's X–Z plane, then by `node` in the X–Y plane, then by `view` in the Y–Z plane.
// Frame: X right on the screen; at view 0, Y up the screen and Z towards the viewer.

// The projected point with the working values of each turn, under the projection's own names:
// ProjX, ProjY are the screen offsets from the centre (y up), ProjDepth the offset towards the
// viewer, ProjScreenDist the distance from the centre on the screen.
struct ProjectedPoint {
    double ProjX0 = 0, ProjY0 = 0, ProjZ0 = 0;
    double ProjX1 = 0, ProjY1 = 0, ProjZ1 = 0;
    double ProjR1 = 0, ProjPhi = 0;
    double ProjX2 = 0, ProjY2 = 0, ProjZ2 = 0;
    double ProjR2 = 0, ProjPsi = 0;
    double ProjX = 0, ProjY = 0, ProjDepth = 0, ProjScreenDist = 0;
};

ProjectedPoint projectPoint(double r, double theta, double incl, double node, double view);

// The same with cos(incl) and sin(incl) given: loops over the points of one circle compute
// them once. Gives exactly projectPoint's results.
ProjectedPoint projectPointTilted(double r, double theta, double cosIncl, double sinIncl,
                                  double node, double view);

// The same with cos(theta) and sin(theta) given: a circle's points take them from a table.
ProjectedPoint projectPointTiltedAt(double r, double cosTheta, double sinTheta, double cosIncl,
                                    double sinIncl, double node, double view);

// Angle of the vector (a, b): atan(b/a), plus Pi when a < 0; Pi/2 or -Pi/2 when a is 0.
double quadrantAngle(double a, double b, double pi);
