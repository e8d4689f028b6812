// SPDX-License-Identifier: GPL-3.0-or-later
// Orbit shape from the three groups of entries, and the readout texts built from it.
#include "model/orbit_shape.h"
#include "model/planet_catalogue.h"
#include "model/readout_texts.h"
#include "support/test_support.h"

#include <QtTest>

#include <cmath>

using namespace support;

namespace {

constexpr double kMu = 398600; // Earth, km³/s²
// Planet radius in km, which turns altitudes into distances from the centre: 600 km up is 6971 km.
constexpr int kR = 6371;

} // namespace

// Checks how a pair of entries (two apsis altitudes, a periapsis altitude with an eccentricity, or
// two axes) becomes an orbit shape, and how its values read as text. The shapeFrom functions are
// called directly with plain numbers. applyOrbitShape is tested on a SimulationState, where
// ShapeInputMode picks the pair to read and the result is stored back in the state. Entries that
// form no ellipse must give a failed result and an undefined period, which the readouts show as
// N/A.
class OrbitShapeTest : public QObject {
    Q_OBJECT
private slots:
    void defaultApsides();
    void threeGroupsAgree();
    void entriesThatAreNoOrbit();
    void notEllipses_data();
    void notEllipses();
    void otherModeKeepsTheStoredShape();
    void readoutTexts_data();
    void readoutTexts();
};

void OrbitShapeTest::defaultApsides() {
    // Hand-worked: a = 6371 + 600 + 1300 = 8271, c = 1300, b = sqrt(8271² − 1300²) = 8168.2,
    // e = 0.15717, T = 2π·sqrt(8271³/398600) = 7486 s.
    const ShapeResult sh = shapeFromApsides(600, 3200, kR, kMu);
    QVERIFY(sh.valid);
    QCOMPARE(sh.orbit.a, 8271.0);
    QCOMPARE(sh.c, 1300.0);
    QVERIFY_NEAR(sh.b, 8168.2, 0.1);
    QVERIFY_NEAR(sh.orbit.e, 0.15717, 1e-5);
    QVERIFY_NEAR(sh.periodSec, 7486.0, 1.0);
    // Geostationary check of the period formula: a = 42164 km gives 1436 minutes.
    QVERIFY_NEAR(orbitalPeriodSec(42164, kMu) / 60, 1436.1, 0.1);
}

// Enters one ellipse in three ways and expects the same shape, within what each way of entry can
// hold.
void OrbitShapeTest::threeGroupsAgree() {
    const ShapeResult apsis = shapeFromApsides(600, 3200, kR, kMu);
    // Takes e unrounded from the first result, since a = 6971 / (1 − e) is sensitive to it: the
    // five-digit 0.15717 would move a by about 0.06 km, far beyond the 1e-6 allowed below.
    const ShapeResult e = shapeFromPeriapsisAndE(600, apsis.orbit.e, kR, kMu);
    QVERIFY(e.valid);
    QVERIFY(near(e.orbit.a, apsis.orbit.a, 1e-6) && near(e.b, apsis.b, 1e-6));
    QVERIFY_NEAR(e.apoAlt, 3200, 1e-6);
    // Axis mode truncates each axis to a whole km.
    const ShapeResult axis = shapeFromAxes(8271.9, 8168.7, kR, kMu);
    QVERIFY(axis.valid);
    QCOMPARE(axis.orbit.a, 8271.0);
    QCOMPARE(axis.b, 8168.0);
    // Losing the fractions shifts the foci: c = sqrt(8271² − 8168²) = 1301.2, so the altitudes
    // come out as 598.8 and 3201.2, hence the tolerance of 1.5 km.
    QVERIFY(near(axis.periAlt, 600, 1.5) && near(axis.apoAlt, 3200, 1.5));
}

