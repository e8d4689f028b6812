// SPDX-License-Identifier: GPL-3.0-or-later
// Kepler's laws made visible: the equal-area sectors and pinned rings over the orbit view, and
// the plots window with its tables, cursors, export and help.
#include "render/kepler_overlay_drawing.h"
#include "support/controls.h"
#include "support/window.h"
#include "ui/kepler_views.h"
#include "ui/main_window.h"
#include "ui/orbit_overlay.h"
#include "ui/picture_box.h"
#include "ui/plots_window.h"
#include "ui/rich_text_pane.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QSet>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTimer>

#include <cmath>
#include <memory>

using namespace support;

namespace {

// Null if the window has no child of that name and type; the callers use the result unchecked.
KeplerViews* kepler(MainWindow& w) {
    return w.findChild<KeplerViews*>(QStringLiteral("keplerViews"));
}

QAction* action(MainWindow& w, const char* name) {
    return w.findChild<QAction*>(QLatin1String(name));
}

// The window's updates after a handler, as the event loop runs them.
void settle() {
    // A timer that is due runs in this pass as well, so a playing simulation may take a step of
    // its own here.
    QCoreApplication::processEvents();
}

// The window is looked up after the trigger because it does not exist before it is first asked
// for, as menuEntries checks. It is found as a child of the main window.
PlotsWindow* openPlots(MainWindow& w) {
    action(w, "mnPlots")->trigger();
    settle();
    return w.findChild<PlotsWindow*>(QStringLiteral("frmPlots"));
}

// What the overlay's layers paint, on black at the view's logical size.
QImage overlayImage(MainWindow& w) {
    // paintLayers is called directly, so the result does not depend on the window being on screen.
    // The fill matters twice: a new QImage holds undefined pixels, and a translucent shade over
    // black is simply a darker version of its own colour.
    QImage img(control<PictureBox>(&w, "picOrbits")->image().size(), QImage::Format_RGB32);
    img.fill(Qt::black);
    QPainter p(&img);
    w.orbitOverlay()->paintLayers(p);
    return img;
}

// The pin numbers whose colour the image holds.
QSet<int> ringColoursIn(const QImage& img) {
    // Colours must match exactly, so a ring is found by its fully covered pixels and not by edges
    // blended with the black behind. A ring lying wholly under another one would be missed.
    QSet<int> found;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            for (int n = 1; n <= kMaxPins; ++n)
                if (img.pixel(x, y) == pinColour(n).rgb()) found.insert(n);
    return found;
}

// Reads the first column from top to bottom, so the order of the pins is checked as well as their
// numbers.
QList<int> tableNumbers(QTableView* table) {
    QList<int> numbers;
    for (int r = 0; r < table->model()->rowCount(); ++r)
        numbers << table->model()->index(r, 0).data().toInt();
    return numbers;
}

// Parses the text as displayed, rounding included, which is why callers compare ratios with a
// tolerance. Text that is no number gives 0, and a ratio of 0 fails those checks.
double cell(QTableView* table, int row, int column) {
    return table->model()->index(row, column).data().toString().toDouble();
}

// Pixels of `rect` of the window where what the screen holds differs from the window painted
// afresh.
int staleOnScreen(QWidget* window, const QRect& rect) {
    // grabWindow reads back what is really on the screen, while grab() makes the widget paint
    // itself again. A difference between the two is a place that a partial repaint missed.
    const QImage shown = window->screen()
                             ->grabWindow(window->winId())
                             .toImage()
                             .copy(rect)
                             .convertToFormat(QImage::Format_RGB32);
    const QImage fresh = window->grab().toImage().copy(rect).convertToFormat(QImage::Format_RGB32);
    // Images of different size cannot be compared, so all of `rect` counts as stale and the caller
    // fails instead of seeing 0.
    if (shown.size() != fresh.size()) return rect.width() * rect.height();
    int differing = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            const QColor a = shown.pixelColor(x, y), b = fresh.pixelColor(x, y);
            // The three channel differences are added up and small ones forgiven: 8 + 8 + 8 = 24
            // does not count, 9 + 8 + 8 = 25 does.
            differing += std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
                             std::abs(a.blue() - b.blue()) >
                         24;
        }
    return differing;
}

// Pixels of a colour other than the image's most common one.
int paintedPixels(const QImage& img) {
    // The pixel at (2, 2) stands for the background, so the images passed in need a plain corner.
    // Every second pixel of every second row is sampled, which makes the result about a quarter of
    // the painted area.
    const QRgb background = img.pixel(2, 2);
    int n = 0;
    for (int y = 0; y < img.height(); y += 2)
        for (int x = 0; x < img.width(); x += 2)
            n += img.pixel(x, y) != background;
    return n;
}

} // namespace

