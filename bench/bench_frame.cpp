// SPDX-License-Identifier: GPL-3.0-or-later
// Frame benchmark: the full redraw of the default Earth orbit view (RotatingPlanet clears the
// view, draws the sun, markers, globe and grid, the orbit ring with its shadow sum, and writes
// the readouts), as a slider move draws it, with the view's retained drawing on and off. Then
// a satellite step that draws the full frame (after a change of the picture), on and off: with
// retention on that frame also keeps what the next steps redraw over. The four are timed in
// turn over nine rounds; each figure is the median over the rounds of each round's median and
// 90th percentile, in microseconds, with the median's share of a 16.7 ms display frame.
// Target: the full frame with retention on costs no more than without it.
//
// With `--calls ROW N` (ROW one of frame, plain, step, plainstep) only that row's work runs N
// times, untimed: for an instruction count under callgrind, which stays steady where the
// machine's load moves the times.
#include "bench_support.h"
#include "ui/main_window.h"

#include <QApplication>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <vector>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    MainWindow w;
    w.Form_Activate();
    for (const char* timer : {"tmrSat", "tmrES2", "tmrSunSynch", "tmrTime"})
        w.findChild<QTimer*>(QLatin1String(timer))->stop();
    // Setting the retention, either way, drops the kept layers: the step draws everything.
    auto frame = [&](bool retained) {
        w.setRetainedDrawing(retained);
        w.RotatingPlanet();
    };
    auto step = [&](bool retained) {
        w.setRetainedDrawing(retained);
        w.tmrSat_Timer();
    };
    struct Row {
        const char* name;
        const char* caption;
        std::function<void()> work;
    };
    const std::vector<Row> rows = {
        {"frame", "full frame, retained drawing on", [&] { frame(true); }},
        {"plain", "full frame, retained drawing off", [&] { frame(false); }},
        {"step", "step drawing the full frame, on", [&] { step(true); }},
        {"plainstep", "step drawing the full frame, off", [&] { step(false); }}};
    for (int i = 0; i < 100; ++i)
        for (const Row& r : rows)
            r.work();
    if (argc > 3 && std::strcmp(argv[1], "--calls") == 0) {
        for (const Row& r : rows)
            if (std::strcmp(argv[2], r.name) == 0)
                for (int i = 0, n = std::atoi(argv[3]); i < n; ++i)
                    r.work();
        return 0;
    }

    // Frames per row and round: 500, or the first argument (at least 1).
    constexpr int kRounds = 9;
    const int kFrames = argc > 1 ? std::max(1, std::atoi(argv[1])) : 500;
    std::vector<std::vector<double>> medians(rows.size()), p90s(rows.size());
    for (int round = 0; round < kRounds; ++round)
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const bench::Timing t = bench::time(kFrames, rows[i].work);
            medians[i].push_back(t.median());
            p90s[i].push_back(t.p90());
        }
    auto mid = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    std::printf("frames: %d per row x %d rounds\n", kFrames, kRounds);
    for (std::size_t i = 0; i < rows.size(); ++i)
        std::printf("%-34s median %.1f us, p90 %.1f us, median / 16.7 ms %.4f\n", rows[i].caption,
                    mid(medians[i]), mid(p90s[i]), mid(medians[i]) / 16700.0);
    std::printf("full frame on / off: %.3f (target <= 1); step's full frame on / off: %.3f\n",
                mid(medians[0]) / mid(medians[1]), mid(medians[2]) / mid(medians[3]));
    return 0;
}
