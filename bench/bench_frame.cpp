// Frame benchmark: the full redraw of the default Earth orbit view (RotatingPlanet clears the
// view, draws the sun, markers, globe and grid, the orbit ring with its shadow sum, and writes
// the readouts), repeated; prints the median and 90th percentile per frame in microseconds and
// the median's share of a 16.7 ms display frame.
#include "ui/main_window.h"

#include <QApplication>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    MainWindow w;
    w.Form_Activate();
    for (QTimer* t : {w.tmrSat, w.tmrES2, w.tmrSunSynch, w.tmrTime})
        t->stop();

    // Frames to time: 5000, or the first argument (at least 1).
    const int kWarmUp = 200;
    const int kFrames = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5000;
    for (int i = 0; i < kWarmUp; ++i)
        w.RotatingPlanet();
    std::vector<double> us;
    us.reserve(kFrames);
    for (int i = 0; i < kFrames; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        w.RotatingPlanet();
        const auto t1 = std::chrono::steady_clock::now();
        us.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
    }
    std::sort(us.begin(), us.end());
    const double median = us[us.size() / 2];
    const double p90 = us[us.size() * 9 / 10];
    std::printf("frames: %d\nmedian: %.1f us\np90: %.1f us\nmedian / 16.7 ms: %.4f\n", kFrames,
                median, p90, median / 16700.0);
    return 0;
}
