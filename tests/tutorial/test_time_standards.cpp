// SPDX-License-Identifier: GPL-3.0-or-later
// The Time Standards diagrams measured on picDemo's image: the solar-day diagram and the clock,
// driven through a fixed clock (never the machine's date) by invoking the timer's handler.
#include "render/clock.h"
#include "render/time_diagrams.h"
#include "support/controls.h"
#include "support/demo_image.h"
#include "support/test_support.h"
#include "ui/link_label.h"
#include "ui/main_window.h"
#include "ui/picture_box.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace demo;

using namespace support;

namespace {

const QRgb kSunLine = rgb(255, 255, 127);
const QRgb kDaySide = rgb(127, 127, 255);
const QRgb kNightSide = rgb(31, 31, 159);

// The clock stands at the given moment while the scope lasts.
struct ClockAt {
    FixedClock clock;
    ClockAt(QDate d, QTime t) : clock(d, t) { setTutorialClock(&clock); }
    ~ClockAt() { setTutorialClock(nullptr); }
};

// Difference of two directions in degrees, in −180 … 180.
double angleDiff(double a, double b) {
    double d = std::fmod(a - b, 360.0);
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    return d;
}

QImage topStrip(const QImage& img) {
    return img.copy(0, 0, 400, 20);
}

// Opens Time Standards and steps to the clock page.
void openClockPage(MainWindow& w) {
    w.mnTimeStandards_Click();
    w.btnNext2_Click();
    QCOMPARE(w.state().DemoName, QStringLiteral("Demo32"));
}

} // namespace

class TimeStandardsTest : public QObject {
    Q_OBJECT
private slots:
    // The second Earth stands 360·n/365.25 degrees round the orbit with its lit half towards the
    // Sun; a sidereal day is 365.25/366.25 of a solar day.
    void solarDays_data() {
        QTest::addColumn<int>("days");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("thetaDeg");
        QTest::newRow("60") << 60 << "Solar Days =  60     Sidereal Days = 60.16" << 59.138;
        QTest::newRow("0, both Earths together")
            << 0 << "Solar Days =  0     Sidereal Days = 0.00" << 0.0;
        QTest::newRow("120, two day-side pies")
            << 120 << "Solar Days =  120     Sidereal Days = 120.33" << 118.275;
        QTest::newRow("300, last quarter")
            << 300 << "Solar Days =  300     Sidereal Days = 300.82" << 295.688;
        QTest::newRow("365, just below the first")
            << 365 << "Solar Days =  365     Sidereal Days = 366.00" << 359.754;
    }
    void solarDays() {
        QFETCH(int, days);
        QFETCH(QString, text);
        QFETCH(double, thetaDeg);
        MainWindow w;
        w.mnTimeStandards_Click();
        control<QScrollBar>(w, "sclRange")->setValue(days);
        QCOMPARE(int(w.state().SolarDays), days);
        QCOMPARE(control<QLineEdit>(w, "txtRange")->text(), QString::number(days));
        const QImage img = control<PictureBox>(w, "picDemo")->image();
        QCOMPARE(topStrip(img), topLine(text));

        // The sun lines, between the Sun's rim and the Earths' discs.
        int nFirst = 0, nSecond = 0;
        const double first = meanDirection(img, kSunLine, 0, 0, 35, 65, &nFirst,
                                           [](double a) { return std::fabs(a) < 3; });
        const double second = meanDirection(img, kSunLine, 0, 0, 35, 65, &nSecond, [&](double a) {
            return std::fabs(angleDiff(a, thetaDeg)) < 3;
        });
        QVERIFY(nFirst > 20 && nSecond > 20);
        QVERIFY(std::fabs(angleDiff(first, 0)) < 0.6);
        QVERIFY2(std::fabs(angleDiff(second, thetaDeg)) < 0.6, qPrintable(QString::number(second)));

        // The second Earth's day side: half its disc, centred on the direction to the Sun.
        const double t = thetaDeg * kPi / 180;
        int nDay = 0;
        const double day =
            meanDirection(img, kDaySide, 100 * std::cos(t), 100 * std::sin(t), 0, 28, &nDay);
        QVERIFY2(nDay > 900 && nDay < 1400, qPrintable(QString::number(nDay)));
        QVERIFY2(std::fabs(angleDiff(day, thetaDeg + 180)) < 5, qPrintable(QString::number(day)));
    }

