// SPDX-License-Identifier: GPL-3.0-or-later
// The simulated clock and the mean sun against a two-body and mean-sun calculation written here:
// Kepler's equation solved by bisection for the time, the sun as a unit vector turned by the
// obliquity, and the solar time from the angle between the prime meridian and the mean sun.
#include "model/display_mode.h"
#include "model/orbit.h"
#include "model/sim_time.h"
#include "support/test_support.h"

#include <QtTest>

#include <cmath>

using namespace support;

namespace {

constexpr double kDeg = kPi / 180;
constexpr double kSiderealDaySec = 23.9345 * 3600;
constexpr double kTropicalYearSec = 365.2422 * 86400;

SimulationState earthAtStart() {
    SimulationState s;
    applyPlanetRow(s, kPlanetCatalogue[kEarthRow]);
    s.TimeLabel = QStringLiteral("GMT");
    setSimTime(s, 0);
    return s;
}

// Time from periapsis to true anomaly ν (0..360) by Kepler's equation, E from tan(E/2) =
// √((1−e)/(1+e)) tan(ν/2).
double keplerTime(double a, double e, double mu, double nuDeg) {
    const double nu = nuDeg * kDeg;
    double E = 2 * std::atan(std::sqrt((1 - e) / (1 + e)) * std::tan(nu / 2));
    if (E < 0) E += 2 * kPi;
    if (nuDeg >= 360) E += 2 * kPi;
    return (E - e * std::sin(E)) * std::sqrt(a * a * a / mu);
}

// The mean sun's place on the sky after t seconds, from its ecliptic longitude.
struct Sun {
    double lon, ra, dec;
};
Sun meanSun(double t, double obliquityDeg) {
    double lon = std::fmod(270 + 360 * t / kTropicalYearSec, 360.0);
    if (lon < 0) lon += 360;
    const double e = obliquityDeg * kDeg;
    // The unit vector (cos λ, sin λ, 0) in the ecliptic, turned about the equinox by ε.
    const double x = std::cos(lon * kDeg), y = std::cos(e) * std::sin(lon * kDeg),
                 z = std::sin(e) * std::sin(lon * kDeg);
    double ra = std::atan2(y, x) / kDeg;
    if (ra < 0) ra += 360;
    return {lon, ra, std::asin(z) / kDeg};
}

// Mean solar time at longitude 0 after t seconds, in minutes: noon when the prime meridian
// (right ascension 90° + the turn) meets the mean sun's mean longitude.
double gmtMinutes(double t) {
    const double meridian = 90 + 360 * t / kSiderealDaySec;
    const double hourAngle = meridian - (270 + 360 * t / kTropicalYearSec);
    double m = std::fmod((hourAngle + 180) * 4, 1440.0);
    if (m < 0) m += 1440;
    return m;
}

QString gmtText(double t) {
    const int m = static_cast<int>(std::lround(gmtMinutes(t) * 60) / 60) % 1440;
    return QStringLiteral("GMT = %1:%2")
        .arg(m / 60, 2, 10, QChar('0'))
        .arg(m % 60, 2, 10, QChar('0'));
}

double angleGap(double a, double b) {
    return std::remainder(a - b, 360.0);
}

// One-degree steps of the true anomaly, as the satellite takes them.
void stepThrough(SimulationState& s, const Orbit& o, double fromNu, double toNu) {
    const double d = toNu > fromNu ? 1 : -1;
    for (double nu = fromNu; nu != toNu; nu += d)
        advanceSimTimeAlong(s, o, nu, nu + d);
}

} // namespace

class SimTimeTest : public QObject {
    Q_OBJECT

private slots:
    // The start: day 0, 00:00, the sun at the December solstice.
    void start() {
        const SimulationState s = earthAtStart();
        QCOMPARE(s.SimTimeSec, 0.0);
        QCOMPARE(s.PlanetRotDeg, 0.0);
        QCOMPARE(solarTimeText(s), QStringLiteral("GMT = 00:00"));
        QVERIFY_NEAR(s.SunLongitudeDeg, 270, 1e-12);
        QVERIFY_NEAR(s.SunRaDeg, 270, 1e-12);
        QVERIFY_NEAR(s.SunDecDeg, -23.45, 1e-12);
    }

    // GMT is solar: after one geosynchronous revolution 23:56, after 1440 min 00:00, and any
    // time between as the mean sun gives it.
    void solarGmt_data() {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QString>("expected");
        const double a = 6371 + 35800.0;
        const double geo = 2 * kPi * std::sqrt(a * a * a / 398600);
        QTest::newRow("one geosynchronous revolution") << geo << "GMT = 23:56";
        QTest::newRow("1440 min") << 86400.0 << "GMT = 00:00";
        QTest::newRow("6 h") << 6 * 3600.0 << "GMT = 06:00";
        QTest::newRow("30 days and 13 h 7 min") << (30 * 24 + 13) * 3600.0 + 420 << "";
        QTest::newRow("half a year") << kTropicalYearSec / 2 << "";
        QTest::newRow("a day before the start") << -86400.0 << "GMT = 00:00";
    }
    void solarGmt() {
        QFETCH(double, seconds);
        QFETCH(QString, expected);
        SimulationState s = earthAtStart();
        advanceSimTime(s, seconds);
        if (!expected.isEmpty()) QCOMPARE(gmtText(seconds), expected);
        QCOMPARE(solarTimeText(s), gmtText(seconds));
        // The clock keeps the time of day within seconds over the span.
        const double clockMinutes = std::fmod(std::fmod(seconds, 86400.0) + 86400, 86400.0) / 60;
        QVERIFY(std::fabs(std::remainder(gmtMinutes(seconds) - clockMinutes, 1440.0)) < 0.5);
    }

