// SPDX-License-Identifier: GPL-3.0-or-later
// The sun-synchronous demonstration: the sun-centred scene of the Earth–Sun demonstration with
// a circular 800 km orbit at 98°, whose node turns with the planet's path angle (360° a year),
// so that the orbit keeps its face to the sun. Its tick is the Earth–Sun tick
// (earth_sun_demo.cpp).

#include "demos/sun_centred_scene.h"
#include "model/display_mode.h"
#include "model/number_text.h"
#include "model/planet_scenes.h"
#include "model/simulation_state.h"
#include "ui/rich_text_pane.h"

#include <QAction>

#include <cmath>

void Demos::mnSunSynch_Click() {
    if (h_.mnSunSynch->isChecked()) {
        h_.mnSunSynch->setChecked(false);
        h_.ResetOrbit();
        h_.play();
        return;
    }
    SimulationState& s = *h_.state;
    // The planet's own sun-synchronous inclination (the Earth keeps its 98°); a planet too round
    // to turn an orbit once a year gets a sentence in the help pane and no scene.
    const SunSynchScene scene = sunSynchronousScene(selectedPlanetRow(s));
    if (!scene.possible) {
        h_.txtHelp->showNotice(scene.whyNot);
        return;
    }
    s.PeriapsisAlt = 800;
    s.ApoapsisAlt = 800;
    const int incl = static_cast<int>(std::lround(scene.inclDeg));
    const QString exact =
        scene.inclDeg != incl ? plainText(std::round(scene.inclDeg * 100) / 100) : QString();
    startSunCentredScene({QString(displayMode::SunSynch), h_.mnSunSynch, h_.tmrSunSynch, h_.tmrES2,
                          incl, 8, 8, QStringLiteral("SunSynch.rtf"), exact});
    h_.play();
}
