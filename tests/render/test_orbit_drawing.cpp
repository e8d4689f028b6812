// SPDX-License-Identifier: GPL-3.0-or-later
// The orbit ring, its shadow and the orbit readouts, measured on the drawn image.
#include "model/number_text.h"
#include "model/orbit_shape.h"
#include "model/planet_catalogue.h"
#include "model/readout_texts.h"
#include "render/drawing_surface.h"
#include "render/orbit_drawing.h"
#include "render/planet_drawing.h"
#include "support/controls.h"
#include "support/test_support.h"
#include "ui/main_window.h"
#include "ui/picture_box.h"

#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QtTest>

#include <cmath>

using namespace support;

namespace {

constexpr Colour kGrey = RGB(127, 127, 127);
constexpr Colour kWhite = RGB(255, 255, 255);

// Earth, the ordinary view, unit zoom: the orbit view as the reset leaves it but at zoom 1.
SimulationState earthState(double tilt = 23.45) {
    SimulationState s;
    applyPlanetRow(s, kPlanetCatalogue[kEarthRow]);
    s.PlanetTilt = tilt;
    s.KmScale = 50.0 / s.PlanetRadius;
    s.PlanetDrawRadius = 50;
    s.DisplayMode = QStringLiteral("ES1");
    s.ShapeInputMode = QStringLiteral("Apsis");
    return s;
}

OrbitEntries entries(double peri, double apo, double incl, double rot, double view, double argp) {
    OrbitEntries in;
    in.shape.peri = peri;
    in.shape.apo = apo;
    in.incl = incl;
    in.rot = rot;
    in.view = view;
    in.argp = argp;
    return in;
}

// The orbit drawn on the shape of the entries, as the window draws it.
DrawnOrbit draw(SimulationState& s, DrawingSurface& d, const OrbitEntries& in) {
    applyOrbitShape(s, in.shape);
    return drawOrbit(s, d, in);
}

DrawingSurface blankView() {
    DrawingSurface d(800, 600);
    d.setScale(-400, 300, 800, -600);
    d.Cls();
    return d;
}

QRgb rgbOf(Colour c) {
    return qRgb(colourRed(c), colourGreen(c), colourBlue(c));
}

struct Dot {
    double x, y; // user coordinates of the pixel centre (unit zoom, origin at the centre)
    QRgb colour;
};

QVector<Dot> dotsOf(const DrawingSurface& d) {
    QVector<Dot> dots;
    const QImage& img = d.image();
    for (int py = 0; py < img.height(); ++py)
        for (int px = 0; px < img.width(); ++px) {
            const QRgb c = img.pixel(px, py) & 0xffffff;
            if (c != 0) dots.push_back({px + 0.5 - 400, 300 - (py + 0.5), c | 0xff000000});
        }
    return dots;
}

// Time in the shadow over one revolution, integrated independently of the drawing code: the
// point of the orbit plane is turned by the inclination (X–Z) and the node (X–Y) and tested
// against the cylinder y² + z² < R² on the +X side; dθ/dt = h / r² with h = sqrt(μ·a(1 − e²)).
double integratedShadowSec(const SimulationState& s, double inclDeg, double raanDeg,
                           double argpDeg) {
    const double a = s.SemiMajorAxis, e = s.Eccentricity, mu = s.PlanetMu;
    const double h = std::sqrt(mu * a * (1 - e * e));
    const double psi = (argpDeg + 90) * kPi / 180;
    const double i = inclDeg * kPi / 180, node = raanDeg * kPi / 180;
    const double R = s.PlanetRadius;
    const int steps = 360000;
    double t = 0;
    for (int k = 0; k < steps; ++k) {
        const double th = (k + 0.5) * 2 * kPi / steps;
        const double r = a * (1 - e * e) / (1 - e * std::cos(th - psi));
        const double x0 = r * std::cos(th), y0 = r * std::sin(th);
        const double x1 = x0 * std::cos(i), z = x0 * std::sin(i);
        const double x = x1 * std::cos(node) - y0 * std::sin(node);
        const double y = x1 * std::sin(node) + y0 * std::cos(node);
        if (x > 0 && y * y + z * z < R * R) t += r * r / h * (2 * kPi / steps);
    }
    return t;
}

} // namespace

