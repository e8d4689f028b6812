// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/orbit.h"

#include <cmath>
#include <numbers>

namespace {

// Derives sizes, speeds, positions and times on a Kepler ellipse from the stored elements, with
// nothing cached between calls. Degrees are multiplied by kDegree before the trigonometry. The
// semi-latus rectum feeds the radius, which in turn feeds speed and position. The time functions
// go from true to eccentric to mean anomaly, which grows evenly with time, and trueAnomalyAfter
// makes the same trip backwards by iteration. Those time functions test isEllipse first; the other
// functions compute with whatever elements are set.
constexpr double kPi = std::numbers::pi;
constexpr double kDegree = kPi / 180;

bool isFinite(double v) {
    return std::isfinite(v);
}

} // namespace

double wrapTrueAnomaly(double nuDeg) {
    return wrapDegrees(nuDeg);
}

bool Orbit::isEllipse() const {
    // The finiteness tests are not redundant: an infinite a would pass a > 0, and the three angles
    // are compared with nothing else. A circle, e = 0, counts as an ellipse.
    return isFinite(a) && isFinite(e) && isFinite(inclDeg) && isFinite(raanDeg) &&
           isFinite(argpDeg) && isFinite(mu) && isFinite(planetRadius) && a > 0 && e >= 0 &&
           e < 1 && mu > 0;
}

double Orbit::semiMinorAxis() const {
    return a * std::sqrt(1 - e * e);
}
double Orbit::semiLatusRectum() const {
    return a * (1 - e * e);
}
double Orbit::periapsisRadius() const {
    return a * (1 - e);
}
double Orbit::apoapsisRadius() const {
    return a * (1 + e);
}
double Orbit::periapsisAltitude() const {
    return periapsisRadius() - planetRadius;
}
double Orbit::apoapsisAltitude() const {
    return apoapsisRadius() - planetRadius;
}
double Orbit::periodSec() const {
    return 2 * kPi * std::sqrt(a * a * a / mu);
}
double Orbit::meanMotion() const {
    return std::sqrt(mu / (a * a * a));
}
double Orbit::specificEnergy() const {
    return -mu / (2 * a);
}
double Orbit::angularMomentum() const {
    return std::sqrt(mu * semiLatusRectum());
}

double Orbit::radiusAt(double nuDeg) const {
    // With a = 10000 and e = 0.5 the numerator is 7500, giving 5000 at ν = 0 and 15000 at ν = 180.
    return semiLatusRectum() / (1 + e * std::cos(nuDeg * kDegree));
}

double Orbit::speedAt(double nuDeg) const {
    const double square = mu * (2 / radiusAt(nuDeg) - 1 / a);
    return square < 0 ? std::nan("") : std::sqrt(square);
}

double Orbit::flightPathAngleDeg(double nuDeg) const {
    const double nu = nuDeg * kDegree;
    // The two arguments are proportional to the radial and the transverse speed, so the angle is
    // positive while climbing from periapsis to apoapsis and negative on the way down. For e = 0.5
    // and ν = 90 it is atan2(0.5, 1), about 26.6 degrees.
    return std::atan2(e * std::sin(nu), 1 + e * std::cos(nu)) / kDegree;
}

Vector3 Orbit::positionAt(double nuDeg) const {
    return skyPosition(argLatDeg(nuDeg), inclDeg, raanDeg, ViewFrame(0, 0), radiusAt(nuDeg))
        .equatorial;
}

