// SPDX-License-Identifier: GPL-3.0-or-later
// The satellite's pace: deadlines over whole revolutions (a simulated clock that jumps to
// each timeout, late by a dispatch delay), the first step after start-up, and View > Speed.

#include "model/satellite_motion.h"
#include "model/step_pacing.h"
#include "support/controls.h"
#include "ui/main_window.h"

#include <QAction>
#include <QMenu>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <memory>

namespace {

struct Revolution {
    double wallMs = 0;  // from the start to the tick that completes 360 degrees
    double idealMs = 0; // 4 ms per orbit second over the degrees travelled, over the speed
    int degrees = 0;
    int ticks = 0;
    double shortestStepMs = 1e9;   // ideal wall time of the shortest step
    double worstIntervalError = 0; // |interval - ideal of the coming step|, 1x only
};

// Runs the satellite once round on a simulated clock: each timeout comes `interval` after the
// tick that set it plus a dispatch delay of 0 .. maxDelayMs (a fixed pseudo-random sequence).
Revolution revolve(MainWindow& w, double maxDelayMs) {
    SimulationState& s = w.state();
    double now = 1000;
    w.setPacingClock([&now] { return now; });
    w.btnPause_Click();
    w.startSatTimer();
    Revolution r;
    const double start = now;
    unsigned seed = 12345;
    while (r.degrees < 360) {
        const double ideal = 4 * orbitSecondsAt(w.currentOrbit(), s.SatAngleDeg) / s.SpeedFactor;
        if (w.comingStepDegrees() == 1)
            r.worstIntervalError = std::max(
                r.worstIntervalError, std::fabs(control<QTimer>(w, "tmrSat")->interval() - ideal));
        double stepMs = 0;
        for (int j = 0; j < w.comingStepDegrees(); ++j)
            stepMs += 4 * orbitSecondsAt(w.currentOrbit(), s.SatAngleDeg + j) / s.SpeedFactor;
        r.idealMs += stepMs;
        r.shortestStepMs = std::min(r.shortestStepMs, stepMs);
        seed = seed * 1103515245u + 12345u;
        now +=
            control<QTimer>(w, "tmrSat")->interval() + maxDelayMs * ((seed >> 16) % 1000) / 1000.0;
        r.degrees += w.comingStepDegrees();
        w.tmrSat_Timer();
        ++r.ticks;
    }
    r.wallMs = now - start;
    w.setPacingClock(nullptr);
    return r;
}

std::unique_ptr<MainWindow> startedWindow() {
    auto w = std::make_unique<MainWindow>();
    w->Form_Activate();
    return w;
}

} // namespace

class SatellitePacingTest : public QObject {
    Q_OBJECT
private slots:
    // Over a revolution the wall time is 4 ms per second of the period within 0.1 %, with
    // every timeout up to 3 ms late; each interval is within 1 ms of its degree's Kepler time.
    void revolutionKeepsTheTrueTime_data() {
        QTest::addColumn<QString>("orbit");
        QTest::newRow("circular") << "circular";
        QTest::newRow("default") << "default";
        QTest::newRow("Molniya") << "Molniya";
    }
    void revolutionKeepsTheTrueTime() {
        QFETCH(QString, orbit);
        auto w = startedWindow();
        if (orbit == QLatin1String("circular"))
            control<QScrollBar>(w, "sclApo")->setValue(6); // 600 x 600 km
        if (orbit == QLatin1String("Molniya")) w->mnMoly_Click();
        SimulationState& s = w->state();
        const double period = 4 * s.PeriodSec;
        for (double delay : {0.0, 3.0}) {
            const Revolution r = revolve(*w, delay);
            QCOMPARE(r.degrees, 360);
            QCOMPARE(r.ticks, 360);
            QVERIFY2(std::fabs(r.wallMs / period - 1) < 0.001,
                     qPrintable(QStringLiteral("%1: %2 ms against %3 ms")
                                    .arg(orbit)
                                    .arg(r.wallMs)
                                    .arg(period)));
            if (delay == 0) QVERIFY2(r.worstIntervalError <= 1, qPrintable(orbit));
        }
    }

    // At 16x a revolution takes a sixteenth of the time within 0.5 %; below the floor of
    // 10 ms a step covers several degrees, and the globe turns as far as at 1x.
    void sixteenTimesFaster() {
        auto w = startedWindow();
        control<QScrollBar>(w, "sclApo")
            ->setValue(6); // 16 s a degree: 4 ms at 16x, so three degrees a step
        SimulationState& s = w->state();
        s.SatAngleDeg = 0;
        const double rot0 = s.PlanetRotDeg;
        revolve(*w, 0);
        const double turnAt1 = std::fmod(s.PlanetRotDeg - rot0 + 720, 360);

        w->findChild<QAction*>(QStringLiteral("mnSpeed16"))->trigger();
        QCOMPARE(s.SpeedFactor, 16.0);
        s.SatAngleDeg = 0;
        const double rot1 = s.PlanetRotDeg;
        const Revolution r = revolve(*w, 2);
        QCOMPARE(r.degrees, 360);
        QVERIFY(r.ticks <= 120);
        QVERIFY(r.shortestStepMs >= 10);
        QVERIFY2(
            std::fabs(r.wallMs / (4 * s.PeriodSec / 16) - 1) < 0.005,
            qPrintable(
                QStringLiteral("%1 ms against %2 ms").arg(r.wallMs).arg(4 * s.PeriodSec / 16)));
        QCOMPARE(s.SatAngleDeg, 0.0);
        const double turnAt16 = std::fmod(s.PlanetRotDeg - rot1 + 720, 360);
        QVERIFY2(std::fabs(turnAt16 - turnAt1) < 1e-6,
                 qPrintable(QStringLiteral("%1 against %2").arg(turnAt16).arg(turnAt1)));

        // The eccentric default orbit at 16x: several degrees a step near the periapsis only.
        control<QScrollBar>(w, "sclApo")->setValue(32);
        const Revolution e = revolve(*w, 2);
        QVERIFY(e.shortestStepMs >= 10);
        QVERIFY(std::fabs(e.wallMs / e.idealMs - 1) < 0.005);
        QVERIFY(std::fabs(e.wallMs / (4 * s.PeriodSec / 16) - 1) < 0.005);
    }

