// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/controls.h"
#include "support/test_support.h"
#include "ui/link_label.h"
#include "ui/main_window.h"
#include "ui/picture_box.h"
#include "ui/rich_text_pane.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <cmath>
#include <optional>

using namespace support;

namespace {

// Orientation of the ring around the planet centre (user point cx, cy at zoom 1): the mean of
// dx² against dy² over the ring's dots that lie just outside the planet's disc. Positive when
// the ring's long axis runs across the view, negative when it runs up and down.
double ringAcrossMinusUpDown(const QImage& img, double cx, double cy) {
    const int pcx = static_cast<int>(std::lround(cx + 400)),
              pcy = static_cast<int>(std::lround(300 - cy));
    double sx = 0, sy = 0;
    int n = 0;
    for (int y = pcy - 70; y <= pcy + 70; ++y)
        for (int x = pcx - 70; x <= pcx + 70; ++x) {
            if (x < 0 || y < 0 || x >= img.width() || y >= img.height()) continue;
            const double dx = x - pcx, dy = y - pcy, d = std::hypot(dx, dy);
            if (d < 52 || d > 60) continue;
            const QColor c = img.pixelColor(x, y);
            if (c == QColor(255, 255, 255) || c == QColor(127, 127, 127)) {
                sx += dx * dx;
                sy += dy * dy;
                ++n;
            }
        }
    return n ? (sx - sy) / n : 0;
}

// Orientation, degrees counter-clockwise from across the view, of the lighter meridian
// (191, 191, 191) on the planet's disc around its centre (user point cx, cy at zoom 1; the disc
// radius r pixels), from the second moments of its dots; nullopt where the disc has none.
std::optional<double> lightMeridianDeg(const QImage& img, double cx, double cy, double r) {
    const int pcx = static_cast<int>(std::lround(cx + 400)),
              pcy = static_cast<int>(std::lround(300 - cy));
    double sxx = 0, syy = 0, sxy = 0;
    int n = 0;
    for (int y = pcy - 60; y <= pcy + 60; ++y)
        for (int x = pcx - 60; x <= pcx + 60; ++x) {
            if (x < 0 || y < 0 || x >= img.width() || y >= img.height()) continue;
            const double dx = x - pcx, dy = pcy - y, d = std::hypot(dx, dy);
            if (d < 0.3 * r || d > 0.95 * r || img.pixelColor(x, y) != QColor(191, 191, 191))
                continue;
            sxx += dx * dx;
            syy += dy * dy;
            sxy += dx * dy;
            ++n;
        }
    if (n < 10) return std::nullopt;
    return 0.5 * std::atan2(2 * sxy, sxx - syy) * 180 / kPi;
}

} // namespace

// The four demonstrations, started and stopped from the Demos menu.
class DemonstrationsTest : public QObject {
    Q_OBJECT
private:
    MainWindow* w = nullptr;

private slots:
    void init() {
        w = new MainWindow;
        w->Form_Activate();
    }
    void cleanup() { delete w; }

    void geosynchronous() {
        w->state().SatAngleDeg = 123;
        w->mnGeo_Click();
        QCOMPARE(w->state().DisplayMode, QStringLiteral("Geo"));
        QVERIFY(control<QAction>(w, "mnGeo")->isChecked());
        QCOMPARE(outputLabel(w, 0)->text(), QStringLiteral("Period =  1436 Min  (23.94 Hr)"));
        QCOMPARE(control<QLineEdit>(w, "txtPeri")->text(), QStringLiteral("35800"));
        QCOMPARE(control<QLineEdit>(w, "txtApo")->text(), QStringLiteral("35800"));
        QCOMPARE(control<QLineEdit>(w, "txtIncl")->text(), QStringLiteral("0"));
        QCOMPARE(control<QLineEdit>(w, "txtZoom")->text(), QStringLiteral("0.8"));
        QCOMPARE(w->state().SatAngleDeg, 0.0);
        QVERIFY(control<QTimer>(w, "tmrSat")->isActive());
        QVERIFY(!control<QToolButton>(w, "btnPause")->isHidden());
        QVERIFY(!control<LinkLabel>(w, "lblReturnToTutorial")->isHidden());
        // A second click restores the default orbit but still starts from angle 0.
        w->mnGeo_Click();
        QVERIFY(!control<QAction>(w, "mnGeo")->isChecked());
        QCOMPARE(w->state().DisplayMode, QStringLiteral("ES1"));
        QCOMPARE(control<QLineEdit>(w, "txtApo")->text(), QStringLiteral("3200"));
        QCOMPARE(w->state().SatAngleDeg, 0.0);
    }

