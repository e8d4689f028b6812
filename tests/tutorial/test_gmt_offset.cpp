// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/clock.h"
#include "support/controls.h"
#include "support/demo_image.h"
#include "support/test_support.h"
#include "ui/main_window.h"
#include "ui/picture_box.h"

#include <QApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>

#include <cstdlib>
#include <ctime>
#include <limits>

using namespace support;

namespace {

void openClockPage(MainWindow& w) {
    w.mnTimeStandards_Click();
    w.btnNext2_Click();
    QCOMPARE(w.state().DemoName, QStringLiteral("Demo32"));
}

} // namespace

// The clock page starts at the machine's own offset from UTC, so GMT is right by default.
class GmtOffsetTest : public QObject {
    Q_OBJECT
private slots:
    void sliderValue_data() {
        QTest::addColumn<double>("hours");
        QTest::addColumn<int>("slider");
        QTest::newRow("UTC") << 0.0 << 0;
        QTest::newRow("New York in summer") << -4.0 << -4;
        QTest::newRow("India") << 5.5 << 6;
        QTest::newRow("Newfoundland") << -3.5 << -4;
        QTest::newRow("Nepal") << 5.75 << 6;
        QTest::newRow("Kiribati") << 14.0 << 14;
        QTest::newRow("beyond the slider") << 30.0 << 24;
        QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << 0;
    }
    void sliderValue() {
        QFETCH(double, hours);
        QFETCH(int, slider);
        QCOMPARE(gmtOffsetSliderValue(hours), slider);
    }

    // The program runs in India (UTC+5:30, set before the application started): the slider
    // stands at 6 and the clock uses the exact 5.5 hours.
    void startsAtTheSystemsOffset() {
        setTutorialClock(nullptr);
        const double system = QDateTime::currentDateTime().offsetFromUtc() / 3600.0;
        QCOMPARE(system, 5.5);
        MainWindow w;
        w.Form_Activate();
        openClockPage(w);
        QCOMPARE(control<QScrollBar>(w, "sclRange")->value(), 6);
        QCOMPARE(control<QLineEdit>(w, "txtRange")->text(), QStringLiteral("6"));
        w.tmrTime_Timer();
        QCOMPARE(w.state().GmtOffset, system);
    }

    // Another zone's local time: the slider's whole hours; back at the machine's own rounding,
    // the exact offset again, by the slider or typed.
    void otherZones() {
        FixedClock clock(QDate(2025, 3, 5), QTime(10, 0, 0), 5.5);
        setTutorialClock(&clock);
        MainWindow w;
        openClockPage(w);
        w.tmrTime_Timer();
        QCOMPARE(w.state().GmtOffset, 5.5);
        QCOMPARE(control<PictureBox>(w, "picDemo")->image().copy(0, 0, 400, 20),
                 demo::topLine("GMT:  2025-Mar-05 04:30:00    Local Time:  2025-Mar-05 10:00:00"));
        control<QScrollBar>(w, "sclRange")->setValue(2);
        QCOMPARE(w.state().GmtOffset, 2.0);
        control<QScrollBar>(w, "sclRange")->setValue(6);
        QCOMPARE(w.state().GmtOffset, 5.5);
        control<QLineEdit>(w, "txtRange")->selectAll();
        QTest::keyClicks(control<QLineEdit>(w, "txtRange"), QStringLiteral("-7"));
        QTest::keyClick(control<QLineEdit>(w, "txtRange"), Qt::Key_Return);
        QCOMPARE(w.state().GmtOffset, -7.0);
        QCOMPARE(control<QScrollBar>(w, "sclRange")->value(), -7);
        setTutorialClock(nullptr);
    }
};

int main(int argc, char** argv) {
    // A zone with a half-hour offset and no daylight saving.
    qputenv("TZ", "Asia/Kolkata");
    tzset();
    QApplication app(argc, argv);
    GmtOffsetTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_gmt_offset.moc"
