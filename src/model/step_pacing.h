// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Pacing of the satellite steps by absolute deadlines. Each step is due at the previous step's
// deadline plus the exact wall time of the orbit time it covers (fractions of a millisecond
// carried), so the rounding of the timer to whole milliseconds and the delay with which each
// timeout is dispatched never add up over a revolution.

#include "model/orbit.h"

// Orbit seconds of the degree that starts at in-plane angle `satAngleDeg` (area law); 0
// without an ellipse.
double orbitSecondsAt(const Orbit& orbit, double satAngleDeg);

// Wall time of one satellite step at speed factor `speed`: 4 ms per second of orbit time at 1x.
double stepWallMs(double orbitSeconds, double speed);

// The shortest wall time of one step: faster than this, a step covers more than one degree.
inline constexpr double kStepFloorMs = 10;

// The coming step at speed `speed`: one degree, or as many degrees as the floor needs. Given
// the orbit seconds of the first degree and a function giving those of the degree `j` further
// on (j = 1, 2, ...), returns the degrees (at most 360) and their orbit seconds in all; one
// degree where a degree has no time (no ellipse).
struct ComingStep {
    int degrees = 1;
    double orbitSeconds = 0;
};
template <class SecondsAt>
ComingStep comingStep(double firstSeconds, double speed, SecondsAt&& secondsAt) {
    ComingStep c{1, firstSeconds};
    // Without a time for a degree (no ellipse) the step stays one degree.
    while (c.orbitSeconds > 0 && stepWallMs(c.orbitSeconds, speed) < kStepFloorMs &&
           c.degrees < 360) {
        const double more = secondsAt(c.degrees);
        if (!(more > 0)) break;
        c.orbitSeconds += more;
        ++c.degrees;
    }
    return c;
}

class StepPacer {
public:
    // Schedules the coming step, which lasts `wallMs`, after the previous one and returns the
    // timer interval (whole milliseconds, 0..65535) from `nowMs` to its deadline. The deadline
    // is re-anchored at now when there is no previous one (restart()), when the previous one
    // still lies more than a millisecond ahead (a step made by hand), or when the steps have
    // fallen more than kMaxLagMs behind (a stalled event loop) rather than racing to catch up.
    int schedule(double nowMs, double wallMs);
    // Forgets the previous deadline: the next step is counted from its own "now".
    void restart() { anchored_ = false; }
    double deadlineMs() const { return deadline_; }

    static constexpr double kMaxLagMs = 250;

private:
    double deadline_ = 0;
    bool anchored_ = false;
};
