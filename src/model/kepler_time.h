// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/orbit.h"

// Orbit time between points of the orbit the orbit view draws, r = a(1 - e^2) /
// (1 - e cos(theta - apoAngle)), theta the in-plane angle in degrees; Kepler's equation is the
// orbit's own (model/orbit.h).

// In-plane angle of the periapsis, the nearest point: apoAngle + 180 for e >= 0; a negative e
// puts it at apoAngle itself. A circle (e = 0) counts its true anomaly from apoAngle + 180 as
// the True Anomaly readout does. Degrees in 0 <= value < 360.
double periapsisAngleDeg(double e, double apoAngleDeg);

// Orbit seconds to move forward (in the direction of motion) from in-plane angle fromDeg to
// toDeg, 0 <= value < period. NaN when the orbit is not an ellipse.
double forwardOrbitSeconds(const Orbit& orbit, double fromDeg, double toDeg);

// Degrees the planet turns in `seconds`: 360 per rotation period of dayHours hours (a negative
// period turns it the other way). 0 for a planet without a rotation period.
double planetTurnDeg(double seconds, double dayHours);
