// SPDX-License-Identifier: GPL-3.0-or-later
// The equal-area sectors, the curves against time and the pins, against figures worked here:
// πab for the area, 2π√(a³/μ) for the period, Kepler's equation solved by bisection for r(t),
// vis-viva for v and 4π²/μ for T²/a³.
#include "model/kepler_laws.h"
#include "support/test_support.h"

#include <QtTest>

#include <cmath>

using namespace support;

// Checks equal-time sectors, time and anomaly samples, their CSV form and pinned orbits against
// closed formulas and a separate Kepler solver. The orbit builders feed both the data tables and
// the direct tests, and Qt Test runs a slot once per row of its matching _data slot. The tests
// share no state, since each makes its own orbits and pins, so their order does not matter.
// Registering Orbit as a metatype lets it be a table column that QFETCH can read back.
Q_DECLARE_METATYPE(Orbit)

namespace {

constexpr double kMu = 398600;
constexpr double kR = 6371;

Orbit defaultOrbit() {
    // Periapsis 600 km, apoapsis 3200 km: a = 8271 km, e = 1300 / 8271, ARGP 270.
    return {8271, 1300.0 / 8271, 60, 0, 270, kMu, kR};
}

Orbit molniya() {
    // The Molniya preset: 600 km periapsis, period 716.4 min, 63.4°.
    return {26521.438, 1 - 6971 / 26521.438, 63.4, 40, 270, kMu, kR};
}

// E − e sin E = M by bisection on [0, 2π], then r = a (1 − e cos E).
double radiusByKeplerEquation(const Orbit& o, double t) {
    // Mean anomaly M = 2πt/T. The fmod brings a time of one full period or more back into the
    // bracket searched below.
    const double m =
        std::fmod(2 * kPi * t / (2 * kPi * std::sqrt(o.a * o.a * o.a / o.mu)), 2 * kPi);
    // E − e sin E rises steadily for e < 1, so [0, 2π] holds one root for each M in that range.
    // Bisection needs no starting guess and cannot diverge at high e.
    double lo = 0, hi = 2 * kPi;
    // 200 halvings are far more than a double can resolve, so the bracket shrinks to rounding
    // level without a stopping test.
    for (int k = 0; k < 200; ++k) {
        // When the midpoint's mean anomaly falls short of m the root lies above, so the lower end
        // moves up; otherwise the upper end moves down.
        const double mid = (lo + hi) / 2;
        (mid - o.e * std::sin(mid) < m ? lo : hi) = mid;
    }
    return o.a * (1 - o.e * std::cos((lo + hi) / 2));
}

// The bound scales with |expected|, so negative energies work too. An expected value of 0 would
// demand an exact match, so zero targets need an absolute tolerance.
bool withinRelative(double actual, double expected, double rel) {
    return std::fabs(actual - expected) <= rel * std::fabs(expected);
}

} // namespace

class KeplerLawsTest : public QObject {
    Q_OBJECT
private slots:
    void equalAreasInEqualTimes_data() {
        QTest::addColumn<Orbit>("orbit");
        QTest::addColumn<int>("count");
        QTest::newRow("default, 8") << defaultOrbit() << 8;
        QTest::newRow("default, 2") << defaultOrbit() << 2;
        QTest::newRow("Molniya, 8") << molniya() << 8;
        QTest::newRow("Molniya, 24") << molniya() << 24;
        QTest::newRow("circle, 5") << Orbit{7000, 0, 30, 10, 45, kMu, kR} << 5;
        // Periapsis is 80000 · 0.03 = 2400 km from the centre, inside the planet. The sector
        // geometry is still expected to work there, and this row strains it with a very fast pass.
        QTest::newRow("e = 0.97, 12") << Orbit{80000, 0.97, 0, 0, 0, kMu, kR} << 12;
    }
    void equalAreasInEqualTimes() {
        QFETCH(Orbit, orbit);
        QFETCH(int, count);
        const auto sectors = equalTimeSectors(orbit, count);
        QCOMPARE(int(sectors.size()), count);
        // The ellipse area πab with b = a√(1 − e²), shared equally among the sectors.
        const double area = kPi * orbit.a * orbit.a * std::sqrt(1 - orbit.e * orbit.e) / count;
        const double period = 2 * kPi * std::sqrt(orbit.a * orbit.a * orbit.a / kMu);
        // The sectors must cover the whole turn: the first opens at periapsis and the last closes
        // at 360, not at a wrapped 0.
        QCOMPARE(sectors.front().fromNuDeg, 0.0);
        QCOMPARE(sectors.back().toNuDeg, 360.0);
        for (int k = 0; k < count; ++k) {
            const SweptSector& s = sectors[k];
            QVERIFY2(withinRelative(s.areaKm2, area, 1e-3), qPrintable(QString::number(k)));
            QVERIFY2(withinRelative(s.durationSec, period / count, 1e-3),
                     qPrintable(QString::number(k)));
            // An absolute tolerance, because sector 0 starts at time 0, where a relative one would
            // allow no error.
            QVERIFY_NEAR(s.startSec, period * k / count, 1e-6 * period);
            // Each sector begins where the previous one ended, so there are no gaps or overlaps.
            if (k > 0) QCOMPARE(s.fromNuDeg, sectors[k - 1].toNuDeg);
        }
        // Near periapsis a sector spans more anomaly than near apoapsis (the second law).
        auto span = [&](int k) { return sectors[k].toNuDeg - sectors[k].fromNuDeg; };
        // Two sectors split at the apsides and span 180° each by symmetry, so only higher counts
        // show the difference. For the even counts used here, sector count / 2 starts at apoapsis.
        if (orbit.e > 0 && count > 2) {
            QVERIFY(span(0) > 360.0 / count);
            QVERIFY(span(count / 2) < 360.0 / count);
        }
        // On a circle the anomaly grows evenly with time: with 5 sectors, the second ends at 2 ·
        // 360 / 5 = 144°.
        if (orbit.e == 0) QVERIFY_NEAR(sectors[1].toNuDeg, 2 * 360.0 / count, 1e-9);
    }

