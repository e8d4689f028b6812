// The sun-synchronous demonstration: the sun-centred scene of the Earth–Sun demonstration with
// a circular 800 km orbit at 98°, whose node turns with the planet's path angle (360° a year),
// so that the orbit keeps its face to the sun. Its tick is the Earth–Sun tick
// (earth_sun_demo.cpp).

#include "demos/sun_centred_scene.h"
#include "model/display_mode.h"
#include "model/simulation_state.h"

#include <QAction>

void Demos::mnSunSynch_Click() {
    if (h_.mnSunSynch->isChecked()) {
        h_.mnSunSynch->setChecked(false);
        h_.ResetOrbit();
        h_.play();
        return;
    }
    SimulationState& s = *h_.state;
    s.PeriapsisAlt = 800;
    s.ApoapsisAlt = 800;
    startSunCentredScene({QString(displayMode::SunSynch), h_.mnSunSynch, h_.tmrSunSynch, h_.tmrES2,
                          98, 8, 8, QStringLiteral("SunSynch.rtf")});
    h_.play();
}