Vector3 Orbit::velocityAt(double nuDeg) const {
    // In the perifocal frame v = √(μ/p) (−sin ν, e + cos ν); turned by ω, i, Ω into the
    // equatorial frame.
    const double nu = nuDeg * kDegree, k = std::sqrt(mu / semiLatusRectum());
    const double vp = -k * std::sin(nu), vq = k * (e + std::cos(nu));
    const double w = argpDeg * kDegree, i = inclDeg * kDegree, n = raanDeg * kDegree;
    const double cw = std::cos(w), sw = std::sin(w), ci = std::cos(i), si = std::sin(i);
    const double cn = std::cos(n), sn = std::sin(n);
    // Rows of R3(−Ω) R1(−i) R3(−ω) applied to (vp, vq, 0).
    const double px = cn * cw - sn * sw * ci, qx = -cn * sw - sn * cw * ci;
    const double py = sn * cw + cn * sw * ci, qy = -sn * sw + cn * cw * ci;
    const double pz = sw * si, qz = cw * si;
    return {px * vp + qx * vq, py * vp + qy * vq, pz * vp + qz * vq};
}

SkyPosition Orbit::skyAt(double nuDeg, const ViewFrame& frame) const {
    return skyPosition(argLatDeg(nuDeg), inclDeg, raanDeg, frame, radiusAt(nuDeg));
}

double Orbit::eccentricAnomaly(double nuDeg) const {
    // Whole revolutions are split off and added back at the end, because atan2 only knows one
    // turn. For ν = -90, turns is -1 and the angle worked on is 270.
    const double turns = std::floor(nuDeg / 360);
    const double nu = (nuDeg - 360 * turns) * kDegree; // 0 <= nu < 2π
    double ecc = std::atan2(std::sqrt(1 - e * e) * std::sin(nu), e + std::cos(nu));
    // atan2 returns a negative angle for the half after apoapsis. On a circle ν = 270 gives -π/2,
    // which becomes 3π/2.
    if (ecc < 0) ecc += 2 * kPi;
    return ecc + 2 * kPi * turns;
}

double Orbit::meanAnomaly(double nuDeg) const {
    const double ecc = eccentricAnomaly(nuDeg);
    // The sine ignores whole turns, so the mean anomaly stays in the revolution of ecc.
    return ecc - e * std::sin(ecc);
}

double Orbit::timeSincePeriapsis(double nuDeg) const {
    if (!isEllipse()) return std::nan("");
    return meanAnomaly(nuDeg) / meanMotion();
}

double Orbit::timeBetween(double fromNuDeg, double toNuDeg) const {
    if (!isEllipse()) return std::nan("");
    // The order of the raw angles decides the sign: 350 to 10 is a negative time, while 350 to 370
    // is the short way forward.
    return (meanAnomaly(toNuDeg) - meanAnomaly(fromNuDeg)) / meanMotion();
}

double Orbit::trueAnomalyAfter(double fromNuDeg, double seconds) const {
    if (!isEllipse() || !isFinite(seconds) || !isFinite(fromNuDeg)) return std::nan("");
    const double mean = meanAnomaly(fromNuDeg) + seconds * meanMotion();
    const double turns = std::floor(mean / (2 * kPi));
    const double m = mean - 2 * kPi * turns; // 0 <= m < 2π
    // Newton's method on E − e sin E − M from E = M (or π for high e): a few steps for any e < 1.
    double ecc = e < 0.8 ? m : kPi;
    for (int k = 0; k < 50; ++k) {
        // The divisor is at least 1 - e, which isEllipse has ensured is above zero.
        const double step = (ecc - e * std::sin(ecc) - m) / (1 - e * std::cos(ecc));
        ecc -= step;
        // The tolerance is a few rounding steps of a double near 2π; the bound of 50 ends the loop
        // if the steps never get that small.
        if (std::fabs(step) < 1e-14) break;
    }
    double nu = std::atan2(std::sqrt(1 - e * e) * std::sin(ecc), std::cos(ecc) - e);
    if (nu < 0) nu += 2 * kPi;
    double result = (nu + 2 * kPi * turns) / kDegree;
    // Keep it continuous with the start: the wrap at 2π may land a hair on the wrong side.
    if (seconds >= 0 && result < fromNuDeg) result = fromNuDeg;
    if (seconds <= 0 && result > fromNuDeg) result = fromNuDeg;
    return result;
}