// Entries each in range that together are no orbit: the values typed are kept, everything
// derived from them is N/A. An orbit through the planet is still one.
void OrbitShapeTest::entriesThatAreNoOrbit() {
    const ShapeResult e = shapeFromPeriapsisAndE(800, -0.2, kR, kMu);
    QVERIFY(!e.valid);
    QCOMPARE(e.orbit.e, -0.2);
    QCOMPARE(e.periAlt, 800.0);
    QVERIFY(std::isnan(e.apoAlt) && std::isnan(e.orbit.a) && std::isnan(e.periodSec));
    // Averaging alone would give a plausible a of 9021 km, but c would be (300 − 5000) / 2 =
    // −2350, so the order of the apsides has to be checked.
    const ShapeResult ap = shapeFromApsides(5000, 300, kR, kMu); // apoapsis below periapsis
    QVERIFY(!ap.valid);
    QCOMPARE(ap.periAlt, 5000.0);
    QCOMPARE(ap.apoAlt, 300.0);
    QVERIFY(std::isnan(ap.orbit.e) && std::isnan(ap.orbit.a) && std::isnan(ap.periodSec));
    const ShapeResult axes = shapeFromAxes(3000, 50000, kR, kMu); // minor above major
    QVERIFY(!axes.valid);
    // Neither altitude was typed in this mode, so unlike the two cases above they are derived
    // values and become NaN as well.
    QVERIFY(std::isnan(axes.periAlt) && std::isnan(axes.orbit.e));
    // The axes must be compared before they are cut to whole km: truncated first, 12000.5 would
    // become 12000 and pass as a circle.
    QVERIFY(!shapeFromAxes(12000, 12000.5, kR, kMu).valid);

    // Equal apsides, zero eccentricity and equal axes sit on the edge of their limits and are
    // still accepted.
    QVERIFY(shapeFromApsides(300, 300, kR, kMu).valid);              // a circle
    QVERIFY(shapeFromPeriapsisAndE(300, 0, kR, kMu).valid);          // a circle
    QVERIFY(shapeFromAxes(9000, 9000, kR, kMu).valid);               // a circle
    const ShapeResult crash = shapeFromApsides(-3000, 600, kR, kMu); // through the planet
    QVERIFY(crash.valid);
    // The apsis radii are 3371 and 6971 km, both positive, and their mean is 5171 = 6371 − 1200.
    QVERIFY_NEAR(crash.orbit.a, kR - 1200, 1e-9);
    QVERIFY(shapeFromPeriapsisAndE(-3000, 0.3, kR, kMu).valid);
}

// What first and second hold depends on the mode: periapsis and apoapsis altitude, periapsis
// altitude and e, or major and minor axis.
void OrbitShapeTest::notEllipses_data() {
    QTest::addColumn<QString>("mode");
    QTest::addColumn<double>("first");
    QTest::addColumn<double>("second");
    // Valid fixtures: Apsis 600/3200, E 800/0.1, Axis 12000/9000; each row changes one value.
    QTest::newRow("apsis: periapsis inside the centre") << "Apsis" << -7000.0 << 3200.0;
    // The periapsis falls on the centre, which makes c equal to a and e exactly 1.
    QTest::newRow("apsis: zero periapsis radius") << "Apsis" << -6371.0 << 3200.0;
    // The entry itself is finite, but the period needs the cube of about half of it, which
    // overflows a double. Checking only the entries would miss this.
    QTest::newRow("apsis: overflow") << "Apsis" << 600.0 << 1e308;
    // a = radius / (1 − e) would divide by zero here.
    QTest::newRow("e: 1") << "E" << 800.0 << 1.0;
    // The same formula gives a negative axis: 7171 / (1 − 3) = −3585.5.
    QTest::newRow("e: 3") << "E" << 800.0 << 3.0;
    // Here a comes out as a normal-looking 3585.5 km, but the apoapsis radius a · (1 + e) is zero.
    QTest::newRow("e: -1") << "E" << 800.0 << -1.0;
    QTest::newRow("e: zero radius") << "E" << -6371.0 << 0.1;
    QTest::newRow("axis: minor above major") << "Axis" << 12000.0 << 15000.0;
    QTest::newRow("axis: major 0") << "Axis" << 0.0 << 9000.0;
    // Squaring hides the sign, so a² − b² is still positive and the sign needs a check of its own.
    QTest::newRow("axis: major negative") << "Axis" << -12000.0 << 9000.0;
    QTest::newRow("axis: minor 0") << "Axis" << 12000.0 << 0.0;
    QTest::newRow("axis: minor negative") << "Axis" << 12000.0 << -9000.0;
}

