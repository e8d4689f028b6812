// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/orbit.h"

// Time per revolution in the planet's shadow: the cylinder of the planet's radius behind the
// planet, on the side away from the sun.

// The shadow cylinder seen in the view frame before the view tilt (model/sky_position.h),
// turned by sunwardTurnDeg about Z so that the side away from the sun is +X.
class ShadowCylinder {
public:
    ShadowCylinder(double sunwardTurnDeg, double planetRadius);
    bool contains(const Vector3& v) const {
        const double x = v.x * cos_ + v.y * sin_, y = -v.x * sin_ + v.y * cos_;
        return x > 0 && y * y + v.z * v.z < radius2_;
    }

private:
    double cos_ = 1, sin_ = 0, radius2_ = 0;
};

// Seconds per revolution in the shadow. The orbit is sampled at 3600 points evenly spread in
// in-plane angle, each weighted with the orbit time of its tenth of a degree by the area law,
// r^2 / (a b) * period / 3600, so the sum over the whole orbit is the period and each edge of
// the shadow is found to within a tenth of a degree. The orbit is placed in the view frame
// `frame` (the planet's tilt and the view's turn); sunwardTurnDeg is the direction away from the
// sun in that frame's X–Y plane (shadowTurnDeg in model/sim_time.h: about 0 in the orbit view,
// whose turn keeps the sun towards -X, the planet's path angle in the sun-centred scenes). NaN
// when the orbit is not an ellipse.
double eclipseSeconds(const Orbit& orbit, const ViewFrame& frame, double sunwardTurnDeg);
