// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/orbit_projection.h"

#include "model/simulation_state.h"

#include <cmath>

// Turns the view box's degrees into a tilt in radians, so a view value of 90 becomes −π/2, and
// hands it to the shared projection. Points already in the view frame skip the plane's turns and
// get only the tilt.
double viewAngle(double viewValue) {
    return viewAngleDeg(viewValue) * SimulationState::Pi / 180;
}

ProjectedPoint XYProjection(double projRadius, double projAngle, double incl, double raan,
                            double viewValue) {
    return projectPoint(projRadius, projAngle, incl, raan, viewAngle(viewValue));
}

// globeView passes through as it is, in radians and with its sign kept, unlike viewValue.
ProjectedPoint XYProjection2(double projRadius, double globeAngle, double globeIncl,
                             double globeNode, double globeView) {
    return projectPoint(projRadius, globeAngle, globeIncl, globeNode, globeView);
}

ProjectedPoint XYProjectionTilted(double projRadius, double projAngle, double cosIncl,
                                  double sinIncl, double raan, double viewValue) {
    return projectPointTilted(projRadius, projAngle, cosIncl, sinIncl, raan, viewAngle(viewValue));
}

ProjectedPoint projectViewPoint(const Vector3& v, double viewValue) {
    const double angle = viewAngle(viewValue);
    const double c = std::cos(angle), sn = std::sin(angle);
    ProjectedPoint s;
    s.ProjX2 = v.x;
    s.ProjY2 = v.y;
    s.ProjZ2 = v.z;
    s.ProjR2 = std::sqrt(v.x * v.x + v.y * v.y);
    s.ProjX = v.x;
    // Gives what projectPointTiltedAt reaches through ProjPsi; at viewValue 90 ProjY becomes v.z
    // and ProjDepth −v.y.
    s.ProjY = v.y * c - v.z * sn;
    s.ProjDepth = v.y * sn + v.z * c;
    s.ProjScreenDist = std::sqrt(s.ProjX * s.ProjX + s.ProjY * s.ProjY);
    return s;
}
