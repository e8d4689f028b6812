// SPDX-License-Identifier: GPL-3.0-or-later
// The satellite's place on the sky and its time in the shadow, against computations written
// here from first principles: rotation matrices for the position, Kepler's equation for time.
#include "model/eclipse_time.h"
#include "model/orbit_shape.h"
#include "model/sky_position.h"
#include "support/test_support.h"

#include <QTest>

#include <array>
#include <cmath>

using namespace support;

namespace {

constexpr double kDeg = kPi / 180;

using Matrix = std::array<std::array<double, 3>, 3>;

Matrix rotX(double a) {
    return {{{1, 0, 0}, {0, std::cos(a), -std::sin(a)}, {0, std::sin(a), std::cos(a)}}};
}
Matrix rotZ(double a) {
    return {{{std::cos(a), -std::sin(a), 0}, {std::sin(a), std::cos(a), 0}, {0, 0, 1}}};
}
Matrix times(const Matrix& m, const Matrix& n) {
    Matrix p{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            for (int k = 0; k < 3; ++k)
                p[i][j] += m[i][k] * n[k][j];
    return p;
}
Vector3 rotate(const Matrix& m, const Vector3& v) {
    return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z,
            m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
            m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
}

// Equatorial position: the point at angle u from the node in the orbit plane, the plane
// inclined about the node line (X) by i, the node turned about the pole (Z) by raan.
Vector3 equatorial(double uDeg, double iDeg, double raanDeg, double r) {
    const Matrix m = times(rotZ(raanDeg * kDeg), rotX(iDeg * kDeg));
    return rotate(m, {r * std::cos(uDeg * kDeg), r * std::sin(uDeg * kDeg), 0});
}

// The orbit view's frame: ecliptic coordinates (equatorial turned about the equinox line by
// -tilt), with the December-solstice sun, at ecliptic longitude 270, along -X.
Vector3 viewFrame(const Vector3& eq, double tiltDeg) {
    const Vector3 ecl = rotate(rotX(-tiltDeg * kDeg), eq);
    return rotate(rotZ(-kPi / 2), ecl); // ecliptic -y (the sun's direction) goes to -X
}

double angleGap(double a, double b) {
    return std::fabs(std::remainder(a - b, 360.0));
}

struct Orientation {
    double incl, raan, argp;
};

// The table: six inclinations, five nodes, and ARGPs that vary between rows.
QList<Orientation> orbitTable() {
    QList<Orientation> rows;
    const double argps[] = {270, 0, 90, 135, 330};
    int k = 0;
    for (double i : {0.0, 28.5, 63.4, 90.0, 98.0, 130.0})
        for (double raan : {0.0, 45.0, 90.0, 200.0, 300.0})
            rows.push_back({i, raan, argps[k++ % 5]});
    return rows;
}

// Time in the shadow cylinder over one revolution, sampled uniformly in time: mean anomaly M
// in equal steps, the eccentric anomaly from Kepler's equation M = E - e sin E by Newton's
// method, then the true anomaly and the position.
double keplerShadowSec(double a, double e, double period, const Orientation& o, double tilt,
                       double radius) {
    const int n = 20000;
    int inShadow = 0;
    for (int k = 0; k < n; ++k) {
        const double m = (k + 0.5) * 2 * kPi / n;
        double ecc = m;
        for (int it = 0; it < 50; ++it)
            ecc -= (ecc - e * std::sin(ecc) - m) / (1 - e * std::cos(ecc));
        const double nu = 2 * std::atan2(std::sqrt(1 + e) * std::sin(ecc / 2),
                                         std::sqrt(1 - e) * std::cos(ecc / 2));
        const double r = a * (1 - e * std::cos(ecc));
        const Vector3 v = viewFrame(equatorial(o.argp + nu / kDeg, o.incl, o.raan, r), tilt);
        if (v.x > 0 && v.y * v.y + v.z * v.z < radius * radius) ++inShadow;
    }
    return period * inShadow / n;
}

} // namespace

class SkyPositionTest : public QObject {
    Q_OBJECT
private slots:
    // Position, RA and Dec over whole revolutions of every orbit of the table.
    void positionsOverWholeRevolutions() {
        const double tilt = Earth::tiltDeg, r = 7000;
        for (const Orientation& o : orbitTable()) {
            for (int u = 0; u < 360; ++u) {
                const SkyPosition p = skyPosition(u, o.incl, o.raan, ViewFrame(tilt, 0), r);
                const Vector3 eq = equatorial(u, o.incl, o.raan, r);
                const Vector3 view = viewFrame(eq, tilt);
                const QByteArray where =
                    QStringLiteral("i %1, raan %2, u %3").arg(o.incl).arg(o.raan).arg(u).toUtf8();
                QVERIFY2(near(p.equatorial.x, eq.x, 1e-6) && near(p.equatorial.y, eq.y, 1e-6) &&
                             near(p.equatorial.z, eq.z, 1e-6),
                         where.constData());
                QVERIFY2(near(p.view.x, view.x, 1e-6) && near(p.view.y, view.y, 1e-6) &&
                             near(p.view.z, view.z, 1e-6),
                         where.constData());
                const double dec = std::asin(eq.z / r) / kDeg;
                QVERIFY2(p.decDeg >= -90 && p.decDeg <= 90 && near(p.decDeg, dec, 1e-6),
                         where.constData());
                QVERIFY2(p.raDeg >= 0 && p.raDeg < 360, where.constData());
                if (std::fabs(dec) < 89.9) // at a pole every RA is right
                    QVERIFY2(angleGap(p.raDeg, std::atan2(eq.y, eq.x) / kDeg) < 1e-6,
                             where.constData());
            }
        }
    }