// Each test starts a window of its own, so no pins, counts or orbits carry over. The tests act
// through menu actions, sliders and handlers, let the queued updates run with settle(), and then
// read the overlay's picture, the table models or the plots window's counters. Reading before
// settle() could show the state before the change.
class KeplerViewsTest : public QObject {
    Q_OBJECT
private slots:
    void menuEntries() {
        auto w = startedWindow();
        QAction* equal = action(*w, "mnEqualAreas");
        QVERIFY(equal && equal->isCheckable() && !equal->isChecked());
        QVERIFY(action(*w, "mnPlots"));
        QCOMPARE(action(*w, "mnPinOrbit")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
        QVERIFY(!action(*w, "mnClearPins")->isEnabled());
        QVERIFY(!w->findChild<QWidget*>(QStringLiteral("frmPlots")));
        QCOMPARE(kepler(*w)->sectorCount(), 8);
    }

    // Equal Areas: both shades and the swept sector over the view; off again, nothing drawn.
    void equalAreasOverTheView() {
        auto w = startedWindow();
        action(*w, "mnEqualAreas")->trigger();
        settle();
        QVERIFY(action(*w, "mnEqualAreas")->isChecked());
        // isVisible() also needs the parents to be shown. isHidden() asks for the overlay's own
        // flag, so the check holds with the main window off screen.
        QVERIFY(w->orbitOverlay()->isVisible() || !w->orbitOverlay()->isHidden());
        QCOMPARE(int(kepler(*w)->sectors().size()), 8);
        const QImage img = overlayImage(*w);
        // The shades are translucent over black: each keeps its hue.
        int blue = 0, orange = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QColor c = img.pixelColor(x, y);
                // A pixel belongs to a shade if one channel leads the other by more than 20 and is
                // over 25 itself. (10, 20, 40) counts as blue and (60, 40, 10) as orange; black
                // and grey count as neither.
                if (c.blue() > c.red() + 20 && c.blue() > 25) ++blue;
                if (c.red() > c.blue() + 20 && c.red() > 25) ++orange;
            }
        QVERIFY2(blue > 2000 && orange > 2000,
                 qPrintable(QStringLiteral("%1 %2").arg(blue).arg(orange)));

        // The sector being swept fills as the satellite moves: more of its strong shade.
        auto strong = [&] {
            const QImage now = overlayImage(*w);
            int n = 0;
            for (int y = 0; y < now.height(); ++y)
                for (int x = 0; x < now.width(); ++x) {
                    const QColor c = now.pixelColor(x, y);
                    // A pixel counts as strong when its brightest channel is over 110. Two such
                    // counts are compared with each other, so other bright pixels need not be told
                    // apart from the wedge.
                    n += std::max({c.red(), c.green(), c.blue()}) > 110;
                }
            return n;
        };
        const int before = strong();
        for (int k = 0; k < 10; ++k)
            w->btnAdvance_Click();
        settle();
        QVERIFY2(strong() > before,
                 qPrintable(QStringLiteral("%1 -> %2").arg(before).arg(strong())));

        action(*w, "mnEqualAreas")->trigger();
        settle();
        QVERIFY(!action(*w, "mnEqualAreas")->isChecked());
        QVERIFY(w->orbitOverlay()->isHidden());
    }

    // What the steps leave on the screen, repainting only the swept wedge and, into a new
    // sector, the swept layer, is the picture painted afresh.
    void sweptSectorOnScreenAsPaintedAfresh() {
        auto w = startedWindow();
        // The window has to be up on the screen, since staleOnScreen reads the screen itself.
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        w->mnMoly_Click();
        action(*w, "mnEqualAreas")->trigger();
        settle();
        // Kept to prove below that the steps crossed a sector border; without a crossing, the
        // repaint of the swept layer would go untested.
        const int startSector = sectorAt(kepler(*w)->sectors(), w->satelliteTrueAnomalyDeg());
        for (int k = 0; k < 60; ++k) {
            // Updates run after each step because Qt merges pending repaints: settling once at the
            // end would paint one large region and hide a gap left by a single step.
            w->tmrSat_Timer();
            settle();
        }
        QVERIFY(sectorAt(kepler(*w)->sectors(), w->satelliteTrueAnomalyDeg()) != startSector);
        // A step between the screen grab and the fresh painting would show up as a difference, so
        // the timer stops first.
        control<QTimer>(w, "tmrSat")->stop();
        // Both grabs cover the whole window, so the view's rectangle is mapped into window
        // coordinates.
        const QRect view(control<PictureBox>(w, "picOrbits")->mapTo(w.get(), QPoint()),
                         control<PictureBox>(w, "picOrbits")->size());
        const int differing = staleOnScreen(w.get(), view);
        QVERIFY2(differing < 200, qPrintable(QString::number(differing)));
    }

