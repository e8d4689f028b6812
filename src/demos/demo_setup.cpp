// SPDX-License-Identifier: GPL-3.0-or-later
#include "demos/demos.h"
#include "model/planet_catalogue.h"
#include "model/simulation_state.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>

// What every demonstration does first: its menu entry marked and the other three cleared, then
// the sliders set row by row with the drawing held back (their handlers update the text boxes;
// the zoom handler still redraws). A non-empty inclinationText goes into the inclination box
// after its slider (for values the slider cannot hold, such as 63.4).
void Demos::startDemoOrbit(QAction* item, const DemoOrbit& orbit, const QString& inclinationText) {
    for (QAction* a : {h_.mnES2, h_.mnSunSynch, h_.mnGeo, h_.mnMoly})
        a->setChecked(a == item);
    SimulationState& s = *h_.state;
    s.RedrawEnabled = 0;
    h_.sclZoom->setValue(orbit.zoom);
    h_.sclIncl->setValue(orbit.incl);
    if (!inclinationText.isEmpty()) h_.txtIncl->setText(inclinationText);
    h_.sclRot->setValue(orbit.raan);
    h_.sclView->setValue(orbit.view);
    h_.sclPeri->setValue(orbit.peri);
    h_.sclApo->setValue(orbit.apo);
    s.RedrawEnabled = 1;
}

void Demos::showBanner(const QString& title) {
    const SimulationState& s = *h_.state;
    const QString banner = planetBanner(s);
    h_.lblPlanet->setText(title.isEmpty() ? banner : title + banner.mid(s.PlanetName.size()));
}
