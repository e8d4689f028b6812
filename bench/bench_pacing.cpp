// Pacing: the real time of one revolution with the real step timer running in the event loop,
// against the ideal of 4 ms per second of orbit time. A 600 km circular Earth orbit has a
// period of about 5792 s, so the ideal revolution takes about 23.2 s.

#include "ui/main_window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScrollBar>
#include <QTimer>

#include <cstdio>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    MainWindow w;
    w.Form_Activate();
    w.show();
    w.btnPause_Click();
    w.sclApo->setValue(6); // periapsis 600 km, apoapsis 600 km
    SimulationState& s = w.state();
    s.SatAngleDeg = 0;
    w.SatControl(); // sets the interval for this orbit
    const int interval = w.tmrSat->interval();
    const double idealMs = 4 * s.PeriodSec;

    constexpr int kSteps = 360;
    int ticks = 0;
    QElapsedTimer clock;
    qint64 elapsedNs = 0;
    QObject::connect(w.tmrSat, &QTimer::timeout, &app, [&] {
        if (++ticks == kSteps) {
            elapsedNs = clock.nsecsElapsed();
            w.btnPause_Click();
            app.quit();
        }
    });
    QTimer::singleShot(500, &app, [&] { // let the window settle first
        clock.start();
        w.btnPlay_Click();
    });
    app.exec();

    const double realMs = elapsedNs / 1e6;
    std::printf("pacing (600 km circular Earth orbit, period %.1f s): one revolution %.1f ms, "
                "ideal %.1f ms, ratio %.4f (target 1 +- 0.015)\n",
                s.PeriodSec, realMs, idealMs, realMs / idealMs);
    std::printf("  interval %d ms for %.3f ms per degree: rounding alone gives ratio %.4f; "
                "timer against its own intervals: %.4f\n",
                interval, idealMs / kSteps, kSteps * interval / idealMs,
                realMs / (kSteps * double(interval)));
    return 0;
}