    // The text box's number is what the line prints; text without a number is rejected and the
    // line keeps the last valid number.
    void solarDaysTextFromBox() {
        MainWindow w;
        w.mnTimeStandards_Click();
        control<QLineEdit>(w, "txtRange")->setText(QStringLiteral("0"));
        w.Demo31();
        QCOMPARE(topStrip(control<PictureBox>(w, "picDemo")->image()),
                 topLine("Solar Days =  0     Sidereal Days = 0.00"));
        control<QLineEdit>(w, "txtRange")->setText(QStringLiteral("days"));
        QVERIFY(control<QLineEdit>(w, "txtRange")->property("invalid").toBool());
        w.Demo31();
        QCOMPARE(topStrip(control<PictureBox>(w, "picDemo")->image()),
                 topLine("Solar Days =  0     Sidereal Days = 0.00"));
        QCOMPARE(control<QLabel>(w, "lblRange")->text(), QStringLiteral("Solar Days"));
        QCOMPARE(control<QLabel>(w, "lblRange")->toolTip(),
                 QStringLiteral("The time between noon of one day and noon of the next day."));
    }

    void clockLine_data() {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QTime>("time");
        QTest::addColumn<QString>("offset");
        QTest::addColumn<double>("gmtOffset");
        QTest::addColumn<QString>("line");
        QTest::newRow("offset -4 at 10:00")
            << QDate(2025, 3, 5) << QTime(10, 0, 0) << "-4" << -4.0
            << "GMT:  2025-Mar-05 14:00:00    Local Time:  2025-Mar-05 10:00:00";
        QTest::newRow("offset 2 at 01:30, GMT the day before")
            << QDate(2025, 3, 5) << QTime(1, 30, 0) << "2" << 2.0
            << "GMT:  2025-Mar-04 23:30:00    Local Time:  2025-Mar-05 01:30:00";
        // Rejected texts keep the offset last applied: the clock's own zone, UTC.
        QTest::newRow("no number is rejected")
            << QDate(2025, 7, 14) << QTime(8, 9, 10) << "east" << 0.0
            << "GMT:  2025-Jul-14 08:09:10    Local Time:  2025-Jul-14 08:09:10";
        QTest::newRow("huge offset is rejected")
            << QDate(2025, 6, 10) << QTime(12, 0, 0) << "1e300" << 0.0
            << "GMT:  2025-Jun-10 12:00:00    Local Time:  2025-Jun-10 12:00:00";
    }
    void clockLine() {
        QFETCH(QDate, date);
        QFETCH(QTime, time);
        QFETCH(QString, offset);
        QFETCH(double, gmtOffset);
        QFETCH(QString, line);
        ClockAt clock(date, time);
        MainWindow w;
        openClockPage(w);
        control<QLineEdit>(w, "txtRange")->setText(offset); // typed: the slider does not move
        w.tmrTime_Timer();
        QCOMPARE(w.state().GmtOffset, gmtOffset);
        QCOMPARE(topStrip(control<PictureBox>(w, "picDemo")->image()), topLine(line));
    }

