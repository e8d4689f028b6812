/*
 * Converts between angle and time on an ellipse, in both directions, by way of the eccentric and
 * mean anomalies. The two anomaly functions count from the periapsis and use only the size of e,
 * so an in-plane angle must first have periapsisAngleDeg subtracted, where the sign of e is taken
 * into account. Results are folded into a single turn or period.
 */
#include "model/kepler_time.h"

#include "model/sky_position.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kDegree = kPi / 180;

double wrapTwoPi(double x) {
    double r = std::fmod(x, 2 * kPi);
    if (r < 0) r += 2 * kPi;
    // A tiny negative x plus a full turn can round to the full turn itself, which has to count as
    // 0.
    return r >= 2 * kPi ? 0.0 : r;
}

} // namespace

double periapsisAngleDeg(double e, double apoAngleDeg) {
    return wrapDegrees(e < 0 ? apoAngleDeg : apoAngleDeg + 180);
}

double secondsSincePeriapsis(double nuDeg, double e, double periodSec) {
    const double ae = std::fabs(e), nu = nuDeg * kDegree;
    // Eccentric anomaly in the quadrant of nu, then the mean anomaly.
    const double ecc = std::atan2(std::sqrt(1 - ae * ae) * std::sin(nu), ae + std::cos(nu));
    // The wrap puts angles before the periapsis late in the period: for a circle, nu = -90 gives
    // three quarters of it.
    const double mean = wrapTwoPi(ecc - ae * std::sin(ecc));
    const double t = mean / (2 * kPi) * periodSec;
    return t >= periodSec ? 0.0 : t;
}

double trueAnomalyAfterDeg(double seconds, double e, double periodSec) {
    const double ae = std::fabs(e);
    const double mean = wrapTwoPi(2 * kPi * seconds / periodSec);
    // Newton's method on E - e sin E - M from E = M (or pi for high e), which converges for
    // every e < 1 in a few steps.
    double ecc = ae < 0.8 ? mean : kPi;
    for (int k = 0; k < 50; ++k) {
        const double step = (ecc - ae * std::sin(ecc) - mean) / (1 - ae * std::cos(ecc));
        ecc -= step;
        if (std::fabs(step) < 1e-13) break;
    }
    const double nu = std::atan2(std::sqrt(1 - ae * ae) * std::sin(ecc), std::cos(ecc) - ae);
    return wrapDegrees(nu / kDegree);
}

double forwardOrbitSeconds(double fromDeg, double toDeg, double e, double apoAngleDeg,
                           double periodSec) {
    if (!(std::fabs(e) < 1) || !(periodSec > 0)) return std::nan("");
    const double peri = periapsisAngleDeg(e, apoAngleDeg);
    const double t0 = secondsSincePeriapsis(fromDeg - peri, e, periodSec);
    const double t1 = secondsSincePeriapsis(toDeg - peri, e, periodSec);
    double dt = t1 - t0;
    if (dt < 0) dt += periodSec;
    return dt >= periodSec ? 0.0 : dt;
}

double planetTurnDeg(double seconds, double dayHours) {
    // With a 24-hour day, 21600 seconds give 90 degrees.
    return dayHours != 0 ? 360 * seconds / (dayHours * 3600) : 0;
}
