// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/sky_position.h"

#include <cmath>
#include <numbers>

namespace {

// Turns orbital elements into positions on the sky. Angles arrive in degrees, their sines and
// cosines go through unitEquatorial, and ViewFrame::toView carries the resulting unit vector into
// the view frame. OrbitPlane takes its two directions from skyPosition, while SkyCircle keeps one
// circle's trigonometry and reads the shared degree table.
constexpr double kDegree = std::numbers::pi / 180;

} // namespace

SkyCircle::DegreeTable::DegreeTable() {
    for (int deg = 0; deg <= SkyCircle::kLastDegree; ++deg) {
        const double u = deg * kDegree;
        cosine[deg] = std::cos(u);
        sine[deg] = std::sin(u);
    }
}
// Filled during static initialisation, so no other static initialiser may count on it.
const SkyCircle::DegreeTable SkyCircle::kDegrees;

double wrapDegrees(double deg) {
    if (!std::isfinite(deg)) return deg;
    // The remainder keeps the sign of deg: -450 leaves -90, which the next line lifts to 270.
    double r = std::fmod(deg, 360.0); // (-360, 360)
    if (r < 0) r += 360;
    if (r >= 360) r -= 360; // -1e-14 + 360 rounds to 360
    return r + 0.0;         // no negative zero
}

double longitudeUnder(double raDeg, double planetRotDeg) {
    return wrapDegrees(raDeg - 90 - planetRotDeg);
}

ViewFrame::ViewFrame(double tiltDeg, double sunTurnDeg)
    : ct_(std::cos(tiltDeg * kDegree)), st_(std::sin(tiltDeg * kDegree)) {
    if (sunTurnDeg != 0) { // turn 0 leaves cos 1 and sin 0 exactly
        cd_ = std::cos(sunTurnDeg * kDegree);
        sd_ = std::sin(sunTurnDeg * kDegree);
    }
}

SkyPosition skyPosition(double argLatDeg, double inclDeg, double raanDeg, const ViewFrame& frame,
                        double r) {
    const double u = argLatDeg * kDegree, i = inclDeg * kDegree, node = raanDeg * kDegree;
    const double cu = std::cos(u), su = std::sin(u), ci = std::cos(i), si = std::sin(i);
    const double cn = std::cos(node), sn = std::sin(node);

    SkyPosition p;
    const Vector3 unit = unitEquatorial(cu, su, ci, si, cn, sn);
    p.equatorial = {r * unit.x, r * unit.y, r * unit.z};
    p.view = frame.toView(unit, r);
    // The sum can leave the circle: raan 350 with u = 90 and i = 0 gives 440, wrapped to 80.
    p.raDeg = wrapDegrees(raanDeg + std::atan2(ci * su, cu) / kDegree);
    // Rounding can push z just past 1, where asin would return NaN.
    p.decDeg = std::asin(std::fmax(-1.0, std::fmin(1.0, unit.z))) / kDegree;
    return p;
}

// Distance 1 makes both directions unit vectors, so atInPlane can scale them by lengths.
OrbitPlane::OrbitPlane(double inclDeg, double raanDeg, const ViewFrame& frame)
    : p_(skyPosition(0, inclDeg, raanDeg, frame, 1).view),
      q_(skyPosition(90, inclDeg, raanDeg, frame, 1).view) {}

SkyCircle::SkyCircle(double inclDeg, double raanDeg, const ViewFrame& frame) : frame_(frame) {
    const double i = inclDeg * kDegree, node = raanDeg * kDegree;
    ci_ = std::cos(i);
    si_ = std::sin(i);
    cn_ = std::cos(node);
    sn_ = std::sin(node);
}