    void molniya() {
        w->mnGeo_Click();
        w->state().SatAngleDeg = 42;
        w->mnMoly_Click();
        QVERIFY(control<QAction>(w, "mnMoly")->isChecked());
        QVERIFY(!control<QAction>(w, "mnGeo")->isChecked());
        QCOMPARE(w->state().DisplayMode, QStringLiteral("Moly"));
        QCOMPARE(control<QLineEdit>(w, "txtIncl")->text(), QStringLiteral("63.4"));
        QCOMPARE(control<QScrollBar>(w, "sclIncl")->value(), 63);
        QCOMPARE(control<QLineEdit>(w, "txtRot")->text(), QStringLiteral("15"));
        QCOMPARE(control<QLineEdit>(w, "txtPeri")->text(), QStringLiteral("600"));
        QCOMPARE(control<QLineEdit>(w, "txtApo")->text(), QStringLiteral("39700"));
        QVERIFY(outputLabel(w, 0)->text().startsWith(QStringLiteral("Period =  716 Min")));
        QCOMPARE(w->state().SatAngleDeg, 42.0); // the satellite keeps its place
        QVERIFY(control<QTimer>(w, "tmrSat")->isActive());
        QCOMPARE(outputLabel(w, 10)->toolTip(),
                 QStringLiteral(
                     "The angle between the periapsis and the current position of the satellite."));
    }

    void earthSunStartAndFirstTicks() {
        w->btnPause_Click();
        w->mnES2_Click();
        SimulationState& s = w->state();
        QCOMPARE(s.DisplayMode, QStringLiteral("ES2"));
        QVERIFY(control<QAction>(w, "mnES2")->isChecked());
        QVERIFY(control<QTimer>(w, "tmrES2")->isActive());
        QVERIFY(!control<QTimer>(w, "tmrSat")->isActive());
        QVERIFY(control<QLabel>(w, "lblSat")->isHidden());
        QVERIFY(!control<QToolButton>(w, "btnPlay")->isHidden()); // starting does not press Play
        QCOMPARE(outputLabel(w, 9)->text(), QStringLiteral("Velocity = N/A"));
        QCOMPARE(control<QLabel>(w, "lblPE")->text(), QStringLiteral("Potential = N/A"));
        QCOMPARE(outputLabel(w, 10)->toolTip(),
                 QStringLiteral("Elapsed days in the orbit around the sun."));
        QCOMPARE(s.ZoomFactor, 1.0);

        w->tmrES2_Timer();
        QCOMPARE(outputLabel(w, 10)->text(), QStringLiteral("Day = 0"));
        QVERIFY(std::fabs(s.PlanetCenterX - 240 * std::cos(0.5 * kPi / 180)) < 1e-9);
        QVERIFY(std::fabs(s.PlanetCenterY - 240 * std::sin(0.5 * kPi / 180)) < 1e-9);

        s.PlanetOrbitAngleDeg = 359;
        w->tmrES2_Timer();
        QCOMPARE(outputLabel(w, 10)->text(), QStringLiteral("Day = 364"));
        w->tmrES2_Timer();
        QCOMPARE(outputLabel(w, 10)->text(), QStringLiteral("Day = 0"));
        QCOMPARE(s.PlanetOrbitAngleDeg, 0.0);

        w->btnReverse_Click();
        QCOMPARE(s.PlanetOrbitAngleDeg, 359.0);
        QCOMPARE(outputLabel(w, 10)->text(), QStringLiteral("Day = 364"));
        w->btnAdvance_Click();
        QCOMPARE(s.PlanetOrbitAngleDeg, 0.0);
        w->btnAdvance_Click();
        QCOMPARE(outputLabel(w, 10)->text(), QStringLiteral("Day = 1"));

        // At zoom 2 the path radius halves in user units: the same size on screen.
        control<QScrollBar>(w, "sclZoom")->setValue(20);
        s.PlanetOrbitAngleDeg = 89.5;
        w->tmrES2_Timer();
        QVERIFY(std::fabs(s.PlanetCenterY - 120) < 1e-9);

        w->btnPause_Click();
        QVERIFY(!control<QTimer>(w, "tmrES2")->isActive());
        w->btnPlay_Click();
        QVERIFY(control<QTimer>(w, "tmrES2")->isActive());
        QVERIFY(!control<QTimer>(w, "tmrSat")->isActive());

        w->mnES2_Click(); // stop: back to the ordinary view, the satellite moving
        QVERIFY(!control<QAction>(w, "mnES2")->isChecked());
        QCOMPARE(s.DisplayMode, QStringLiteral("ES1"));
        QVERIFY(!control<QTimer>(w, "tmrES2")->isActive());
        QVERIFY(control<QTimer>(w, "tmrSat")->isActive());
    }

