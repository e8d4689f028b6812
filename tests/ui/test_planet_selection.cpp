// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/planet_catalogue.h"
#include "support/controls.h"
#include "support/window.h"
#include "ui/main_window.h"
#include "ui/picture_box.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <cmath>
#include <memory>

using namespace support;

namespace {

// Checks what the main window shows and holds after an orbit reset and after clicks on the planet
// menu. Each test starts its own window, disturbs it through scroll bars, click handlers or direct
// writes to the simulation state, then compares text fields, timers, labels and state with
// expected values. The two helpers here turn the planet menu into a list of check marks, so a test
// can compare the whole menu at once. Their order must match the catalogue's rows, because the
// data-driven test uses a row number as an index into that list.
QList<QAction*> planetItems(MainWindow& w) {
    return {control<QAction>(w, "mnMercury"), control<QAction>(w, "mnVenus"),
            control<QAction>(w, "mnEarth"), control<QAction>(w, "mnMars"),
            control<QAction>(w, "mnJupiter")};
}

// Reads the marks in the order of planetItems, so index 3 is Mars. Comparing the full list also
// catches a second planet left checked.
QList<bool> marks(MainWindow& w) {
    QList<bool> m;
    for (QAction* a : planetItems(w))
        m << a->isChecked();
    return m;
}

const QString kAnomalyTip =
    QStringLiteral("The angle between the periapsis and the current position of the satellite.");

} // namespace

// Qt Test runs the private slots as tests, except that selectPlanet_data supplies the rows for
// selectPlanet, which runs once for each.
class PlanetSelectionTest : public QObject {
    Q_OBJECT
private slots:
    // The reset's slider values: 600 km x 3200 km, inclination 60, RAAN 0, ARGP 270, view 60,
    // zoom 1.5; a = (6971 + 9571) / 2 = 8271 km, e = 1300 / 8271 = 0.157, about 125 minutes.
    void resetGivesTheDefaultOrbit() {
        auto w = startedWindow();
        SimulationState& s = w->state();
        QCOMPARE(s.DisplayMode, QStringLiteral("ES1"));
        QCOMPARE(s.ShapeInputMode, QStringLiteral("Apsis"));
        QCOMPARE(control<QLineEdit>(w, "txtPeri")->text(), QStringLiteral("600"));
        QCOMPARE(control<QLineEdit>(w, "txtApo")->text(), QStringLiteral("3200"));
        QCOMPARE(control<QLineEdit>(w, "txtIncl")->text(), QStringLiteral("60"));
        QCOMPARE(control<QLineEdit>(w, "txtRot")->text(), QStringLiteral("0"));
        QCOMPARE(control<QLineEdit>(w, "txtARGP")->text(), QStringLiteral("270"));
        QCOMPARE(control<QLineEdit>(w, "txtView")->text(), QStringLiteral("60"));
        QCOMPARE(control<QLineEdit>(w, "txtZoom")->text(), QStringLiteral("1.5"));
        // Bars that already stood at their reset value ran no handler: txtE keeps "0.00".
        QCOMPARE(control<QLineEdit>(w, "txtE")->text(), QStringLiteral("0.00"));
        QCOMPARE(control<QLineEdit>(w, "txtPeriE")->text(), QStringLiteral("800"));
        // The planet's 6371 km radius is drawn as 50 display units, so the scale is display units
        // per kilometre.
        QCOMPARE(s.KmScale, 50.0 / 6371);
        QCOMPARE(s.PlanetDrawRadius, 50.0);
        QCOMPARE(s.SemiMajorAxis, 8271.0);
        // Half the difference of the apsis radii, (9571 - 6971) / 2 = 1300, over the semi-major
        // axis. It is a rounded quotient, hence the tolerance.
        QVERIFY(std::fabs(s.Eccentricity - 1300.0 / 8271) < 1e-12);
        // Sixteen characters reach just into the unit, which fixes the padding and the rounded
        // minutes but leaves the rest of the line unchecked.
        QCOMPARE(outputLabel(w, 0)->text().left(16), QStringLiteral("Period =  125 Mi"));
        QCOMPARE(s.SatAngleDeg, 270.0);
        QCOMPARE(s.StepDirection, 1);
        QCOMPARE(s.RedrawEnabled, 1);
        QVERIFY(control<QTimer>(w, "tmrSat")->isActive());
        QVERIFY(!control<QTimer>(w, "tmrES2")->isActive() &&
                !control<QTimer>(w, "tmrSunSynch")->isActive());
        QVERIFY(!control<QToolButton>(w, "btnPause")->isHidden());
        QCOMPARE(outputLabel(w, 10)->toolTip(), kAnomalyTip);
    }