void OrbitShapeTest::notEllipses() {
    QFETCH(QString, mode);
    QFETCH(double, first);
    QFETCH(double, second);
    SimulationState s;
    // applyOrbitShape is given no radius or gravity value as an argument, so the planet goes into
    // the state before it is called.
    applyPlanetRow(s, kPlanetCatalogue[kEarthRow]);
    s.ShapeInputMode = mode;
    ShapeEntries in;
    in.peri = 600, in.apo = 3200, in.periE = 800, in.e = 0.1, in.semiMajor = 12000,
    in.semiMinor = 9000;
    // Shows that the untouched fixture works in the chosen mode, and leaves a finite shape in s
    // that the failing call further down must not leave standing.
    QVERIFY(applyOrbitShape(s, in));
    // Only the pair for the chosen mode is replaced; the other two stay valid, so reading the
    // wrong pair would make the next call succeed and fail the test.
    if (mode == QLatin1String("Apsis")) in.peri = first, in.apo = second;
    if (mode == QLatin1String("E")) in.periE = first, in.e = second;
    if (mode == QLatin1String("Axis")) in.semiMajor = first, in.semiMinor = second;
    QVERIFY(!applyOrbitShape(s, in));
    QVERIFY(!orbitIsEllipse(s));
    QVERIFY(!std::isfinite(s.PeriodSec));
    QCOMPARE(periodText(s.PeriodSec), QStringLiteral("Period = N/A"));
    // Every value is a number or "N/A" in its readout, never nan or inf.
    for (const QString& t : {semiMajorAxisText(s.SemiMajorAxis), semiMinorAxisText(s.SemiMinorAxis),
                             eccentricityText(s.Eccentricity), periapsisText(s.PeriapsisAlt),
                             apoapsisText(s.ApoapsisAlt)})
        QVERIFY2(!t.contains(QLatin1String("nan")) && !t.contains(QLatin1String("inf")),
                 qPrintable(t));
}

// After the mode changes, the call has to report success and leave the stored shape alone.
void OrbitShapeTest::otherModeKeepsTheStoredShape() {
    SimulationState s;
    applyPlanetRow(s, kPlanetCatalogue[kEarthRow]);
    s.ShapeInputMode = QStringLiteral("Apsis");
    ShapeEntries in;
    in.peri = 600, in.apo = 3200;
    QVERIFY(applyOrbitShape(s, in));
    const double period = s.PeriodSec;
    s.ShapeInputMode = QString();
    // This altitude lies far beyond the centre of the planet, so the call would fail if the entry
    // were still read.
    in.peri = -99999;
    QVERIFY(applyOrbitShape(s, in));
    QCOMPARE(s.PeriodSec, period);
    QCOMPARE(s.PeriapsisAlt, 600.0);
}

