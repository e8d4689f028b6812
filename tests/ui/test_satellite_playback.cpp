// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/controls.h"
#include "support/window.h"
#include "ui/main_window.h"
#include "ui/picture_box.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <cmath>
#include <memory>

using namespace support;

namespace {

// A 600 km circular Earth orbit seen face-on (view 0): radius 6971 km = 54.7 display units,
// drawn inclination 60 - 23.45 = 36.55 degrees, node 0.
std::unique_ptr<MainWindow> circularFaceOn() {
    auto w = startedWindow();
    control<QScrollBar>(w, "sclApo")->setValue(6);
    control<QScrollBar>(w, "sclView")->setValue(0);
    return w;
}

QColor markerColour(const MainWindow& w) {
    return control<QLabel>(w, "lblSat")->palette().color(QPalette::Window);
}

// Moves the satellite to `angle` with one tick.
void tickTo(MainWindow& w, double angle) {
    w.state().SatAngleDeg = angle - 1;
    w.tmrSat_Timer();
}

} // namespace

class SatellitePlaybackTest : public QObject {
    Q_OBJECT
private slots:
    // After start-up the satellite stands at the ascending node (270); with ARGP 270 that is
    // a true anomaly of 90, and one tick moves it to 91.
    void firstTickAfterReset() {
        auto w = startedWindow();
        SimulationState& s = w->state();
        QCOMPARE(s.SatAngleDeg, 270.0);
        QVERIFY(control<QTimer>(w, "tmrSat")->isActive());
        QCOMPARE(control<QTimer>(w, "tmrSat")->timerType(), Qt::PreciseTimer);
        w->tmrSat_Timer();
        QCOMPARE(s.SatAngleDeg, 271.0);
        QCOMPARE(outputLabel(w, 10)->text(), QStringLiteral("True Anomaly = 91 Degrees"));
        // r = a(1 - e^2) / (1 + e cos 91°) with a = 8271, e = 1300 / 8271: 8088.9 km, so
        // 1717 km above the surface.
        QCOMPARE(outputLabel(w, 11)->text(), QStringLiteral("Altitude = 1717 km"));
        // Total energy -mu / 2a = -398600 / 16542 = -24.1 MJ/kg.
        QCOMPARE(control<QLabel>(w, "lblTE")->text(), QStringLiteral("Total = -24.1"));
        QVERIFY(outputLabel(w, 12)->text().startsWith(QStringLiteral("RA = ")));
        QVERIFY(!control<QLabel>(w, "lblSat")->isHidden());
    }

    // The position angle wraps at 360 and -360; a tick and Advance step forward, Reverse back.
    void wrapsAndStepDirection() {
        auto w = startedWindow();
        SimulationState& s = w->state();
        s.SatAngleDeg = 359;
        w->tmrSat_Timer();
        QCOMPARE(s.SatAngleDeg, 0.0);
        s.SatAngleDeg = 359;
        w->btnAdvance_Click();
        QCOMPARE(s.SatAngleDeg, 0.0);
        QCOMPARE(s.StepDirection, 1);
        s.SatAngleDeg = -359;
        w->btnReverse_Click();
        QCOMPARE(s.SatAngleDeg, 0.0);
        QCOMPARE(s.StepDirection, -1);
        s.SatAngleDeg = 10;
        w->btnReverse_Click();
        QCOMPARE(s.SatAngleDeg, 9.0);
        // The tick moves forward, and so does the globe.
        w->tmrSat_Timer();
        QCOMPARE(s.SatAngleDeg, 10.0);
        QCOMPARE(s.StepDirection, 1);
        // Left at 361 by an orbit drawing: a tick or Advance starts over at 0, Reverse gives 360.
        s.SatAngleDeg = 361;
        w->tmrSat_Timer();
        QCOMPARE(s.SatAngleDeg, 0.0);
        s.SatAngleDeg = 361;
        w->btnReverse_Click();
        QCOMPARE(s.SatAngleDeg, 360.0);
        // A negative angle is the same position as angle + 360: the same readouts.
        s.SatAngleDeg = -31;
        w->btnAdvance_Click();
        const QString at = outputLabel(w, 10)->text();
        s.SatAngleDeg = 329;
        w->btnAdvance_Click();
        QCOMPARE(outputLabel(w, 10)->text(), at);
        QCOMPARE(s.StepDirection, 1);
        w->btnPlay_Click();
        QCOMPARE(s.StepDirection, 1);
    }

