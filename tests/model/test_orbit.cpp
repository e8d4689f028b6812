// SPDX-License-Identifier: GPL-3.0-or-later
// The orbit value against a two-body calculation written here: a numerically integrated
// trajectory for position, velocity and time, and hand-worked figures for the rest.
#include "model/orbit.h"
#include "support/test_support.h"

#include <QtTest>

#include <cmath>

using namespace support;

namespace {

constexpr double kMu = 398600; // km³/s²
constexpr double kR = 6371;

Orbit molniya() {
    // 600 km periapsis, period 716.4 min.
    return {26521.438, 1 - 6971 / 26521.438, 63.4, 40, 270, kMu, kR};
}

double norm(Vector3 v) {
    return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
}

// Fourth-order Runge–Kutta of r'' = −μ r / |r|³ from (r, v) over t seconds in n steps.
void integrate(Vector3& r, Vector3& v, double t, int n) {
    auto acc = [](Vector3 p) {
        const double d = norm(p), k = -kMu / (d * d * d);
        return Vector3{k * p.x, k * p.y, k * p.z};
    };
    auto add = [](Vector3 p, Vector3 q, double s) {
        return Vector3{p.x + s * q.x, p.y + s * q.y, p.z + s * q.z};
    };
    const double h = t / n;
    for (int k = 0; k < n; ++k) {
        const Vector3 k1r = v, k1v = acc(r);
        const Vector3 k2r = add(v, k1v, h / 2), k2v = acc(add(r, k1r, h / 2));
        const Vector3 k3r = add(v, k2v, h / 2), k3v = acc(add(r, k2r, h / 2));
        const Vector3 k4r = add(v, k3v, h), k4v = acc(add(r, k3r, h));
        r = {r.x + h / 6 * (k1r.x + 2 * k2r.x + 2 * k3r.x + k4r.x),
             r.y + h / 6 * (k1r.y + 2 * k2r.y + 2 * k3r.y + k4r.y),
             r.z + h / 6 * (k1r.z + 2 * k2r.z + 2 * k3r.z + k4r.z)};
        v = {v.x + h / 6 * (k1v.x + 2 * k2v.x + 2 * k3v.x + k4v.x),
             v.y + h / 6 * (k1v.y + 2 * k2v.y + 2 * k3v.y + k4v.y),
             v.z + h / 6 * (k1v.z + 2 * k2v.z + 2 * k3v.z + k4v.z)};
    }
}

} // namespace

class OrbitTest : public QObject {
    Q_OBJECT
private slots:
    void handWorkedFigures();
    void notEllipses_data();
    void notEllipses();
    void stateVectorFollowsTheTwoBodyMotion_data();
    void stateVectorFollowsTheTwoBodyMotion();
    void keplerTimeAcrossRevolutions();
};

void OrbitTest::handWorkedFigures() {
    // The default orbit: 600 × 3200 km up, a = 8271, e = 1300 / 8271.
    const Orbit o{8271, 1300.0 / 8271, 60, 0, 0, kMu, kR};
    QVERIFY(o.isEllipse());
    QVERIFY_NEAR(o.periapsisAltitude(), 600, 1e-9);
    QVERIFY_NEAR(o.apoapsisAltitude(), 3200, 1e-9);
    QVERIFY_NEAR(o.semiMinorAxis(), std::sqrt(8271.0 * 8271 - 1300.0 * 1300), 1e-9);
    QVERIFY_NEAR(o.periodSec(), 2 * kPi * std::sqrt(8271.0 * 8271 * 8271 / kMu), 1e-9);
    QVERIFY_NEAR(o.specificEnergy(), -kMu / (2 * 8271.0), 1e-12);
    // Vis-viva at the periapsis and the apoapsis, and h = r v there.
    const double rp = 6971, ra = 9571;
    QVERIFY_NEAR(o.speedAt(0), std::sqrt(kMu * (2 / rp - 1 / 8271.0)), 1e-12);
    QVERIFY_NEAR(o.speedAt(180), std::sqrt(kMu * (2 / ra - 1 / 8271.0)), 1e-12);
    QVERIFY_NEAR(o.angularMomentum(), rp * o.speedAt(0), 1e-8);
    QVERIFY_NEAR(o.flightPathAngleDeg(0), 0, 1e-12);
    QVERIFY(o.flightPathAngleDeg(90) > 0 && o.flightPathAngleDeg(270) < 0);
    // Half a revolution from periapsis to apoapsis takes half the period.
    QVERIFY_NEAR(o.timeBetween(0, 180), o.periodSec() / 2, 1e-9);
    QVERIFY_NEAR(o.trueAnomalyAfter(0, o.periodSec() / 2), 180, 1e-9);
    // The ascending node of a 60° orbit with ω = 0 is the periapsis, on the +x axis.
    const Vector3 p = o.positionAt(0);
    QVERIFY_NEAR(p.x, rp, 1e-9);
    QVERIFY_NEAR(p.z, 0, 1e-9);
    const SkyPosition sky = o.skyAt(90, ViewFrame(23.45, 0));
    QVERIFY_NEAR(sky.decDeg, 60, 1e-9);
}