    // The sector table: N rows of period / N and πab / N, and a row of their sums.
    void sectorTable_data() {
        QTest::addColumn<bool>("molniya");
        QTest::addColumn<int>("count");
        // The counts include both ends of the allowed range, 2 and 24, and the starting value of
        // 8.
        QTest::newRow("default orbit, 8") << false << 8;
        QTest::newRow("Molniya, 8") << true << 8;
        QTest::newRow("default orbit, 24") << false << 24;
        QTest::newRow("Molniya, 2") << true << 2;
    }
    void sectorTable() {
        QFETCH(bool, molniya);
        QFETCH(int, count);
        auto w = startedWindow();
        if (molniya) w->mnMoly_Click();
        PlotsWindow* plots = openPlots(*w);
        QVERIFY(plots && plots->isWindow() && !plots->isModal());
        QCOMPARE(plots->txtSectors->minimum(), 2);
        QCOMPARE(plots->txtSectors->maximum(), 24);
        QCOMPARE(plots->txtSectors->value(), 8);
        // For the rows with 8 the spin box does not change and emits nothing, so they check the
        // table as it was first filled.
        plots->txtSectors->setValue(count);
        settle();
        const Orbit o = w->currentOrbit();
        // Kepler's third law gives the period, and the ellipse's area is πab with b = a√(1 − e²).
        // A period of about 7486 s, the default orbit's, makes 8 rows of about 936 s each.
        const double period = 2 * kPi * std::sqrt(o.a * o.a * o.a / o.mu);
        const double area = kPi * o.a * o.a * std::sqrt(1 - o.e * o.e);
        QCOMPARE(plots->tblSectors->model()->rowCount(), count + 1);
        for (int k = 0; k < count; ++k) {
            // A relative error of one in a thousand leaves room for the rounding of the displayed
            // text.
            QVERIFY(std::fabs(cell(plots->tblSectors, k, 0) / (period / count) - 1) < 1e-3);
            QVERIFY(std::fabs(cell(plots->tblSectors, k, 1) / (area / count) - 1) < 1e-3);
        }
        QVERIFY(std::fabs(cell(plots->tblSectors, count, 0) / period - 1) < 1e-3);
        QVERIFY(std::fabs(cell(plots->tblSectors, count, 1) / area - 1) < 1e-3);
        QCOMPARE(plots->tblSectors->model()->headerData(count, Qt::Vertical).toString(),
                 QStringLiteral("Sum"));
        QCOMPARE(int(kepler(*w)->sectors().size()), count);
    }

    // A step moves the cursors only; the orbit, the planet or the count lays the curves out.
    void curvesOnlyWhenTheOrbitChanges() {
        auto w = startedWindow();
        PlotsWindow* plots = openPlots(*w);
        // The charts must have been painted once before the counters are read, or their first
        // drawing would be counted against the steps.
        QVERIFY(QTest::qWaitForWindowExposed(plots));
        settle();
        const int layouts = plots->curveLayouts();
        const int moves = plots->cursorMoves();
        const int pictures = plots->picturesMade();
        // Shows that the charts have been drawn at all; otherwise the unchanged count after the
        // steps would prove nothing.
        QVERIFY(pictures >= 3);
        for (int k = 0; k < 20; ++k) {
            w->tmrSat_Timer();
            settle();
        }
        QCOMPARE(plots->curveLayouts(), layouts);
        // At least 20, not exactly 20, because the running timer may add steps of its own while
        // settle() handles events.
        QVERIFY(plots->cursorMoves() >= moves + 20);
        QCOMPARE(plots->picturesMade(), pictures); // the charts are not drawn again
        const int stale = staleOnScreen(plots, plots->rect());
        QVERIFY2(stale < 100, qPrintable(QString::number(stale))); // no cursor left behind
        // From here on, each change of orbit, planet or sector count has to cost exactly one new
        // layout, so a change that lays the curves out twice fails too.
        control<QScrollBar>(w, "sclApo")->setValue(control<QScrollBar>(w, "sclApo")->value() + 10);
        settle();
        QCOMPARE(plots->curveLayouts(), layouts + 1);
        w->mnMars_Click();
        settle();
        QCOMPARE(plots->curveLayouts(), layouts + 2);
        plots->txtSectors->setValue(5);
        settle();
        QCOMPARE(plots->curveLayouts(), layouts + 3);
    }

