/*
 * Derives sky angles and a shadow test from orbital elements, with degrees at the interface and
 * radians inside. longitudeUnder takes a right ascension such as skyRaDec returns; the shadow test
 * works out its own position vector, because it needs distances as well as directions.
 */
#include "model/sky_angles.h"

#include <cmath>

namespace {

constexpr double kDegree = 3.14159265358979323846 / 180;

} // namespace

double wrapDegrees(double deg) {
    if (!std::isfinite(deg)) return deg;
    double r = std::fmod(deg, 360.0); // (-360, 360)
    if (r < 0) r += 360;
    if (r >= 360) r -= 360; // -1e-14 + 360 rounds to 360
    return r + 0.0;         // no negative zero
}

RaDec skyRaDec(double argLatDeg, double inclDeg, double raanDeg) {
    const double u = argLatDeg * kDegree, i = inclDeg * kDegree;
    const double su = std::sin(u), sinDec = std::sin(i) * su;
    RaDec p;
    // atan2 keeps the quadrant that a plain arctangent would lose. For u = 90, i = 60 and raan =
    // 300 it adds 90, and 390 wraps to 30.
    p.raDeg = wrapDegrees(raanDeg + std::atan2(std::cos(i) * su, std::cos(u)) / kDegree);
    p.decDeg = std::asin(std::fmax(-1.0, std::fmin(1.0, sinDec))) / kDegree;
    return p;
}

double longitudeUnder(double raDeg, double planetRotDeg) {
    return wrapDegrees(raDeg - 90 - planetRotDeg);
}

bool inOrbitViewShadow(double argLatDeg, double inclDeg, double raanDeg, double tiltDeg, double r,
                       double planetRadius) {
    const double u = argLatDeg * kDegree, i = inclDeg * kDegree, node = raanDeg * kDegree;
    const double t = tiltDeg * kDegree;
    const double cu = std::cos(u), su = std::sin(u), ci = std::cos(i);
    const double x = r * (std::cos(node) * cu - std::sin(node) * su * ci);
    const double y = r * (std::sin(node) * cu + std::cos(node) * su * ci);
    const double z = r * su * std::sin(i);
    const double viewX = y * std::cos(t) + z * std::sin(t),
                 viewZ = -y * std::sin(t) + z * std::cos(t);
    // x stands in for Y, as only its square counts. The shadow is a cylinder of the planet's
    // radius, and its edge counts as lit.
    return viewX > 0 && x * x + viewZ * viewZ < planetRadius * planetRadius;
}
