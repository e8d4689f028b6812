// SPDX-License-Identifier: GPL-3.0-or-later
// Manoeuvres against hand-worked figures with the program's Earth (μ = 398 600 km³/s²,
// R = 6371 km) and against the orbit value's own position and velocity.
#include "model/manoeuvre.h"
#include "model/manoeuvre_texts.h"
#include "support/test_support.h"

#include <QtTest>

#include <cmath>

using namespace support;

Q_DECLARE_METATYPE(Orbit)

namespace {

constexpr double kMu = Earth::mu;
constexpr double kR = Earth::radiusKm;

Orbit circle(double altitude, double incl = 60, double raan = 0, double argp = 270) {
    return {kR + altitude, 0, incl, raan, argp, kMu, kR};
}

double norm(Vector3 v) {
    return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
}

double angleGap(double a, double b) {
    return std::fabs(std::remainder(a - b, 360.0));
}

} // namespace

class ManoeuvreTest : public QObject {
    Q_OBJECT
private slots:
    // 600 km circle: v = √(μ/6971) = 7.5617 km/s; +0.1 gives ε = 7.6617²/2 − μ/6971
    // = −27.83 MJ/kg, a = μ / 2|ε| = 7161.6 km, apoapsis 2a − 6971 − R = 981.3 km.
    void progradeBurnFromACircle() {
        const BurnResult b = burnAt(circle(600), 0, {0.1, 0, 0});
        const Orbit& o = b.after.orbit;
        QVERIFY(!b.after.escape && !b.impact);
        QVERIFY_NEAR(o.periapsisAltitude(), 600, 1e-6);
        QVERIFY_NEAR(o.apoapsisAltitude(), 981.3, 0.05);
        QVERIFY_NEAR(o.inclDeg, 60, 1e-9);
        // The periapsis lies at the burn point: the satellite is at ν = 0 there.
        QVERIFY_NEAR(angleGap(b.after.trueAnomalyDeg, 0), 0, 1e-9);
        const QStringList expected{"Periapsis = 600 km",   "Apoapsis = 981 km",
                                   "Eccentricity = 0.027", "Inclination = 60.0 Deg",
                                   "Period = 100.5 Min",   "\u0394v = 0.100 km/s",
                                   "Energy = -27.8 MJ/kg"};
        QCOMPARE(burnReadoutTexts(b, "Earth"), expected);
    }

    // Every burn: the new orbit carries the state vector's energy and angular momentum, and
    // passes through the burn point with the new velocity.
    void burnsKeepTheStateVector_data() {
        QTest::addColumn<Orbit>("orbit");
        QTest::addColumn<double>("nu");
        QTest::addColumn<double>("prograde");
        QTest::addColumn<double>("normal");
        QTest::addColumn<double>("radial");
        const Orbit molniya{26521.438, 1 - 6971 / 26521.438, 63.4, 40, 270, kMu, kR};
        QTest::newRow("prograde") << circle(600) << 30.0 << 0.3 << 0.0 << 0.0;
        QTest::newRow("retrograde") << circle(2000) << 100.0 << -0.4 << 0.0 << 0.0;
        QTest::newRow("normal") << circle(600) << 0.0 << 0.0 << 1.0 << 0.0;
        QTest::newRow("radial") << circle(600) << 200.0 << 0.0 << 0.0 << 0.5;
        QTest::newRow("mixed on an ellipse") << molniya << 123.0 << 0.2 << -0.7 << 0.3;
        QTest::newRow("equatorial, normal") << circle(800, 0) << 45.0 << 0.0 << -0.8 << 0.0;
        QTest::newRow("retrograde orbit")
            << circle(800, 150, 70, 10) << 300.0 << 0.1 << 0.2 << -0.1;
    }
    void burnsKeepTheStateVector() {
        QFETCH(Orbit, orbit);
        QFETCH(double, nu);
        QFETCH(double, prograde);
        QFETCH(double, normal);
        QFETCH(double, radial);
        const BurnResult b = burnAt(orbit, nu, {prograde, normal, radial});
        const Vector3 r = b.position, v = b.velocity;
        const double energy = (v.x * v.x + v.y * v.y + v.z * v.z) / 2 - kMu / norm(r);
        const Vector3 h{r.y * v.z - r.z * v.y, r.z * v.x - r.x * v.z, r.x * v.y - r.y * v.x};
        const Orbit& o = b.after.orbit;
        QVERIFY(o.isEllipse());
        QVERIFY_NEAR(o.specificEnergy(), energy, 1e-9);
        QVERIFY_NEAR(o.angularMomentum(), norm(h), 1e-7);
        QVERIFY_NEAR(b.dv, std::sqrt(prograde * prograde + normal * normal + radial * radial),
                     1e-12);
        const double nuAfter = b.after.trueAnomalyDeg;
        const Vector3 p = o.positionAt(nuAfter), w = o.velocityAt(nuAfter);
        QVERIFY_NEAR(norm({p.x - r.x, p.y - r.y, p.z - r.z}), 0, 1e-6);
        QVERIFY_NEAR(norm({w.x - v.x, w.y - v.y, w.z - v.z}), 0, 1e-9);
        // The components come back from the two velocities.
        const BurnDv back = burnBetween(r, orbit.velocityAt(nu), v);
        QVERIFY_NEAR(back.prograde, prograde, 1e-12);
        QVERIFY_NEAR(back.normal, normal, 1e-12);
        QVERIFY_NEAR(back.radial, radial, 1e-12);
    }