    void sectorCountAndOrbitLimits() {
        // Counts outside the limits are clamped, not refused: 1 gives the minimum number of
        // sectors and 99 the maximum.
        QCOMPARE(int(equalTimeSectors(defaultOrbit(), 1).size()), kMinSectors);
        QCOMPARE(int(equalTimeSectors(defaultOrbit(), 99).size()), kMaxSectors);
        Orbit open = defaultOrbit();
        // With e ≥ 1 there is no period or closed area to divide, so all three functions must
        // return an empty list.
        open.e = 1.2;
        QVERIFY(equalTimeSectors(open, 8).empty());
        QVERIFY(samplesByTime(open, 360).empty());
        QVERIFY(samplesByTrueAnomaly(open).empty());
        const auto sectors = equalTimeSectors(defaultOrbit(), 8);
        QCOMPARE(sectorAt(sectors, 0), 0);
        // The 0.01° step puts the angle clearly inside sector 2, away from the border it shares
        // with sector 1.
        QCOMPARE(sectorAt(sectors, sectors[2].fromNuDeg + 0.01), 2);
        QCOMPARE(sectorAt(sectors, 359.99), 7);
        // Angles past a full turn wrap, so this lands in sector 3 as it would without the added
        // 360.
        QCOMPARE(sectorAt(sectors, 360 + sectors[3].fromNuDeg + 0.01), 3);
        QCOMPARE(sectorAt({}, 10), -1);
    }

    void curvesAgainstTime_data() {
        QTest::addColumn<Orbit>("orbit");
        QTest::newRow("default") << defaultOrbit();
        QTest::newRow("Molniya") << molniya();
    }
    void curvesAgainstTime() {
        QFETCH(Orbit, orbit);
        const auto rows = samplesByTime(orbit, 360);
        // 360 steps need 361 rows, because both t = 0 and t = T are present.
        QCOMPARE(int(rows.size()), 361);
        const double period = 2 * kPi * std::sqrt(orbit.a * orbit.a * orbit.a / kMu);
        QVERIFY_NEAR(rows.back().timeSec, period, 1e-6);
        // Specific energy −μ/2a in km²/s², which equals MJ/kg without a factor. The default orbit
        // gives −398600 / 16542 ≈ −24.1.
        const double total = -kMu / (2 * orbit.a);
        for (int k = 0; k < 12; ++k) {
            // Takes rows 7, 37, … 337, spread over the orbit but missing both ends.
            const OrbitSample& s = rows[k * 30 + 7];
            // Solves for r from the row's own time, so an error in pairing time with position
            // shows up.
            const double r = radiusByKeplerEquation(orbit, s.timeSec);
            QVERIFY2(
                withinRelative(s.rKm, r, 1e-4),
                qPrintable(QStringLiteral("t = %1: %2 vs %3").arg(s.timeSec).arg(s.rKm).arg(r)));
            // Vis-viva uses the independently solved r, not the row's rKm, so the speed is not
            // checked against the sample's own radius.
            QVERIFY(withinRelative(s.vKmS, std::sqrt(kMu * (2 / r - 1 / orbit.a)), 1e-4));
            QVERIFY_NEAR(s.altitudeKm, s.rKm - kR, 1e-9);
        }
        for (const OrbitSample& s : rows) {
            QVERIFY(withinRelative(s.totalMJkg, total, 1e-9));
            QVERIFY(withinRelative(s.potentialMJkg, -kMu / s.rKm, 1e-12));
        }
    }

