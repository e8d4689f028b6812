// SPDX-License-Identifier: GPL-3.0-or-later
// One satellite tick (the step, the full redraw of globe and orbit and every label it writes)
// on the default orbit: median and 90th percentile over many ticks. Then resident memory
// after 1000 and after 100 000 ticks, which should not grow.

#include "bench_support.h"
#include "render/drawing_surface.h"
#include "ui/main_window.h"

#include <QApplication>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <unistd.h>
#include <vector>

namespace {

double residentKb() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024.0);
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    MainWindow w;
    w.Form_Activate();
    w.findChild<QTimer*>(QStringLiteral("tmrSat"))
        ->stop(); // ticks are driven by hand below; no event loop runs

    for (int i = 0; i < 200; ++i)
        w.tmrSat_Timer(); // warm up

    constexpr int kTicks = 5000;
    const bench::Timing tick = bench::time(kTicks, [&] { w.tmrSat_Timer(); });
    std::printf("tick (tmrSat_Timer, default orbit, %d ticks): median %.1f us, p90 %.1f us, "
                "max %.1f us (target median <= 500 us)\n",
                kTicks, tick.median(), tick.p90(), tick.max());

    // Where the time goes: the parts of a tick, each timed alone.
    auto medianUs = [&](auto&& work) { return bench::time(1000, work).median(); };
    const double satAngle = w.state().SatAngleDeg;
    const double globe = medianUs([&] { w.RotatingPlanet(); });
    const double orbit = medianUs([&] {
        w.DrawOrbit();
        w.state().SatAngleDeg = satAngle;
    });
    const double clear = medianUs([&] { w.orbitsSurface().Cls(); });
    std::printf("  parts (median): RotatingPlanet with its DrawOrbit %.1f us, DrawOrbit alone "
                "%.1f us, Cls %.1f us; the step's own work is the rest\n",
                globe, orbit, clear);

    int done = 0;
    while (done < 1000) {
        w.tmrSat_Timer();
        ++done;
    }
    const double after1k = residentKb();
    while (done < 100000) {
        w.tmrSat_Timer();
        ++done;
    }
    const double after100k = residentKb();
    std::printf("resident memory: %.0f kB after 1000 ticks, %.0f kB after 100000 ticks, "
                "growth %.0f kB (target within 1024 kB)\n",
                after1k, after100k, after100k - after1k);
    return 0;
}