    // Elements → state → elements. Where the state leaves Ω or ω undefined, the hint (here the
    // elements themselves) gives them, and the satellite's place in the plane is kept.
    void roundTrips_data() {
        QTest::addColumn<Orbit>("orbit");
        QTest::addColumn<double>("nu");
        QTest::newRow("Molniya") << Orbit{26521.438, 0.737, 63.4, 40, 270, kMu, kR} << 77.0;
        QTest::newRow("circle, inclined") << circle(600, 60, 20, 135) << 250.0;
        QTest::newRow("equatorial ellipse") << Orbit{9000, 0.2, 0, 300, 45, kMu, kR} << 10.0;
        QTest::newRow("equatorial circle") << circle(35786, 0, 80, 200) << 359.0;
        QTest::newRow("retrograde equatorial") << Orbit{12000, 0.3, 180, 0, 60, kMu, kR} << 180.0;
        QTest::newRow("retrograde") << Orbit{8000, 0.1, 98, 250, 330, kMu, kR} << 5.0;
        QTest::newRow("nearly circular") << Orbit{7000, 1e-6, 30, 10, 100, kMu, kR} << 90.0;
        QTest::newRow("polar, high e") << Orbit{50000, 0.95, 90, 359, 1, kMu, kR} << 185.0;
    }
    void roundTrips() {
        QFETCH(Orbit, orbit);
        QFETCH(double, nu);
        const StateOrbit s = orbitFromState(orbit.positionAt(nu), orbit.velocityAt(nu), kMu, kR,
                                            {orbit.raanDeg, orbit.argpDeg});
        const Orbit& o = s.orbit;
        QVERIFY(!s.escape);
        QVERIFY_NEAR(o.a, orbit.a, 1e-9 * orbit.a);
        QVERIFY_NEAR(o.e, orbit.e, 1e-9);
        QVERIFY_NEAR(o.inclDeg, orbit.inclDeg, 1e-9);
        QVERIFY_NEAR(angleGap(o.raanDeg, orbit.raanDeg), 0, 1e-9);
        QVERIFY_NEAR(angleGap(o.argpDeg, orbit.argpDeg), 0, 1e-6 / std::fmax(orbit.e, 1e-3));
        QVERIFY_NEAR(angleGap(o.argLatDeg(s.trueAnomalyDeg), orbit.argLatDeg(nu)), 0, 1e-9);
    }

    // The conventions where the state says nothing: an equatorial orbit takes the hint's Ω, a
    // circle the hint's ω.
    void undefinedAnglesTakeTheHint() {
        const Orbit eq = circle(600, 0, 0, 0);
        const StateOrbit s =
            orbitFromState(eq.positionAt(30), eq.velocityAt(30), kMu, kR, {123, 45});
        QCOMPARE(s.orbit.raanDeg, 123.0);
        QCOMPARE(s.orbit.argpDeg, 45.0);
        QCOMPARE(s.orbit.e, 0.0);
        // Same point: argument of latitude from the node at 123°: 30 − 123.
        QVERIFY_NEAR(angleGap(s.orbit.argLatDeg(s.trueAnomalyDeg), 30 - 123), 0, 1e-9);
    }

