// SPDX-License-Identifier: GPL-3.0-or-later
// Pacing: the real time of one revolution with the real step timer in the event loop, against
// the ideal of 4 ms per second of orbit time over the speed factor. Three windows run at once
// in one event loop (each tick of one delays the others' timeouts): a 600 km circular Earth
// orbit at 1x (about 23.2 s), the default orbit at 1x (about 30 s) and the Molniya orbit at 8x
// (its 12 h period would take 172 s at 1x; about 21.5 s). Target: ratio 1 within 0.001.

#include "ui/main_window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScrollBar>
#include <QTimer>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

struct Run {
    const char* name;
    std::unique_ptr<MainWindow> window;
    double idealMs = 0;
    int degrees = 0;
    int coming = 1; // degrees of the step under way
    qint64 startNs = 0, endNs = -1;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    std::vector<Run> runs;
    for (const char* name : {"600 km circular, 1x", "default, 1x", "Molniya, 8x"}) {
        Run r{name, std::make_unique<MainWindow>()};
        MainWindow& w = *r.window;
        w.Form_Activate();
        w.show();
        w.btnPause_Click();
        if (runs.size() == 0) w.findChild<QScrollBar*>(QStringLiteral("sclApo"))->setValue(6);
        if (runs.size() == 2) {
            w.mnMoly_Click();
            w.btnPause_Click();
            w.setSpeedFactor(8);
        }
        w.state().SatAngleDeg = 0;
        r.idealMs = 4 * w.state().PeriodSec / w.state().SpeedFactor;
        runs.push_back(std::move(r));
    }

    QElapsedTimer clock;
    int running = static_cast<int>(runs.size());
    for (Run& r : runs) {
        MainWindow* w = r.window.get();
        // Connected after the window's own handler: the degrees count once the step is made.
        auto* tmrSat = w->findChild<QTimer*>(QStringLiteral("tmrSat"));
        QObject::connect(tmrSat, &QTimer::timeout, &app, [&, w] {
            r.degrees += r.coming;
            r.coming = w->comingStepDegrees();
            if (r.degrees >= 360 && r.endNs < 0) {
                r.endNs = clock.nsecsElapsed();
                w->btnPause_Click();
                if (--running == 0) app.quit();
            }
        });
    }
    QTimer::singleShot(500, &app, [&] { // let the windows settle first
        clock.start();
        for (Run& r : runs) {
            r.startNs = clock.nsecsElapsed();
            r.window->btnPlay_Click();
            r.coming = r.window->comingStepDegrees();
        }
    });
    app.exec();

    for (const Run& r : runs) {
        const double realMs = static_cast<double>(r.endNs - r.startNs) / 1e6;
        std::printf("pacing (%s): %d degrees in %.1f ms, ideal %.1f ms, ratio %.5f (target 1 +- "
                    "0.001)\n",
                    r.name, r.degrees, realMs, r.idealMs, realMs / r.idealMs);
    }
    return 0;
}