    // ZoomFactor: 1.2 when the zoom bar already stood at 15 (no handler runs; the view keeps
    // the scale of zoom 1.5 and any pan), 1.5 when it stood elsewhere.
    void resetZoomDependsOnTheBar() {
        auto w = startedWindow();
        SimulationState& s = w->state();
        QVERIFY(std::fabs(s.ZoomFactor - 1.5) < 1e-9); // 12 -> 15 at start-up
        // Pans the view, so that its left edge shows below whether a reset recomputed the mapping.
        control<QScrollBar>(w, "sclLR")->setValue(10);
        const float panned = w->orbitsSurface().ScaleLeft();
        w->ResetOrbit();
        QCOMPARE(s.ZoomFactor, 1.2);
        QCOMPARE(w->orbitsSurface().ScaleLeft(), panned);
        // Moves the bar away from 15, so the reset's return to 15 is a real change and the zoom
        // handler runs. QScrollBar emits valueChanged only when the value differs.
        control<QScrollBar>(w, "sclZoom")->setValue(10);
        w->ResetOrbit();
        QVERIFY(std::fabs(s.ZoomFactor - 1.5) < 1e-9);
        // The 800-unit width divided by the zoom and centred puts the left edge at -400 / 1.5,
        // about -266.67, so no pan is left. ScaleLeft is a float, hence the wider tolerance.
        QVERIFY(std::fabs(w->orbitsSurface().ScaleLeft() + 400 / 1.5) < 1e-3);
    }

    // The reset undoes what the student changed, and stops the demonstration timers.
    void resetAfterChanges() {
        auto w = startedWindow();
        SimulationState& s = w->state();
        control<QScrollBar>(w, "sclE")->setValue(30);
        control<QScrollBar>(w, "sclIncl")->setValue(10);
        control<QLineEdit>(w, "txtIncl")->setText(QStringLiteral("12.5"));
        control<QScrollBar>(w, "sclRot")->setValue(45);
        control<QScrollBar>(w, "sclView")->setValue(-20);
        control<QScrollBar>(w, "sclPeri")->setValue(100);
        w->btnPause_Click();
        control<QTimer>(w, "tmrES2")->start();
        outputLabel(w, 10)->setToolTip(QStringLiteral("Days"));
        // These fields are written directly, without a menu click or a timer step, so the reset
        // itself has to restore them.
        s.DisplayMode = QStringLiteral("ES2");
        s.PlanetOrbitAngleDeg = 33;
        s.PlanetCenterX = 120;
        w->ResetOrbit();
        QCOMPARE(s.DisplayMode, QStringLiteral("ES1"));
        QCOMPARE(s.ShapeInputMode, QStringLiteral("Apsis"));
        // Here the bar really moved from 30 back to 0, so its handler rewrote the text as "0",
        // unlike the "0.00" left at start-up.
        QCOMPARE(control<QLineEdit>(w, "txtE")->text(), QStringLiteral("0"));
        QCOMPARE(control<QLineEdit>(w, "txtIncl")->text(), QStringLiteral("60"));
        QCOMPARE(control<QLineEdit>(w, "txtRot")->text(), QStringLiteral("0"));
        QCOMPARE(control<QLineEdit>(w, "txtView")->text(), QStringLiteral("60"));
        QCOMPARE(control<QLineEdit>(w, "txtPeri")->text(), QStringLiteral("600"));
        QCOMPARE(control<QLineEdit>(w, "txtApo")->text(), QStringLiteral("3200"));
        QCOMPARE(s.PlanetOrbitAngleDeg, 0.0);
        QCOMPARE(s.PlanetCenterX, 0.0);
        QCOMPARE(s.SatAngleDeg, 270.0);
        QVERIFY(control<QTimer>(w, "tmrSat")->isActive());
        QVERIFY(!control<QTimer>(w, "tmrES2")->isActive());
        QVERIFY(!control<QToolButton>(w, "btnPause")->isHidden());
        QCOMPARE(outputLabel(w, 10)->toolTip(), kAnomalyTip);
    }