    // The Earth stands DaysSinceSolstice·360/365.25 degrees past the Winter marker, its night
    // side turned away from the Sun; the three pie cases meet at 90° and 270°.
    void earthOnOrbit_data() {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<double>("alphaDeg");
        QTest::newRow("1 January") << QDate(2025, 1, 1) << 9.856;
        QTest::newRow("1 April") << QDate(2025, 4, 1) << 98.563;
        QTest::newRow("21 September") << QDate(2025, 9, 21) << 269.076;
        QTest::newRow("22 September, third case") << QDate(2025, 9, 22) << 270.062;
        QTest::newRow("15 October") << QDate(2025, 10, 15) << 292.731;
        QTest::newRow("28 December, past 360") << QDate(2025, 12, 28) << 365.667;
    }
    void earthOnOrbit() {
        QFETCH(QDate, date);
        QFETCH(double, alphaDeg);
        ClockAt clock(date, QTime(9, 0, 0));
        MainWindow w;
        openClockPage(w);
        w.tmrTime_Timer();
        QCOMPARE(w.state().DaysSinceSolstice, double(date.dayOfYear() - 1 + 10));
        const QImage img = control<PictureBox>(w, "picDemo")->image();
        int n = 0;
        const double line = meanDirection(img, kSunLine, 0, 0, 35, 65, &n);
        QVERIFY(n > 20);
        // The Earth is at (−100·cos α, −100·sin α): the direction α + 180 from the Sun.
        QVERIFY2(std::fabs(angleDiff(line, alphaDeg + 180)) < 0.6,
                 qPrintable(QString::number(line)));
        const double a = alphaDeg * kPi / 180;
        int nNight = 0;
        const double night =
            meanDirection(img, kNightSide, -100 * std::cos(a), -100 * std::sin(a), 0, 28, &nNight);
        QVERIFY2(nNight > 900 && nNight < 1400, qPrintable(QString::number(nNight)));
        QVERIFY2(std::fabs(angleDiff(night, alphaDeg + 180)) < 5,
                 qPrintable(QString::number(night)));
    }

    // Which split of the night side the clock's date needs. Near the boundaries the pictures of
    // neighbouring cases look alike, so the choice is checked on its own, dated by the clock.
    void nightSideCaseByDate_data() {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<int>("caseNo");
        QTest::newRow("1 January") << QDate(2025, 1, 1) << 1;
        QTest::newRow("23 March, alpha 89.7") << QDate(2025, 3, 23) << 1;
        QTest::newRow("24 March, alpha 90.7") << QDate(2025, 3, 24) << 2;
        QTest::newRow("21 September, alpha 269.1") << QDate(2025, 9, 21) << 2;
        QTest::newRow("22 September, alpha 270.1") << QDate(2025, 9, 22) << 3;
        QTest::newRow("31 December of a leap year") << QDate(2024, 12, 31) << 3;
    }
    void nightSideCaseByDate() {
        QFETCH(QDate, date);
        QFETCH(int, caseNo);
        ClockAt clock(date, QTime(23, 59, 59));
        MainWindow w;
        openClockPage(w);
        w.tmrTime_Timer();
        QCOMPARE(nightSideCase(clockOrbitAngleDeg(w.state().DaysSinceSolstice)), caseNo);
    }

    // The meridians turn with the time of day and with the offset; the equator does not.
    void meridiansTurn() {
        ClockAt clock(QDate(2025, 3, 5), QTime(6, 0, 0));
        MainWindow w;
        openClockPage(w);
        w.tmrTime_Timer();
        const QImage six = control<PictureBox>(w, "picDemo")->image();
        clock.clock.set(QDate(2025, 3, 5), QTime(12, 0, 0));
        w.tmrTime_Timer();
        const QImage noon = control<PictureBox>(w, "picDemo")->image();
        const QRgb white = rgb(255, 255, 255);
        QVERIFY(count(six, white) > 20);
        QVERIFY(mask(six, white) != mask(noon, white));
        // Six hours later at an offset six hours further east shows the same GMT and globe.
        control<QLineEdit>(w, "txtRange")->setText(QStringLiteral("2"));
        clock.clock.set(QDate(2025, 3, 5), QTime(12, 0, 0));
        w.tmrTime_Timer();
        const QImage eastNoon = control<PictureBox>(w, "picDemo")->image();
        control<QLineEdit>(w, "txtRange")->setText(QStringLiteral("-4"));
        clock.clock.set(QDate(2025, 3, 5), QTime(6, 0, 0));
        w.tmrTime_Timer();
        QCOMPARE(mask(eastNoon, white), mask(control<PictureBox>(w, "picDemo")->image(), white));
    }

