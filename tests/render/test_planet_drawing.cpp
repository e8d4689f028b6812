// SPDX-License-Identifier: GPL-3.0-or-later
// The planet scene of the orbit view, measured on the drawn image.
#include "model/planet_catalogue.h"
#include "model/satellite_motion.h"
#include "model/sim_time.h"
#include "render/drawing_surface.h"
#include "render/orbit_projection.h"
#include "render/planet_drawing.h"
#include "render/projection.h"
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

constexpr Colour kWhite = RGB(255, 255, 255);

QRgb rgbOf(Colour c) {
    return qRgb(colourRed(c), colourGreen(c), colourBlue(c));
}

// The colour at user point (x, y) of a surface.
QRgb colourAt(const DrawingSurface& d, double x, double y) {
    return d.image().pixel(static_cast<int>(d.toPixelX(x)), static_cast<int>(d.toPixelY(y))) |
           0xff000000;
}

bool whiteNear(const DrawingSurface& d, double x, double y) {
    const int px = static_cast<int>(d.toPixelX(x)), py = static_cast<int>(d.toPixelY(y));
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if ((d.image().pixel(px + dx, py + dy) | 0xff000000) == rgbOf(kWhite)) return true;
    return false;
}

// A started window with its timers stopped and the ring moved off the view (periapsis
// 100 000 km), so that only the planet scene is on the image.
struct Window {
    MainWindow w;
    Window() {
        w.Form_Activate();
        control<QTimer>(w, "tmrSat")->stop();
        control<QLineEdit>(w, "txtPeri")->setText(QStringLiteral("100000"));
        control<QLineEdit>(w, "txtApo")->setText(QStringLiteral("100000"));
        w.state().ShapeInputMode = QStringLiteral("Apsis");
    }
};

// A bare surface 400 units wide and the Earth's fields the turning grid reads.
SimulationState gridState(double rotDeg) {
    SimulationState s;
    applyPlanetRow(s, kPlanetCatalogue[kEarthRow]);
    s.PlanetDrawRadius = 50;
    s.GlobeViewDeg = -60; // view value 60
    s.PlanetRotDeg = rotDeg;
    return s;
}

} // namespace

class PlanetDrawingTest : public QObject {
    Q_OBJECT
private slots:
    void sunDiscAtTheLeftEdge();
    void meridiansRunThroughThePole();
    void dayHalfFacesTheSun_data();
    void dayHalfFacesTheSun();
    void poleMarkerOrderFollowsTheView_data();
    void poleMarkerOrderFollowsTheView();
    void globeTurnsOnlyWithSteps();
    void planetTimeReadout();
    void gridShowsTheFrontHalfOnly();
    void barePlanetFollowsTheDrawTarget();
    void drawPlanetUsesTheFixedGrid();
    void fixedGridIsTheSameWhereverItIsDrawn();
};

void PlanetDrawingTest::sunDiscAtTheLeftEdge() {
    MainWindow w;
    w.Form_Activate();
    control<QTimer>(w, "tmrSat")->stop();
    w.RedrawOrbitView();
    const DrawingSurface& d = w.orbitsSurface();
    const SimulationState& s = w.state();
    QCOMPARE(s.SunCenterX, -d.ScaleWidth() / 2.0);
    QCOMPARE(s.SunCenterX, static_cast<double>(d.ScaleLeft())); // the view is centred
    const QImage img = control<PictureBox>(w, "picOrbits")->image();
    // Inside the disc (radius 50 units), away from the lines through its centre: sun yellow.
    QCOMPARE(colourAt(d, s.SunCenterX + 20, 25), rgbOf(RGB(255, 255, 127)));
    QCOMPARE(colourAt(d, s.SunCenterX + 20, -25), rgbOf(RGB(255, 255, 127)));
    QVERIFY(colourAt(d, s.SunCenterX + 60, 25) != rgbOf(RGB(255, 255, 127)));
    // The sun line runs from the sun to the planet at y = 0.
    QCOMPARE(colourAt(d, -120, 0), rgbOf(RGB(255, 255, 127)));
    // Reference line through the planet centre, vertical.
    QCOMPARE(colourAt(d, 0, 150), rgbOf(RGB(95, 95, 95)));
    QCOMPARE(img.size(), QSize(800, 600));
}

