// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/controls.h"
#include "support/test_support.h"
#include "ui/main_window.h"
#include "ui/picture_box.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace support;

namespace {

// A control's rectangle on the window's client area, whichever group box holds it.
QRect inClient(const QWidget* c) {
    // Looks up the widget named "client" from the control's own top-level window. The control must
    // lie somewhere inside it, because mapTo() needs an ancestor as its target.
    const QWidget* client = c->window()->findChild<QWidget*>(QStringLiteral("client"));
    return QRect(c->mapTo(client, QPoint(0, 0)), c->size());
}

} // namespace

// The window's inventory: every control where the design puts it, with its range, caption and
// tool tip, before any start-up work has run.
class MainWindowLayoutTest : public QObject {
    Q_OBJECT
private slots:
    // One row for each bar: its rectangle, range, page step and start value, then the box that
    // shows the value, if it has one. The row name is also the object name that the test looks up.
    void scrollBars_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("large");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QRect>("boxRect");
        QTest::addColumn<QString>("boxText");
        // The values must be streamed in the order of the addColumn() calls above, and with
        // matching types, since QtTest pairs them by position.
        auto row = [](const char* n, QRect r, int mn, int mx, int lg, int v, const char* b,
                      QRect br, const char* bt) {
            QTest::newRow(n) << n << r << mn << mx << lg << v << b << br << bt;
        };
        row("sclView", twips(1920, 9180, 1200, 240), -720, 720, 5, 0, "txtView",
            twips(3360, 9150, 735, 285), "0");
        // The bar counts in tenths, because scroll bars hold whole numbers only: 12 reads as "1.2"
        // in the box, and the range 1 to 20 stands for 0.1 to 2.0.
        row("sclZoom", twips(11040, 9180, 495, 240), 1, 20, 1, 12, "txtZoom",
            twips(11640, 9150, 495, 285), "1.2");
        // One step of this bar is worth 100 km, so 8 reads as "800". The apsis and axis bars below
        // use the same factor, as 80 and "8000" show.
        row("sclPeri", twips(360, 10080, 1200, 240), -200, 1000, 10, 8, "txtPeri",
            twips(1650, 10080, 900, 285), "800");
        row("sclApo", twips(3000, 10080, 1200, 240), -200, 1000, 10, 8, "txtApo",
            twips(4290, 10080, 975, 285), "800");
        row("sclPeriE", twips(360, 10680, 1200, 240), -200, 1000, 10, 8, "txtPeriE",
            twips(1650, 10680, 900, 285), "800");
        row("sclE", twips(3000, 10680, 1200, 240), -20, 100, 10, 0, "txtE",
            twips(4290, 10680, 900, 285), "0.00");
        row("sclSMinAxis", twips(360, 11280, 1200, 240), -200, 1000, 10, 80, "txtSMinAxis",
            twips(1650, 11280, 900, 285), "8000");
        row("sclSMajAxis", twips(3000, 11280, 1200, 240), -200, 1000, 10, 80, "txtSMajAxis",
            twips(4290, 11280, 900, 285), "8000");
        // The angle bars count in whole degrees, so bar and box show the same number. Their ranges
        // reach at least a full turn each way.
        row("sclIncl", twips(7560, 10080, 1200, 240), -360, 360, 5, 60, "txtIncl",
            twips(9000, 10080, 615, 285), "60");
        row("sclRot", twips(7560, 10680, 1200, 240), -720, 720, 5, 0, "txtRot",
            twips(9000, 10680, 615, 285), "0");
        row("sclARGP", twips(7560, 11280, 1200, 240), -720, 720, 5, 270, "txtARGP",
            twips(9000, 11280, 615, 285), "270");
        row("sclViewD", twips(12480, 4680, 1350, 240), -720, 720, 5, 75, "txtViewD",
            twips(13920, 4680, 495, 285), "75");
        row("sclRange", twips(16440, 4680, 1350, 240), -24, 24, 5, -4, "txtRange",
            twips(17880, 4680, 375, 285), "-4");
        // The two pan bars have no box beside them; the blank name makes the test skip the box
        // checks.
        row("sclUD", twips(11970, 7650, 240, 1200), -600, 600, 10, 0, "", QRect(), "");
        row("sclLR", twips(10770, 8850, 1200, 240), -800, 800, 10, 0, "", QRect(), "");
    }
    void scrollBars() {
        QFETCH(QString, name);
        QFETCH(QRect, rect);
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        QFETCH(int, large);
        QFETCH(int, value);
        QFETCH(QString, box);
        QFETCH(QRect, boxRect);
        QFETCH(QString, boxText);
        // The window is only constructed, not started, so bar and box still hold their design
        // values. A new one for each row keeps the rows independent.
        MainWindow w;
        auto* bar = w.findChild<QScrollBar*>(name);
        QVERIFY(bar);
        QCOMPARE(inClient(bar), rect);
        QCOMPARE(bar->minimum(), minimum);
        QCOMPARE(bar->maximum(), maximum);
        QCOMPARE(bar->pageStep(), large);
        QCOMPARE(bar->singleStep(), 1);
        QCOMPARE(bar->value(), value);
        // Without tracking, a dragged bar reports its value only when the handle is let go, not at
        // every point on the way.
        QVERIFY(!bar->hasTracking());
        // sclUD is the one upright bar; its rectangle is taller than it is wide.
        QCOMPARE(bar->orientation(), name == "sclUD" ? Qt::Vertical : Qt::Horizontal);
        if (!box.isEmpty()) {
            auto* t = w.findChild<QLineEdit*>(box);
            QVERIFY(t);
            QCOMPARE(inClient(t), boxRect);
            QCOMPARE(t->text(), boxText);
        }
    }

    // The last argument of a row marks a group heading. There are three of them, and labels()
    // checks their width less strictly than that of the other labels.
    void labels_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("tip");
        QTest::addColumn<bool>("bold");
        // Captions and tips are decoded as UTF-8 explicitly, and a blank tip means that the label
        // must have no tool tip.
        auto row = [](const char* n, QRect r, const char* c, const char* tip, bool bold = false) {
            QTest::newRow(n) << n << r << QString::fromUtf8(c) << QString::fromUtf8(tip) << bold;
        };
        row("lblView", twips(375, 9180, 1380, 210), "Orbit View (Deg.)",
            "Changes the viewing angle of the planet and the orbit.");
        row("lblZoom", twips(10440, 9180, 450, 210), "Zoom",
            "Increases or decreases the size of the screen objects.");
        row("lblOrbitShape", twips(360, 9720, 870, 210), "Orbit Shape", "", true);
        row("lblPeriapsis", twips(360, 10320, 2295, 255), "Periapsis (km)",
            "The closest point of the orbit to the planet.");
        row("lblApoapsis", twips(3000, 10320, 2295, 255), "Apoapsis (km)",
            "The farthest point of the orbit to the planet.");
        // The same caption and tip as lblPeriapsis, because periapsis can be entered in two
        // places: with apoapsis or with eccentricity.
        row("lblPeriE", twips(360, 10920, 2295, 255), "Periapsis (km)",
            "The closest point of the orbit to the planet.");
        row("lblE", twips(3120, 10920, 2295, 255), "Eccentricity",
            "How far the orbit is drawn out from a circle: 0 is a circle, and values towards 1 "
            "give "
            "ever longer, thinner ellipses.");
        row("lblSMin", twips(360, 11520, 2295, 255), "Semi-Minor Axis (km)",
            "Half of the width of the orbit.");
        row("lblSMaj", twips(3000, 11520, 2295, 255), "Semi-Major Axis (km)",
            "Half of the length of the orbit.");
        row("lblOrbitPosition", twips(7560, 9720, 1005, 210), "Orbit Position", "", true);
        row("lblIncl", twips(7560, 10320, 2055, 255), "Inclination (Deg.)",
            "The angle between the orbital plane and the plane of the equator.");
        row("lblRot", twips(7560, 10920, 2175, 255), "RAAN (Deg.)",
            "Right Ascension of the ascending node.   The point where the satellite crosses the "
            "equator going from south to north.");
        row("lblARGP", twips(7560, 11520, 2055, 255), "ARGP (Deg.)",
            "Argument of the Periapsis.  The angle (measured at the center of the planet) from the "
            "ascending node to periapsis, in the direction of motion.");
        row("Label2", twips(9960, 9720, 1275, 210), "Orbit Parameters", "", true);
        row("lblOrbitalEnergy1", twips(9960, 10020, 1995, 210),
            "Orbital Energies (MJ/kg):", "Orbital Energies in million joules per kilogram");
        row("lblViewD", twips(12600, 4920, 1575, 255), "Change View (deg.)",
            "Changes the viewing angle of the screen objects.");
        row("lblRange", twips(16560, 4920, 1575, 255), "GMT Offset",
            "The difference between GMT and local time.");
        row("lblReturnToTutorial", twips(14520, 9180, 1575, 255), "Return to Tutorial", "");
    }
    void labels() {
        QFETCH(QString, name);
        QFETCH(QRect, rect);
        QFETCH(QString, caption);
        QFETCH(QString, tip);
        QFETCH(bool, bold);
        MainWindow w;
        auto* l = w.findChild<QLabel*>(name);
        QVERIFY(l);
        if (bold) {
            // A group heading may grow to the right to show its whole caption.
            QCOMPARE(inClient(l).topLeft(), rect.topLeft());
            QCOMPARE(l->height(), rect.height());
            // Up to four pixels of growth are allowed. The "Orbit Shape" heading is 870 twips
            // wide, which is 58 pixels at 15 twips each, so 58 to 62 pass.
            QVERIFY(l->width() >= rect.width() && l->width() <= rect.width() + 4);
        } else {
            QCOMPARE(inClient(l), rect);
        }
        QCOMPARE(l->text(), caption);
        QCOMPARE(l->toolTip(), tip);
        // QFont reports the family that was asked for, not the one the system chose in its place,
        // so this holds on machines without the font as well.
        QCOMPARE(l->font().family(), QStringLiteral("Calibri"));
        QCOMPARE(l->font().pointSizeF(), 9.0);
        QCOMPARE(l->font().bold(), bold);
    }

    // The readout array as designed: index, design caption and top-left corner (twips). The
    // captions are placeholders the readouts overwrite; the tool tips say what each is.
    void readoutLabels_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QPoint>("topLeft");
        auto row = [](int i, const char* c, int l, int t) {
            // Converts twips to pixels at 15 to the pixel. Adding 7 before the whole-number
            // division rounds to the nearest pixel: 9960 gives 9967 / 15 = 664.
            QTest::newRow(c) << i << c << QPoint((l + 7) / 15, (t + 7) / 15);
        };
        row(0, "Period", 9960, 11040);
        row(1, "Eclipse", 12810, 11040);
        row(2, "Semi-Minor Axis", 15810, 11280);
        row(3, "Semi-Major Axis", 15810, 11520);
        row(4, "Eccentricity", 15810, 11040);
        row(5, "Perigee", 9960, 11520);
        row(6, "Apogee", 12810, 11520);
        row(7, "RAAN", 9960, 11280);
        row(8, "ARGP", 12810, 11280);
        row(9, "Velocity", 15810, 10260);
        row(10, "True Anomaly", 9960, 10260);
        row(11, "Altitude", 12810, 10260);
        row(12, "RA", 9960, 10500);
        row(13, "Dec", 11610, 10500);
        // The index does not follow the order on screen. In this row the places from left to right
        // are RA, Dec, Lon, Lat and GMT, which are indexes 12, 13, 15, 16 and 14.
        row(14, "GMT", 16560, 10500);
        row(15, "Lon", 13260, 10500);
        row(16, "Lat", 14910, 10500);
    }
    void readoutLabels() {
        QFETCH(int, index);
        QFETCH(QString, caption);
        QFETCH(QPoint, topLeft);
        MainWindow w;
        auto* l = w.findChild<QLabel*>(QStringLiteral("lblOutput(%1)").arg(index));
        QVERIFY(l);
        QCOMPARE(l->text(), caption);
        // The label's own position is relative to its group box, so it is mapped to the central
        // widget before it is compared with the design corner.
        QCOMPARE(l->mapTo(w.centralWidget(), QPoint()), topLeft); // its place on the window
        QCOMPARE(l->parentWidget()->objectName(), QStringLiteral("shpOrbitParameters"));
        QVERIFY(!l->toolTip().trimmed().isEmpty());
        // The Eclipse readout, index 1, has a brighter blue than the other sixteen.
        QCOMPARE(l->palette().color(QPalette::WindowText),
                 index == 1 ? QColor(0, 0, 255) : QColor(0, 0, 192));
        // A readout grows with its text up to the next readout of its row and stays inside
        // the group's box.
        const QRect box = l->parentWidget()->rect();
        QVERIFY(box.contains(l->geometry()));
        for (QLabel* other : l->parentWidget()->findChildren<QLabel*>()) {
            // Leaves out the label itself, labels of other rows and those further left, so only
            // the neighbours to the right remain.
            if (other == l || other->y() != l->y() || other->x() <= l->x()) continue;
            // QRect::right() is the last column inside the rectangle, so a label at x = 100 with
            // width 50 ends at 149. A neighbour at 150 therefore passes: touching is allowed,
            // overlapping is not.
            QVERIFY2(l->geometry().right() < other->x(), qPrintable(other->objectName()));
        }
    }

    // Checks the two pictures with their coordinate systems, the labels that lie on the orbit
    // view, and the buttons, all on a window that is never shown.
    void displayAreasAndButtons() {
        MainWindow w;
        QCOMPARE(w.windowTitle(), QStringLiteral("Vantor"));
        QCOMPARE(w.objectName(), QStringLiteral("Vantor"));
        QCOMPARE(w.centralWidget()->palette().color(QPalette::Window), QColor(224, 224, 224));
        auto* orbits = w.findChild<PictureBox*>("picOrbits");
        auto* demo = w.findChild<PictureBox*>("picDemo");
        QVERIFY(orbits && demo);
        QCOMPARE(orbits->geometry(), QRect(16, 8, 800, 600));
        QCOMPARE(demo->geometry(), QRect(824, 8, 400, 300));
        // The origin lies in the middle and y grows upwards, hence the negative height. The
        // picture is 800 by 600 pixels, so one unit is one pixel: x runs from -400 to 400 and y
        // from 300 down to -300. The demo picture follows the same pattern at half the size.
        QCOMPARE(orbits->surface().ScaleLeft(), -400.f);
        QCOMPARE(orbits->surface().ScaleTop(), 300.f);
        QCOMPARE(orbits->surface().ScaleWidth(), 800.f);
        QCOMPARE(orbits->surface().ScaleHeight(), -600.f);
        QCOMPARE(demo->surface().ScaleLeft(), -200.f);
        QCOMPARE(demo->surface().ScaleTop(), 150.f);
        QCOMPARE(demo->surface().ScaleHeight(), -300.f);
        // Pixel (400, 300) is the origin of the orbit view. It is still black because nothing has
        // been drawn there before start-up.
        QCOMPARE(orbits->image().pixelColor(400, 300), QColor(0, 0, 0));
        QCOMPARE(w.findChild<QWidget*>("txtHelp")->geometry(), twips(12360, 5280, 6000, 3840));

        auto* planet = w.findChild<QLabel*>("lblPlanet");
        // The planet line is a child of the picture, so its rectangle below counts from the
        // picture's corner and not from the window's.
        QCOMPARE(planet->parentWidget(), orbits);
        QCOMPARE(planet->geometry(), twips(60, 60, 11895, 375));
        QCOMPARE(planet->text(),
                 QStringLiteral("Earth:  Radius = 6371 km, Tilt = 23.45 deg, Day = 23.9 hours"));
        QCOMPARE(planet->font().pointSizeF(), 9.75);
        QVERIFY(planet->font().bold());
        QCOMPARE(planet->palette().color(QPalette::WindowText), QColor(255, 255, 255));
        auto* sat = w.findChild<QLabel*>("lblSat");
        QCOMPARE(sat->parentWidget(), orbits);
        QCOMPARE(sat->size(), QSize(5, 5));

        // Pause and Play share one rectangle on purpose: they take turns in the same place, and
        // the checks after the loop make sure that only Pause shows at first.
        const std::pair<const char*, QRect> buttons[] = {
            {"btnReverse", twips(5760, 9180, 330, 330)},
            {"btnPause", twips(6075, 9180, 328, 328)},
            {"btnPlay", twips(6075, 9180, 328, 328)},
            {"btnAdvance", twips(6360, 9180, 330, 330)},
            {"btnBack2", twips(15030, 4680, 330, 270)},
            {"btnNext2", twips(15360, 4680, 330, 270)},
        };
        for (const auto& [name, rect] : buttons) {
            auto* b = w.findChild<QToolButton*>(name);
            QVERIFY2(b, name);
            QCOMPARE(b->geometry(), rect);
            QVERIFY(!b->icon().isNull());
        }
        // isHidden() tells whether the button itself was hidden. isVisible() would be false for
        // both here, because the window has not been shown.
        QVERIFY(control<QToolButton>(w, "btnPlay")->isHidden());
        QVERIFY(!control<QToolButton>(w, "btnPause")->isHidden());
        for (const char* name : {"btnApsisCalculate", "btnECalculate", "btnAxisCalculate"}) {
            auto* b = w.findChild<QPushButton*>(name);
            QVERIFY(b);
            QCOMPARE(b->text(), QStringLiteral("Calculate"));
            // The three buttons stand in one column, so only x and the size are compared: 5520
            // twips are 368 pixels.
            QCOMPARE(inClient(b).x(), 5520 / 15);
            QCOMPARE(b->size(), QSize(80, 17));
        }
        // This button fills the corner between the pan bars. sclUD ends at 7650 + 1200 = 8850,
        // where the button begins, and sclLR ends at 10770 + 1200 = 11970, which is the button's
        // left edge.
        QCOMPARE(w.findChild<QPushButton*>("Command1")->geometry(), twips(11970, 8850, 240, 240));
        QVERIFY(!w.windowIcon().isNull());
    }

    // The pan bars and the corner button overlay the orbit view's edge and stay visible on
    // screen while the satellite moves (measured on the window's backing store).
    void panBarsStayOverTheView() {
        MainWindow w;
        w.Form_Activate();
        // With the timer stopped, the satellite moves only when the test calls the handler, so the
        // snapshots before and after are five ticks apart.
        control<QTimer>(w, "tmrSat")->stop();
        w.show();
        // Repaints are posted, not done at once. Sending the update requests first and then
        // processing the remaining events gets the new picture onto the window before it is
        // grabbed.
        auto flush = [] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
            QCoreApplication::processEvents();
        };
        // Each point is the middle of its control: the bars measure 16 by 80 and 80 by 16 pixels,
        // and the button 16 by 16.
        const std::pair<QWidget*, QPoint> spots[] = {
            {control<QScrollBar>(w, "sclUD"), QPoint(8, 40)},
            {control<QScrollBar>(w, "sclLR"), QPoint(40, 8)},
            {control<QPushButton>(w, "Command1"), QPoint(8, 8)}};
        auto colours = [&] {
            // Grabs the window as a whole, so what lies on top at each point decides the colour.
            // Grabbing a single control would show it even if the picture covered it.
            const QImage screen = w.screen()->grabWindow(w.winId()).toImage();
            QStringList list;
            for (const auto& [widget, spot] : spots)
                list << screen.pixelColor(widget->mapTo(&w, spot)).name();
            return list;
        };
        flush();
        const QStringList before = colours();
        // Black is the background of the orbit view, so a black point means that the control is
        // covered or was not drawn.
        for (const QString& c : before)
            QVERIFY2(c != QStringLiteral("#000000"), qPrintable(before.join(' ')));
        for (int i = 0; i < 5; ++i) {
            w.tmrSat_Timer();
            flush();
        }
        QCOMPARE(colours(), before);
    }

    void windowSizeAndPlace() {
        MainWindow w;
        QCOMPARE(w.pos(), QPoint(0, 0));
        // Outer size 1254 × 887 with an 8-pixel frame and a 31-pixel title bar, at scale 1; the
        // window may be resized (window_scale tests).
        QCOMPARE(w.size(), QSize(1254 - 16, 887 - 39));
        QCOMPARE(w.windowScale(), 1.0);
        // Room on both sides of the starting width shows that the window is not fixed in size.
        QVERIFY(w.minimumSize().width() < w.width() && w.maximumSize().width() > w.width());
    }

    void timers() {
        MainWindow w;
        // The intervals are in milliseconds. All four timers must exist and be set but stand
        // still, because constructing the window must not start any motion.
        const std::pair<const char*, int> timers[] = {
            {"tmrSat", 250}, {"tmrES2", 50}, {"tmrSunSynch", 50}, {"tmrTime", 250}};
        for (const auto& [name, interval] : timers) {
            auto* t = w.findChild<QTimer*>(name);
            QVERIFY2(t, name);
            QCOMPARE(t->interval(), interval);
            QVERIFY(!t->isActive());
        }
        // Qt's default timer type may be off by about five per cent; the precise type keeps the
        // satellite's ticks even.
        QCOMPARE(control<QTimer>(w, "tmrSat")->timerType(), Qt::PreciseTimer);
    }

    // The texts as shown; the '&' of each mnemonic is left out.
    void menus() {
        MainWindow w;
        // Works on a copy of the text, so the action keeps its mnemonic.
        auto shown = [](const QAction* a) { return QString(a->text()).remove(u'&'); };
        QStringList titles;
        for (QAction* a : w.menuBar()->actions())
            titles << shown(a);
        QCOMPARE(titles, (QStringList{"File", "Edit", "View", "Orbit", "Demos", "Tutorials",
                                      "Planet", "Help"}));
        // Writes each entry as "name=text", with "*" after a ticked one and "-" for a separator.
        // One comparison thus covers names, order, grouping and the starting ticks.
        auto entries = [&](const char* menu) {
            QStringList list;
            for (QAction* a : w.findChild<QMenu*>(menu)->actions())
                list << (a->isSeparator()
                             ? QStringLiteral("-")
                             : a->objectName() + "=" + shown(a) + (a->isChecked() ? "*" : ""));
            return list;
        };
        QCOMPARE(entries("mnFile"),
                 (QStringList{QStringLiteral("mnOpenLesson=Open Lesson\u2026"),
                              "mnRecentLessonsMenu=Recent Lessons", "mnSaveLesson=Save Lesson",
                              QStringLiteral("mnSaveLessonAs=Save Lesson As\u2026"),
                              QStringLiteral("mnExportTable=Export Orbit Table\u2026"), "-",
                              QStringLiteral("mnSaveViewAs=Save View As\u2026"),
                              "mnCopyView=Copy View", "-", "mnQuit=Quit"}));
        QCOMPARE(entries("mnEdit"), (QStringList{"mnUndo=Undo", "mnRedo=Redo"}));
        // An entry that opens a submenu carries the submenu's name with "Menu" added, so
        // "mnSpeedMenu" here leads to the menu "mnSpeed" checked below. "mnPlots" has no such
        // ending because it is an ordinary entry.
        QCOMPARE(entries("mnView"), (QStringList{"mnViewSatellite=Satellite*",
                                                 "mnOrbitalEnergy=Orbital Energy*",
                                                 "mnSpeedMenu=Speed",
                                                 "-",
                                                 "mnGroundTrack=Ground Track",
                                                 "mnGoToMenu=Go To",
                                                 "mnMarkers=Markers",
                                                 QStringLiteral("mnSimTime=Date and Time\u2026"),
                                                 "-",
                                                 "mnEqualAreas=Equal Areas",
                                                 "mnPlots=Plots",
                                                 "mnPinOrbit=Pin Orbit",
                                                 "mnClearPins=Clear Pinned Orbits",
                                                 "-",
                                                 "mnStyleMenu=Style",
                                                 "mnFitOrbit=Fit Orbit",
                                                 "-",
                                                 "mnHideReadouts=Hide Readouts",
                                                 "mnRevealAll=Reveal All",
                                                 "-",
                                                 "mnWindowSizeMenu=Window Size",
                                                 "mnFullScreen=Full Screen"}));
        QCOMPARE(entries("mnStyle"), (QStringList{"mnStyleClassic=Classic*", "mnStyleSmooth=Smooth",
                                                  "mnStyleProjector=Projector"}));
        QCOMPARE(entries("mnGoTo"), (QStringList{"mnGoPeriapsis=Periapsis", "mnGoApoapsis=Apoapsis",
                                                 "mnGoNode=Ascending Node"}));
        // The tick stands at 1×, the speed a new window starts with. Slower and Faster come after
        // the separator because they step through the speeds and do not name one.
        QCOMPARE(entries("mnSpeed"),
                 (QStringList{"mnSpeed025=\u00BC\u00D7", "mnSpeed05=\u00BD\u00D7",
                              "mnSpeed1=1\u00D7*", "mnSpeed2=2\u00D7", "mnSpeed4=4\u00D7",
                              "mnSpeed8=8\u00D7", "mnSpeed16=16\u00D7", "-", "mnSpeedSlower=Slower",
                              "mnSpeedFaster=Faster"}));
        // The object name differs from the title: this is the menu shown as "Demos".
        QCOMPARE(entries("mnMovies"),
                 (QStringList{"mnES2=Earth-Sun Orbit", "mnSunSynch=Sun Synchronous Orbit",
                              "mnGeo=Geosynchronous Orbit", "mnMoly=Molniya Orbit"}));
        QCOMPARE(entries("mnTutorials"), (QStringList{"mnSatelliteTracking=Reference Frames",
                                                      "mnTimeStandards=Time Standards"}));
        // The tick on Earth has to agree with the planet line, which displayAreasAndButtons()
        // expects to describe Earth.
        QCOMPARE(entries("mnPlanet"),
                 (QStringList{"mnMercury=Mercury", "mnVenus=Venus", "mnEarth=Earth*", "mnMars=Mars",
                              "mnJupiter=Jupiter"}));
        QCOMPARE(entries("mnHelp"),
                 (QStringList{"mnUserGuide=User Guide", "-", "mnAbout=About Vantor ..."}));
        QVERIFY(w.findChild<QAction*>("mnSeparator")->isSeparator());
    }

    // Other windows reach the menus by name and add a top-level menu before Help.
    void menusFromOutside() {
        MainWindow w;
        QCOMPARE(w.menu("mnView"), w.findChild<QMenu*>("mnView"));
        QCOMPARE(w.menu("mnSpeed"), w.findChild<QMenu*>("mnSpeed"));
        // An unknown name must give a null pointer, so callers can ask whether a menu exists.
        QCOMPARE(w.menu("mnNothing"), nullptr);
        // An entry called "mnPlots" already stands in the View menu. The lookup must still return
        // the new menu, and the new menu's own action is named "mnPlotsMenu", which keeps the two
        // actions apart.
        QMenu* added = w.addMenu("mnPlots", QStringLiteral("&Plots"));
        QCOMPARE(w.menu("mnPlots"), added);
        const QList<QAction*> bar = w.menuBar()->actions();
        const qsizetype at = bar.indexOf(added->menuAction());
        QCOMPARE(bar.at(at)->objectName(), QStringLiteral("mnPlotsMenu"));
        QCOMPARE(bar.at(at + 1), w.menu("mnHelp")->menuAction());
        // Help has to stay last. The bar starts with eight menus, so the new one lands at index 7,
        // Help moves to 8 and the size becomes 7 + 2 = 9.
        QCOMPARE(bar.size(), at + 2);
    }
};

QTEST_MAIN(MainWindowLayoutTest)
#include "test_main_window_layout.moc"