    // Every planet: its row, its banner, its mark alone, the reset, a globe from 0.
    void selectPlanet_data() {
        QTest::addColumn<int>("row");
        for (int row = 0; row < 5; ++row)
            QTest::newRow(kPlanetCatalogue[row].name) << row;
    }
    void selectPlanet() {
        QFETCH(int, row);
        auto w = startedWindow();
        SimulationState& s = w->state();
        const PlanetRow& p = kPlanetCatalogue[row];
        if (row == kEarthRow) w->mnEarth_Click(); // Earth is checked at start: unmark it first
        // A rotation other than 0 and a perigee other than 600 km make the later checks prove that
        // the selection ran a reset.
        s.PlanetRotDeg = 123;
        control<QScrollBar>(w, "sclPeri")->setValue(50);
        // Calls the click slot by name, so the catalogue's menuItem must match it. A name without
        // a slot would leave the marks as they were, and the comparison below would fail.
        QMetaObject::invokeMethod(w.get(), (QByteArray(p.menuItem) + "_Click").constData());
        QList<bool> expected(5, false);
        expected[row] = true;
        QCOMPARE(marks(*w), expected);
        QCOMPARE(s.PlanetName, QString::fromLatin1(p.name));
        QCOMPARE(s.PlanetRadius, p.radius);
        QCOMPARE(s.PlanetMu, p.mu);
        QCOMPARE(s.KmScale, 50.0 / p.radius);
        QVERIFY(std::fabs(s.PlanetDrawRadius - 50) < 1e-9);
        QCOMPARE(control<QLabel>(w, "lblPlanet")->text(), planetBanner(s));
        // planetBanner reads the same state as the label, so the name is also checked against the
        // catalogue directly.
        QVERIFY(
            control<QLabel>(w, "lblPlanet")->text().startsWith(QString::fromLatin1(p.name) + ":"));
        QCOMPARE(control<QLineEdit>(w, "txtPeri")->text(), QStringLiteral("600"));
        // The mean altitude of the default apsides, (600 + 3200) / 2 = 1900 km, added to the
        // planet's radius. For Earth, 6371 + 1900 = 8271.
        QCOMPARE(s.SemiMajorAxis, p.radius + 1900.0);
        QCOMPARE(s.PlanetRotDeg, 0.0);
        QCOMPARE(s.SatAngleDeg, 270.0);
    }

    // Jupiter: 50 display units for 69 911 km, and the banner.
    void jupiter() {
        auto w = startedWindow();
        w->mnJupiter_Click();
        QCOMPARE(w->state().KmScale, 50.0 / 69911);
        QCOMPARE(control<QLabel>(w, "lblPlanet")->text(),
                 QStringLiteral("Jupiter:  Radius = 69911 km, Tilt = 3.12 deg, Day = 9.9 hours"));
    }

    // A click on the checked item only removes its mark; the next click selects anew.
    void checkedItemOnlyLosesItsMark() {
        auto w = startedWindow();
        SimulationState& s = w->state();
        w->mnMars_Click();
        // Bar position 50 reads as 5000 km. This and the two angles below differ from the reset
        // values 600, 270 and 0, so an unwanted reset would show.
        control<QScrollBar>(w, "sclPeri")->setValue(50);
        s.SatAngleDeg = 42;
        s.PlanetRotDeg = 77;
        const QString banner = control<QLabel>(w, "lblPlanet")->text();
        w->mnMars_Click();
        // No item is marked now, yet Mars stays the current planet: an empty menu does not mean
        // that no planet is chosen.
        QCOMPARE(marks(*w), QList<bool>(5, false));
        QCOMPARE(s.PlanetName, QStringLiteral("Mars"));
        QCOMPARE(control<QLineEdit>(w, "txtPeri")->text(), QStringLiteral("5000"));
        QCOMPARE(s.SatAngleDeg, 42.0);
        QCOMPARE(s.PlanetRotDeg, 77.0);
        QCOMPARE(control<QLabel>(w, "lblPlanet")->text(), banner);
        // With the mark gone, the same item counts as a new choice and resets the orbit, although
        // the planet does not change.
        w->mnMars_Click();
        QCOMPARE(marks(*w), QList<bool>({false, false, false, true, false}));
        QCOMPARE(control<QLineEdit>(w, "txtPeri")->text(), QStringLiteral("600"));
        QCOMPARE(s.SatAngleDeg, 270.0);
        QCOMPARE(s.PlanetRotDeg, 0.0);
        // Through the menu, as a user clicks it.
        control<QAction>(w, "mnVenus")->trigger();
        // Qt flips a checkable action's mark itself before it emits triggered, so this path can
        // differ from calling the handler directly; both must end with the same marks.
        QCOMPARE(marks(*w), QList<bool>({false, true, false, false, false}));
        QCOMPARE(s.PlanetName, QStringLiteral("Venus"));
        control<QAction>(w, "mnVenus")->trigger();
        QCOMPARE(marks(*w), QList<bool>(5, false));
        QCOMPARE(s.PlanetName, QStringLiteral("Venus"));
    }
};

// Supplies main() with the QApplication that widgets need. The moc include after it is required
// because the Q_OBJECT class is defined in a source file, not a header.
QTEST_MAIN(PlanetSelectionTest)
#include "test_planet_selection.moc"
