// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/satellite_motion.h"
#include "support/test_support.h"

#include <QTest>

#include <cmath>
#include <limits>

using namespace support;

namespace {

constexpr double kEarthMu = 398600;   // km^3/s^2
constexpr double kEarthRadius = 6371; // km
constexpr double kEarthDay = 23.9345; // hours

// An Earth orbit from periapsis and apoapsis altitudes, as the orbit view derives it: ARGP
// apoAngle - 90.
Orbit earthOrbit(double periAlt, double apoAlt, double apoAngleDeg = 360) {
    const double c = (apoAlt - periAlt) / 2;
    Orbit o;
    o.a = periAlt + kEarthRadius + c;
    o.e = c / o.a;
    o.argpDeg = apoAngleDeg - 90;
    o.mu = kEarthMu;
    o.planetRadius = kEarthRadius;
    return o;
}

SatelliteStep stepAt(const Orbit& o, double satAngleDeg) {
    return computeSatelliteStep(o, satAngleDeg, kEarthDay);
}

} // namespace

class SatelliteMotionTest : public QObject {
    Q_OBJECT
private slots:
    // The default orbit (600 km x 3200 km, ARGP 270, so the apoapsis lies at 360): at the
    // ascending node (270) the true anomaly is 90 and the radius is the semi-latus rectum.
    void defaultOrbitAtAscendingNode() {
        const Orbit in = earthOrbit(600, 3200);
        const SatelliteStep s = stepAt(in, 270);
        QVERIFY(s.valid);
        QCOMPARE(s.trueAnomalyDeg, 90.0);
        const double a = in.a, e = in.e;
        QVERIFY_NEAR(s.radiusKm, a * (1 - e * e), 1e-6);
        QVERIFY_NEAR(stepAt(in, 271).trueAnomalyDeg, 91, 1e-9);
        // Periapsis lies opposite the apoapsis, at 180: true anomaly 0, radius a(1 - e) =
        // 6971 km, vis-viva speed sqrt(mu (1 + e) / (a (1 - e))).
        const SatelliteStep peri = stepAt(in, 180);
        QCOMPARE(peri.trueAnomalyDeg, 0.0);
        QVERIFY_NEAR(peri.radiusKm, 6971, 1e-6);
        QVERIFY_NEAR(peri.velocity, std::sqrt(kEarthMu * (1 + e) / (a * (1 - e))), 1e-9);
    }

    // Circular: the same radius, speed, pace and spin at every angle; 600 km over Earth has
    // a period of about 5792 s, so 16.09 s per degree and a 64 ms interval.
    void circularOrbitIsUniform() {
        const Orbit in = earthOrbit(600, 600);
        const double a = in.a;
        QVERIFY_NEAR(in.periodSec(), 5792, 1);
        for (int theta : {0, 45, 170, 271, 359}) {
            const SatelliteStep s = stepAt(in, theta);
            QVERIFY(s.valid);
            QVERIFY_NEAR(s.radiusKm, a, 1e-9);
            QVERIFY_NEAR(s.velocity, std::sqrt(kEarthMu / a), 1e-12);
            QVERIFY_NEAR(s.secondsPerDegree, in.periodSec() / 360, 1e-9);
            QCOMPARE(s.timerIntervalMs, 64);
            QVERIFY_NEAR(s.spinPerStepDeg, in.periodSec() / 3600 / kEarthDay, 1e-12);
            QVERIFY_NEAR(s.angularRateDeg * s.secondsPerDegree, 1, 1e-12);
        }
    }