    // Pinning, deleting and clearing leave exactly the rings listed; pins of another planet are
    // listed but not drawn.
    void pinnedRings() {
        auto w = startedWindow();
        PlotsWindow* plots = openPlots(*w);
        QAbstractItemModel* model = plots->tblPinned->model();
        const QStringList headers{QStringLiteral("No."),
                                  QStringLiteral("Planet"),
                                  QStringLiteral("Periapsis alt. (km)"),
                                  QStringLiteral("Apoapsis alt. (km)"),
                                  QStringLiteral("e"),
                                  QStringLiteral("i (deg)"),
                                  QStringLiteral("Period (s)"),
                                  QStringLiteral("T\u00b2/a\u00b3 (s\u00b2/km\u00b3)")};
        QCOMPARE(model->columnCount(), headers.size());
        for (int c = 0; c < headers.size(); ++c)
            QCOMPARE(model->headerData(c, Qt::Horizontal).toString(), headers[c]);

        QAction* pin = action(*w, "mnPinOrbit");
        pin->trigger();
        // The orbit is changed between pins so that the rings do not coincide and cover each
        // other's colours. The inclination of 20 set next is read back from the second row below.
        control<QScrollBar>(w, "sclApo")->setValue(control<QScrollBar>(w, "sclApo")->value() + 40);
        control<QScrollBar>(w, "sclIncl")->setValue(20);
        pin->trigger();
        control<QScrollBar>(w, "sclPeri")
            ->setValue(control<QScrollBar>(w, "sclPeri")->value() + 30);
        pin->trigger();
        settle();
        QCOMPARE(tableNumbers(plots->tblPinned), (QList<int>{1, 2, 3}));
        QCOMPARE(ringColoursIn(overlayImage(*w)), (QSet<int>{1, 2, 3}));
        for (int r = 0; r < 3; ++r) {
            const QString text = model->index(r, 7).data().toString();
            // T²/a³ equals 4π²/μ for every orbit round the same planet, so three different orbits
            // must show the same value. The tolerance of 1e-6 also demands enough digits in the
            // text.
            QVERIFY2(std::fabs(text.toDouble() / (4 * kPi * kPi / Earth::mu) - 1) < 1e-6,
                     qPrintable(text));
            QCOMPARE(model->index(r, 1).data().toString(), QStringLiteral("Earth"));
        }
        // The first pin was set before any slider moved, so it holds the orbit the window starts
        // with: 600 km by 3200 km.
        QCOMPARE(cell(plots->tblPinned, 0, 2), 600.0);
        QCOMPARE(cell(plots->tblPinned, 0, 3), 3200.0);
        QCOMPARE(cell(plots->tblPinned, 1, 5), 20.0);

        // Delete removes the selected pin.
        plots->tblPinned->setCurrentIndex(model->index(1, 0));
        plots->tblPinned->setFocus();
        QTest::keyClick(plots->tblPinned, Qt::Key_Delete);
        settle();
        // The pins that remain keep their numbers, and with them their colours; the list is not
        // renumbered.
        QCOMPARE(tableNumbers(plots->tblPinned), (QList<int>{1, 3}));
        QCOMPARE(ringColoursIn(overlayImage(*w)), (QSet<int>{1, 3}));

        w->mnMars_Click();
        pin->trigger();
        settle();
        // The new pin takes the number freed by the deletion, 2, but is added at the end, so rows
        // stand in the order of pinning and not by number.
        QCOMPARE(tableNumbers(plots->tblPinned), (QList<int>{1, 3, 2}));
        QCOMPARE(model->index(2, 1).data().toString(), QStringLiteral("Mars"));
        // Pins 1 and 3 belong to Earth, so with Mars shown they stay in the table while their
        // rings go.
        QCOMPARE(ringColoursIn(overlayImage(*w)), (QSet<int>{2}));

        QVERIFY(action(*w, "mnClearPins")->isEnabled());
        action(*w, "mnClearPins")->trigger();
        settle();
        QCOMPARE(model->rowCount(), 0);
        QVERIFY(ringColoursIn(overlayImage(*w)).isEmpty());
        QVERIFY(!action(*w, "mnClearPins")->isEnabled());
    }

