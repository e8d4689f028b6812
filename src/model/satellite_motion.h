// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/orbit.h"

// Physics of one satellite step: the satellite advances one degree of its in-plane position
// angle per step, and the step timer runs 4 ms per second of orbit time, so the marker's
// speed on screen follows the satellite's true speed. Plain functions of the orbit; nothing
// here touches a window.

// What one step computes. Only meaningful when `valid`.
struct SatelliteStep {
    bool valid = false;
    double radiusKm = 0;         // distance from the planet centre
    double spinPerStepDeg = 0;   // the planet's rotation while the satellite moves one degree
    double trueAnomalyDeg = 0;   // 0 <= value < 360
    double velocity = 0;         // vis-viva speed, km/s
    double angularRateDeg = 0;   // degrees of true anomaly per second
    double secondsPerDegree = 0; // orbit time to sweep this degree
    int timerIntervalMs = 0;     // interval of the step timer, 1..65535
    double potentialEnergy = 0;  // MJ/kg (km^2/s^2)
    double kineticEnergy = 0;
    double totalEnergy = 0;
};

// Interval of the step timer while the orbit is not an ellipse: ticks keep coming so the
// motion resumes as soon as the orbit is valid again.
inline constexpr int kInvalidOrbitIntervalMs = 250;

// Radius at in-plane angle theta: r = a(1 - e^2) / (1 - e cos(theta - apoAngle)), the curve
// the orbit view draws (the true anomaly is theta - apoAngle + 180).
double orbitRadiusKm(double a, double e, double thetaDeg, double apoAngleDeg);
// The same for an orbit: its apoapsis angle is ω + 90.
inline double orbitRadiusKm(const Orbit& o, double thetaDeg) {
    return orbitRadiusKm(o.a, o.e, thetaDeg, o.argpDeg + 90);
}

// Area law: the time to sweep one degree of true anomaly at radius r is
// r^2 / (a b) * period / 360 seconds.
double keplerSecondsPerDegree(double r, double a, double b, double periodSec);

// Vis-viva speed v = sqrt(mu (2/r - 1/a)), km/s; NaN when the root is of a negative value.
double visVivaSpeed(double mu, double r, double a);

// The step timer runs 4 ms per second of orbit time: 4 * secondsPerDegree, halves to the even
// neighbour. A timer holds 1..65535 ms and stops at 0, so the result is capped to that range
// (the slow end is reached near the apoapsis of a very high orbit around a light planet).
int stepTimerIntervalMs(double secondsPerDegree);

// The globe's rotation after a step: turned by direction × spinPerStepDeg and kept within
// 0 <= value < 360 (a full turn is 0: the clock reads 00:00, not 23:56). A spin that cannot be
// computed (no ellipse) leaves the globe where it stands. Only a satellite step turns it: the
// globe turns as simulated time passes, never on a plain redraw.
double turnedPlanetRotDeg(double planetRotDeg, int direction, double spinPerStepDeg);

// Steps 1 to 5 and 8 of a satellite step at in-plane angle satAngleDeg (the ascending node at
// 270): radius, spin of a planet turning once in planetDayHours, true anomaly, speed and rates,
// timer interval and energies. An orbit that is not an ellipse (or whose radius, rate or speed
// is not finite and positive there) gives valid = false.
SatelliteStep computeSatelliteStep(const Orbit& orbit, double satAngleDeg, double planetDayHours);