    // Circular: the interval and the speed stay the same all the way round, and the globe
    // turns by period / day per step.
    void circularOrbitKeepsItsPace() {
        auto w = circularFaceOn();
        SimulationState& s = w->state();
        QVERIFY(std::fabs(s.Eccentricity) < 1e-12);
        const double spin = s.PeriodHours / s.PlanetDayHours;
        // On a simulated clock where each timeout comes when it was asked for: the machine's
        // load must not shorten the intervals the test reads.
        double now = 1000;
        w->setPacingClock([&now] { return now; });
        w->btnPause_Click();
        w->startSatTimer();
        const double start = now;
        for (int i = 0; i < 360; ++i) {
            now += control<QTimer>(w, "tmrSat")->interval();
            w->tmrSat_Timer();
            // 4 * 5792 / 360 = 64.4 ms a step, the deadlines kept exactly: 64 or 65 ms.
            const int interval = control<QTimer>(w, "tmrSat")->interval();
            QVERIFY2(interval == 64 || interval == 65, qPrintable(QString::number(interval)));
            QCOMPARE(outputLabel(w, 9)->text(), QStringLiteral("Velocity = 7.6 km/sec"));
            QVERIFY(std::fabs(s.SpinPerStepDeg - spin) < 1e-12);
        }
        QVERIFY_NEAR(now - start, 4 * s.PeriodSec, 1.0); // a revolution in 4 ms per second
        w->setPacingClock(nullptr);
    }

    // An eccentric orbit is paced by the area law: 360 intervals add up to 4 ms per second of
    // the period (each interval rounded to whole ms, so at most 0.5 ms off per step).
    void eccentricOrbitIsPacedByKepler() {
        auto w = startedWindow();
        control<QScrollBar>(w, "sclApo")->setValue(397); // 600 km x 39 700 km, e = 0.74
        SimulationState& s = w->state();
        QVERIFY(s.Eccentricity > 0.7);
        double total = 0;
        int fastest = 65535, slowest = 0;
        double now = 1000; // a simulated clock: timeouts come when asked for, whatever the load
        w->setPacingClock([&now] { return now; });
        w->btnPause_Click();
        w->startSatTimer();
        for (int i = 0; i < 360; ++i) {
            now += control<QTimer>(w, "tmrSat")->interval();
            w->tmrSat_Timer();
            const int ms = control<QTimer>(w, "tmrSat")->interval();
            total += ms;
            fastest = std::min(fastest, ms);
            slowest = std::max(slowest, ms);
        }
        QVERIFY2(std::fabs(total - 4 * s.PeriodSec) <= 180,
                 qPrintable(QStringLiteral("%1 ms against %2").arg(total).arg(4 * s.PeriodSec)));
        QVERIFY(slowest > 20 * fastest); // slow at the apoapsis, fast at the periapsis
        w->setPacingClock(nullptr);
    }

    // Face-on circular orbit: hidden behind the planet at 180 (screen distance 54.7 cos 36.55
    // = 43.9 < 50 at negative depth), grey in the shadow at 0 (x = 43.9 > 0, lifted 32.6 < 50
    // above the shadow axis), white in sunlight at 90.
    void markerHidesAndDims() {
        auto w = circularFaceOn();
        tickTo(*w, 180);
        QVERIFY(control<QLabel>(w, "lblSat")->isHidden());
        tickTo(*w, 0);
        QVERIFY(!control<QLabel>(w, "lblSat")->isHidden());
        QCOMPARE(markerColour(*w), QColor(127, 127, 127));
        tickTo(*w, 90);
        QVERIFY(!control<QLabel>(w, "lblSat")->isHidden());
        QCOMPARE(markerColour(*w), QColor(255, 255, 255));
        // At 90 the satellite is at (0, 54.7) from the centre: top-left corner 2 left of and 2
        // above it, in pixels of the zoom-1.5 view.
        const DrawingSurface& v = w->orbitsSurface();
        const double r = 6971.0 * 50 / 6371;
        QCOMPARE(control<QLabel>(w, "lblSat")->size(), QSize(5, 5));
        QVERIFY(std::abs(control<QLabel>(w, "lblSat")->x() - qRound(v.toPixelX(-2))) <= 1);
        QVERIFY(std::abs(control<QLabel>(w, "lblSat")->y() - qRound(v.toPixelY(r + 2))) <= 1);
        QCOMPARE(control<QLabel>(w, "lblSat")->parentWidget(),
                 static_cast<QWidget*>(control<PictureBox>(w, "picOrbits")));
    }

    // The shadow test does not depend on the view tilt: edge-on, every angle shown in both
    // views has the same colour as face-on.
    void shadowIsTheSameForEveryTilt() {
        auto w = circularFaceOn();
        auto greyByAngle = [&] {
            QMap<int, bool> grey; // visible angles only
            for (int angle = 0; angle < 360; angle += 2) {
                tickTo(*w, angle);
                if (!control<QLabel>(w, "lblSat")->isHidden())
                    grey[angle] = markerColour(*w) == QColor(127, 127, 127);
            }
            return grey;
        };
        const QMap<int, bool> faceOn = greyByAngle();
        control<QScrollBar>(w, "sclView")->setValue(90);
        const QMap<int, bool> edgeOn = greyByAngle();
        int compared = 0, grey = 0;
        for (auto it = faceOn.begin(); it != faceOn.end(); ++it) {
            if (!edgeOn.contains(it.key())) continue;
            QVERIFY2(edgeOn[it.key()] == it.value(), qPrintable(QString::number(it.key())));
            ++compared;
            grey += it.value();
        }
        QVERIFY(compared > 60); // about 157 of the 360 degrees are shown in both
        QVERIFY(grey > 5);
    }