    void planetChangeStopsButKeepsTheMark() {
        w->mnES2_Click();
        w->mnMars_Click();
        QCOMPARE(w->state().DisplayMode, QStringLiteral("ES1"));
        QVERIFY(!control<QTimer>(w, "tmrES2")->isActive());
        QVERIFY(control<QAction>(w, "mnES2")->isChecked());
        w->mnES2_Click(); // takes the stopping branch
        QVERIFY(!control<QAction>(w, "mnES2")->isChecked());
        QCOMPARE(w->state().DisplayMode, QStringLiteral("ES1"));
        w->mnES2_Click();
        QCOMPARE(w->state().DisplayMode, QStringLiteral("ES2"));
    }

    void sunSynchronousKeepsItsFaceToTheSun() {
        w->btnPause_Click();
        w->mnSunSynch_Click();
        SimulationState& s = w->state();
        QCOMPARE(s.DisplayMode, QStringLiteral("SunSynch"));
        QCOMPARE(control<QLineEdit>(w, "txtPeri")->text(), QStringLiteral("800"));
        QCOMPARE(control<QLineEdit>(w, "txtApo")->text(), QStringLiteral("800"));
        QCOMPARE(control<QLineEdit>(w, "txtIncl")->text(), QStringLiteral("98"));
        QVERIFY(control<QTimer>(w, "tmrSunSynch")->isActive());
        QVERIFY(!control<QTimer>(w, "tmrSat")->isActive());
        QVERIFY(!control<QToolButton>(w, "btnPause")->isHidden()); // Play was pressed

        // Day 0: the planet right of the sun; the sun line runs across the view and the ring's
        // long side faces the sun, so the ring runs up and down.
        s.PlanetOrbitAngleDeg = -0.5;
        w->tmrSunSynch_Timer();
        QVERIFY(ringAcrossMinusUpDown(control<PictureBox>(w, "picOrbits")->image(), s.PlanetCenterX,
                                      s.PlanetCenterY) < -50);
        // A quarter year on the planet is above the sun and the ring runs across.
        s.PlanetOrbitAngleDeg = 89.5;
        w->tmrSunSynch_Timer();
        QCOMPARE(outputLabel(w, 7)->text(), QStringLiteral("RAAN = 90 Degrees"));
        QVERIFY(ringAcrossMinusUpDown(control<PictureBox>(w, "picOrbits")->image(), s.PlanetCenterX,
                                      s.PlanetCenterY) > 50);
        // Half a year on.
        s.PlanetOrbitAngleDeg = 179.5;
        w->tmrSunSynch_Timer();
        QCOMPARE(outputLabel(w, 7)->text(), QStringLiteral("RAAN = 180 Degrees"));
        QCOMPARE(outputLabel(w, 10)->text(), QStringLiteral("Day = 182"));
        QVERIFY(ringAcrossMinusUpDown(control<PictureBox>(w, "picOrbits")->image(), s.PlanetCenterX,
                                      s.PlanetCenterY) < -50);

        // The wrap comes at exactly 360, also after a Reverse step from 0.
        s.PlanetOrbitAngleDeg = 0;
        w->btnReverse_Click();
        QCOMPARE(s.PlanetOrbitAngleDeg, 359.0);
        w->tmrSunSynch_Timer();
        w->tmrSunSynch_Timer();
        QCOMPARE(s.PlanetOrbitAngleDeg, 0.0);

        w->mnSunSynch_Click();
        QCOMPARE(s.DisplayMode, QStringLiteral("ES1"));
        QVERIFY(control<QTimer>(w, "tmrSat")->isActive());
        QVERIFY(!control<QTimer>(w, "tmrSunSynch")->isActive());
    }