    // The mean sun after 0, 1, 91.31 and 182.62 days.
    void meanSunPlace_data() {
        QTest::addColumn<double>("days");
        QTest::newRow("day 0") << 0.0;
        QTest::newRow("day 1") << 1.0;
        QTest::newRow("March equinox") << 91.31;
        QTest::newRow("June solstice") << 182.62;
        QTest::newRow("before the start") << -40.0;
    }
    void meanSunPlace() {
        QFETCH(double, days);
        SimulationState s = earthAtStart();
        setSimTime(s, days * 86400);
        const Sun sun = meanSun(days * 86400, 23.45);
        QVERIFY_NEAR(s.SunLongitudeDeg, sun.lon, 1e-9);
        QVERIFY_NEAR(s.SunRaDeg, sun.ra, 1e-9);
        QVERIFY_NEAR(s.SunDecDeg, sun.dec, 1e-9);
        if (days == 91.31) QVERIFY_NEAR(s.SunDecDeg, 0, 0.05);
        if (days == 182.62) {
            QVERIFY_NEAR(s.SunRaDeg, 90, 0.05);
            QVERIFY_NEAR(s.SunDecDeg, 23.45, 0.001);
        }
    }

    // Over half a Molniya revolution, taken one degree at a time, the planet turns by the Kepler
    // time at its sidereal rate: the step's end-point rate would be up to a degree off.
    void planetTurnsByKeplerTime() {
        const double a = 26521.438, e = 1 - 6971 / 26521.438;
        const Orbit o{a, e, 63.4, 15, 270, 398600, 6371};
        SimulationState s = earthAtStart();
        stepThrough(s, o, 0, 180);
        const double t = keplerTime(a, e, 398600, 180);
        QVERIFY_NEAR(t, kPi * std::sqrt(a * a * a / 398600), 1e-6); // half the period
        QVERIFY_NEAR(s.SimTimeSec, t, 1e-6);
        QVERIFY(std::fabs(angleGap(s.PlanetRotDeg, 360 * t / kSiderealDaySec)) < 0.01);
        // From 30° to 100°: the same from the anomalies' own times.
        SimulationState part = earthAtStart();
        stepThrough(part, o, 30, 100);
        QVERIFY_NEAR(part.SimTimeSec, keplerTime(a, e, 398600, 100) - keplerTime(a, e, 398600, 30),
                     1e-6);
    }

    // Reverse over a day, step by step, brings the clock, the globe and the sun back.
    void reverseBringsTimeBack() {
        const Orbit o{6371 + 35800.0, 0, 0, 0, 0, 398600, 6371};
        SimulationState s = earthAtStart();
        stepThrough(s, o, 0, 360);
        QCOMPARE(solarTimeText(s), QStringLiteral("GMT = 23:56"));
        stepThrough(s, o, 360, 0);
        QVERIFY_NEAR(s.SimTimeSec, 0, 1e-6);
        QVERIFY(std::fabs(angleGap(s.PlanetRotDeg, 0)) < 1e-9);
        QVERIFY_NEAR(s.SunLongitudeDeg, 270, 1e-9);
        QCOMPARE(solarTimeText(s), QStringLiteral("GMT = 00:00"));
        // And on past the start: a revolution before it is 00:03 of the day before.
        stepThrough(s, o, 0, -360);
        QVERIFY(s.SimTimeSec < 0);
        QCOMPARE(solarTimeText(s), gmtText(s.SimTimeSec));
        QCOMPARE(gmtText(s.SimTimeSec), QStringLiteral("GMT = 00:03"));
        QCOMPARE(simDayNumber(s.SimTimeSec), -1);
    }