    // Worked values: at the node RA = RAAN and Dec = 0; at u = 90 Dec = i (or 180 - i when
    // retrograde); on the prime meridian's other side the longitude wraps into 0 … 360.
    void landmarks() {
        QVERIFY_NEAR(skyPosition(0, 63.4, 300, ViewFrame(23.45, 0), 1).raDeg, 300, 1e-9);
        QVERIFY_NEAR(skyPosition(0, 63.4, 300, ViewFrame(23.45, 0), 1).decDeg, 0, 1e-9);
        QVERIFY_NEAR(skyPosition(90, 63.4, 0, ViewFrame(23.45, 0), 1).decDeg, 63.4, 1e-9);
        QVERIFY_NEAR(skyPosition(90, 130, 0, ViewFrame(23.45, 0), 1).decDeg, 50, 1e-9);
        // A retrograde orbit's RA runs backwards: 10 degrees past the node it is below RAAN.
        QVERIFY(skyPosition(10, 130, 100, ViewFrame(23.45, 0), 1).raDeg < 100);
        // The node just below 360 never reads 360.
        QVERIFY(skyPosition(0, 28.5, 360 - 1e-13, ViewFrame(23.45, 0), 1).raDeg < 360);
        // At rotation 0 the point opposite the sun (RA 90) is longitude 0; at half a turn
        // (planet time 12:00) the point under the sun (RA 270) is.
        QCOMPARE(longitudeUnder(90, 0), 0.0);
        QCOMPARE(longitudeUnder(270, 180), 0.0);
        QCOMPARE(longitudeUnder(80, 0), 350.0);
        QCOMPARE(longitudeUnder(0, 300), 330.0); // -390
        QCOMPARE(wrapDegrees(-1e-14), 0.0);
        QVERIFY(!std::signbit(wrapDegrees(-0.0)));
    }

    // The eclipse sum against the time sampled uniformly through Kepler's equation.
    void eclipseAgainstKeplerTime_data() {
        QTest::addColumn<double>("peri");
        QTest::addColumn<double>("apo");
        QTest::addColumn<double>("incl");
        QTest::addColumn<double>("raan");
        QTest::addColumn<double>("argp");
        QTest::newRow("default orbit") << 600.0 << 3200.0 << 60.0 << 0.0 << 270.0;
        QTest::newRow("default, RAAN 90") << 600.0 << 3200.0 << 60.0 << 90.0 << 270.0;
        QTest::newRow("equatorial, RAAN 90") << 600.0 << 600.0 << 0.0 << 90.0 << 0.0;
        QTest::newRow("ISS-like, RAAN 200") << 400.0 << 420.0 << 51.6 << 200.0 << 30.0;
        QTest::newRow("polar, RAAN 270") << 800.0 << 800.0 << 90.0 << 270.0 << 0.0;
        QTest::newRow("retrograde, RAAN 300") << 1000.0 << 1800.0 << 130.0 << 300.0 << 135.0;
        QTest::newRow("Molniya, apogee north") << 600.0 << 39700.0 << 63.4 << 15.0 << 270.0;
        QTest::newRow("Molniya, apogee south") << 600.0 << 39700.0 << 63.4 << 15.0 << 90.0;
    }
    void eclipseAgainstKeplerTime() {
        QFETCH(double, peri);
        QFETCH(double, apo);
        QFETCH(double, incl);
        QFETCH(double, raan);
        QFETCH(double, argp);
        const ShapeResult shape = shapeFromApsides(peri, apo, Earth::radiusKm, Earth::mu);
        QVERIFY(shape.valid);
        const ::Orbit o{shape.orbit.a, shape.orbit.e, incl, raan, argp, Earth::mu, Earth::radiusKm};
        const double exact = keplerShadowSec(shape.orbit.a, shape.orbit.e, shape.periodSec,
                                             {incl, raan, argp}, Earth::tiltDeg, Earth::radiusKm);
        const double sum = eclipseSeconds(o, ViewFrame(Earth::tiltDeg, 0), 0);
        qInfo("%s: %.2f min (exact %.2f min)", QTest::currentDataTag(), sum / 60, exact / 60);
        QVERIFY_NEAR(sum, exact, 60);
    }

    // A circle's whole-degree points are skyPosition's view vectors to the last bit, so that
    // drawings made through it keep every pixel.
    void skyCircleIsSkyPositionExactly() {
        for (double incl : {90.0, 0.0, 63.4, -23.45})
            for (double raan : {0.0, 17.3, 90.0, 271.83, -44.4})
                for (double tilt : {0.0, 2.6, 23.45, 177.36}) {
                    const SkyCircle circle(incl, raan, ViewFrame(tilt, 0));
                    for (int deg = 0; deg <= SkyCircle::kLastDegree; ++deg) {
                        const Vector3 a = circle.viewPointAtDegree(deg, 50);
                        const Vector3 b = skyPosition(deg, incl, raan, ViewFrame(tilt, 0), 50).view;
                        QVERIFY2(a.x == b.x && a.y == b.y && a.z == b.z,
                                 qPrintable(QStringLiteral("%1 %2 %3 %4")
                                                .arg(incl)
                                                .arg(raan)
                                                .arg(tilt)
                                                .arg(deg)));
                    }
                }
    }
};

QTEST_APPLESS_MAIN(SkyPositionTest)
#include "test_sky_position.moc"
