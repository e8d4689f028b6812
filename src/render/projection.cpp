// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/projection.h"

#include "model/simulation_state.h"

#include <cmath>

// Projects a point of a tilted plane by three turns: inclination, node, then view. The last two go
// through polar form, where quadrantAngle gives an angle from −π/2 up to 3π/2; (−1, −1) gives
// 5π/4. The shorter entry points only work out cosines and sines for projectPointTiltedAt.
double quadrantAngle(double a, double b, double pi) {
    if (a != 0) {
        const double angle = std::atan(b / a);
        return a < 0 ? angle + pi : angle;
    }
    return b >= 0 ? pi / 2 : -pi / 2;
}

ProjectedPoint projectPoint(double r, double theta, double incl, double node, double view) {
    return projectPointTilted(r, theta, std::cos(incl), std::sin(incl), node, view);
}

ProjectedPoint projectPointTilted(double r, double theta, double cosIncl, double sinIncl,
                                  double node, double view) {
    return projectPointTiltedAt(r, std::cos(theta), std::sin(theta), cosIncl, sinIncl, node, view);
}

ProjectedPoint projectPointTiltedAt(double r, double cosTheta, double sinTheta, double cosIncl,
                                    double sinIncl, double node, double view) {
    const double pi = SimulationState::Pi;
    ProjectedPoint s;
    s.ProjX0 = r * cosTheta;
    s.ProjY0 = r * sinTheta;
    s.ProjZ0 = 0;
    // The tilt is about Y, so in-plane angle 0 rises most: r = 50 at 30° gives ProjX1 ≈ 43.3 and
    // ProjZ1 = 25.
    s.ProjX1 = s.ProjX0 * cosIncl;
    s.ProjY1 = s.ProjY0;
    s.ProjZ1 = s.ProjX0 * sinIncl;
    s.ProjR1 = std::sqrt(s.ProjX1 * s.ProjX1 + s.ProjY1 * s.ProjY1);
    s.ProjPhi = quadrantAngle(s.ProjX1, s.ProjY1, pi);
    // At radius 0 the angle is π/2, which has no effect as the radius multiplies it.
    s.ProjX2 = s.ProjR1 * std::cos(s.ProjPhi + node);
    s.ProjY2 = s.ProjR1 * std::sin(s.ProjPhi + node);
    s.ProjZ2 = s.ProjZ1;
    s.ProjR2 = std::sqrt(s.ProjX2 * s.ProjX2 + s.ProjY2 * s.ProjY2);
    const double rho = std::sqrt(s.ProjY2 * s.ProjY2 + s.ProjZ2 * s.ProjZ2);
    s.ProjPsi = quadrantAngle(s.ProjY2, s.ProjZ2, pi);
    s.ProjX = s.ProjX2;
    s.ProjY = rho * std::cos(s.ProjPsi + view);
    // Positive depth is in front of the centre, which callers test before drawing a dot.
    s.ProjDepth = rho * std::sin(s.ProjPsi + view);
    s.ProjScreenDist = std::sqrt(s.ProjX * s.ProjX + s.ProjY * s.ProjY);
    return s;
}
