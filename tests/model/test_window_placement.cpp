// SPDX-License-Identifier: GPL-3.0-or-later
// Remembered window frames brought back onto today's screens.
#include "model/window_placement.h"

#include <QtTest>

class WindowPlacementTest : public QObject {
    Q_OBJECT
private slots:
    void placement_data() {
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QRect>("expected");
        // One 1920 × 1040 laptop screen, and a projector to its right that is gone now.
        QTest::newRow("on the screen") << QRect(100, 50, 1200, 800) << QRect(100, 50, 1200, 800);
        QTest::newRow("partly off, title bar reachable")
            << QRect(1700, 900, 1200, 800) << QRect(1700, 900, 1200, 800);
        QTest::newRow("on the unplugged projector")
            << QRect(2500, 100, 1200, 800) << QRect(360, 120, 1200, 800);
        QTest::newRow("title bar above the screen")
            << QRect(100, -500, 1200, 800) << QRect(360, 120, 1200, 800);
        QTest::newRow("only a sliver on the screen")
            << QRect(1880, 100, 1200, 800) << QRect(360, 120, 1200, 800);
        QTest::newRow("larger than the screen")
            << QRect(-5000, 0, 4000, 3000) << QRect(0, 0, 1920, 1040);
    }
    void placement() {
        QFETCH(QRect, frame);
        QFETCH(QRect, expected);
        QCOMPARE(placeOnScreens(frame, {QRect(0, 0, 1920, 1040)}), expected);
    }

    void theScreenOverlappedMost() {
        // Two screens side by side: a frame whose title bar is above both goes onto the one it
        // covers most.
        const QList<QRect> screens{QRect(0, 0, 1280, 720), QRect(1280, 0, 1920, 1080)};
        const QRect placed = placeOnScreens(QRect(1000, -300, 800, 600), screens);
        QVERIFY(screens[1].contains(placed));
        QCOMPARE(placed.size(), QSize(800, 600));
        QCOMPARE(placeOnScreens(QRect(50, 50, 800, 600), screens), QRect(50, 50, 800, 600));
    }
};

QTEST_APPLESS_MAIN(WindowPlacementTest)
#include "test_window_placement.moc"
