// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The timing loop the benchmarks share: each run of a piece of work timed alone on the steady
// clock, the samples sorted, and the process CPU time over all the runs.

#include <QImage>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <ctime>
#include <vector>

namespace bench {

inline double processCpuUs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

struct Timing {
    std::vector<double> us; // wall time of each run, microseconds, sorted
    double cpuUs = 0;       // mean process CPU time per run (CPU clocks are too coarse per run)
    double median() const { return us[us.size() / 2]; }
    double p90() const { return us[us.size() * 9 / 10]; }
    double max() const { return us.back(); }
};

template <class Work> Timing time(int runs, Work&& work) {
    Timing t;
    t.us.reserve(static_cast<std::size_t>(std::max(1, runs)));
    const double cpu0 = processCpuUs();
    for (int i = 0; i < std::max(1, runs); ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        work();
        const auto t1 = std::chrono::steady_clock::now();
        t.us.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
    }
    t.cpuUs = (processCpuUs() - cpu0) / static_cast<double>(t.us.size());
    std::sort(t.us.begin(), t.us.end());
    return t;
}

// The benchmarks' unit, measured in the same run because these machines are shared and noisy:
// copies of one 800 x 600 image (each copy written to, so that it is made).
inline Timing imageCopy(int runs = 2000) {
    QImage source(800, 600, QImage::Format_RGB32);
    source.fill(Qt::black);
    QImage sink;
    return time(runs, [&] {
        sink = source.copy();
        sink.bits()[0] ^= 1;
    });
}

} // namespace bench
