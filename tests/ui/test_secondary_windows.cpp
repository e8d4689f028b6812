// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/controls.h"
#include "support/window.h"
#include "ui/ground_track_window.h"
#include "ui/main_window.h"
#include "ui/rich_text_pane.h"
#include "ui/secondary_window.h"
#include "ui/user_guide_window.h"

#include <QAction>
#include <QPointer>
#include <QTest>

using namespace support;

// Drives the secondary windows in two data-driven tests, where Qt Test runs each function once per
// row of its matching _data function. The key test starts a fresh main window per row, opens one
// secondary window from it and sends a key to a control inside. The placement test opens no
// window: it passes plain rectangles to a function and compares the result, so its rows don't
// depend on the real screen.
class SecondaryWindowsTest : public QObject {
    Q_OBJECT
private slots:
    // Escape and Ctrl+W close the user guide and the ground-track window, also while a control
    // inside has the focus; the main window stays.
    void closeKeys_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QKeySequence>("key");
        // Two windows times two keys give four rows, named after both, such as "frmUserGuide Esc".
        for (const char* window : {"frmUserGuide", "frmGroundTrack"})
            for (const QKeySequence& key :
                 {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)})
                QTest::newRow(
                    qPrintable(QString::fromLatin1(window) + QLatin1Char(' ') + key.toString()))
                    << QString::fromLatin1(window) << key;
    }
    void closeKeys() {
        QFETCH(QString, window);
        QFETCH(QKeySequence, key);
        auto w = startedWindow();
        w->show();
        // Becomes null by itself if closing deletes the window, so the check after the key press
        // never reads a dangling pointer.
        QPointer<QWidget> win;
        QWidget* inside = nullptr;
        if (window == QLatin1String("frmUserGuide")) {
            w->mnUserGuide_Click();
            win = w->openWindow("frmUserGuide");
            inside = static_cast<UserGuideWindow*>(win.data())->txtHelp;
        } else {
            control<QAction>(w, "mnGroundTrack")->trigger();
            win = w->findChild<GroundTrackWindow*>(window);
            inside = static_cast<GroundTrackWindow*>(win.data())->picGroundTrack;
        }
        QVERIFY(win && win->isVisible());
        win->activateWindow();
        // Activation is asynchronous, and keyboard focus and shortcuts depend on the active
        // window, so the key must wait for it.
        QVERIFY(QTest::qWaitForWindowActive(win.data()));
        inside->setFocus();
        QTest::keySequence(inside, key);
        // Polls while events are processed, as the close may finish later; a deleted window and a
        // hidden one both count as closed.
        QTRY_VERIFY(win.isNull() || !win->isVisible());
        QVERIFY(w->isVisible());
    }

    // A window that would overhang its screen's free area is shrunk to it and moved onto it;
    // one that fits stays as it is.
    void placedWithin_data() {
        QTest::addColumn<QRect>("outer");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QRect>("placed");
        const QRect screen(0, 0, 1280, 680);
        QTest::newRow("fits") << QRect(100, 50, 776, 469) << screen << QRect(100, 50, 776, 469);
        // The size fits, so only the position changes: 1280 − 776 = 504 and 680 − 469 = 211.
        QTest::newRow("off the right and bottom")
            << QRect(900, 400, 776, 469) << screen << QRect(504, 211, 776, 469);
        QTest::newRow("above and left of the area")
            << QRect(-40, -20, 776, 469) << screen << QRect(0, 0, 776, 469);
        // Only the height is cut, 743 to 680, which forces the top to 0; the right edge at 826 +
        // 449 = 1275 still fits, so x stays.
        QTest::newRow("taller than the area")
            << QRect(826, 64, 449, 743) << screen << QRect(826, 0, 449, 680);
        QTest::newRow("area beside a panel")
            << QRect(0, 0, 776, 469) << QRect(48, 0, 1232, 720) << QRect(48, 0, 776, 469);
        // The result is larger than the 300 × 200 area: the minimum client size of 300 × 200 plus
        // 16 across and 39 down for the frame.
        QTest::newRow("not even its minimum fits: the top left stays on")
            << QRect(200, 200, 776, 469) << QRect(0, 0, 300, 200) << QRect(0, 0, 316, 239);
    }
    void placedWithin() {
        QFETCH(QRect, outer);
        QFETCH(QRect, available);
        QFETCH(QRect, placed);
        QCOMPARE(secondaryWindow::placedWithin(outer, secondaryWindow::kFrameAllowance, available,
                                               QSize(300, 200)),
                 placed);
    }
};

// Supplies main() with the application object widgets need; the .moc include below is required
// because the Q_OBJECT class is defined in a .cpp.
QTEST_MAIN(SecondaryWindowsTest)
#include "test_secondary_windows.moc"