void PlanetDrawingTest::dayHalfFacesTheSun_data() {
    QTest::addColumn<QString>("mode");
    QTest::addColumn<double>("orbitAngle");
    QTest::addColumn<double>("sunDirection"); // direction from the planet to the sun, radians
    QTest::newRow("ES1: sun to the left") << "ES1" << 0.0 << kPi;
    QTest::newRow("ES2 at 0: sun to the left") << "ES2" << 0.0 << kPi;
    QTest::newRow("ES2 at pi/4") << "ES2" << kPi / 4 << 5 * kPi / 4;
    QTest::newRow("ES2 at pi/2: lower half") << "ES2" << kPi / 2 << 3 * kPi / 2;
    QTest::newRow("ES2 at 3pi/4 (two pies)") << "ES2" << 3 * kPi / 4 << 7 * kPi / 4;
    QTest::newRow("ES2 at pi: right half") << "ES2" << kPi << 0.0;
    QTest::newRow("SunSynch at 5pi/4") << "SunSynch" << 5 * kPi / 4 << kPi / 4;
    QTest::newRow("ES2 at 3pi/2: upper half") << "ES2" << 3 * kPi / 2 << kPi / 2;
    QTest::newRow("ES2 at 7pi/4") << "ES2" << 7 * kPi / 4 << 3 * kPi / 4;
}

void PlanetDrawingTest::dayHalfFacesTheSun() {
    QFETCH(QString, mode);
    QFETCH(double, orbitAngle);
    QFETCH(double, sunDirection);
    SimulationState s;
    applyPlanetRow(s, kPlanetCatalogue[kEarthRow]);
    s.PlanetDrawRadius = 50;
    s.PlanetCenterX = 100;
    s.PlanetCenterY = -40;
    s.DisplayMode = mode;
    s.PlanetOrbitAngle = orbitAngle;
    DrawingSurface d(800, 600);
    d.setScale(-400, 300, 800, -600);
    d.FillStyle = 0;
    d.Cls();
    barePlanet(s, d);
    // Sample the disc at 30 units from the centre: towards the sun day, away from it night,
    // at right angles 20° to the sun side day.
    auto at = [&](double dir) {
        return colourAt(d, s.PlanetCenterX + 30 * std::cos(dir),
                        s.PlanetCenterY + 30 * std::sin(dir));
    };
    QCOMPARE(at(sunDirection), rgbOf(s.PlanetDayColor));
    QCOMPARE(at(sunDirection + kPi), rgbOf(s.PlanetNightColor));
    QCOMPARE(at(sunDirection + kPi / 2 - 0.35), rgbOf(s.PlanetDayColor));
    QCOMPARE(at(sunDirection - kPi / 2 + 0.35), rgbOf(s.PlanetDayColor));
    QCOMPARE(at(sunDirection + kPi / 2 + 0.35), rgbOf(s.PlanetNightColor));
    QCOMPARE(d.ForeColor, RGB(191, 191, 191));
}

void PlanetDrawingTest::poleMarkerOrderFollowsTheView_data() {
    QTest::addColumn<int>("view");
    QTest::addColumn<bool>("northInFront");
    QTest::newRow("60: north in front") << 60 << true;
    QTest::newRow("-60: north in front") << -60 << true;
    QTest::newRow("180: south in front") << 180 << false;
    QTest::newRow("-120: south in front") << -120 << false;
    QTest::newRow("300: north in front") << 300 << true;
}

void PlanetDrawingTest::poleMarkerOrderFollowsTheView() {
    QFETCH(int, view);
    QFETCH(bool, northInFront);
    Window win;
    control<QLineEdit>(win.w, "txtView")->setText(QString::number(view));
    win.w.RedrawOrbitView();
    const SimulationState& s = win.w.state();
    const DrawingSurface& d = win.w.orbitsSurface();
    // A point on each marker line a fifth of the way out from its start, which lies inside
    // the disc: visible for the near-side marker, covered by the disc for the far-side one.
    const double sv = std::sin(view * kPi / 180), t = s.PlanetTilt * kPi / 180;
    const double ax = 54 * std::sin(t), ay = 54 * std::cos(t) * sv;
    QVERIFY(std::hypot(ax, ay) < 49);
    QCOMPARE(whiteNear(d, ax, ay), northInFront);
    QCOMPARE(whiteNear(d, -ax, -ay), !northInFront);
    // The outer end of both markers shows either way where it lies outside the disc.
    const double ex = 69 * std::sin(t), ey = 69 * std::cos(t) * sv;
    if (std::hypot(ex, ey) > 52) {
        QVERIFY(whiteNear(d, ex, ey));
        QVERIFY(whiteNear(d, -ex, -ey));
    }

    const PoleMarkerOrder o = poleMarkerOrder(view);
    QCOMPARE(o.northAfter, northInFront);
    QCOMPARE(o.southBefore, northInFront);
}

