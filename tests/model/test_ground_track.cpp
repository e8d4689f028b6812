// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/ground_track.h"
#include "model/kepler_time.h"
#include "model/orbit_shape.h"
#include "support/test_support.h"

#include <QTest>

#include <cmath>

using namespace support;

namespace {

// The orbit view's orbit from periapsis and apoapsis altitudes (km) around Earth.
Orbit earthOrbit(double periAlt, double apoAlt, double inclDeg, double raanDeg, double argpDeg) {
    const ShapeResult shape = shapeFromApsides(periAlt, apoAlt, int(Earth::radiusKm), Earth::mu);
    return {shape.orbit.a, shape.orbit.e, inclDeg, raanDeg, argpDeg, Earth::mu, Earth::radiusKm};
}

std::vector<GroundPoint> earthTrack(const Orbit& o, double satAngleDeg, double planetRotDeg) {
    return groundTrack(o, Earth::dayHours, satAngleDeg, planetRotDeg);
}

double lonDifference(double a, double b) {
    double d = std::fmod(a - b, 360.0);
    if (d > 180) d -= 360;
    if (d <= -180) d += 360;
    return d;
}

// An independent sub-satellite point: the perifocal position turned by the argument of
// periapsis, the inclination and the node with rotation matrices; the orbit time by the area
// law dt = r^2 / h dnu, integrated with Simpson's rule from the start.
struct Reference {
    Orbit o;
    double startAngleDeg, startRotDeg;

    double radiusFactor(double thetaDeg) const { // r / p
        const double psi = (o.argpDeg + 90) * kPi / 180;
        return 1 / (1 - o.e * std::cos(thetaDeg * kPi / 180 - psi));
    }
    double secondsFrom(double thetaDeg) const {
        // dt/dtheta = r^2 / h with h = 2 pi a b / P and r = p f, p = a (1 - e^2): in units of
        // the period, (1 - e^2)^1.5 / (2 pi) f^2 per radian.
        const double e = o.e;
        const int n = 2000;
        const double h = (thetaDeg - startAngleDeg) * kPi / 180 / n;
        double sum = 0;
        for (int k = 0; k <= n; ++k) {
            const double f = radiusFactor(startAngleDeg + k * h * 180 / kPi);
            sum += (k == 0 || k == n ? 1 : (k % 2 ? 4 : 2)) * f * f;
        }
        return sum * h / 3 * std::pow(1 - e * e, 1.5) / (2 * kPi) * o.periodSec();
    }
    GroundPoint at(double thetaDeg, double extraSeconds = 0) const {
        const double u = (thetaDeg + 90) * kPi / 180; // from the ascending node
        const double i = o.inclDeg * kPi / 180, node = o.raanDeg * kPi / 180;
        // Position in the orbit plane (node along x), then about x by i, then about z by node.
        const double xp = std::cos(u), yp = std::sin(u);
        const double y1 = yp * std::cos(i), z1 = yp * std::sin(i);
        const double x = xp * std::cos(node) - y1 * std::sin(node);
        const double y = xp * std::sin(node) + y1 * std::cos(node);
        const double t = secondsFrom(thetaDeg) + extraSeconds;
        const double rot = startRotDeg + 360 * t / (Earth::dayHours * 3600);
        const double ra = std::atan2(y, x) * 180 / kPi;
        double lon = std::fmod(ra - 90 - rot, 360.0);
        if (lon < -180) lon += 360;
        if (lon >= 180) lon -= 360;
        return {lon, std::asin(z1) * 180 / kPi};
    }
};

} // namespace

