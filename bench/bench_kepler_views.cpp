// SPDX-License-Identifier: GPL-3.0-or-later
// What the plots window and the equal-area view add to a satellite step: the main window shown,
// each step the tick and the turn of the event loop that follows it (the windows follow the
// step, repaint what changed and flush), timed first with neither open, then with the plots
// window open, then with Equal Areas on as well. Each as a median in microseconds and its extra
// over the plain step as a ratio to one copy of an 800 x 600 image measured in the same run
// (target: the plots window adds at most one image copy per step). Then what laying the curves
// out again costs (an orbit change).
#include "bench_support.h"
#include "ui/kepler_views.h"
#include "ui/main_window.h"
#include "ui/plots_window.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QTimer>

#include <cstdio>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    MainWindow w;
    w.show();
    w.Form_Activate();
    w.findChild<QTimer*>(QStringLiteral("tmrSat"))->stop(); // steps are driven by hand below
    QApplication::processEvents();
    auto* kepler = w.findChild<KeplerViews*>(QStringLiteral("keplerViews"));

    auto step = [&] {
        w.tmrSat_Timer();
        QApplication::processEvents();
    };
    auto timeSteps = [&] {
        for (int i = 0; i < 100; ++i)
            step(); // warm up
        return bench::time(2000, step).median();
    };

    const double plain = timeSteps();
    kepler->mnPlots->trigger();
    QApplication::processEvents();
    PlotsWindow* plots = kepler->plotsWindow();
    const int layouts = plots->curveLayouts();
    const double withPlots = timeSteps();
    const int layoutsDuringSteps = plots->curveLayouts() - layouts;
    kepler->mnEqualAreas->trigger();
    QApplication::processEvents();
    const double withBoth = timeSteps();

    // A new orbit each time: the curves, the sector table and the sectors laid out again.
    int k = 0;
    const double relayout = bench::time(100, [&] {
                                kepler->setSectorCount(k++ % 2 ? 8 : 9);
                                QApplication::processEvents();
                            }).median();

    const double copyUs = bench::imageCopy().median();
    std::printf("step, main window shown, nothing else: %.1f us\n", plain);
    std::printf("step with the plots window open: %.1f us, %.1f us more = %.2f image copies "
                "(target <= 1); curves laid out during the steps: %d\n",
                withPlots, withPlots - plain, (withPlots - plain) / copyUs, layoutsDuringSteps);
    std::printf("step with the plots window and Equal Areas: %.1f us, %.1f us more than plain = "
                "%.2f image copies\n",
                withBoth, withBoth - plain, (withBoth - plain) / copyUs);
    std::printf("curves, tables and sectors laid out again: %.1f us = %.1f image copies\n",
                relayout, relayout / copyUs);
    std::printf("one 800 x 600 image copy: %.1f us\n", copyUs);
    return 0;
}