// The readouts are built while the rows are added, so the test slot only compares two strings.
void OrbitShapeTest::readoutTexts_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("period") << periodText(7486.3) << "Period =  125 Min  (2.08 Hr)";
    // 1311.6 s is 21.86 minutes, and 1311.6 / 7486.3 is 17.5 percent; each is rounded on its own.
    QTest::newRow("eclipse") << eclipseText(1311.6, 7486.3) << "Eclipse = 22 Min (18 %)";
    QTest::newRow("no eclipse") << eclipseText(0, 7486.3) << "Eclipse = 0 Min (0 %)";
    // The share would be 0 / 0 without a period, so the whole text turns to N/A instead of showing
    // a partial figure.
    QTest::newRow("eclipse, zero period") << eclipseText(0, 0) << "Eclipse = N/A";
    QTest::newRow("eclipse n/a") << eclipseText(kNotAvailable, 7486) << "Eclipse = N/A";
    QTest::newRow("minor") << semiMinorAxisText(8168.2) << "Semi-Minor Axis = 8168 Km";
    QTest::newRow("major") << semiMajorAxisText(8271) << "Semi-Major Axis = 8271 Km";
    QTest::newRow("eccentricity") << eccentricityText(0.157173) << "Eccentricity = 0.157";
    QTest::newRow("negative e") << eccentricityText(-0.05) << "Eccentricity = -0.050";
    QTest::newRow("periapsis") << periapsisText(600) << "Periapsis = 600 Km";
    QTest::newRow("apoapsis n/a") << apoapsisText(kNotAvailable) << "Apoapsis = N/A";
    QTest::newRow("raan") << raanText(0) << "RAAN = 0 Degrees";
    // argpText takes text and passes it through untouched, so the unit typed by the user stays in
    // front of the fixed one.
    QTest::newRow("argp verbatim")
        << argpText(QStringLiteral("270.50 deg")) << "ARGP = 270.50 deg Degrees";
    QTest::newRow("velocity") << velocityText(7.56) << "Velocity = 7.6 km/sec";
    QTest::newRow("true anomaly") << trueAnomalyText(90.4) << "True Anomaly = 90 Degrees";
    // Altitude goes down to the whole km, while the angle readouts round to the nearest.
    QTest::newRow("altitude floored") << altitudeText(-12.3) << "Altitude = -13 km";
    QTest::newRow("altitude") << altitudeText(599.9) << "Altitude = 599 km";
    QTest::newRow("ra") << rightAscensionText(359.6) << "RA = 0 Deg"; // a full turn reads 0
    QTest::newRow("ra below a turn") << rightAscensionText(359.4) << "RA = 359 Deg";
    QTest::newRow("lon at a turn") << longitudeText(359.9999) << "Lon = 0 Deg";
    // An altitude a hair under a whole km, as calculation error leaves it, counts as that km. The
    // tolerance has to stay well below 0.01 km, because the 599.99 row must still read 599.
    QTest::newRow("altitude rounded below a whole km")
        << altitudeText(599.9999999) << "Altitude = 600 km";
    QTest::newRow("altitude just below") << altitudeText(599.99) << "Altitude = 599 km";
    QTest::newRow("dec") << declinationText(-4.2) << "Dec = -4 Deg";
    QTest::newRow("lon") << longitudeText(100) << "Lon = 100 Deg";
    QTest::newRow("lat") << latitudeText(-4.2) << "Lat = -4 Deg";
    QTest::newRow("potential") << potentialEnergyText(-51.23) << "Potential = -51.2";
    QTest::newRow("kinetic") << kineticEnergyText(28.55) << "Kinetic = 28.6";
    QTest::newRow("total") << totalEnergyText(-24.1) << "Total = -24.1";
    QTest::newRow("velocity n/a") << velocityText(kNotAvailable) << "Velocity = N/A";
    QTest::newRow("true anomaly n/a") << trueAnomalyText(kNotAvailable) << "True Anomaly = N/A";
    QTest::newRow("altitude n/a") << altitudeText(kNotAvailable) << "Altitude = N/A";
    QTest::newRow("ra n/a") << rightAscensionText(kNotAvailable) << "RA = N/A";
    QTest::newRow("dec n/a") << declinationText(kNotAvailable) << "Dec = N/A";
    QTest::newRow("gmt n/a") << planetTimeText(QStringLiteral("GMT"), kNotAvailable, 0)
                             << "GMT = N/A";
    QTest::newRow("lon n/a") << longitudeText(kNotAvailable) << "Lon = N/A";
    QTest::newRow("lat n/a") << latitudeText(kNotAvailable) << "Lat = N/A";
    QTest::newRow("pe n/a") << potentialEnergyText(kNotAvailable) << "Potential = N/A";
    QTest::newRow("ke n/a") << kineticEnergyText(kNotAvailable) << "Kinetic = N/A";
    QTest::newRow("te n/a") << totalEnergyText(kNotAvailable) << "Total = N/A";
    // 5 h 7.5 min into an Earth day: PlanetRotDeg = 307.5 · 6 / 23.933.
    QTest::newRow("gmt") << planetTimeText(QStringLiteral("GMT"), 23.933, 307.5 * 6 / 23.933)
                         << "GMT = 05:07";
    // A day of 23.933 hours ends just before 23:56, so the clock starts again without reaching
    // 24:00.
    QTest::newRow("late hours") << planetTimeText(QStringLiteral("GMT"), 23.933, 359.9)
                                << "GMT = 23:55";
    // Half of 1412.047 hours is 706.02, or 706 hours and 1.4 minutes; the hours may take more than
    // two digits.
    QTest::newRow("planet time") << planetTimeText(timeLabelFor(QStringLiteral("Mercury")),
                                                   1412.047, 180)
                                 << "Planet Time = 706:01";
}

void OrbitShapeTest::readoutTexts() {
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(text, expected);
}

QTEST_GUILESS_MAIN(OrbitShapeTest)
#include "test_orbit_shape.moc"