    // Moving the slider on the clock page changes only the text and the offset; the picture
    // changes at the next tick.
    void sliderOnClockPageWaitsForTick() {
        ClockAt clock(QDate(2025, 3, 5), QTime(10, 0, 0));
        MainWindow w;
        openClockPage(w);
        w.tmrTime_Timer();
        const QImage before = control<PictureBox>(w, "picDemo")->image();
        control<QScrollBar>(w, "sclRange")->setValue(3);
        QCOMPARE(control<QLineEdit>(w, "txtRange")->text(), QStringLiteral("3"));
        QCOMPARE(w.state().GmtOffset, 3.0);
        QCOMPARE(control<PictureBox>(w, "picDemo")->image(), before);
        w.tmrTime_Timer();
        QCOMPARE(topStrip(control<PictureBox>(w, "picDemo")->image()),
                 topLine("GMT:  2025-Mar-05 07:00:00    Local Time:  2025-Mar-05 10:00:00"));
        QCOMPARE(control<QLabel>(w, "lblRange")->text(), QStringLiteral("GMT Offset"));
        QCOMPARE(control<QLabel>(w, "lblRange")->toolTip(),
                 QStringLiteral("The difference between GMT and local time."));
    }

    // The menu opens page 31 at 60 solar days whatever the slider held, without the clock;
    // a second click opens it again as it was opened.
    void menuOpensAndCloses() {
        MainWindow w;
        w.mnSatelliteTracking_Click();
        control<LinkLabel>(w, "lblReturnToTutorial")->setVisible(true);
        w.mnTimeStandards_Click();
        QVERIFY(control<QAction>(w, "mnTimeStandards")->isChecked());
        QVERIFY(!control<QAction>(w, "mnSatelliteTracking")->isChecked());
        QVERIFY(control<LinkLabel>(w, "lblReturnToTutorial")->isHidden());
        QCOMPARE(w.state().DemoName, QStringLiteral("Demo31"));
        QCOMPARE(int(w.state().SolarDays), 60);
        QCOMPARE(control<QScrollBar>(w, "sclRange")->minimum(), 0);
        QCOMPARE(control<QScrollBar>(w, "sclRange")->maximum(), 365);
        QCOMPARE(control<QScrollBar>(w, "sclRange")->singleStep(), 1);
        QCOMPARE(control<QScrollBar>(w, "sclRange")->pageStep(), 5);
        QCOMPARE(control<QLineEdit>(w, "txtRange")->text(), QStringLiteral("60"));
        QCOMPARE(w.state().TutorialHelpFile, QStringLiteral("Help(31).rtf"));
        QCOMPARE(w.state().TimeTutorialPage, 31);
        QVERIFY(!control<QTimer>(w, "tmrTime")->isActive());
        QVERIFY(control<QScrollBar>(w, "sclViewD")->isHidden());
        QVERIFY(!control<QScrollBar>(w, "sclRange")->isHidden() &&
                !control<QLineEdit>(w, "txtRange")->isHidden() &&
                !control<QLabel>(w, "lblRange")->isHidden());
        QCOMPARE(topStrip(control<PictureBox>(w, "picDemo")->image()),
                 topLine("Solar Days =  60     Sidereal Days = 60.16"));

        const QImage page = control<PictureBox>(w, "picDemo")->image();
        w.mnTimeStandards_Click();
        QVERIFY(control<QAction>(w, "mnTimeStandards")->isChecked());
        QVERIFY(!control<QScrollBar>(w, "sclRange")->isHidden() &&
                !control<QLineEdit>(w, "txtRange")->isHidden() &&
                !control<QLabel>(w, "lblRange")->isHidden());
        QCOMPARE(control<PictureBox>(w, "picDemo")->image(), page);
    }
};

QTEST_MAIN(TimeStandardsTest)
#include "test_time_standards.moc"