void OrbitTest::notEllipses_data() {
    QTest::addColumn<Orbit>("orbit");
    QTest::newRow("parabola") << Orbit{8000, 1, 0, 0, 0, kMu, kR};
    QTest::newRow("negative e") << Orbit{8000, -0.1, 0, 0, 0, kMu, kR};
    QTest::newRow("zero a") << Orbit{0, 0, 0, 0, 0, kMu, kR};
    QTest::newRow("no mu") << Orbit{8000, 0, 0, 0, 0, 0, kR};
    QTest::newRow("NaN incl") << Orbit{8000, 0, std::nan(""), 0, 0, kMu, kR};
    QTest::newRow("inf a") << Orbit{INFINITY, 0, 0, 0, 0, kMu, kR};
}

void OrbitTest::notEllipses() {
    QFETCH(Orbit, orbit);
    QVERIFY(!orbit.isEllipse());
    QVERIFY(std::isnan(orbit.timeBetween(0, 90)));
    QVERIFY(std::isnan(orbit.trueAnomalyAfter(0, 100)));
}

void OrbitTest::stateVectorFollowsTheTwoBodyMotion_data() {
    QTest::addColumn<Orbit>("orbit");
    QTest::addColumn<double>("fromNu");
    QTest::addColumn<double>("seconds");
    QTest::newRow("circle, equatorial") << Orbit{7000, 0, 0, 0, 0, kMu, kR} << 10.0 << 1234.0;
    QTest::newRow("default") << Orbit{8271, 1300.0 / 8271, 60, 30, 45, kMu, kR} << 0.0 << 3000.0;
    QTest::newRow("Molniya, past apoapsis") << molniya() << 170.0 << 20000.0;
    QTest::newRow("Molniya, backward") << molniya() << 30.0 << -5000.0;
    QTest::newRow("retrograde, e 0.85")
        << Orbit{40000, 0.85, 120, 300, 10, kMu, kR} << 350.0 << 90000.0;
}

void OrbitTest::stateVectorFollowsTheTwoBodyMotion() {
    // Integrating the state vector at ν0 for t seconds lands on the state the orbit gives at
    // trueAnomalyAfter(ν0, t): position, velocity and the time between them all agree.
    QFETCH(Orbit, orbit);
    QFETCH(double, fromNu);
    QFETCH(double, seconds);
    Vector3 r = orbit.positionAt(fromNu), v = orbit.velocityAt(fromNu);
    QVERIFY_NEAR(norm(r), orbit.radiusAt(fromNu), 1e-9);
    QVERIFY_NEAR(norm(v), orbit.speedAt(fromNu), 1e-9);
    // Energy and angular momentum of the state vector are the orbit's.
    const double energy = norm(v) * norm(v) / 2 - kMu / norm(r);
    QVERIFY_NEAR(energy, orbit.specificEnergy(), 1e-9);
    const Vector3 h{r.y * v.z - r.z * v.y, r.z * v.x - r.x * v.z, r.x * v.y - r.y * v.x};
    QVERIFY_NEAR(norm(h), orbit.angularMomentum(), 1e-6);
    integrate(r, v, seconds, 200000);
    const double nu1 = orbit.trueAnomalyAfter(fromNu, seconds);
    QVERIFY(seconds > 0 ? nu1 > fromNu : nu1 < fromNu);
    QVERIFY_NEAR(orbit.timeBetween(fromNu, nu1), seconds, 1e-6);
    const Vector3 p = orbit.positionAt(nu1), q = orbit.velocityAt(nu1);
    QVERIFY_NEAR(std::hypot(p.x - r.x, p.y - r.y, p.z - r.z), 0, 1e-3);
    QVERIFY_NEAR(std::hypot(q.x - v.x, q.y - v.y, q.z - v.z), 0, 1e-6);
}

void OrbitTest::keplerTimeAcrossRevolutions() {
    const Orbit o = molniya();
    const double period = o.periodSec();
    QVERIFY_NEAR(period / 60, 716.4, 0.01);
    // Whole revolutions add whole periods, forward and back.
    QVERIFY_NEAR(o.timeBetween(10, 10 + 3 * 360), 3 * period, 1e-6);
    QVERIFY_NEAR(o.timeBetween(200, 200 - 720), -2 * period, 1e-6);
    QVERIFY_NEAR(o.timeBetween(350, 370), o.timeBetween(-10, 10), 1e-9);
    // A step across the periapsis and back again.
    const double t = o.timeBetween(355, 365);
    QVERIFY(t > 0);
    QVERIFY_NEAR(o.trueAnomalyAfter(355, t), 365, 1e-9);
    QVERIFY_NEAR(o.trueAnomalyAfter(365, -t), 355, 1e-9);
    // 2.5 revolutions from the apoapsis.
    QVERIFY_NEAR(o.trueAnomalyAfter(180, 2.5 * period), 180 + 720 + 180, 1e-7);
    QVERIFY_NEAR(o.timeSincePeriapsis(180), period / 2, 1e-6);
    QVERIFY_NEAR(wrapTrueAnomaly(-10), 350, 1e-12);
}

QTEST_APPLESS_MAIN(OrbitTest)
#include "test_orbit.moc"