    // 600 km → 35 786 km: a = 24 564 km, Δv1 = 9.9062 − 7.5617, Δv2 = 3.0749 − 1.6381,
    // half the period π √(a³/μ) = 19 157 s.
    void hohmannToGeostationary() {
        const HohmannTransfer t = hohmannTransfer(kR + 600, kR + 35786, kMu);
        QVERIFY(t.valid && t.raising());
        QVERIFY_NEAR(t.dv1, 2.344, 5e-4);
        QVERIFY_NEAR(t.dv2, 1.437, 5e-4);
        QVERIFY_NEAR(t.total, 3.781, 5e-4);
        QVERIFY_NEAR(t.timeSec / 3600, 5.32, 5e-3);
        const QStringList expected{"\u0394v1 = 2.344 km/s", "\u0394v2 = 1.437 km/s",
                                   "Total = 3.781 km/s", "Transfer time = 5.32 h",
                                   "Transfer apoapsis = 35786 km"};
        QCOMPARE(hohmannTexts(t, kR), expected);
        // Down again: the same sizes, the far apsis is the periapsis.
        const HohmannTransfer down = hohmannTransfer(kR + 35786, kR + 600, kMu);
        QVERIFY(!down.raising());
        QVERIFY_NEAR(down.dv1, t.dv2, 1e-12);
        QVERIFY_NEAR(down.dv2, t.dv1, 1e-12);
        QCOMPARE(hohmannTexts(down, kR).at(4), QStringLiteral("Transfer periapsis = 600 km"));
        QVERIFY(!hohmannTransfer(kR + 600, -1, kMu).valid);
        QVERIFY(!hohmannTransfer(kR + 600, std::nan(""), kMu).valid);
    }

    // 300 km at 28.5° to the geostationary circle: turning at the far apsis with the second
    // burn, √(1.6074² + 3.0749² − 2 · 1.6074 · 3.0749 cos 28.5°) = 1.831 km/s, against
    // 1.4676 + 2 · 3.0749 sin 14.25° = 1.4676 + 1.5138 done apart.
    void planeChangeWithTheSecondBurn() {
        const HohmannTransfer t = hohmannTransfer(kR + 300, kR + 35786, kMu);
        QVERIFY_NEAR(t.dv2, 1.4676, 5e-5);
        QVERIFY_NEAR(planeChangeCost(t.targetSpeed, 28.5), 1.5138, 5e-5);
        const double combined = combinedPlaneChangeCost(t.arrivalSpeed, t.targetSpeed, 28.5);
        QVERIFY_NEAR(combined, 1.831, 5e-4);
        QCOMPARE(combinedPlaneChangeText(combined, t.dv2, t.dv2 + 1.5138),
                 QString::fromUtf8("With \u0394v2 at the far apsis: 1.831 km/s (apart 1.468 + "
                                   "1.514 = 2.981 km/s)"));
    }