class OrbitDrawingTest : public QObject {
    Q_OBJECT
private slots:
    void defaultReadouts();
    void shadowDotsLieInTheCylinder();
    void dotsBehindTheDiscAreMissing();
    void eclipseFollowsKeplerTime_data();
    void eclipseFollowsKeplerTime();
    void orbitInYZPlaneIsAlwaysSunlit();
    void axisLeanAndSunCentredFrames();
    void sunCentredShadowPointsAwayFromTheSun();
    void equatorialRingLiesInTheEquator_data();
    void equatorialRingLiesInTheEquator();
    void nonEllipsesShowNotAvailable_data();
    void nonEllipsesShowNotAvailable();
    void nonEllipseDrawsNoRing();
};

void OrbitDrawingTest::defaultReadouts() {
    MainWindow w;
    w.Form_Activate();
    control<QTimer>(w, "tmrSat")->stop();
    w.RedrawOrbitView();
    const QStringList expected = {QStringLiteral("Period =  125 Min  (2.08 Hr)"),
                                  QString(), // eclipse below
                                  QStringLiteral("Semi-Minor Axis = 8168 Km"),
                                  QStringLiteral("Semi-Major Axis = 8271 Km"),
                                  QStringLiteral("Eccentricity = 0.157"),
                                  QStringLiteral("Periapsis = 600 Km"),
                                  QStringLiteral("Apoapsis = 3200 Km"),
                                  QStringLiteral("RAAN = 0 Degrees"),
                                  QStringLiteral("ARGP = 270 Degrees")};
    for (int i = 0; i < expected.size(); ++i)
        if (!expected[i].isEmpty()) QCOMPARE(outputLabel(w, i)->text(), expected[i]);

    SimulationState& s = w.state();
    // Independent period: 2π·sqrt(8271³ / 398600) = 7486 s.
    QVERIFY(std::fabs(s.PeriodSec - 7486.0) < 1.0);
    QCOMPARE(outputLabel(w, 1)->text(), eclipseText(s.EclipseSec, s.PeriodSec));
    // The sum agrees with the integrated shadow time within two tenth-degree samples.
    const double expectedSec = integratedShadowSec(s, 60 - 23.45, 0, 270);
    QVERIFY2(std::fabs(s.EclipseSec - expectedSec) < 2 * s.PeriodSec / 3600,
             qPrintable(QStringLiteral("%1 vs %2").arg(s.EclipseSec).arg(expectedSec)));
    qInfo("default orbit: %s (EclipseSec %.1f)", qPrintable(outputLabel(w, 1)->text()),
          s.EclipseSec);
    QCOMPARE(s.SatAngleDeg, 361.0); // the sweep variable; handlers that keep it restore it
}

void OrbitDrawingTest::shadowDotsLieInTheCylinder() {
    // View 0: the shadow is the strip right of the planet within one radius of its centre line.
    SimulationState s = earthState();
    DrawingSurface d = blankView();
    const DrawnOrbit r = draw(s, d, entries(600, 3200, 60, 0, 0, 270));
    QVERIFY(r.drawn);
    int grey = 0, white = 0;
    for (const Dot& dot : dotsOf(d)) {
        if (dot.colour == rgbOf(kGrey)) {
            ++grey;
            QVERIFY2(dot.x > 0 && std::fabs(dot.y) < 51,
                     qPrintable(QStringLiteral("grey dot at %1, %2").arg(dot.x).arg(dot.y)));
        } else {
            QCOMPARE(dot.colour, rgbOf(kWhite));
            ++white; // may lie in the strip on screen yet in front of or behind the cylinder
        }
    }
    QVERIFY(grey > 10);
    QVERIFY(white > 200);
    QCOMPARE(r.SatAngleDeg, 361.0);
    // The last sample (360°, the apoapsis for ARGP 270) lies on the +X side in the shadow.
    QCOMPARE(d.ForeColor, kGrey);
}

