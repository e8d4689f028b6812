// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/satellite_motion.h"

#include "model/number_text.h"
#include "model/sky_position.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;

bool positiveFinite(double v) {
    return std::isfinite(v) && v > 0;
}

} // namespace

double orbitRadiusKm(double a, double e, double thetaDeg, double apoAngleDeg) {
    return a * (1 - e * e) / (1 - e * std::cos((thetaDeg - apoAngleDeg) * kPi / 180));
}

double keplerSecondsPerDegree(double r, double a, double b, double periodSec) {
    return r * r / (a * b) * periodSec / 360;
}

double visVivaSpeed(double mu, double r, double a) {
    const double square = mu * (2 / r - 1 / a);
    return square < 0 ? std::nan("") : std::sqrt(square);
}

int stepTimerIntervalMs(double secondsPerDegree) {
    const double ms = 4 * secondsPerDegree;
    if (!(ms < 65535)) return 65535; // also NaN: the slowest pace a timer can hold
    const int interval = cintEven(ms);
    return interval < 1 ? 1 : interval;
}

double turnedPlanetRotDeg(double planetRotDeg, int direction, double spinPerStepDeg) {
    const double rot = planetRotDeg + direction * spinPerStepDeg;
    return std::isfinite(rot) ? wrapDegrees(rot) : planetRotDeg;
}

SatelliteStep computeSatelliteStep(const Orbit& o, double satAngleDeg, double planetDayHours) {
    SatelliteStep s;
    // Typed shape values can give anything: only an ellipse with a period can be followed.
    if (!o.isEllipse()) return s;
    const double a = o.a, b = o.semiMinorAxis(), periodSec = o.periodSec();

    // The argument of periapsis is omega = apoAngle - 90, so the true anomaly is
    // theta - omega + 90 and the radius formula's angle theta - omega - 90 is theta - apoAngle.
    const double apoAngleDeg = o.argpDeg + 90;
    const double omega = apoAngleDeg - 90;
    const double r = orbitRadiusKm(a, o.e, satAngleDeg, apoAngleDeg);
    const double secondsPerDegree = keplerSecondsPerDegree(r, a, b, periodSec);
    const double v = visVivaSpeed(o.mu, r, a);
    if (!positiveFinite(r) || !positiveFinite(secondsPerDegree) || !std::isfinite(v)) return s;

    s.radiusKm = r;
    // Orbit hours per satellite degree over hours per planet turn, times 360 degrees a turn:
    // (period / day) * r^2 / (a b).
    s.spinPerStepDeg =
        planetDayHours != 0 ? (periodSec / 3600) / planetDayHours * r * r / (a * b) : 0;
    s.trueAnomalyDeg = wrapDegrees(satAngleDeg - omega + 90);
    // Pace by the area law, not by v / r: the speed is only partly sideways on an eccentric
    // orbit, and v / r would run the marker up to 1 / sqrt(1 - e^2) too fast between apsides.
    s.velocity = v;
    s.secondsPerDegree = secondsPerDegree;
    s.angularRateDeg = 1 / secondsPerDegree;
    s.timerIntervalMs = stepTimerIntervalMs(secondsPerDegree);
    s.potentialEnergy = -o.mu / r;
    s.kineticEnergy = v * v / 2;
    s.totalEnergy = s.kineticEnergy + s.potentialEnergy;
    s.valid = std::isfinite(s.spinPerStepDeg) && std::isfinite(s.totalEnergy) &&
              std::isfinite(s.kineticEnergy);
    return s;
}