void PlanetDrawingTest::globeTurnsOnlyWithSteps() {
    // The boundaries draw both markers twice; every view draws each marker at least once.
    for (double v : {90.0, -90.0, 270.0, -270.0}) {
        const PoleMarkerOrder o = poleMarkerOrder(v);
        QVERIFY(o.northBefore && o.southBefore && o.northAfter && o.southAfter);
    }
    for (int v = -359; v <= 359; ++v) {
        const PoleMarkerOrder o = poleMarkerOrder(v);
        QVERIFY(o.northBefore || o.northAfter);
        QVERIFY(o.southBefore || o.southAfter);
    }

    QCOMPARE(turnedPlanetRotDeg(2, -1, 5), 357.0); // reverse playback wraps to just under 360
    QCOMPARE(turnedPlanetRotDeg(358, 1, 5), 3.0);
    QCOMPARE(turnedPlanetRotDeg(355, 1, 5), 0.0); // a full turn is 0, so the clock reads 00:00
    QCOMPARE(turnedPlanetRotDeg(3, 1, std::nan("")), 3.0);

    // A redraw without a step draws the globe where it stands.
    Window win;
    SimulationState& ws = win.w.state();
    ws.SpinPerStepDeg = 1.5;
    ws.StepDirection = 1;
    ws.PlanetRotDeg = 10;
    win.w.RedrawOrbitView();
    win.w.RotatingPlanet();
    QCOMPARE(ws.PlanetRotDeg, 10.0);
}

void PlanetDrawingTest::planetTimeReadout() {
    // The readout is the mean solar time at longitude 0. At the start the mean sun stands at
    // right ascension 270 and the prime meridian at 90 + PlanetRotDeg: a turn of 76.875° is
    // 76.875 / 360 of a solar day of 24 h (86 400.1 s with the sidereal day 23.9345 h), 5 h 7.5
    // min.
    Window win;
    SimulationState& s = win.w.state();
    s.SpinPerStepDeg = 0;
    s.PlanetRotDeg = 76.875;
    win.w.RotatingPlanet();
    QCOMPARE(outputLabel(win.w, 14)->text(), QStringLiteral("GMT = 05:07"));
    QCOMPARE(s.TimeLabel, QStringLiteral("GMT"));
    // The sun a quarter turn further east (longitude 0, the March equinox) with the globe where
    // it was: the sun has 90° more to go to the prime meridian, 6 h earlier in the day.
    s.SunLongitudeDeg = 0;
    win.w.RotatingPlanet();
    QCOMPARE(outputLabel(win.w, 14)->text(), QStringLiteral("GMT = 23:07"));
    // Half a turn of Mars from its start is half its solar day of 24.66 h.
    applyPlanetRow(s, kPlanetCatalogue[3]);
    s.SunLongitudeDeg = 270;
    s.PlanetRotDeg = 180;
    win.w.RotatingPlanet();
    QCOMPARE(outputLabel(win.w, 14)->text(), QStringLiteral("Planet Time = 12:19"));
}

void PlanetDrawingTest::gridShowsTheFrontHalfOnly() {
    // View 0, no tilt: the equator is seen edge-on as the horizontal diameter; a meridian at
    // rotation 0 (node 0, inclination 90) runs up the middle. Only the front half (depth > 0)
    // is dotted, so the dots of the vertical meridian at x ≈ 0 show, and grid dots exist in
    // both colours.
    Window win;
    SimulationState& s = win.w.state();
    s.PlanetTilt = 0;
    s.GlobeViewDeg = 0;
    s.SpinPerStepDeg = 0;
    s.PlanetRotDeg = 0;
    control<QLineEdit>(win.w, "txtView")->setText(QStringLiteral("0"));
    win.w.RotatingPlanet();
    const DrawingSurface& d = win.w.orbitsSurface();
    int dark = 0, light = 0;
    const QImage& img = d.image();
    for (int py = 0; py < img.height(); ++py)
        for (int px = 0; px < img.width(); ++px) {
            const QRgb c = img.pixel(px, py) | 0xff000000;
            if (c == rgbOf(RGB(127, 127, 127))) ++dark;
            if (c == rgbOf(RGB(191, 191, 191))) ++light;
        }
    QVERIFY(dark > 50);
    QVERIFY(light > 20);
}

void PlanetDrawingTest::barePlanetFollowsTheDrawTarget() {
    Window win;
    SimulationState& s = win.w.state();
    s.DisplayMode = QStringLiteral("Tutorial");
    win.w.demoSurface().Cls();
    win.w.demoSurface().FillStyle = 0;
    win.w.BarePlanet();
    QCOMPARE(s.DrawTarget, DrawSurfaceId::picDemo);
    QCOMPARE(colourAt(win.w.demoSurface(), -25, 10), rgbOf(s.PlanetDayColor));
    s.DisplayMode = QStringLiteral("ES1");
    win.w.BarePlanet();
    QCOMPARE(s.DrawTarget, DrawSurfaceId::picOrbits);
}