class GroundTrackTest : public QObject {
    Q_OBJECT
private slots:
    void trackMatchesIndependentComputation_data() {
        QTest::addColumn<double>("peri");
        QTest::addColumn<double>("apo");
        QTest::addColumn<double>("incl");
        QTest::addColumn<double>("raan");
        QTest::addColumn<double>("argp");
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("rot");
        QTest::newRow("default orbit") << 600.0 << 3200.0 << 60.0 << 0.0 << 270.0 << 0.0 << 0.0;
        QTest::newRow("ISS-like") << 400.0 << 420.0 << 51.6 << 200.0 << 30.0 << 91.0 << 47.0;
        QTest::newRow("polar") << 800.0 << 800.0 << 90.0 << 45.0 << 0.0 << 300.0 << 300.0;
        QTest::newRow("retrograde") << 500.0 << 9000.0 << 130.0 << 300.0 << 120.0 << 17.0 << 5.0;
        QTest::newRow("equatorial") << 1000.0 << 2000.0 << 0.0 << 90.0 << 90.0 << 180.0 << 0.0;
        QTest::newRow("Molniya") << 600.0 << 39700.0 << 63.4 << 15.0 << 270.0 << 200.0 << 90.0;
    }
    // Every 37th sample of three revolutions against rotation matrices and the area law: the
    // track is where the satellite is, at the right time.
    void trackMatchesIndependentComputation() {
        QFETCH(double, peri);
        QFETCH(double, apo);
        QFETCH(double, incl);
        QFETCH(double, raan);
        QFETCH(double, argp);
        QFETCH(double, start);
        QFETCH(double, rot);
        const Orbit o = earthOrbit(peri, apo, incl, raan, argp);
        const std::vector<GroundPoint> track = earthTrack(o, start, rot);
        QCOMPARE(int(track.size()), 3 * kTrackSamples + 1);
        const Reference ref{o, start, rot};
        for (int k = 0; k < int(track.size()); k += 37) {
            const int rev = k / kTrackSamples;
            const GroundPoint want =
                ref.at(start + (k % kTrackSamples) * kTrackStepDeg, rev * o.periodSec());
            QVERIFY_NEAR(lonDifference(track[k].lonDeg, want.lonDeg), 0, 1e-3);
            QVERIFY_NEAR(track[k].latDeg, want.latDeg, 1e-6);
            QVERIFY(track[k].lonDeg >= -180 && track[k].lonDeg < 180);
        }
        // The first point is the satellite's own.
        const GroundPoint now = subSatellitePoint(start, incl, raan, rot);
        QCOMPARE(track.front().lonDeg, now.lonDeg);
        QCOMPARE(track.front().latDeg, now.latDeg);
    }

    // Default orbit on Earth: one revolution later the same point of the orbit lies west by the
    // planet's turn in one period, 360 x period / sidereal day (about 31.3 degrees).
    void eachRevolutionShiftsWestByThePlanetsTurn() {
        const Orbit o = earthOrbit(600, 3200, 60, 0, 270);
        const std::vector<GroundPoint> track = earthTrack(o, 0, 0);
        const double shift = 360 * o.periodSec() / (Earth::dayHours * 3600);
        QVERIFY_NEAR(shift, 31.27, 0.01); // period 7486 s
        for (int k : {0, 100, 360, 719}) {
            for (int rev : {1, 2}) {
                const GroundPoint& later = track[k + rev * kTrackSamples];
                QVERIFY_NEAR(lonDifference(track[k].lonDeg, later.lonDeg), rev * shift, 1e-9);
                QVERIFY_NEAR(later.latDeg, track[k].latDeg, 1e-9);
            }
        }
    }

    // A satellite that goes round once per sidereal day above the equator stands still over one
    // point; the "Geosynchronous Orbit" preset (35 800 km, 29 s longer) drifts 0.33 degrees in
    // three revolutions.
    void geostationaryTrackIsOnePoint() {
        const double day = Earth::dayHours * 3600;
        const double a = std::cbrt(Earth::mu * day * day / (4 * kPi * kPi));
        for (double alt : {a - Earth::radiusKm, 35800.0}) {
            Orbit o = earthOrbit(alt, alt, 0, 0, 270);
            const std::vector<GroundPoint> track = earthTrack(o, 123, 40);
            QVERIFY(!track.empty());
            for (const GroundPoint& p : track) {
                QVERIFY_NEAR(lonDifference(p.lonDeg, track.front().lonDeg), 0, 0.5);
                QVERIFY_NEAR(p.latDeg, 0, 1e-9);
            }
        }
    }