void OrbitDrawingTest::dotsBehindTheDiscAreMissing() {
    // No tilt, plane inclined 80° and seen face-on (view 0): the ring crosses the disc on screen
    // as a near-vertical band; its half with x < 0 lies behind the planet (depth r·cosθ·sin i).
    SimulationState s = earthState(0);
    DrawingSurface d = blankView();
    QVERIFY(draw(s, d, entries(1000, 1000, 80, 0, 0, 270)).drawn);
    int front = 0, behind = 0;
    for (const Dot& dot : dotsOf(d)) {
        if (std::hypot(dot.x, dot.y) >= 49) continue;
        (dot.x < 0 ? behind : front)++;
    }
    QVERIFY(front > 20);
    QCOMPARE(behind, 0);
    // Outside the disc both halves show.
    int leftOutside = 0;
    for (const Dot& dot : dotsOf(d))
        if (std::hypot(dot.x, dot.y) > 52 && dot.x < 0) ++leftOutside;
    QVERIFY(leftOutside > 10);
}

void OrbitDrawingTest::eclipseFollowsKeplerTime_data() {
    QTest::addColumn<double>("peri");
    QTest::addColumn<double>("apo");
    QTest::addColumn<double>("argp");
    // Equatorial (tilt 0, inclination 0), so the analytic circular value is 2·asin(R/r)/2π·T.
    QTest::newRow("circular 600 km") << 600.0 << 600.0 << 0.0;
    QTest::newRow("eccentric, apoapsis in shadow") << 600.0 << 3200.0 << 270.0;
    QTest::newRow("eccentric, node in shadow") << 600.0 << 20000.0 << 0.0;
    // Molniya-like: 1000 km by 39700 km, the time per degree varies 15-fold around the orbit.
    QTest::newRow("molniya, apoapsis in shadow") << 1000.0 << 39700.0 << 270.0;
    QTest::newRow("molniya, flank in shadow") << 1000.0 << 39700.0 << 330.0;
}

void OrbitDrawingTest::eclipseFollowsKeplerTime() {
    QFETCH(double, peri);
    QFETCH(double, apo);
    QFETCH(double, argp);
    SimulationState s = earthState(0);
    DrawingSurface d = blankView();
    const DrawnOrbit r = draw(s, d, entries(peri, apo, 0, 0, 0, argp));
    QVERIFY(r.drawn);
    const double expected = integratedShadowSec(s, 0, 0, argp);
    // Tenth-of-a-degree samples: within two of them at the slowest point, and within a minute.
    const double slowest = std::pow(s.SemiMajorAxis * (1 + std::fabs(s.Eccentricity)), 2) /
                           (s.SemiMajorAxis * s.SemiMinorAxis) * s.PeriodSec / 3600;
    QVERIFY2(std::fabs(r.EclipseSec - expected) <= std::min(2 * slowest, 60.0),
             qPrintable(QStringLiteral("%1 vs %2").arg(r.EclipseSec).arg(expected)));
    if (peri == apo) {
        const double radius = s.PlanetRadius + peri;
        const double analytic = 2 * std::asin(s.PlanetRadius / radius) / (2 * kPi) * s.PeriodSec;
        QVERIFY(std::fabs(r.EclipseSec - analytic) <= 2 * s.PeriodSec / 3600);
    }
    // The last sample's time per degree is the Kepler time there (sample 360 = sample 0).
    const double r0 = s.SemiMajorAxis * (1 - s.Eccentricity * s.Eccentricity) /
                      (1 - s.Eccentricity * std::cos(-(argp + 90) * kPi / 180));
    QVERIFY(std::fabs(r.SecondsPerDegree -
                      r0 * r0 / (s.SemiMajorAxis * s.SemiMinorAxis) * s.PeriodSec / 360) < 1e-6);
    QVERIFY(std::fabs(r.AngularRateDeg * r.SecondsPerDegree - 1) < 1e-12);
}

