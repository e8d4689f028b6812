// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/manoeuvre.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kDegree = kPi / 180;

Vector3 operator+(Vector3 a, Vector3 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
Vector3 operator-(Vector3 a, Vector3 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
Vector3 operator*(double k, Vector3 a) {
    return {k * a.x, k * a.y, k * a.z};
}
double dot(Vector3 a, Vector3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
Vector3 cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
double norm(Vector3 a) {
    return std::sqrt(dot(a, a));
}
Vector3 unit(Vector3 a) {
    const double n = norm(a);
    return n > 0 ? (1 / n) * a : Vector3{};
}

// The angle of vector p in the plane spanned by the unit vectors x (0°) and y (90°), degrees
// in 0 <= value < 360.
double planeAngleDeg(Vector3 p, Vector3 x, Vector3 y) {
    return wrapDegrees(std::atan2(dot(p, y), dot(p, x)) / kDegree);
}

} // namespace

StateOrbit orbitFromState(const Vector3& r, const Vector3& v, double mu, double planetRadius,
                          const ElementsHint& hint) {
    StateOrbit s;
    Orbit& o = s.orbit;
    o.mu = mu;
    o.planetRadius = planetRadius;
    const double rn = norm(r), v2 = dot(v, v);
    const Vector3 h = cross(r, v);
    const double hn = norm(h);
    s.energy = v2 / 2 - mu / rn;
    s.angularMomentum = hn;
    o.a = -mu / (2 * s.energy); // negative for a hyperbola, infinite for a parabola

    // Eccentricity vector e = ((v² − μ/r) r − (r·v) v) / μ, pointing at the periapsis.
    const Vector3 ev = (1 / mu) * ((v2 - mu / rn) * r - dot(r, v) * v);
    o.e = norm(ev);
    s.escape = !(s.energy < 0) || o.e >= 1;
    if (s.escape) s.speedAtInfinity = std::sqrt(std::fmax(0.0, 2 * s.energy));

    const Vector3 hu = unit(h);
    // The node line: ẑ × h, undefined in the equator's plane, where the hint gives Ω. (atan2,
    // not acos: acos loses half the digits near 0 and 180.)
    const double sinI = std::hypot(hu.x, hu.y);
    o.inclDeg = std::atan2(sinI, hu.z) / kDegree;
    o.raanDeg = sinI < kEquatorialSine ? wrapDegrees(hint.raanDeg)
                                       : wrapDegrees(std::atan2(hu.x, -hu.y) / kDegree);
    // In-plane axes: towards the ascending node, and 90° on in the direction of motion.
    const double n = o.raanDeg * kDegree;
    const Vector3 node{std::cos(n), std::sin(n), 0};
    const Vector3 ahead = cross(hu, node);
    const double u = planeAngleDeg(r, node, ahead); // argument of latitude
    if (o.e < kCircularEccentricity) {
        o.e = 0;
        o.argpDeg = wrapDegrees(hint.argpDeg);
    } else {
        o.argpDeg = planeAngleDeg(ev, node, ahead);
    }
    s.trueAnomalyDeg = wrapDegrees(u - o.argpDeg);
    return s;
}

BurnFrame burnFrame(const Vector3& r, const Vector3& v) {
    BurnFrame f;
    f.prograde = unit(v);
    f.normal = unit(cross(r, v));
    f.radial = cross(f.prograde, f.normal);
    return f;
}

double BurnDv::size() const {
    return std::sqrt(prograde * prograde + normal * normal + radial * radial);
}

BurnResult burnAt(const Orbit& o, double nuDeg, const BurnDv& dv) {
    BurnResult b;
    b.position = o.positionAt(nuDeg);
    const Vector3 v = o.velocityAt(nuDeg);
    const BurnFrame f = burnFrame(b.position, v);
    b.velocity = v + dv.prograde * f.prograde + dv.normal * f.normal + dv.radial * f.radial;
    b.dv = dv.size();
    b.after = orbitFromState(b.position, b.velocity, o.mu, o.planetRadius, {o.raanDeg, o.argpDeg});
    b.impact = !b.after.escape && b.after.orbit.periapsisRadius() < o.planetRadius;
    return b;
}

BurnDv burnBetween(const Vector3& r, const Vector3& from, const Vector3& to) {
    const BurnFrame f = burnFrame(r, from);
    const Vector3 d = to - from;
    return {dot(d, f.prograde), dot(d, f.normal), dot(d, f.radial)};
}

HohmannTransfer hohmannTransfer(double r1, double r2, double mu) {
    HohmannTransfer t;
    t.r1 = r1;
    t.r2 = r2;
    t.valid =
        std::isfinite(r1) && std::isfinite(r2) && std::isfinite(mu) && r1 > 0 && r2 > 0 && mu > 0;
    if (!t.valid) return t;
    t.a = (r1 + r2) / 2;
    t.e = std::fabs(r2 - r1) / (r1 + r2);
    // Vis-viva on the ellipse at each end against the circles' speeds √(μ/r).
    const double departure = std::sqrt(mu * (2 / r1 - 1 / t.a));
    t.arrivalSpeed = std::sqrt(mu * (2 / r2 - 1 / t.a));
    t.targetSpeed = std::sqrt(mu / r2);
    t.dv1 = std::fabs(departure - std::sqrt(mu / r1));
    t.dv2 = std::fabs(t.targetSpeed - t.arrivalSpeed);
    t.total = t.dv1 + t.dv2;
    t.timeSec = kPi * std::sqrt(t.a * t.a * t.a / mu);
    return t;
}

double planeChangeCost(double speed, double angleDeg) {
    return 2 * speed * std::sin(std::fabs(angleDeg) * kDegree / 2);
}

double combinedPlaneChangeCost(double v1, double v2, double angleDeg) {
    const double square = v1 * v1 + v2 * v2 - 2 * v1 * v2 * std::cos(angleDeg * kDegree);
    return std::sqrt(std::fmax(0.0, square));
}

double nextNodeAnomaly(const Orbit& o, double nuDeg) {
    const double u = wrapDegrees(o.argLatDeg(nuDeg));
    const double ahead = u == 0 ? 0 : (u <= 180 ? 180 - u : 360 - u);
    return nuDeg + ahead;
}

PlaneChange planeChangeAt(const Orbit& o, double nuDeg, double angleDeg) {
    PlaneChange p;
    BurnResult& b = p.burn;
    b.position = o.positionAt(nuDeg);
    const Vector3 v = o.velocityAt(nuDeg);
    const Vector3 rh = unit(b.position), hu = unit(cross(b.position, v));
    const Vector3 across = cross(hu, rh); // the horizontal direction of motion
    const double vr = dot(v, rh), vh = dot(v, across);
    // Turning about r̂ by +Δi raises the inclination at the ascending node, where r̂ points
    // along the node line; at the descending node r̂ points the other way.
    const double sign = std::cos(o.argLatDeg(nuDeg) * kDegree) >= 0 ? 1 : -1;
    const double phi = sign * angleDeg * kDegree;
    b.velocity = vr * rh + vh * (std::cos(phi) * across + std::sin(phi) * hu);
    p.dv = burnBetween(b.position, v, b.velocity);
    b.dv = norm(b.velocity - v);
    b.after = orbitFromState(b.position, b.velocity, o.mu, o.planetRadius, {o.raanDeg, o.argpDeg});
    b.impact = !b.after.escape && b.after.orbit.periapsisRadius() < o.planetRadius;
    return p;
}

double surfaceHitAnomaly(const Orbit& o, double nuDeg) {
    if (!o.isEllipse() || o.e <= 0 || !(o.periapsisRadius() < o.planetRadius)) return std::nan("");
    const double c = (o.semiLatusRectum() / o.planetRadius - 1) / o.e;
    if (!(c >= -1 && c <= 1)) return std::nan("");
    const double hit = 360 - std::acos(c) / kDegree;
    const double nu = wrapDegrees(nuDeg);
    return nu <= hit && o.radiusAt(nu) >= o.planetRadius - 1e-6 ? hit : std::nan("");
}