    // Molniya (600 km x 39 700 km, 63.4 degrees, ARGP 270): the satellite spends the hours
    // around its apoapsis high in the north. The samples within two hours of the apoapsis (a
    // third of the 12-hour period) all lie above 55 N; the periapsis lies far south.
    void molniyaApoapsisDwellsInTheNorth() {
        const Orbit o = earthOrbit(600, 39700, 63.4, 15, 270);
        QVERIFY_NEAR(o.periodSec() / 3600, 11.94, 0.01);
        const double apoAngle = (o.argpDeg + 90); // the satellite starts at the apoapsis
        const std::vector<GroundPoint> track = earthTrack(o, apoAngle, 0);
        int dwell = 0;
        for (int k = 0; k < kTrackSamples; ++k) {
            const double theta = apoAngle + k * kTrackStepDeg;
            const double fromApo = forwardOrbitSeconds(o, apoAngle, theta);
            const double hours = std::fmin(fromApo, o.periodSec() - fromApo) / 3600;
            if (hours <= 2) {
                ++dwell;
                QVERIFY2(track[k].latDeg > 55, qPrintable(QString::number(track[k].latDeg)));
            }
        }
        // A third of the period passes within 15 degrees of in-plane angle either side.
        QVERIFY(dwell > 40 && dwell < 2 * 15 / kTrackStepDeg);
        QVERIFY_NEAR(track[kTrackSamples / 2].latDeg, -63.4, 1e-9);
    }

    void notAnEllipseGivesNoTrack() {
        Orbit o = earthOrbit(600, 3200, 60, 0, 270);
        o.e = 1;
        QVERIFY(earthTrack(o, 0, 0).empty());
        o.e = 0.1;
        o.a = std::nan("");
        QVERIFY(earthTrack(o, 0, 0).empty());
    }

    // The forward time between points of the default orbit: periapsis to apoapsis is half the
    // period; apoapsis to periapsis the other half.
    void keplerTimes() {
        const Orbit o = earthOrbit(600, 3200, 60, 0, 270);
        const double peri = periapsisAngleDeg(o.e, (o.argpDeg + 90));
        QCOMPARE(peri, 180.0);
        QVERIFY_NEAR(forwardOrbitSeconds(o, peri, peri + 180), o.periodSec() / 2, 1e-6);
        QVERIFY_NEAR(forwardOrbitSeconds(o, 0, 180), o.periodSec() / 2, 1e-6);
        // Just past a point, the way round to it is almost a whole period.
        QVERIFY(forwardOrbitSeconds(o, 181, 180) > 0.99 * o.periodSec());
        QCOMPARE(forwardOrbitSeconds(o, 42, 42), 0.0);
        // A negative e puts the periapsis at the apoapsis angle.
        QCOMPARE(periapsisAngleDeg(-0.2, 90), 90.0);
    }

    // The program's sun at the December solstice: at rotation 0 (planet time 00:00) it stands
    // over longitude 180 at 23.45 S; at 12:00 (rotation 180) over the prime meridian. The north
    // pole is in the night, the south pole in the day, and the boundary crosses the equator
    // 90 degrees from the sub-solar point.
    void sunAndDayNightBoundary() {
        const GroundPoint midnight = subSolarPoint(0, Earth::tiltDeg);
        QCOMPARE(midnight.lonDeg, -180.0);
        QCOMPARE(midnight.latDeg, -Earth::tiltDeg);
        const GroundPoint noon = subSolarPoint(180, Earth::tiltDeg);
        QVERIFY_NEAR(noon.lonDeg, 0, 1e-12);
        QVERIFY(isNight({0, 89}, noon));
        QVERIFY(!isNight({0, -89}, noon));
        QVERIFY(!isNight({0, 0}, noon));
        QVERIFY(isNight({180, 0}, noon) || isNight({-179.9, 0}, noon));
        QVERIFY_NEAR(terminatorLatitudeDeg(90, noon), 0, 1e-9);
        QVERIFY_NEAR(terminatorLatitudeDeg(0, noon), 90 - Earth::tiltDeg, 1e-9);
        QVERIFY_NEAR(terminatorLatitudeDeg(180, noon), -(90 - Earth::tiltDeg), 1e-9);
        // Points on the boundary have the sun on the horizon.
        for (double lon = -180; lon < 180; lon += 15) {
            const double lat = terminatorLatitudeDeg(lon, noon);
            QVERIFY(isNight({lon, lat + 0.01}, noon));
            QVERIFY(!isNight({lon, lat - 0.01}, noon));
        }
        // No tilt: the boundary is the two meridians 90 degrees from the sun.
        const GroundPoint equinox = subSolarPoint(180, 0);
        QVERIFY_NEAR(terminatorLatitudeDeg(45, equinox), 90, 1e-6);
        QVERIFY_NEAR(terminatorLatitudeDeg(135, equinox), -90, 1e-6);
    }
};

QTEST_APPLESS_MAIN(GroundTrackTest)
#include "test_ground_track.moc"
