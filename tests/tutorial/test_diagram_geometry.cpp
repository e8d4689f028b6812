// SPDX-License-Identifier: GPL-3.0-or-later
// The diagram projections and the clock texts, without a window.
#include "render/clock.h"
#include "render/diagram_projection.h"
#include "support/test_support.h"

#include <QLocale>
#include <QTest>

#include <cmath>

using namespace support;

namespace {

// Sets the polar angle in degrees and in radians together, so a projection sees the same angle
// whichever field it reads. All other fields keep DiagramWork's defaults, which the tests take as
// no rotation.
DiagramWork stateWith(double r, double angleDeg) {
    DiagramWork s;
    s.ProjRadius = r;
    s.DiagAngleDeg = angleDeg;
    s.DiagAngle = angleDeg * kPi / 180;
    return s;
}

} // namespace

// Each projection test fills a DiagramWork, calls the projection on it and reads ProjX, ProjY and
// ProjDepth back from the same object. Qt Test runs gmt once for each row of gmt_data.
class DiagramGeometryTest : public QObject {
    Q_OBJECT
private slots:
    void projectionDWithoutRotationsIsPolar() {
        for (double a : {0.0, 30.0, 135.0, 270.0}) {
            DiagramWork s = stateWith(100, a);
            XYProjectionD(s);
            QVERIFY_NEAR(s.ProjX, 100 * std::cos(a * kPi / 180), 1e-9);
            QVERIFY_NEAR(s.ProjY, 100 * std::sin(a * kPi / 180), 1e-9);
            QVERIFY_NEAR(s.ProjDepth, 0, 1e-9);
        }
    }

    // (0, r, 0) of the frame is seen at (0, r·cos view) with depth r·sin view; the sphere
    // diagrams' view of −75° puts it about 0.26·r above the centre, behind the picture plane.
    void projectionDViewTilt() {
        DiagramWork s = stateWith(100, 90);
        s.DiagView = -75 * kPi / 180;
        XYProjectionD(s);
        QVERIFY_NEAR(s.ProjX, 0, 1e-9);
        // The expected values are 100·cos 75° and 100·sin(−75°) rounded to four decimals, hence
        // the wider tolerance than for the computed ones.
        QVERIFY_NEAR(s.ProjY, 25.8819, 1e-4);
        QVERIFY_NEAR(s.ProjDepth, -96.5926, 1e-4);
    }

    // Tilted by 90°, the circle is seen edge-on as a vertical segment whatever DiagView says;
    // its near half is −90° < θ < 90°.
    void projectionD0LooksStraightDown() {
        for (double a : {0.0, 45.0, 120.0, 300.0}) {
            DiagramWork s = stateWith(60, a);
            s.Diag0Incl = kPi / 2;
            // An arbitrary non-zero view: if the projection used it, the expected values below
            // would no longer hold.
            s.DiagView = 1.0;
            XYProjectionD0(s);
            const double t = a * kPi / 180;
            QVERIFY_NEAR(s.ProjX, 0, 1e-9);
            QVERIFY_NEAR(s.ProjY, 60 * std::sin(t), 1e-9);
            QVERIFY_NEAR(s.ProjDepth, 60 * std::cos(t), 1e-9);
        }
    }

