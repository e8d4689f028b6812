// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/kepler_time.h"

#include "model/sky_position.h"

#include <cmath>

double periapsisAngleDeg(double e, double apoAngleDeg) {
    return wrapDegrees(e < 0 ? apoAngleDeg : apoAngleDeg + 180);
}

double forwardOrbitSeconds(const Orbit& o, double fromDeg, double toDeg) {
    if (!o.isEllipse()) return std::nan("");
    // The forward way round: toDeg brought to within one turn ahead of fromDeg.
    const double ahead = wrapDegrees(toDeg - fromDeg);
    const double from = o.trueAnomalyFromInPlane(fromDeg);
    const double dt = o.timeBetween(from, from + ahead);
    const double period = o.periodSec();
    return dt >= period || dt < 0 ? 0.0 : dt;
}

double planetTurnDeg(double seconds, double dayHours) {
    // With a 24-hour day, 21600 seconds give 90 degrees.
    return dayHours != 0 ? 360 * seconds / (dayHours * 3600) : 0;
}