    // The pace follows the area law: the seconds per degree over one revolution add up to
    // the period, however eccentric the orbit (Molniya-like: 600 km x 39 700 km, e = 0.74).
    // Pacing by v / r would add up to less, by up to 1 / sqrt(1 - e^2) between the apsides.
    void keplerPaceAddsUpToThePeriod_data() {
        QTest::addColumn<double>("peri");
        QTest::addColumn<double>("apo");
        QTest::newRow("circular") << 600.0 << 600.0;
        QTest::newRow("default") << 600.0 << 3200.0;
        QTest::newRow("Molniya") << 600.0 << 39700.0;
    }
    void keplerPaceAddsUpToThePeriod() {
        QFETCH(double, peri);
        QFETCH(double, apo);
        const Orbit in = earthOrbit(peri, apo);
        double sum = 0, totalEnergyMin = 1e300, totalEnergyMax = -1e300;
        for (int theta = 0; theta < 360; ++theta) {
            const SatelliteStep s = stepAt(in, theta);
            QVERIFY(s.valid);
            sum += s.secondsPerDegree;
            totalEnergyMin = std::min(totalEnergyMin, s.totalEnergy);
            totalEnergyMax = std::max(totalEnergyMax, s.totalEnergy);
        }
        QVERIFY2(near(sum / in.periodSec(), 1, 1e-9),
                 qPrintable(QString::number(sum / in.periodSec())));
        // Specific orbital energy -mu / 2a at every point (MJ/kg).
        const double expected = -kEarthMu / (2 * in.a);
        QVERIFY_NEAR(totalEnergyMin, expected, 1e-9);
        QVERIFY_NEAR(totalEnergyMax, expected, 1e-9);
    }

    void timerInterval_data() {
        QTest::addColumn<double>("secondsPerDegree");
        QTest::addColumn<int>("interval");
        QTest::newRow("rounds down") << 16.09 << 64;
        QTest::newRow("half to even, down") << 16.125 << 64; // 64.5
        QTest::newRow("half to even, up") << 16.375 << 66;   // 65.5
        QTest::newRow("largest a timer holds") << 65535 / 4.0 << 65535;
        QTest::newRow("capped above") << 17800.0 << 65535;
        QTest::newRow("raised to 1, never 0") << 0.0001 << 1;
        QTest::newRow("not finite") << std::numeric_limits<double>::infinity() << 65535;
    }
    void timerInterval() {
        QFETCH(double, secondsPerDegree);
        QFETCH(int, interval);
        QCOMPARE(stepTimerIntervalMs(secondsPerDegree), interval);
    }

    // No ellipse, no step: the caller shows N/A and keeps the marker.
    void nonEllipseIsRejected_data() {
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("e");
        QTest::addColumn<double>("mu");
        const double nan = std::numeric_limits<double>::quiet_NaN();
        const double inf = std::numeric_limits<double>::infinity();
        QTest::newRow("parabola") << 8000.0 << 1.0 << kEarthMu;
        QTest::newRow("hyperbola") << -8000.0 << 1.5 << kEarthMu;
        QTest::newRow("e = -1") << 8000.0 << -1.0 << kEarthMu;
        QTest::newRow("zero axis") << 0.0 << 0.0 << kEarthMu;
        QTest::newRow("negative axis") << -500.0 << 0.0 << kEarthMu;
        QTest::newRow("minor above major: nan") << 8000.0 << nan << kEarthMu;
        QTest::newRow("no planet") << 8000.0 << 0.0 << 0.0;
        QTest::newRow("infinite axis") << inf << 0.0 << kEarthMu;
    }
    void nonEllipseIsRejected() {
        QFETCH(double, a);
        QFETCH(double, e);
        QFETCH(double, mu);
        Orbit in = earthOrbit(600, 600);
        in.a = a;
        in.e = e;
        in.mu = mu;
        for (int theta : {0, 90, 180, 270})
            QVERIFY(!stepAt(in, theta).valid);
    }

    // The turned ellipse of a negative eccentricity (e > 0, ARGP + 180): the periapsis lies
    // where the apoapsis would.
    void turnedEllipseHasItsPeriapsisOpposite() {
        // e = -0.157 at ARGP 270 is e = 0.157 at ARGP 90: the nearest point at 360, not 180.
        const Orbit in = earthOrbit(600, 3200, 180);
        const SatelliteStep s = stepAt(in, 360);
        QVERIFY(s.valid);
        QVERIFY_NEAR(s.radiusKm, 6971, 1e-6);
        QVERIFY_NEAR(stepAt(in, 180).radiusKm, 9571, 1e-6);
    }
};

QTEST_APPLESS_MAIN(SatelliteMotionTest)
#include "test_satellite_motion.moc"
