/*
 * Turns the state of an orbit into the orbit time of one degree, that time into wall milliseconds,
 * and those into timer intervals measured from a running deadline.
 */
#include "model/step_pacing.h"

#include <algorithm>
#include <cmath>

SatelliteStepInput satelliteStepInput(const SimulationState& s, double satAngleDeg) {
    SatelliteStepInput in;
    in.satAngleDeg = satAngleDeg;
    in.apoAngleDeg = s.ApoAngleDeg;
    in.semiMajorAxis = s.SemiMajorAxis;
    in.semiMinorAxis = s.SemiMinorAxis;
    in.eccentricity = s.Eccentricity;
    in.periodSec = s.PeriodSec;
    in.planetMu = s.PlanetMu;
    in.planetDayHours = s.PlanetDayHours;
    return in;
}

double orbitSecondsAt(const SimulationState& s, double satAngleDeg) {
    const SatelliteStep step = computeSatelliteStep(satelliteStepInput(s, satAngleDeg));
    return step.valid ? step.secondsPerDegree : 0;
}

double stepWallMs(double orbitSeconds, double speed) {
    return 4 * orbitSeconds / speed;
}

int StepPacer::schedule(double nowMs, double wallMs) {
    if (!std::isfinite(wallMs) || wallMs < 0) { // nothing sound to carry
        anchored_ = false;
        return 65535;
    }
    if (!anchored_ || deadline_ > nowMs + 1 || nowMs - deadline_ > kMaxLagMs) deadline_ = nowMs;
    anchored_ = true;
    // From an anchor at 1000, steps of 10.4 ms fall due at 1010.4 and 1020.8, so a call at 1011
    // returns 10.
    deadline_ += wallMs;
    const double ms = std::round(deadline_ - nowMs);
    if (!(ms < 65535)) return 65535; // also NaN: the slowest pace a timer can hold
    // A deadline already past gives 0, so a late step comes at once.
    return std::max(0, static_cast<int>(ms));
}
