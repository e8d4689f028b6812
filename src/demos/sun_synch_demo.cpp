// The sun-synchronous demonstration: the sun-centred scene of the Earth–Sun demonstration with
// a circular 800 km orbit at 98°, whose node turns with the planet's path angle (360° a year),
// so that the orbit keeps its face to the sun. Its tick is the Earth–Sun tick with an exact
// wrap at 360 (earth_sun_demo.cpp).

#include "demos/sun_centred_scene.h"
#include "model/display_mode.h"
#include "ui/main_window.h"

#include <QAction>

void MainWindow::mnSunSynch_Click() {
    if (mnSunSynch->isChecked()) {
        mnSunSynch->setChecked(false);
        ResetOrbit();
        btnPlay_Click();
        return;
    }
    st_.PeriapsisAlt = 800;
    st_.ApoapsisAlt = 800;
    startSunCentredScene(*this, {QString(displayMode::SunSynch), mnSunSynch, tmrSunSynch, tmrES2,
                                 98, 8, 8, QStringLiteral("SunSynch.rtf")});
    btnPlay_Click();
}
