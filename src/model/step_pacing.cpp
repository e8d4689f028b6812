// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/step_pacing.h"

#include "model/satellite_motion.h"

#include <algorithm>
#include <cmath>

// Turns orbit time into timer intervals: orbitSecondsAt gives the seconds of a degree, stepWallMs
// scales them to wall time, and StepPacer carries the deadline from step to step.
double orbitSecondsAt(const Orbit& orbit, double satAngleDeg) {
    const SatelliteStep step = computeSatelliteStep(orbit, satAngleDeg, 0);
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
    // Steps of 10.4 ms, each called on time, return 10, 11, 10.
    deadline_ += wallMs;
    const double ms = std::round(deadline_ - nowMs);
    if (!(ms < 65535)) return 65535; // also NaN: the slowest pace a timer can hold
    return std::max(0, static_cast<int>(ms));
}
