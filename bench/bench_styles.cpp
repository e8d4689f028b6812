// SPDX-License-Identifier: GPL-3.0-or-later
// What the Smooth and Projector styles cost: a full frame of the orbit view and a satellite
// step that redraws the turned globe (the step that costs most; a step whose turn is under a
// device pixel draws nothing), each as a ratio to one 800 × 600 image copy in the same run.

#include "bench_support.h"
#include "model/display_mode.h"
#include "model/planet_catalogue.h"
#include "render/drawing_surface.h"
#include "render/smooth_view.h"

#include <QGuiApplication>
#include <QImage>

#include <cstdio>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const bench::Timing copy = bench::imageCopy();
    for (ViewStyle style : {ViewStyle::Smooth, ViewStyle::Projector}) {
        for (qreal dpr : {1.0, 2.0}) {
            SimulationState s;
            applyPlanetRow(s, kPlanetCatalogue[kEarthRow]);
            s.DisplayMode = QString(displayMode::ES1);
            s.KmScale = 50.0 / s.PlanetRadius;
            s.PlanetDrawRadius = 50;
            DrawingSurface d(800, 600, dpr);
            d.setScale(-400 / 1.2f, 300 / 1.2f, 800 / 1.2f, -600 / 1.2f);
            s.SunCenterX = -d.ScaleWidth() / 2;
            const Orbit orbit{s.PlanetRadius * 2.2,
                              0.3,
                              30,
                              20,
                              40,
                              s.PlanetMu,
                              static_cast<double>(s.PlanetRadius)};
            SmoothView v;
            v.setStyle(style);
            const bench::Timing full = bench::time(100, [&] { v.draw(d, s, orbit, true, 0); });
            const bench::Timing step = bench::time(500, [&] {
                s.PlanetRotDeg += 2;
                v.step(d, s);
            });
            std::printf("%-9s dpr %.0f: copy %.1f us | full frame %.0f us (%.1f copies) | globe "
                        "step %.0f us (%.2f copies)\n",
                        qPrintable(viewStyleName(style)), dpr, copy.median(), full.median(),
                        full.median() / copy.median(), step.median(),
                        step.median() / copy.median());
        }
    }
    return 0;
}