void OrbitDrawingTest::orbitInYZPlaneIsAlwaysSunlit() {
    // RAAN 0 and inclination 90 + 23.45 on the Earth: the plane leans with the axis into the
    // view's Y–Z plane, which holds the sun line's normal, so no point is behind the planet.
    SimulationState s = earthState();
    DrawingSurface d = blankView();
    const DrawnOrbit r = draw(s, d, entries(600, 3200, 90 + 23.45, 0, 60, 270));
    QVERIFY(r.drawn);
    QCOMPARE(r.InclDeg, 90 + 23.45); // the box value: the lean is in the geometry
    QCOMPARE(r.EclipseSec, 0.0);
    QCOMPARE(eclipseText(r.EclipseSec, s.PeriodSec), QStringLiteral("Eclipse = 0 Min (0 %)"));
    for (const Dot& dot : dotsOf(d))
        QCOMPARE(dot.colour, rgbOf(kWhite));
}

void OrbitDrawingTest::axisLeanAndSunCentredFrames() {
    SimulationState s = earthState();
    DrawingSurface d = blankView();
    const DrawnOrbit plain = draw(s, d, entries(600, 3200, 60, 0, 60, 270));
    QCOMPARE(plain.InclDeg, 60.0);
    QCOMPARE(plain.ViewAngleDeg, -60.0);
    QCOMPARE(plain.ApoAngleDeg, 360.0);

    // "ES2": the ring keeps its node; RaanDeg holds it reduced by the path angle.
    s.DisplayMode = QStringLiteral("ES2");
    s.PlanetOrbitAngleDeg = 30;
    s.PlanetOrbitAngle = 30 * kPi / 180;
    const DrawnOrbit earthSun = draw(s, d, entries(600, 3200, 60, 40, 60, 270));
    QCOMPARE(earthSun.RaanDeg, 10.0);
    QVERIFY(std::fabs(earthSun.Raan - 40 * kPi / 180) < 1e-12);

    // "SunSynch": the node turns with the planet's path angle.
    s.DisplayMode = QStringLiteral("SunSynch");
    const DrawnOrbit sunSynch = draw(s, d, entries(600, 3200, 60, 40, 60, 270));
    QCOMPARE(sunSynch.RaanDeg, 40.0);
    QVERIFY(std::fabs(sunSynch.Raan - 70 * kPi / 180) < 1e-12);
}

void OrbitDrawingTest::sunCentredShadowPointsAwayFromTheSun() {
    // A geostationary ring seen from above: at the December solstice (path angle 0) the shadow
    // passes north of it; at an equinox (path angle 90, the planet above the sun) the ring
    // crosses it for 2 asin(R / r) of its circle, and the grey dots lie on the side away from
    // the sun (+y from the planet), not on the +x side.
    SimulationState s = earthState();
    s.DisplayMode = QStringLiteral("ES2");
    DrawingSurface d = blankView();
    QCOMPARE(draw(s, d, entries(35800, 35800, 0, 0, 0, 0)).EclipseSec, 0.0);

    s.KmScale = 5.0 / s.PlanetRadius; // the ring of 42 171 km within the view
    s.PlanetOrbitAngleDeg = 90;
    s.PlanetOrbitAngle = kPi / 2;
    d.Cls();
    const DrawnOrbit drawn = draw(s, d, entries(35800, 35800, 0, 0, 0, 0));
    QVERIFY(drawn.drawn);
    const double r = s.PlanetRadius + 35800.0;
    const double exact = 2 * std::asin(s.PlanetRadius / r) / (2 * kPi) * s.PeriodSec;
    QVERIFY2(std::fabs(drawn.EclipseSec - exact) < 60,
             qPrintable(QStringLiteral("%1 vs %2").arg(drawn.EclipseSec).arg(exact)));
    int grey = 0;
    for (const Dot& dot : dotsOf(d)) {
        if (dot.colour != rgbOf(kGrey)) continue;
        ++grey;
        QVERIFY2(dot.y > 0 && std::fabs(dot.x) < 6,
                 qPrintable(QStringLiteral("grey dot at %1, %2").arg(dot.x).arg(dot.y)));
    }
    QVERIFY(grey > 0);
}