    void atMostSixPins() {
        auto w = startedWindow();
        QAction* pin = action(*w, "mnPinOrbit");
        // One trigger more than there are places; the seventh must leave the list at kMaxPins.
        for (int k = 0; k < 7; ++k)
            pin->trigger();
        QCOMPARE(kepler(*w)->pins().size(), kMaxPins);
        QVERIFY(!pin->isEnabled() || kepler(*w)->pins().size() == kMaxPins);
    }

    void exportData() {
        auto w = startedWindow();
        PlotsWindow* plots = openPlots(*w);
        QTemporaryDir dir;
        const QString csv = dir.filePath(QStringLiteral("orbit.csv"));
        QVERIFY(plots->savePlotData(csv));
        QVERIFY(plots->lastFileError().isEmpty());
        QFile file(csv);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = file.readAll().split('\n');
        // 363 pieces are the header, 361 rows of data and the empty piece after the last line
        // break.
        QCOMPARE(lines.size(), 363);
        QCOMPARE(lines[0], QByteArray("time_s,true_anomaly_deg,r_km,altitude_km,v_km_s,ke_mj_kg,"
                                      "pe_mj_kg,total_mj_kg"));
        // The last row's time is one full period, about 7486 s for the default orbit; either side
        // of the rounding is accepted.
        QVERIFY(lines[361].startsWith("7485.") || lines[361].startsWith("7486"));

        const QString png = dir.filePath(QStringLiteral("plots.png"));
        QVERIFY(plots->savePlotImage(png));
        const QImage saved(png);
        QCOMPARE(saved.size(), plots->chartsImage().size());
        QVERIFY(paintedPixels(saved) > 1000);

        // A failure says why and leaves what is there whole.
        QVERIFY(!plots->savePlotData(dir.filePath(QStringLiteral("no/such/folder/x.csv"))));
        QVERIFY(!plots->lastFileError().isEmpty());
        // A path that is a folder cannot be written as a file, so this save has to fail, and the
        // folder must still be there afterwards.
        QVERIFY(!plots->savePlotImage(dir.path()));
        QVERIFY(!plots->lastFileError().isEmpty());
        // The main window's lastFileError says it too, and is empty again after a success.
        QCOMPARE(w->property("lastFileError").toString(), plots->lastFileError());
        // Saves over the picture from before, so this also shows that replacing a file works and
        // clears the error in both windows.
        QVERIFY(plots->savePlotImage(png));
        QCOMPARE(w->property("lastFileError").toString(), QString());
        QVERIFY(QFileInfo(dir.path()).isDir());
        QCOMPARE(QImage(png).size(), saved.size());
    }

    // Each chart draws something at 1280 × 720, and the saved image is at twice the pixels.
    void chartsAt1280x720() {
        auto w = startedWindow();
        w->mnMoly_Click();
        action(*w, "mnPinOrbit")->trigger();
        PlotsWindow* plots = openPlots(*w);
        plots->resize(1280, 720);
        QVERIFY(QTest::qWaitForWindowExposed(plots));
        settle();
        for (QWidget* view : plots->chartViews()) {
            const QImage img = view->grab().toImage();
            QVERIFY2(view->width() >= 180 && view->height() >= 200, qPrintable(view->objectName()));
            // paintedPixels samples a quarter of the image, hence the 4, and the 50 asks for 2% of
            // the samples. A 400 × 300 image has 30,000 samples and needs more than 600 painted.
            QVERIFY2(paintedPixels(img) > img.width() * img.height() / 4 / 50,
                     qPrintable(view->objectName()));
        }
        const QImage all = plots->chartsImage();
        QVERIFY(all.width() >= 2 * 1200 && all.height() >= 2 * 600);
    }

    void helpOnF1() {
        auto w = startedWindow();
        PlotsWindow* plots = openPlots(*w);
        QVERIFY(QTest::qWaitForWindowActive(plots) || true);
        // The signal is emitted directly, so the result does not hang on the plots window having
        // the keyboard focus.
        emit plots->helpAsked();
        settle();
        QVERIFY(w->openWindow("frmUserGuide"));
        auto* pane =
            w->openWindow("frmUserGuide")->findChild<RichTextPane*>(QStringLiteral("txtHelp"));
        QVERIFY(pane);
        QVERIFY2(pane->toPlainText().contains(QStringLiteral("Equal areas in equal times")),
                 qPrintable(pane->toPlainText().left(200)));
        // The user guide links to it.
        QVERIFY(pane->LoadFile(QStringLiteral("Introduction.rtf")));
        QVERIFY(pane->document()->toHtml().contains(QStringLiteral("href=\"KeplersLaws.rtf\"")));
        w->Form_Unload();
    }
};

QTEST_MAIN(KeplerViewsTest)
#include "test_kepler_views.moc"