void PlanetDrawingTest::drawPlanetUsesTheFixedGrid() {
    Window win;
    SimulationState& s = win.w.state();
    s.DisplayMode = QStringLiteral("ES2");
    s.PlanetCenterX = 120;
    s.PlanetCenterY = 0;
    s.PlanetOrbitAngle = 0;
    s.SatAngleDeg = 42;
    win.w.orbitsSurface().Cls();
    win.w.DrawPlanet();
    QCOMPARE(s.SunCenterX, 0.0);
    QCOMPARE(s.SatAngleDeg, 361.0); // the grid sweeps SatAngleDeg; callers restore it
    const DrawingSurface& d = win.w.orbitsSurface();
    QCOMPARE(colourAt(d, 0, 20), rgbOf(RGB(255, 255, 127))); // the sun at the centre
    int fixed = 0;
    const QImage& img = d.image();
    for (int py = 0; py < img.height(); ++py)
        for (int px = 0; px < img.width(); ++px)
            if ((img.pixel(px, py) | 0xff000000) == rgbOf(RGB(159, 159, 159))) ++fixed;
    QVERIFY(fixed > 50);
    QCOMPARE(colourAt(d, 120 - 25, 10), rgbOf(s.PlanetDayColor)); // faces the sun on its left
}

void PlanetDrawingTest::meridiansRunThroughThePole() {
    // At view value 60 the north pole, R (sin t, 0, cos t) in the view frame, shows at
    // (R sin t, R cos t sin 60) in front of the centre; both meridians pass through it at every
    // turn of the globe, and the grid stays as it is while the globe is not turned.
    for (double rot : {0.0, 37.0, 123.0, 200.0, 311.0}) {
        SimulationState s = gridState(rot);
        DrawingSurface d(400, 400);
        d.setScale(-200, 200, 400, -400);
        d.Cls();
        drawTurningGrid(s, d);
        QCOMPARE(s.PlanetRotDeg, rot);
        const double t = s.PlanetTilt * kPi / 180;
        const double px = 50 * std::sin(t), py = 50 * std::cos(t) * std::sin(60 * kPi / 180);
        for (QRgb shade : {qRgb(127, 127, 127), qRgb(191, 191, 191)}) {
            bool found = false;
            for (double dy = -1.5; dy <= 1.5 && !found; dy += 0.5)
                for (double dx = -1.5; dx <= 1.5 && !found; dx += 0.5)
                    found = colourAt(d, px + dx, py + dy) == shade;
            QVERIFY2(
                found,
                qPrintable(QStringLiteral("rotation %1, shade %2").arg(rot).arg(shade, 0, 16)));
        }
    }
}

QTEST_MAIN(PlanetDrawingTest)
#include "test_planet_drawing.moc"

// The fixed grid's dots are kept between frames: at every place, view and tilt, in any order
// (more views than are kept, and some again), they are the dots each projection gives.
void PlanetDrawingTest::fixedGridIsTheSameWhereverItIsDrawn() {
    struct Case {
        double tilt, view, x, y;
    };
    const Case cases[] = {{23.44, 60, 0, 0},    {23.44, 60, 120, -40}, {23.44, 30, 120, -40},
                          {0, 60, -75.5, 33.3}, {25.19, -45, 10, 10},  {3.1, 90, 0, 0},
                          {23.44, 120, -30, 5}, {23.44, 60, 61.7, 140}};
    for (const Case& c : cases) {
        SimulationState s = gridState(0);
        s.PlanetTilt = c.tilt;
        s.PlanetCenterX = c.x;
        s.PlanetCenterY = c.y;
        DrawingSurface kept(400, 400), direct(400, 400);
        for (DrawingSurface* d : {&kept, &direct}) {
            d->setScale(-200, 200, 400, -400);
            d->Cls();
        }
        drawFixedGrid(s, kept, c.view);
        direct.ForeColor = RGB(159, 159, 159);
        const double turn = orbitViewTurnDeg(s) * kPi / 180, t = c.tilt * kPi / 180;
        for (const auto& [incl, raan] :
             {std::pair{-t, 0.0}, std::pair{kPi / 2 - t, 0.0},
              std::pair{(90 - c.tilt * std::cos(kPi / 2)) * kPi / 180, kPi / 2}})
            for (int deg = 0; deg <= 360; ++deg) {
                const ProjectedPoint p = XYProjectionTilted(50, deg * kPi / 180, std::cos(incl),
                                                            std::sin(incl), raan - turn, c.view);
                if (p.ProjDepth > 0) direct.PSet(c.x + p.ProjX, c.y + p.ProjY);
            }
        QVERIFY2(kept.image() == direct.image(), qPrintable(QString::number(c.view)));
    }
}