void OrbitDrawingTest::equatorialRingLiesInTheEquator_data() {
    QTest::addColumn<double>("raan");
    for (double raan : {0.0, 45.0, 90.0, 200.0, 300.0})
        QTest::addRow("RAAN %g", raan) << raan;
}

void OrbitDrawingTest::equatorialRingLiesInTheEquator() {
    // Seen along the equatorial plane (view 90) the globe's equator is the line through the
    // centre leaning by the tilt, y = -x tan(23.45°); an orbit of inclination 0 lies on it at
    // every node.
    QFETCH(double, raan);
    SimulationState s = earthState();
    DrawingSurface d = blankView();
    QVERIFY(draw(s, d, entries(1500, 1500, 0, raan, 90, 0)).drawn);
    const double t = s.PlanetTilt * kPi / 180;
    int dots = 0;
    double worst = 0;
    for (const Dot& dot : dotsOf(d)) {
        ++dots;
        worst = std::max(worst, std::fabs(dot.x * std::sin(t) + dot.y * std::cos(t)));
    }
    QVERIFY(dots > 100);
    QVERIFY2(worst < 1.5, qPrintable(QStringLiteral("%1 units off the equator").arg(worst)));

    // The globe's own equator, drawn by the turning grid, lies on the same line.
    SimulationState g = earthState();
    DrawingSurface globe = blankView();
    g.GlobeViewDeg = -90;
    drawTurningGrid(g, globe);
    int onLine = 0;
    for (const Dot& dot : dotsOf(globe))
        if (std::fabs(dot.x * std::sin(t) + dot.y * std::cos(t)) < 1.5) ++onLine;
    QVERIFY(onLine > 50);
}

void OrbitDrawingTest::nonEllipsesShowNotAvailable_data() {
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("notAvailable"); // readouts 0..6 that show "N/A"
    // Whether the box rejects the text (no number, or outside its range): the orbit then keeps
    // its valid values and no readout shows "N/A".
    QTest::addColumn<bool>("rejected");
    const QStringList derivedApsis = {"Period", "Eclipse", "Semi-Minor Axis", "Semi-Major Axis",
                                      "Eccentricity"};
    const QStringList derivedE = {"Period", "Eclipse", "Semi-Minor Axis", "Semi-Major Axis",
                                  "Apoapsis"};
    const QStringList derivedAxis = {"Period", "Eclipse", "Eccentricity", "Periapsis", "Apoapsis"};
    // Valid fixtures: Apsis 600/3200; E 800 km with e 0.1; Axis 12000 by 9000 km.
    QTest::newRow("apsis: periapsis below the centre") << "Apsis"
                                                       << "txtPeri"
                                                       << "-7000" << derivedApsis << true;
    QTest::newRow("apsis: periapsis at the centre") << "Apsis"
                                                    << "txtPeri"
                                                    << "-6371" << derivedApsis << true;
    QTest::newRow("apsis: apoapsis beyond range") << "Apsis"
                                                  << "txtApo"
                                                  << "1e308" << derivedApsis << true;
    QTest::newRow("e: parabola") << "E"
                                 << "txtE"
                                 << "1" << derivedE << true;
    QTest::newRow("e: hyperbola") << "E"
                                  << "txtE"
                                  << "1.5" << derivedE << true;
    QTest::newRow("e: -1") << "E"
                           << "txtE"
                           << "-1" << derivedE << true;
    QTest::newRow("e: periapsis at the centre") << "E"
                                                << "txtPeriE"
                                                << "-6371" << derivedE << true;
    QTest::newRow("axis: minor above major") << "Axis"
                                             << "txtSMinAxis"
                                             << "15000" << derivedAxis << false;
    // Text without a number, and negative lengths, are rejected.
    QTest::newRow("axis: major not a number") << "Axis"
                                              << "txtSMajAxis"
                                              << "abc" << derivedAxis << true;
    QTest::newRow("axis: major negative") << "Axis"
                                          << "txtSMajAxis"
                                          << "-12000" << derivedAxis << true;
    QTest::newRow("axis: minor zero") << "Axis"
                                      << "txtSMinAxis"
                                      << "0" << derivedAxis << false;
    QTest::newRow("axis: minor negative") << "Axis"
                                          << "txtSMinAxis"
                                          << "-9000" << derivedAxis << true;
}