    void earthSunKeepsTheNodeFixed() {
        w->mnES2_Click();
        SimulationState& s = w->state();
        control<QScrollBar>(w, "sclIncl")
            ->setValue(98); // the same ring as the sun-synchronous scene
        control<QScrollBar>(w, "sclApo")->setValue(8);
        control<QScrollBar>(w, "sclPeri")->setValue(8);
        s.PlanetOrbitAngleDeg = 89.5;
        w->tmrES2_Timer();
        // The node stays put in space: a quarter year on the ring still runs up and down.
        QVERIFY(ringAcrossMinusUpDown(control<PictureBox>(w, "picOrbits")->image(), s.PlanetCenterX,
                                      s.PlanetCenterY) < -50);
    }

    // The four scenes for each planet, against the formulas worked here from the catalogue's
    // figures: Kepler's third law for the synchronous and Molniya-type periods, the Hill sphere
    // that rules them out, J2's node rate for the sun-synchronous inclination, the year for the
    // day counter. Each scene starts from the planet freshly chosen, so never a mix of two.
    void scenesForEveryPlanet_data() {
        QTest::addColumn<int>("row");
        for (int row = 0; row < 5; ++row)
            QTest::newRow(kPlanetCatalogue[row].name) << row;
    }
    void scenesForEveryPlanet() {
        QFETCH(int, row);
        const PlanetRow& p = kPlanetCatalogue[row];
        const bool earth = row == kEarthRow;
        const double day = std::fabs(p.dayHours) * 3600;
        const double hill = p.distanceAu * 149597870.7 * std::cbrt(p.mu / (3 * 1.32712440018e11));
        auto radiusFor = [&](double t) { return std::cbrt(p.mu * t * t / (4 * kPi * kPi)); };
        const QString name = QString::fromLatin1(p.name);
        SimulationState& s = w->state();
        // From another planet's synchronous orbit: the new planet's ordinary orbit first.
        w->findChild<QAction*>(QString::fromLatin1(kPlanetCatalogue[row == 3 ? 4 : 3].menuItem))
            ->trigger();
        w->mnGeo_Click();
        w->findChild<QAction*>(QString::fromLatin1(p.menuItem))->trigger();
        QCOMPARE(s.PlanetName, name);
        QCOMPARE(s.DisplayMode, QStringLiteral("ES1"));
        QCOMPARE(control<QLineEdit>(w, "txtApo")->text(), QStringLiteral("3200"));
        if (control<QAction>(w, "mnGeo")->isChecked())
            w->mnGeo_Click(); // the mark left takes the stopping branch
        // The banner: the planet's, or the scene's title in place of its name elsewhere than on
        // the Earth; back to the planet's when the scene ends.
        const QString banner = control<QLabel>(w, "lblPlanet")->text();
        QVERIFY2(banner.startsWith(name + QStringLiteral(":  Radius = ")), qPrintable(banner));
        auto sceneBanner = [&](const QString& title) {
            return earth ? banner : title + QStringLiteral(" of ") + name + banner.mid(name.size());
        };
        // Each scene ends with a second click on its item, back to the ordinary orbit.
        MainWindow* const win = w;
        auto endScene = [win](QAction* item, void (MainWindow::*click)()) {
            if (item->isChecked()) (win->*click)();
            return win->state().DisplayMode == QLatin1String("ES1");
        };

        // Synchronous.
        w->mnGeo_Click();
        const double sync = radiusFor(day);
        if (sync > hill) {
            QCOMPARE(s.DisplayMode, QStringLiteral("ES1"));
            QVERIFY(!control<QAction>(w, "mnGeo")->isChecked());
            QCOMPARE(control<QLineEdit>(w, "txtApo")->text(), QStringLiteral("3200"));
            QVERIFY(
                control<RichTextPane>(w, "txtHelp")
                    ->toPlainText()
                    .startsWith(QStringLiteral(
                                    "A synchronous orbit of %1 would lie beyond the reach of its "
                                    "gravity: ")
                                    .arg(name)));
        } else {
            QCOMPARE(s.DisplayMode, QStringLiteral("Geo"));
            const double alt = earth ? 35800 : std::round(sync - p.radius);
            QCOMPARE(control<QLineEdit>(w, "txtPeri")->text(), QString::number(alt, 'f', 0));
            QCOMPARE(control<QLineEdit>(w, "txtApo")->text(), QString::number(alt, 'f', 0));
            if (!earth) QVERIFY_NEAR(s.PeriodSec, day, day * 1e-4);
            QCOMPARE(control<QLabel>(w, "lblPlanet")->text(),
                     sceneBanner(QStringLiteral("Synchronous Orbit")));
        }

        QVERIFY(endScene(control<QAction>(w, "mnGeo"), &MainWindow::mnGeo_Click));
        QCOMPARE(control<QLabel>(w, "lblPlanet")->text(), banner);

        // Molniya-type: half a sidereal day, 600 km periapsis, 63.4°, ARGP 270.
        w->mnMoly_Click();
        const double am = radiusFor(day / 2), apoRadius = 2 * am - p.radius - 600;
        if (apoRadius > hill) {
            QCOMPARE(s.DisplayMode, QStringLiteral("ES1"));
            QVERIFY(
                control<RichTextPane>(w, "txtHelp")
                    ->toPlainText()
                    .startsWith(
                        QStringLiteral("A Molniya-type orbit of %1 would lie beyond").arg(name)));
        } else {
            QCOMPARE(s.DisplayMode, QStringLiteral("Moly"));
            QCOMPARE(control<QLineEdit>(w, "txtIncl")->text(), QStringLiteral("63.4"));
            QCOMPARE(control<QLineEdit>(w, "txtARGP")->text(), QStringLiteral("270"));
            QCOMPARE(control<QLineEdit>(w, "txtPeri")->text(), QStringLiteral("600"));
            const double apo = earth ? 39700 : std::round(apoRadius - p.radius);
            QCOMPARE(control<QLineEdit>(w, "txtApo")->text(), QString::number(apo, 'f', 0));
            if (!earth) QVERIFY_NEAR(s.PeriodSec, day / 2, day * 1e-4);
            QCOMPARE(control<QLabel>(w, "lblPlanet")->text(),
                     sceneBanner(QStringLiteral("Molniya-Type Orbit")));
        }

        QVERIFY(endScene(control<QAction>(w, "mnMoly"), &MainWindow::mnMoly_Click));

        // Sun-synchronous at 800 km.
        w->mnSunSynch_Click();
        const double a = p.radius + 800.0, n = std::sqrt(p.mu / (a * a * a));
        const double year = (earth ? 365.2422 : p.yearDays) * 86400;
        const double cosI = -(2 * kPi / year) / (1.5 * n * p.j2 * std::pow(p.radius / a, 2));
        if (std::fabs(cosI) > 1) {
            QCOMPARE(s.DisplayMode, QStringLiteral("ES1"));
            QVERIFY(!control<QTimer>(w, "tmrSunSynch")->isActive());
            QVERIFY(
                control<RichTextPane>(w, "txtHelp")
                    ->toPlainText()
                    .startsWith(name + QStringLiteral(" is too round to turn an orbit that fast")));
        } else {
            QCOMPARE(s.DisplayMode, QStringLiteral("SunSynch"));
            const double incl = earth ? 98 : std::round(std::acos(cosI) * 180 / kPi * 100) / 100;
            QCOMPARE(control<QLineEdit>(w, "txtIncl")->text(), QString::number(incl));
            // Half a year on: the planet's days.
            s.PlanetOrbitAngleDeg = 179.5;
            w->tmrSunSynch_Timer();
            const double counterYear = earth ? 365.24 : p.yearDays;
            QCOMPARE(outputLabel(w, 10)->text(),
                     QStringLiteral("Day = %1").arg(std::floor(180 * counterYear / 360)));
        }

        QVERIFY(endScene(control<QAction>(w, "mnSunSynch"), &MainWindow::mnSunSynch_Click));

        // The seasons scene counts the planet's year.
        w->mnES2_Click();
        QCOMPARE(s.DisplayMode, QStringLiteral("ES2"));
        s.PlanetOrbitAngleDeg = 179.5;
        w->tmrES2_Timer();
        const double counterYear = earth ? 365.24 : p.yearDays;
        QCOMPARE(outputLabel(w, 10)->text(),
                 QStringLiteral("Day = %1").arg(std::floor(180 * counterYear / 360)));
        QCOMPARE(control<QLabel>(w, "lblPlanet")->text(),
                 QStringLiteral("%1-Sun Orbit:  Tilt = %2 deg, Distance = %3 AU")
                     .arg(name)
                     .arg(p.tilt)
                     .arg(p.distanceAu));
        // Seen from above the north side of the path, a slowly turning planet's grid turns with
        // it: Mercury's counter-clockwise by its year over its day, Venus's backwards; the other
        // planets' grid stays fixed, drawn in one grey.
        auto meridian = [&](double pathDeg) {
            s.PlanetOrbitAngleDeg = pathDeg - 0.5;
            w->tmrES2_Timer();
            return lightMeridianDeg(control<PictureBox>(w, "picOrbits")->image(), s.PlanetCenterX,
                                    s.PlanetCenterY, s.PlanetDrawRadius);
        };
        const std::optional<double> first = meridian(0.5), later = meridian(20);
        QCOMPARE(first.has_value(), row <= 1);
        QCOMPARE(later.has_value(), row <= 1);
        if (first && later) {
            const double turned = std::remainder(*later - *first, 180);
            QVERIFY_NEAR(turned, 19.5 * p.yearDays * 24 / p.dayHours, 2);
        }
        w->mnES2_Click();
        QCOMPARE(control<QLabel>(w, "lblPlanet")->text(), banner);
    }

    void demoMarksAreOneGroup() {
        w->mnGeo_Click();
        w->mnES2_Click();
        QVERIFY(control<QAction>(w, "mnES2")->isChecked());
        QVERIFY(!control<QAction>(w, "mnGeo")->isChecked());
        w->mnSunSynch_Click();
        QVERIFY(!control<QAction>(w, "mnES2")->isChecked());
        QVERIFY(!control<QTimer>(w, "tmrES2")->isActive());
        w->mnMoly_Click();
        QVERIFY(!control<QAction>(w, "mnSunSynch")->isChecked());
        QVERIFY(!control<QTimer>(w, "tmrSunSynch")->isActive());
        QVERIFY(control<QTimer>(w, "tmrSat")->isActive());
    }
};

QTEST_MAIN(DemonstrationsTest)
#include "test_demonstrations.moc"
