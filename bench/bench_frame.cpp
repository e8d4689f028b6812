// SPDX-License-Identifier: GPL-3.0-or-later
// Frame benchmark: the full redraw of the default Earth orbit view (RotatingPlanet clears the
// view, draws the sun, markers, globe and grid, the orbit ring with its shadow sum, and writes
// the readouts), repeated; prints the median and 90th percentile per frame in microseconds and
// the median's share of a 16.7 ms display frame.
#include "bench_support.h"
#include "ui/main_window.h"

#include <QApplication>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    MainWindow w;
    w.Form_Activate();
    for (const char* timer : {"tmrSat", "tmrES2", "tmrSunSynch", "tmrTime"})
        w.findChild<QTimer*>(QLatin1String(timer))->stop();

    // Frames to time: 5000, or the first argument (at least 1).
    const int kWarmUp = 200;
    const int kFrames = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5000;
    for (int i = 0; i < kWarmUp; ++i)
        w.RotatingPlanet();
    const bench::Timing t = bench::time(kFrames, [&] { w.RotatingPlanet(); });
    const double median = t.median();
    const double p90 = t.p90();
    std::printf("frames: %d\nmedian: %.1f us\np90: %.1f us\nmedian / 16.7 ms: %.4f\n", kFrames,
                median, p90, median / 16700.0);
    return 0;
}