    // Offsets are hours east of Greenwich and are subtracted from local time: 10:00 at −4 gives
    // 14:00, and 12:00 at 5.5 gives 06:30.
    void gmt_data() {
        QTest::addColumn<QDateTime>("local");
        QTest::addColumn<double>("offset");
        QTest::addColumn<QString>("gmt");
        const auto at = [](int y, int mo, int d, int h, int mi, int s) {
            return wallClock(QDate(y, mo, d), QTime(h, mi, s));
        };
        QTest::newRow("west of Greenwich")
            << at(2025, 3, 5, 10, 0, 0) << -4.0 << "2025-Mar-05 14:00:00";
        QTest::newRow("east, back over midnight")
            << at(2025, 3, 5, 1, 30, 0) << 2.0 << "2025-Mar-04 23:30:00";
        QTest::newRow("leap day") << at(2024, 3, 1, 0, 15, 0) << 1.0 << "2024-Feb-29 23:15:00";
        QTest::newRow("back into last year")
            << at(2025, 1, 1, 0, 0, 5) << 0.5 << "2024-Dec-31 23:30:05";
        QTest::newRow("into next year")
            << at(2025, 12, 31, 22, 0, 0) << -3.0 << "2026-Jan-01 01:00:00";
        QTest::newRow("half hours") << at(2025, 6, 10, 12, 0, 0) << 5.5 << "2025-Jun-10 06:30:00";
        // 100000 hours (about 11.4 years) at most (dates from Python datetime), so the year keeps
        // its four digits.
        QTest::newRow("huge offset clamped")
            << at(2025, 6, 10, 12, 0, 0) << 1e300 << "2014-Jan-12 20:00:00";
        // 100000 hours are 4166 days and 16 hours, here added to 2025-Jun-10 12:00.
        QTest::newRow("huge negative clamped")
            << at(2025, 6, 10, 12, 0, 0) << -1e300 << "2036-Nov-06 04:00:00";
    }
    void gmt() {
        QFETCH(QDateTime, local);
        QFETCH(double, offset);
        QFETCH(QString, gmt);
        QCOMPARE(clockText(gmtFromLocal(local, offset)), gmt);
    }

    void monthNamesAreEnglishInAnyLocale() {
        // A default-constructed QLocale copies the current default, kept here so that it can be
        // put back.
        const QLocale saved;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        QStringList months;
        for (int m = 1; m <= 12; ++m)
            months << clockText(wallClock(QDate(2025, m, 9), QTime(7, 5, 3))).mid(5, 3);
        // Restored before the comparison, because a failing QCOMPARE returns at once and would
        // leave German set for the tests that follow.
        QLocale::setDefault(saved);
        QCOMPARE(months.join(' '),
                 QStringLiteral("Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec"));
        QCOMPARE(clockText(wallClock(QDate(2025, 3, 9), QTime(7, 5, 3))),
                 QStringLiteral("2025-Mar-09 07:05:03"));
    }

    void daysAndSeconds() {
        // The count is the day of the year plus 9, whatever the time of day: 1 January gives 10
        // even at 23:59:59. It runs on through December without restarting, to 365 + 9 = 374, or
        // 375 in a leap year.
        QCOMPARE(daysSinceSolstice(wallClock(QDate(2025, 1, 1), QTime(23, 59, 59))), 10.0);
        QCOMPARE(daysSinceSolstice(wallClock(QDate(2025, 12, 31), QTime(0, 0))), 374.0);
        QCOMPARE(daysSinceSolstice(wallClock(QDate(2024, 12, 31), QTime(0, 0))), 375.0);
        // Readings are whole seconds.
        QCOMPARE(secondsSinceMidnight(wallClock(QDate(2025, 1, 1), QTime(1, 2, 3, 999))), 3723);
        // NaN compares false with every bound, so limits alone would not catch it; it must come
        // out as no offset.
        QCOMPARE(clampGmtOffset(std::nan("")), 0.0);
    }

    void fixedClockStandsStill() {
        FixedClock c(QDate(2025, 3, 5), QTime(10, 0, 0));
        setTutorialClock(&c);
        QCOMPARE(clockText(tutorialClock().localNow()), QStringLiteral("2025-Mar-05 10:00:00"));
        // The clock was installed by address, so changing it here shows in the next reading
        // without installing it again.
        c.set(QDate(2025, 9, 23), QTime(6, 7, 8));
        QCOMPARE(clockText(tutorialClock().localNow()), QStringLiteral("2025-Sep-23 06:07:08"));
        // The fixed clock is a local of this test, so its address must not stay installed after
        // the test ends; null brings back a clock with valid readings.
        setTutorialClock(nullptr);
        QVERIFY(tutorialClock().localNow().isValid());
    }
};

// Runs with a QCoreApplication and no GUI, so tests that need widgets cannot go in this class.
QTEST_GUILESS_MAIN(DiagramGeometryTest)
#include "test_diagram_geometry.moc"