    // 30° at 600 km: 2 · 7.5617 · sin 15° = 3.914 km/s; the circle stays a circle and its
    // inclination moves by 30° at either node.
    void planeChangeAtTheNodes_data() {
        QTest::addColumn<double>("argLat");
        QTest::addColumn<double>("angle");
        QTest::addColumn<double>("inclAfter");
        QTest::newRow("ascending, +30") << 0.0 << 30.0 << 90.0;
        QTest::newRow("descending, +30") << 180.0 << 30.0 << 90.0;
        QTest::newRow("ascending, -30") << 0.0 << -30.0 << 30.0;
        QTest::newRow("descending, -45") << 180.0 << -45.0 << 15.0;
    }
    void planeChangeAtTheNodes() {
        QFETCH(double, argLat);
        QFETCH(double, angle);
        QFETCH(double, inclAfter);
        const Orbit c = circle(600, 60, 40, 270);
        const double nu = c.trueAnomalyFromArgLat(argLat);
        QVERIFY_NEAR(angleGap(nextNodeAnomaly(c, nu), nu), 0, 1e-12);
        const PlaneChange p = planeChangeAt(c, nu, angle);
        QVERIFY_NEAR(p.burn.dv, planeChangeCost(c.speedAt(nu), angle), 1e-12);
        if (std::fabs(angle) == 30) QVERIFY_NEAR(p.burn.dv, 3.914, 5e-4);
        const double v = c.speedAt(nu), di = angle * std::numbers::pi / 180;
        QVERIFY_NEAR(std::fabs(p.dv.normal), v * std::sin(std::fabs(di)), 1e-12);
        QVERIFY_NEAR(p.dv.prograde, -v * (1 - std::cos(di)), 1e-12);
        QVERIFY_NEAR(p.dv.radial, 0, 1e-12);
        const Orbit& o = p.burn.after.orbit;
        QVERIFY(o.e < 1e-6);
        QVERIFY_NEAR(o.a, c.a, 1e-8);
        QVERIFY_NEAR(o.inclDeg, inclAfter, 0.01);
        QVERIFY_NEAR(angleGap(o.raanDeg, 40), 0, 1e-9); // turned about the node line
        QCOMPARE(planeChangeText(p.burn.dv).left(5), QStringLiteral("\u0394v = "));
    }

    void nextNode_data() {
        QTest::addColumn<double>("argLat");
        QTest::addColumn<double>("ahead");
        QTest::newRow("at the ascending node") << 0.0 << 0.0;
        QTest::newRow("after the ascending node") << 10.0 << 170.0;
        QTest::newRow("at the descending node") << 180.0 << 0.0;
        QTest::newRow("before the ascending node") << 350.0 << 10.0;
    }
    void nextNode() {
        QFETCH(double, argLat);
        QFETCH(double, ahead);
        const Orbit c = circle(600, 60, 0, 100);
        const double nu = c.trueAnomalyFromArgLat(argLat);
        QVERIFY_NEAR(nextNodeAnomaly(c, nu) - nu, ahead, 1e-9);
    }

    // Escape (e >= 1) with the speed left at infinity, √(v² − 2μ/r); a periapsis inside the
    // planet is an impact.
    void escapeAndImpact() {
        const Orbit c = circle(600);
        const BurnResult out = burnAt(c, 0, {3.5, 0, 0});
        QVERIFY(out.after.escape);
        QVERIFY(!out.after.orbit.isEllipse());
        const double v = c.speedAt(0) + 3.5;
        const double vInf = std::sqrt(v * v - 2 * kMu / c.a);
        QVERIFY_NEAR(out.after.speedAtInfinity, vInf, 1e-9);
        const QStringList escape = burnReadoutTexts(out, "Earth");
        QCOMPARE(escape.at(0), QStringLiteral("Escape: the satellite leaves the Earth, ") +
                                   QString::number(vInf, 'f', 2) +
                                   QStringLiteral(" km/s at infinity"));
        QCOMPARE(escape.at(4), QStringLiteral("Period = N/A"));

        const BurnResult down = burnAt(c, 0, {-0.5, 0, 0});
        QVERIFY(down.impact && !down.after.escape);
        QCOMPARE(burnReadoutTexts(down, "Earth").at(0), QStringLiteral("Impact"));
        // Coming down from the burn point, the arc ends on the surface.
        const double hit = surfaceHitAnomaly(down.after.orbit, down.after.trueAnomalyDeg);
        QVERIFY(hit > down.after.trueAnomalyDeg && hit < 360);
        QVERIFY_NEAR(down.after.orbit.radiusAt(hit), kR, 1e-6);
        QVERIFY(std::isnan(surfaceHitAnomaly(c, 0)));
        QVERIFY(!burnAt(c, 0, {-0.1, 0, 0}).impact);
    }

    void notCircular() {
        QCOMPARE(hohmannNeedsCircleText(0.157),
                 QStringLiteral("A transfer needs a circular start: e = 0.157 (at most 0.001)"));
    }
};

QTEST_APPLESS_MAIN(ManoeuvreTest)
#include "test_manoeuvre.moc"