    // View > Satellite unchecked: no step shows the marker; the readouts keep updating.
    void hiddenSatelliteStillUpdatesReadouts() {
        auto w = circularFaceOn();
        w->mnViewSatellite_Click();
        QCOMPARE(w->state().SatelliteShown, 0);
        QVERIFY(control<QLabel>(w, "lblSat")->isHidden());
        tickTo(*w, 90);
        QVERIFY(control<QLabel>(w, "lblSat")->isHidden());
        const QString before = outputLabel(w, 10)->text();
        w->btnAdvance_Click();
        QVERIFY(control<QLabel>(w, "lblSat")->isHidden());
        QVERIFY(outputLabel(w, 10)->text() != before);
        w->btnReverse_Click();
        w->btnPlay_Click();
        QVERIFY(control<QLabel>(w, "lblSat")->isHidden());
        w->mnViewSatellite_Click();
        w->tmrSat_Timer();
        QVERIFY(!control<QLabel>(w, "lblSat")->isHidden());
    }

    // Play and Pause swap places and start and stop the timer of the mode.
    void playAndPause() {
        auto w = startedWindow();
        w->btnPause_Click();
        QVERIFY(!control<QTimer>(w, "tmrSat")->isActive());
        QVERIFY(control<QToolButton>(w, "btnPause")->isHidden());
        QVERIFY(!control<QToolButton>(w, "btnPlay")->isHidden());
        // While paused the satellite does not move on, whatever is redrawn: its angle and the
        // clock stay, while the marker and the readouts follow the orbit drawn anew.
        SimulationState& s = w->state();
        const QPoint at = control<QLabel>(w, "lblSat")->pos();
        const double angle = s.SatAngleDeg, time = s.SimTimeSec;
        const QString dec = outputLabel(w, 13)->text();
        control<QScrollBar>(w, "sclIncl")->setValue(20);
        QCoreApplication::sendPostedEvents(); // the refresh after the handler
        QCOMPARE(s.SatAngleDeg, angle);
        QCOMPARE(s.SimTimeSec, time);
        QVERIFY(control<QLabel>(w, "lblSat")->pos() != at);
        QVERIFY(outputLabel(w, 13)->text() != dec);
        control<QScrollBar>(w, "sclZoom")->setValue(10);
        QCOMPARE(s.SimTimeSec, time);
        w->btnPlay_Click();
        QVERIFY(control<QTimer>(w, "tmrSat")->isActive());
        QVERIFY(control<QToolButton>(w, "btnPlay")->isHidden());
        QVERIFY(!control<QToolButton>(w, "btnPause")->isHidden());
        // A second Play changes nothing.
        w->btnPlay_Click();
        QVERIFY(control<QToolButton>(w, "btnPlay")->isHidden());
        QVERIFY(!control<QToolButton>(w, "btnPause")->isHidden());

        // In the sun-relative modes Play runs their timer instead and hides the marker.
        w->state().DisplayMode = QStringLiteral("ES2");
        w->btnPlay_Click();
        QVERIFY(!control<QTimer>(w, "tmrSat")->isActive());
        QVERIFY(control<QTimer>(w, "tmrES2")->isActive());
        QVERIFY(control<QLabel>(w, "lblSat")->isHidden());
        w->btnPause_Click();
        QVERIFY(!control<QTimer>(w, "tmrES2")->isActive());
        w->state().DisplayMode = QStringLiteral("SunSynch");
        w->btnPlay_Click();
        QVERIFY(control<QTimer>(w, "tmrSunSynch")->isActive());
        w->btnPause_Click();
        QVERIFY(!control<QTimer>(w, "tmrSunSynch")->isActive());
    }

    // Advance and Reverse step the planet in "ES2" and "SunSynch", nothing in "Tutorial".
    void stepsByMode_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("planetMoves");
        QTest::newRow("ES2") << "ES2" << true;
        QTest::newRow("SunSynch") << "SunSynch" << true;
        QTest::newRow("Tutorial") << "Tutorial" << false;
    }
    void stepsByMode() {
        QFETCH(QString, mode);
        QFETCH(bool, planetMoves);
        auto w = startedWindow();
        SimulationState& s = w->state();
        s.DisplayMode = mode;
        s.PlanetOrbitAngleDeg = 100;
        s.StepDirection = 1;
        w->tmrSat_Timer();
        const double velocity = s.SatVelocity, anomaly = s.TrueAnomalyDeg;
        w->btnAdvance_Click();
        QCOMPARE(s.PlanetOrbitAngleDeg, planetMoves ? 101.0 : 100.0);
        w->btnReverse_Click();
        w->btnReverse_Click();
        QCOMPARE(s.PlanetOrbitAngleDeg, planetMoves ? 99.0 : 100.0);
        QCOMPARE(s.StepDirection, 1);
        QCOMPARE(s.SatVelocity, velocity);
        QCOMPARE(s.TrueAnomalyDeg, anomaly);
    }
};

QTEST_MAIN(SatellitePlaybackTest)
#include "test_satellite_playback.moc"