    // The orbit view turns with the sun: the mean sun stays towards -X (to within the view's step
    // of 0.05°) and the planet's north pole swings from +X at the December solstice to -Y at
    // the March equinox, -X in June and +Y in September, as in the seasons scene.
    void viewKeepsTheSunAtTheLeft() {
        SimulationState s = earthAtStart();
        s.DisplayMode = displayMode::ES1;
        const double e = s.PlanetTilt * kDeg;
        for (double day : {0.0, 1.0, 45.7, 91.31, 182.62, 273.93, 364.9, -20.25, 1000.5}) {
            const double t = day * 86400;
            setSimTime(s, t);
            const Sun sun = meanSun(t, s.PlanetTilt);
            const double ra = sun.ra * kDeg, dec = sun.dec * kDeg, d = (sun.lon - 270) * kDeg;
            const ViewFrame frame = orbitViewFrame(s);
            const Vector3 toSun = frame.toView(
                {std::cos(dec) * std::cos(ra), std::cos(dec) * std::sin(ra), std::sin(dec)}, 1);
            const Vector3 pole = frame.toView({0, 0, 1}, 1);
            const Vector3 poleWanted{std::sin(e) * std::cos(d), -std::sin(e) * std::sin(d),
                                     std::cos(e)};
            const QByteArray where = QByteArray::number(day);
            const double step = 0.026 * kDeg; // half the view's step, and rounding
            QVERIFY2(toSun.x < -std::cos(step) && std::hypot(toSun.y, toSun.z) < step, where);
            QVERIFY2(std::hypot(pole.x - poleWanted.x, pole.y - poleWanted.y) < step &&
                         near(pole.z, poleWanted.z, 1e-12),
                     where);
        }
        // In the sun-centred scenes the scene places the sun itself: no turn.
        s.DisplayMode = displayMode::ES2;
        const Vector3 pole = orbitViewFrame(s).toView({0, 0, 1}, 1);
        QVERIFY_NEAR(pole.x, std::sin(e), 1e-15);
    }

    // The view's turn moves in steps of 0.05° of the sun (so the ring is drawn again about 20
    // times a day, not at every step) and is the same whenever the clock comes back.
    void viewTurnsInSteps() {
        const Orbit o{6371 + 35800.0, 0, 0, 0, 0, 398600, 6371};
        SimulationState s = earthAtStart();
        QCOMPARE(s.ViewTurnDeg, 0.0);
        int changes = 0;
        double last = s.ViewTurnDeg;
        for (int deg = 0; deg < 360; ++deg) {
            stepThrough(s, o, deg, deg + 1);
            if (s.ViewTurnDeg != last) {
                QVERIFY_NEAR(s.ViewTurnDeg - last, 0.05, 1e-9);
                last = s.ViewTurnDeg;
                ++changes;
            }
        }
        // 360 / 365.2422 · (23 h 56 min / 24 h) of a degree, in steps of 0.05.
        QCOMPARE(changes, 20);
        stepThrough(s, o, 360, 0);
        QCOMPARE(s.ViewTurnDeg, 0.0);
        stepThrough(s, o, 0, -10);
        QVERIFY_NEAR(s.ViewTurnDeg, 359.95, 1e-9); // 40 min before the start: the sun 0.027° back
    }

    // Other planets keep their own solar day: Mercury's 4222.6 h, Venus's 2802 h (it turns
    // backwards, but its clock runs forwards), Mars's 24.66 h.
    void planetSolarDays_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<double>("solarDay");
        QTest::newRow("Mercury") << 0 << 4222.6;
        QTest::newRow("Venus") << 1 << 2802.0;
        QTest::newRow("Earth") << 2 << 24.0;
        QTest::newRow("Mars") << 3 << 24.66;
        QTest::newRow("Jupiter") << 4 << 9.926;
    }
    void planetSolarDays() {
        QFETCH(int, row);
        QFETCH(double, solarDay);
        const PlanetRow& p = kPlanetCatalogue[row];
        SimulationState s;
        applyPlanetRow(s, p);
        const double day = solarDayHours(s.PlanetDayHours, s.PlanetYearDays);
        QVERIFY_NEAR(day, solarDay, solarDay * 2e-4);
        s.TimeLabel = QStringLiteral("Planet Time");
        setSimTime(s, 0);
        // A quarter of the solar day: a quarter of its hours, forwards also on Venus.
        advanceSimTime(s, day * 3600 / 4);
        const int m = static_cast<int>(std::floor(std::round(day * 900) / 60)); // minutes
        QCOMPARE(solarTimeText(s), QStringLiteral("Planet Time = %1:%2")
                                       .arg(m / 60, 2, 10, QChar('0'))
                                       .arg(m % 60, 2, 10, QChar('0')));
    }

    // Date and Time's presets and its day-and-time form of a time.
    void dayClock() {
        QCOMPARE(meanSeasonDay(0), 0.0);
        QCOMPARE(meanSeasonDay(1), 91.31);
        QCOMPARE(meanSeasonDay(2), 182.62);
        QCOMPARE(meanSeasonDay(3), 273.93);
        const SimDayClock june = simDayClock(182.62 * 86400);
        QCOMPARE(june.day, 182LL);
        QCOMPARE(timeOfDayText(june.minuteOfDay), QStringLiteral("14:53"));
        const SimDayClock before = simDayClock(-0.5 * 86400);
        QCOMPARE(before.day, -1LL);
        QCOMPARE(timeOfDayText(before.minuteOfDay), QStringLiteral("12:00"));
        QCOMPARE(simDayClock(86400 - 10).day, 1LL); // 23:59:50 rounds to the next 00:00
        QCOMPARE(simTimeOf(182, 14 * 60 + 53), 182 * 86400.0 + 53580);
    }
};

QTEST_APPLESS_MAIN(SimTimeTest)
#include "test_sim_time.moc"