void OrbitDrawingTest::nonEllipsesShowNotAvailable() {
    QFETCH(QString, mode);
    QFETCH(QString, box);
    QFETCH(QString, text);
    QFETCH(QStringList, notAvailable);
    QFETCH(bool, rejected);
    if (rejected) notAvailable.clear();
    MainWindow w;
    w.Form_Activate();
    control<QTimer>(w, "tmrSat")->stop();
    control<QLineEdit>(w, "txtPeriE")->setText(QStringLiteral("800"));
    control<QLineEdit>(w, "txtE")->setText(QStringLiteral("0.1"));
    control<QLineEdit>(w, "txtSMajAxis")->setText(QStringLiteral("12000"));
    control<QLineEdit>(w, "txtSMinAxis")->setText(QStringLiteral("9000"));
    w.state().ShapeInputMode = mode;
    w.RedrawOrbitView();
    QStringList valid;
    for (int i = 0; i <= 8; ++i) {
        QVERIFY(!outputLabel(w, i)->text().contains(QLatin1String("N/A")));
        valid << outputLabel(w, i)->text();
    }

    QLineEdit* edit = w.findChild<QLineEdit*>(box);
    QVERIFY(edit);
    const QString before = edit->text();
    edit->setText(text);
    QCOMPARE(edit->property("invalid").toBool(), rejected);
    for (int round = 0; round < 3; ++round) { // the redraw repeats without harm
        w.RedrawOrbitView();
        w.RotatingPlanet();
    }
    for (int i = 0; i <= 16; ++i) {
        const QString t = outputLabel(w, i)->text();
        QVERIFY2(!t.contains(QLatin1String("nan"), Qt::CaseInsensitive) &&
                     !t.contains(QLatin1String("inf"), Qt::CaseInsensitive),
                 qPrintable(t));
    }
    for (int i = 0; i <= 6; ++i) {
        const QString t = outputLabel(w, i)->text();
        const QString caption = t.section(QLatin1String(" = "), 0, 0);
        const bool na = t.endsWith(QLatin1String(" = N/A"));
        QVERIFY2(na == notAvailable.contains(caption), qPrintable(t));
    }
    QCOMPARE(outputLabel(w, 7)->text(), valid[7]);
    QCOMPARE(outputLabel(w, 8)->text(), valid[8]);
    QVERIFY(std::isfinite(w.state().PlanetRotDeg));

    edit->setText(before);
    w.RedrawOrbitView();
    for (int i = 0; i <= 8; ++i)
        QCOMPARE(outputLabel(w, i)->text(), valid[i]);
}

void OrbitDrawingTest::nonEllipseDrawsNoRing() {
    SimulationState s = earthState();
    s.ShapeInputMode = QStringLiteral("E");
    DrawingSurface d = blankView();
    OrbitEntries in = entries(0, 0, 60, 0, 60, 270);
    in.shape.periE = 600;
    in.shape.e = 1.2;
    const DrawnOrbit none = draw(s, d, in);
    QVERIFY(!none.drawn);
    QVERIFY(dotsOf(d).isEmpty());
    QCOMPARE(none.SatAngleDeg, 361.0);
    QVERIFY(!std::isfinite(none.EclipseSec));
    in.shape.e = -0.2; // no orbit either
    QVERIFY(!draw(s, d, in).drawn);
    QVERIFY(dotsOf(d).isEmpty());
    // An orbit that dips below the surface is drawn, a crash course as it is.
    in.shape.periE = -3000;
    in.shape.e = 0.3;
    QVERIFY(draw(s, d, in).drawn);
    QVERIFY(!dotsOf(d).isEmpty());
    QVERIFY(s.PeriapsisAlt < 0);
}

QTEST_MAIN(OrbitDrawingTest)
#include "test_orbit_drawing.moc"