    // The first step after start-up comes after its own Kepler time (about 81 ms at the
    // ascending node of the default orbit), not after the timer's initial 250 ms.
    void firstStepAfterStartUp() {
        auto w = startedWindow();
        const SimulationState& s = w->state();
        QVERIFY(control<QTimer>(w, "tmrSat")->isActive());
        const double ideal = 4 * orbitSecondsAt(w->currentOrbit(), s.SatAngleDeg);
        QVERIFY2(std::fabs(control<QTimer>(w, "tmrSat")->interval() - ideal) <= 1,
                 qPrintable(QStringLiteral("%1 against %2")
                                .arg(control<QTimer>(w, "tmrSat")->interval())
                                .arg(ideal)));
    }

    // View > Speed: one checked item, 1x at start; [ and ] step through the list and stop at
    // its ends; the title shows every speed but 1x.
    void speedMenu() {
        auto w = startedWindow();
        SimulationState& s = w->state();
        QCOMPARE(s.SpeedFactor, 1.0);
        QCOMPARE(w->windowTitle(), QStringLiteral("Vantor"));
        auto checked = [&] {
            QStringList names;
            for (QAction* a : control<QMenu>(w, "mnSpeed")->actions())
                if (a->isChecked()) names << a->objectName();
            return names;
        };
        QCOMPARE(checked(), QStringList{QStringLiteral("mnSpeed1")});
        QCOMPARE(control<QAction>(w, "mnSpeedSlower")->shortcut(),
                 QKeySequence(QStringLiteral("[")));
        QCOMPARE(control<QAction>(w, "mnSpeedFaster")->shortcut(),
                 QKeySequence(QStringLiteral("]")));

        w->findChild<QAction*>(QStringLiteral("mnSpeed4"))->trigger();
        QCOMPARE(s.SpeedFactor, 4.0);
        QCOMPARE(w->windowTitle(), QStringLiteral("Vantor \u2014 4\u00D7"));
        QCOMPARE(checked(), QStringList{QStringLiteral("mnSpeed4")});
        QVERIFY(control<QTimer>(w, "tmrSat")->isActive());
        QVERIFY(std::fabs(control<QTimer>(w, "tmrSat")->interval() -
                          orbitSecondsAt(w->currentOrbit(), s.SatAngleDeg)) <= 1);

        control<QAction>(w, "mnSpeedFaster")->trigger();
        control<QAction>(w, "mnSpeedFaster")->trigger();
        control<QAction>(w, "mnSpeedFaster")->trigger(); // already the fastest
        QCOMPARE(s.SpeedFactor, 16.0);
        QCOMPARE(checked(), QStringList{QStringLiteral("mnSpeed16")});
        for (int i = 0; i < 7; ++i)
            control<QAction>(w, "mnSpeedSlower")->trigger();
        QCOMPARE(s.SpeedFactor, 0.25);
        QCOMPARE(w->windowTitle(), QStringLiteral("Vantor \u2014 \u00BC\u00D7"));
        QCOMPARE(checked(), QStringList{QStringLiteral("mnSpeed025")});
        w->setSpeedFactor(3); // not a speed of the menu
        QCOMPARE(s.SpeedFactor, 0.25);

        // Paused, a change of speed does not start the satellite.
        w->btnPause_Click();
        control<QAction>(w, "mnSpeedFaster")->trigger();
        QVERIFY(!control<QTimer>(w, "tmrSat")->isActive());
        QCOMPARE(w->windowTitle(), QStringLiteral("Vantor \u2014 \u00BD\u00D7"));
    }

    // The pacer itself: hand-made steps, a stalled loop and an impossible wall time each
    // start the count afresh instead of racing or stopping.
    void pacerReanchors() {
        StepPacer p;
        QCOMPARE(p.schedule(0, 64.4), 64);
        QCOMPARE(p.schedule(65, 64.4), 64);   // 128.8 - 65 = 63.8
        QCOMPARE(p.schedule(129, 64.4), 64);  // 193.2 - 129 = 64.2: the fraction carried
        QCOMPARE(p.schedule(130, 64.4), 64);  // a step by hand 63 ms early: from now
        QCOMPARE(p.schedule(1000, 64.4), 64); // 800 ms late: from now, no burst of steps
        QCOMPARE(p.schedule(1070, 64.4), 59); // 6 ms late: the next one comes sooner
        QCOMPARE(p.schedule(1130, std::nan("")), 65535);
        QCOMPARE(p.schedule(1130, 30), 30);
        const ComingStep c = comingStep(2, 1, [](int) { return 1.0; });
        QCOMPARE(c.degrees, 2); // 8 + 4 ms: the floor is 10 ms
        QCOMPARE(c.orbitSeconds, 3.0);
        QCOMPARE(comingStep(0, 16, [](int) { return 0.0; }).degrees, 1); // no ellipse
    }
};

QTEST_MAIN(SatellitePacingTest)
#include "test_satellite_pacing.moc"
