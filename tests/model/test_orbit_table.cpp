// SPDX-License-Identifier: GPL-3.0-or-later
// The exported orbit table against figures worked out here from the elements: Kepler's equation
// for the time, the conic for r, vis-viva for v, spherical trigonometry for RA and Dec.
#include "model/orbit_table.h"
#include "support/test_support.h"

#include <QtTest>

#include <cmath>

using namespace support;

// Rebuilds chosen rows of the CSV that orbitTableCsv makes from an orbit and a clock, and compares
// them column by column. The clock supplies the tilt and callbacks for planet rotation, time text
// and shadow, so the test can set simple rules and repeat them in its expected values. The rows
// run from true anomaly 0 to 360 in whole degrees, below one header line.
class OrbitTableTest : public QObject {
    Q_OBJECT
private slots:
    void rowsAgainstHandWorkedValues() {
        const double mu = 398600, R = 6371;
        const Orbit o{8271, 1300.0 / 8271, 60, 25, 270, mu, R};
        const double day = 86164.1;
        OrbitTableClock clock;
        clock.tiltDeg = 23.45;
        // The planet starts at 10 degrees and makes one full turn per day, which the expected
        // longitude below repeats.
        clock.planetRotDeg = [&](double t) { return std::fmod(10 + 360 * t / day, 360); };
        clock.gmt = [](double t) {
            const int m = static_cast<int>(t / 60);
            return QStringLiteral("%1:%2")
                .arg(m / 60, 2, 10, QLatin1Char('0'))
                .arg(m % 60, 2, 10, QLatin1Char('0'));
        };
        clock.inShadow = [](const SkyPosition& sky) { return sky.view.x > 0; };
        const QList<QByteArray> lines = orbitTableCsv(o, clock).split('\n');
        QCOMPARE(lines.size(), 363); // header, 361 rows, and the empty piece after the last '\n'
        QCOMPARE(lines[0], QByteArray(kOrbitTableHeader));
        QVERIFY(lines.last().isEmpty());
        const double e = o.e, a = o.a, n = std::sqrt(mu / (a * a * a));
        for (int nu : {0, 1, 37, 90, 135, 180, 181, 250, 300, 360}) {
            const QList<QByteArray> f = lines[nu + 1].split(',');
            QCOMPARE(f.size(), 14);
            const double v = nu * kPi / 180;
            double E = 2 * std::atan(std::sqrt((1 - e) / (1 + e)) * std::tan(v / 2));
            // atan returns a negative angle in the second half of the orbit. Adding a full turn
            // keeps the time rising, up to one whole period at 360 degrees.
            if (E < 0 || nu > 180) E += 2 * kPi;
            if (nu == 0) E = 0;
            const double t = (E - e * std::sin(E)) / n;
            const double r = a * (1 - e * e) / (1 + e * std::cos(v));
            const double speed = std::sqrt(mu * (2 / r - 1 / a));
            const double u = (270 + nu) * kPi / 180, i = 60 * kPi / 180, node = 25 * kPi / 180;
            const double dec = std::asin(std::sin(i) * std::sin(u)) * 180 / kPi;
            double ra = (node + std::atan2(std::cos(i) * std::sin(u), std::cos(u))) * 180 / kPi;
            // The sum can be as low as −155 degrees and fmod keeps the sign, so whole turns are
            // added first.
            ra = std::fmod(ra + 720, 360);
            const double lon = std::fmod(ra - 90 - (10 + 360 * t / day) + 1080, 360);
            QVERIFY_NEAR(f[0].toDouble(), t, 1e-6 * o.periodSec());
            QCOMPARE(f[1].toInt(), nu);
            QVERIFY_NEAR(f[2].toDouble(), r, 1e-6);
            QVERIFY_NEAR(f[3].toDouble(), r - R, 1e-6);
            QVERIFY_NEAR(f[4].toDouble(), speed, 1e-9);
            // Compares angles across the wrap: 360 against 0 gives 900 mod 360 = 180, and 180 −
            // 180 = 0.
            QVERIFY_NEAR(std::fmod(f[5].toDouble() - ra + 540, 360) - 180, 0, 1e-7);
            QVERIFY_NEAR(f[6].toDouble(), dec, 1e-7);
            QCOMPARE(f[7], f[6]); // the point below: latitude = declination
            QVERIFY_NEAR(std::fmod(f[8].toDouble() - lon + 540, 360) - 180, 0, 1e-6);
            QCOMPARE(f[9], clock.gmt(t).toUtf8());
            QVERIFY(f[10] == "0" || f[10] == "1");
            QVERIFY_NEAR(f[11].toDouble(), speed * speed / 2, 1e-9);
            QVERIFY_NEAR(f[12].toDouble(), -mu / r, 1e-9);
            // Kinetic and potential energy vary along the orbit, but their sum depends on a alone.
            QVERIFY_NEAR(f[13].toDouble(), -mu / (2 * a), 1e-9);
        }
        // A default-made orbit yields no bytes, not even the header.
        QVERIFY(orbitTableCsv(Orbit{}, clock).isEmpty());
    }
};

QTEST_APPLESS_MAIN(OrbitTableTest)
#include "test_orbit_table.moc"
