#pragma once

// Orbit time between two points of the orbit the orbit view draws, r = a(1 - e^2) /
// (1 - e cos(theta - apoAngle)), theta the in-plane angle in degrees. Kepler's equation,
// M = E - e sin E, gives the time since the periapsis of any true anomaly exactly, and (solved
// for E) the true anomaly at any time.

// In-plane angle of the periapsis, the nearest point: apoAngle + 180 for e >= 0; a negative e
// puts it at apoAngle itself. A circle (e = 0) counts its true anomaly from apoAngle + 180 as
// the True Anomaly readout does. Degrees in 0 <= value < 360.
double periapsisAngleDeg(double e, double apoAngleDeg);

// Orbit seconds from the periapsis to true anomaly nuDeg, 0 <= value < period; |e| < 1 (the
// sign of e is ignored: the anomaly is counted from the periapsis).
double secondsSincePeriapsis(double nuDeg, double e, double periodSec);

// True anomaly in degrees (0 <= value < 360) reached `seconds` after the periapsis.
double trueAnomalyAfterDeg(double seconds, double e, double periodSec);

// Orbit seconds to move forward (in the direction of motion) from in-plane angle fromDeg to
// toDeg, 0 <= value < period. NaN when |e| >= 1 or the period is not positive.
double forwardOrbitSeconds(double fromDeg, double toDeg, double e, double apoAngleDeg,
                           double periodSec);

// Degrees the planet turns in `seconds`: 360 per rotation period of dayHours hours (a negative
// period turns it the other way). 0 for a planet without a rotation period.
double planetTurnDeg(double seconds, double dayHours);