    void csvRows() {
        const Orbit o = defaultOrbit();
        const QList<QByteArray> lines = orbitSamplesCsv(o).split('\n');
        QCOMPARE(lines.size(), 363); // header, 361 rows, the empty piece after the last '\n'
        QCOMPARE(lines.front(), QByteArray("time_s,true_anomaly_deg,r_km,altitude_km,v_km_s,"
                                           "ke_mj_kg,pe_mj_kg,total_mj_kg"));
        QVERIFY(lines.back().isEmpty());
        for (int nu = 0; nu <= 360; ++nu) {
            const QList<QByteArray> f = lines[nu + 1].split(',');
            QCOMPARE(f.size(), 8);
            QCOMPARE(f[1].toDouble(), double(nu));
            QVERIFY(withinRelative(f[2].toDouble(), o.radiusAt(nu), 1e-9));
            QVERIFY_NEAR(f[3].toDouble(), o.radiusAt(nu) - kR, 1e-5);
        }
        QCOMPARE(lines[1].split(',')[0].toDouble(), 0.0);
        QVERIFY(withinRelative(lines[361].split(',')[0].toDouble(), o.periodSec(), 1e-9));
        QVERIFY(withinRelative(lines[181].split(',')[0].toDouble(), o.periodSec() / 2, 1e-9));
    }

    void thirdLawOfPins() {
        PinnedOrbits pins;
        QVERIFY(pins.pin(defaultOrbit(), QStringLiteral("Earth")));
        QVERIFY(pins.pin(molniya(), QStringLiteral("Earth")));
        QVERIFY(pins.pin(Orbit{42164, 0, 0, 0, 0, kMu, kR}, QStringLiteral("Earth")));
        // Three different axes around one planet must give the same T²/a³, 4π²/μ ≈ 9.90e-5 s²/km³.
        for (const PinnedOrbit& p : pins.all())
            QVERIFY(withinRelative(p.periodSquaredOverAxisCubed(), 4 * kPi * kPi / kMu, 1e-9));
        const double marsMu = 42828;
        // Another μ gives another constant, about 9.22e-4 here, so the ratio must come from each
        // pin's own planet.
        QVERIFY(pins.pin(Orbit{5291, 0.2, 0, 0, 0, marsMu, 3391}, QStringLiteral("Mars")));
        QVERIFY(withinRelative(pins.all().back().periodSquaredOverAxisCubed(),
                               4 * kPi * kPi / marsMu, 1e-9));
    }

    // Numbers stay unique among the pins shown, so each keeps its own colour; at most six.
    void pinNumbersAndLimit() {
        PinnedOrbits pins;
        Orbit open = defaultOrbit();
        // e = 1 is the exact border of the closed orbits and is already refused.
        open.e = 1;
        QVERIFY(!pins.pin(open, QStringLiteral("Earth")));
        for (int k = 0; k < kMaxPins; ++k)
            QVERIFY(pins.pin(defaultOrbit(), QStringLiteral("Earth")));
        QVERIFY(pins.full());
        QVERIFY(!pins.pin(defaultOrbit(), QStringLiteral("Earth")));
        QCOMPARE(pins.size(), kMaxPins);
        QVERIFY(pins.removeAt(1)); // number 2
        // After the first removal the numbers are 1, 3, 4, 5, 6, so index 2 now holds number 4.
        QVERIFY(pins.removeAt(2)); // number 4
        // Four pins remain with indices 0 to 3, so index 4 is refused.
        QVERIFY(!pins.removeAt(4));
        QVERIFY(pins.pin(molniya(), QStringLiteral("Earth")));
        // A new pin takes the lowest free number but joins the end of the list, so list order and
        // number order part ways.
        QCOMPARE(pins.all().back().number, 2);
        QVERIFY(pins.pin(molniya(), QStringLiteral("Earth")));
        QCOMPARE(pins.all().back().number, 4);
        QList<int> numbers;
        for (const PinnedOrbit& p : pins.all())
            numbers << p.number;
        QCOMPARE(numbers, (QList<int>{1, 3, 5, 6, 2, 4}));
        pins.clear();
        QCOMPARE(pins.size(), 0);
    }
};

QTEST_APPLESS_MAIN(KeplerLawsTest)
#include "test_kepler_laws.moc"
