// SPDX-License-Identifier: GPL-3.0-or-later
// The scenes of the Demos menu for each planet, against the formulas worked here from the
// catalogue's own figures, and against the published figures they give.
#include "model/planet_scenes.h"
#include "support/test_support.h"

#include <QtTest>

#include <cmath>

using namespace support;

namespace {

const PlanetRow& planet(const char* name) {
    const PlanetRow* row = planetRowNamed(QString::fromLatin1(name));
    Q_ASSERT(row);
    return *row;
}

// Kepler's third law solved for the radius: T = 2π √(a³/μ).
double radiusForPeriod(double mu, double t) {
    return std::pow(mu * std::pow(t / (2 * kPi), 2), 1.0 / 3.0);
}

double hill(const PlanetRow& p) {
    return p.distanceAu * 149597870.7 * std::pow(p.mu / (3 * 1.32712440018e11), 1.0 / 3.0);
}

} // namespace

class PlanetScenesTest : public QObject {
    Q_OBJECT

private slots:
    // The synchronous orbit: period one sidereal day; beyond the Hill sphere for Mercury and
    // Venus. The Earth keeps its 35 800 km.
    void synchronous_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("possible");
        QTest::addColumn<double>("published"); // radius from the centre, km (0: not checked)
        QTest::newRow("Mercury") << "Mercury" << false << 242885.0;
        QTest::newRow("Venus") << "Venus" << false << 1536551.0;
        QTest::newRow("Earth") << "Earth" << true << 6371.0 + 35800;
        QTest::newRow("Mars") << "Mars" << true << 20428.0;
        QTest::newRow("Jupiter") << "Jupiter" << true << 160009.0;
    }
    void synchronous() {
        QFETCH(QString, name);
        QFETCH(bool, possible);
        QFETCH(double, published);
        const PlanetRow& p = planet(name.toLatin1().constData());
        const SceneOrbit o = synchronousOrbit(p);
        QCOMPARE(o.possible, possible);
        QVERIFY_NEAR(o.apoapsisRadius, published, 0.5);
        if (name != QLatin1String("Earth")) {
            const double t = std::fabs(p.dayHours) * 3600;
            QVERIFY_NEAR(o.periodSec, t, 1e-6);
            QVERIFY_NEAR(o.semiMajorAxis, radiusForPeriod(p.mu, t), 1e-6);
            QVERIFY_NEAR(o.periapsisAlt, o.semiMajorAxis - p.radius, 1e-9);
            QCOMPARE(o.apoapsisAlt, o.periapsisAlt);
        } else {
            QCOMPARE(o.periapsisAlt, 35800.0);
            QCOMPARE(o.apoapsisAlt, 35800.0);
        }
        QCOMPARE(o.whyNot.isEmpty(), possible);
        if (!possible) {
            QVERIFY(o.whyNot.startsWith(QStringLiteral("A synchronous orbit of ") + name +
                                        QStringLiteral(" would lie beyond the reach of its "
                                                       "gravity: ")));
            QVERIFY(o.apoapsisRadius > hill(p));
        }
    }

    // The Molniya-type orbit: half a sidereal day, 63.4°, ARGP 270°, periapsis 600 km up; the
    // apoapsis beyond the Hill sphere on Mercury and Venus. The Earth keeps 600 × 39 700 km.
    void molniya_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("possible");
        QTest::addColumn<double>("periodMin");
        QTest::addColumn<double>("apoapsisRadius");
        QTest::newRow("Mercury") << "Mercury" << false << 42225.27 << 302976.0;
        QTest::newRow("Venus") << "Venus" << false << 174973.29 << 1929282.0;
        QTest::newRow("Earth") << "Earth" << true << 716.4 << 6371.0 + 39700;
        QTest::newRow("Mars") << "Mars" << true << 738.7 << 3391.0 + 18355;
        QTest::newRow("Jupiter") << "Jupiter" << true << 297.75 << 131088.0;
    }
    void molniya() {
        QFETCH(QString, name);
        QFETCH(bool, possible);
        QFETCH(double, periodMin);
        QFETCH(double, apoapsisRadius);
        const PlanetRow& p = planet(name.toLatin1().constData());
        const SceneOrbit o = molniyaOrbit(p);
        QCOMPARE(o.possible, possible);
        QVERIFY_NEAR(o.periodSec / 60, periodMin, 0.05);
        QVERIFY_NEAR(o.apoapsisRadius, apoapsisRadius, 0.5);
        QCOMPARE(o.inclDeg, 63.4);
        QCOMPARE(o.argpDeg, 270.0);
        QCOMPARE(o.periapsisAlt, 600.0);
        // Period and shape agree: the apsides' mean is the radius Kepler's law gives.
        QVERIFY_NEAR(o.semiMajorAxis, radiusForPeriod(p.mu, o.periodSec), 1e-3);
        QVERIFY_NEAR(2 * o.semiMajorAxis, 2.0 * p.radius + o.periapsisAlt + o.apoapsisAlt, 1e-6);
        if (name != QLatin1String("Earth"))
            QVERIFY_NEAR(o.periodSec, std::fabs(p.dayHours) * 1800, 1e-6);
        QCOMPARE(o.whyNot.isEmpty(), possible);
        if (!possible) {
            QVERIFY(o.whyNot.startsWith(QStringLiteral("A Molniya-type orbit of ") + name));
            QVERIFY(o.apoapsisRadius > hill(p));
        }
    }

    // Sun-synchronous at 800 km: J2 turns the node 360° per the planet's year.
    void sunSynchronous_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("possible");
        QTest::addColumn<double>("exactInclDeg");
        QTest::addColumn<double>("sceneInclDeg");
        QTest::newRow("Mercury") << "Mercury" << false << 0.0 << 0.0;
        QTest::newRow("Venus") << "Venus" << false << 0.0 << 0.0;
        QTest::newRow("Earth keeps 98") << "Earth" << true << 98.59 << 98.0;
        QTest::newRow("Mars") << "Mars" << true << 94.13 << 94.13;
        QTest::newRow("Jupiter") << "Jupiter" << true << 90.07 << 90.07;
    }
    void sunSynchronous() {
        QFETCH(QString, name);
        QFETCH(bool, possible);
        QFETCH(double, exactInclDeg);
        QFETCH(double, sceneInclDeg);
        const PlanetRow& p = planet(name.toLatin1().constData());
        const SunSynchScene s = sunSynchronousScene(p);
        QCOMPARE(s.possible, possible);
        QCOMPARE(s.altitudeKm, 800.0);
        // The node rate (3/2) n J2 (R/a)² cos i of a circle, set to 2π per year.
        const double a = p.radius + 800.0, n = std::sqrt(p.mu / (a * a * a));
        const double year = (name == QLatin1String("Earth") ? 365.2422 : p.yearDays) * 86400;
        const double cosI = -(2 * kPi / year) / (1.5 * n * p.j2 * std::pow(p.radius / a, 2));
        QCOMPARE(std::fabs(cosI) <= 1, possible);
        if (possible) {
            QVERIFY_NEAR(s.exactInclDeg, std::acos(cosI) * 180 / kPi, 1e-9);
            QVERIFY_NEAR(s.exactInclDeg, exactInclDeg, 0.005);
            QVERIFY_NEAR(s.inclDeg, sceneInclDeg, 0.005);
            QVERIFY(s.whyNot.isEmpty());
        } else {
            QVERIFY(s.whyNot.startsWith(name + QStringLiteral(" is too round to turn an orbit "
                                                              "that fast")));
        }
    }

    // The seasons counter at half a year and near its end; the Earth keeps its 365.24.
    void seasonsCounter_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("halfYear");
        QTest::addColumn<int>("lastDay"); // at 359.5°
        QTest::newRow("Mercury") << "Mercury" << 43 << 87;
        QTest::newRow("Venus") << "Venus" << 112 << 224;
        QTest::newRow("Earth") << "Earth" << 182 << 364;
        QTest::newRow("Mars") << "Mars" << 343 << 686;
        QTest::newRow("Jupiter") << "Jupiter" << 2166 << 4326;
    }
    void seasonsCounter() {
        QFETCH(QString, name);
        QFETCH(int, halfYear);
        QFETCH(int, lastDay);
        const PlanetRow& p = planet(name.toLatin1().constData());
        const double year = seasonsCounterYearDays(p);
        QCOMPARE(year, name == QLatin1String("Earth") ? 365.24 : p.yearDays);
        QCOMPARE(seasonsDay(180, year), halfYear);
        QCOMPARE(seasonsDay(359.5, year), lastDay);
        QCOMPARE(seasonsDay(0, year), 0);
    }

    // The seasons scene's turn of the planet: a year over its sidereal day, shown only where a
    // half-degree step turns it by at most the limit (Mercury one and a half turns in its year,
    // Venus backwards a little less than one); the fast planets stay fixed.
    void seasonsSpin_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("turns");
        QTest::newRow("Mercury") << "Mercury" << true;
        QTest::newRow("Venus") << "Venus" << true;
        QTest::newRow("Earth") << "Earth" << false;
        QTest::newRow("Mars") << "Mars" << false;
        QTest::newRow("Jupiter") << "Jupiter" << false;
    }
    void seasonsSpin() {
        QFETCH(QString, name);
        QFETCH(bool, turns);
        const PlanetRow& p = planet(name.toLatin1().constData());
        const double degPerPathDeg = p.yearDays * 24 / p.dayHours;
        QCOMPARE(std::fabs(degPerPathDeg) * 0.5 <= kSeasonsSpinLimitDeg, turns);
        QCOMPARE(seasonsSpinDeg(p, 0).has_value(), turns);
        if (!turns) return;
        QCOMPARE(*seasonsSpinDeg(p, 0), 0.0);
        for (const double angle : {0.5, 90.0, 200.0, 359.5}) {
            const double spin = *seasonsSpinDeg(p, angle);
            QVERIFY(std::fabs(spin) < 360);
            QVERIFY(spin * p.dayHours >= 0); // Venus's sign is its day's
            const double turned = std::remainder(angle * degPerPathDeg - spin, 360);
            QVERIFY_NEAR(turned, 0, 1e-9);
        }
        // A whole year: Mercury 1.500 turns, Venus −0.925.
        QVERIFY_NEAR(p.yearDays * 24 / p.dayHours, name == QLatin1String("Mercury") ? 1.5 : -0.925,
                     0.001);
    }

    // The Hill spheres of the two planets too slow for a synchronous orbit, and one sentence
    // whole, as the help pane shows it.
    void hillSpheres() {
        QVERIFY_NEAR(hillRadiusKm(0.3871, 22032), 220700, 100);
        QVERIFY_NEAR(hillRadiusKm(0.7233, 324859), 1011100, 100);
        QCOMPARE(synchronousOrbit(planet("Venus")).whyNot,
                 QString::fromUtf8("A synchronous orbit of Venus would lie beyond the reach of its "
                                   "gravity: its radius, 1\u00a0536\u00a0551 km from its centre, "
                                   "is farther out than the 1\u00a0011\u00a0109 km up to which "
                                   "Venus can hold a satellite against the pull of the sun, so "
                                   "the orbit is left as it was."));
    }

    // The banner with the sidereal days; the titles and the seasons caption name the planet.
    void texts_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("banner");
        QTest::addColumn<QString>("synchronous");
        QTest::addColumn<QString>("seasons");
        QTest::newRow("Mercury") << "Mercury"
                                 << "Mercury:  Radius = 2440 km, Tilt = 0 deg, Day = 1407.5 hours"
                                 << "Synchronous Orbit of Mercury"
                                 << "Mercury-Sun Orbit:  Tilt = 0 deg, Distance = 0.3871 AU";
        QTest::newRow("Venus")
            << "Venus"
            << "Venus:  Radius = 6051 km, Tilt = 2.6 deg, Day = 5832.4 hours, retrograde"
            << "Synchronous Orbit of Venus"
            << "Venus-Sun Orbit:  Tilt = 2.6 deg, Distance = 0.7233 AU";
        QTest::newRow("Earth") << "Earth"
                               << "Earth:  Radius = 6371 km, Tilt = 23.45 deg, Day = 23.9 hours"
                               << "Geosynchronous Orbit"
                               << "Earth-Sun Orbit:  Tilt = 23.45 deg, Distance = 1 AU";
        QTest::newRow("Mars") << "Mars"
                              << "Mars:  Radius = 3391 km, Tilt = 25.19 deg, Day = 24.6 hours"
                              << "Synchronous Orbit of Mars"
                              << "Mars-Sun Orbit:  Tilt = 25.19 deg, Distance = 1.5237 AU";
        QTest::newRow("Jupiter") << "Jupiter"
                                 << "Jupiter:  Radius = 69911 km, Tilt = 3.12 deg, Day = 9.9 hours"
                                 << "Synchronous Orbit of Jupiter"
                                 << "Jupiter-Sun Orbit:  Tilt = 3.12 deg, Distance = 5.2026 AU";
    }
    void texts() {
        QFETCH(QString, name);
        QFETCH(QString, banner);
        QFETCH(QString, synchronous);
        QFETCH(QString, seasons);
        const PlanetRow& p = planet(name.toLatin1().constData());
        SimulationState s;
        applyPlanetRow(s, p);
        QCOMPARE(planetBanner(s), banner);
        QCOMPARE(synchronousTitle(p), synchronous);
        QCOMPARE(seasonsCaption(p), seasons);
    }

    // The planet fields a selection copies, with the mean sun's year.
    void rowIntoState() {
        SimulationState s;
        applyPlanetRow(s, planet("Earth"));
        QCOMPARE(s.PlanetYearDays, 365.2422);
        QCOMPARE(s.PlanetDayHours, 23.9345);
        applyPlanetRow(s, planet("Mars"));
        QCOMPARE(s.PlanetYearDays, 686.980);
        QCOMPARE(s.PlanetDistanceAu, 1.5237);
        QCOMPARE(s.PlanetJ2, 1.96045e-3);
        QVERIFY(!planetRowNamed(QStringLiteral("Pluto")));
    }
};

QTEST_APPLESS_MAIN(PlanetScenesTest)
#include "test_planet_scenes.moc"
