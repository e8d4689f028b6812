// The sun-synchronous demonstration: the sun-centred scene of the Earth–Sun demonstration with
// a circular 800 km orbit at 98°, whose node turns with the planet's path angle (360° a year),
// so that the orbit keeps its face to the sun. Its tick is the Earth–Sun tick with an exact
// wrap at 360 (earth_sun_demo.cpp).

#include "demos/sun_centred_scene.h"
#include "model/display_mode.h"
#include "model/number_text.h"
#include "model/planet_scenes.h"
#include "ui/main_window.h"
#include "ui/rich_text_pane.h"

#include <QAction>

#include <cmath>

void MainWindow::mnSunSynch_Click() {
    if (mnSunSynch->isChecked()) {
        mnSunSynch->setChecked(false);
        ResetOrbit();
        btnPlay_Click();
        return;
    }
    // The planet's own sun-synchronous inclination (the Earth keeps its 98°); a planet too round
    // to turn an orbit once a year gets a sentence in the help pane and no scene.
    const SunSynchScene scene = sunSynchronousScene(selectedPlanetRow(st_));
    if (!scene.possible) {
        txtHelp->showNotice(scene.whyNot);
        return;
    }
    st_.PeriapsisAlt = 800;
    st_.ApoapsisAlt = 800;
    const int incl = static_cast<int>(std::lround(scene.inclDeg));
    startSunCentredScene(
        *this,
        {QString(displayMode::SunSynch), mnSunSynch, tmrSunSynch, tmrES2, incl, 8, 8,
         QStringLiteral("SunSynch.rtf"),
         scene.inclDeg != incl ? plainText(std::round(scene.inclDeg * 100) / 100) : QString()});
    btnPlay_Click();
}
