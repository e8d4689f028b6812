// SPDX-License-Identifier: GPL-3.0-or-later
// The Earth–Sun demonstration: the sun at the centre of the orbit view, the planet travelling
// counter-clockwise around it at 0.5° per 50 ms tick (one simulated year in 720 ticks), with a
// day counter in the true-anomaly readout.

#include "demos/demos.h"
#include "demos/sun_centred_scene.h"
#include "model/display_mode.h"
#include "model/number_text.h"
#include "model/planet_scenes.h"
#include "model/simulation_state.h"
#include "render/drawing_surface.h"
#include "ui/link_label.h"
#include "ui/picture_box.h"
#include "ui/rich_text_pane.h"

#include <QAction>
#include <QLabel>
#include <QTimer>

#include <cmath>

namespace {

// Days elapsed at a path angle: the selected planet's year per 360° (the Earth's 365.24 days),
// multiplied first, then divided.
QString dayCaption(const SimulationState& s) {
    const int day = seasonsDay(s.PlanetOrbitAngleDeg, seasonsCounterYearDays(selectedPlanetRow(s)));
    return QStringLiteral("Day = ") + plainText(day);
}

} // namespace

void Demos::startSunCentredScene(const SunCentredScene& scene) {
    SimulationState& s = *h_.state;
    s.DisplayMode = scene.mode;
    startDemoOrbit(scene.item,
                   {10, scene.inclinationDeg, 0, 0, scene.periapsisSlider, scene.apoapsisSlider},
                   scene.inclinationText);
    s.PlanetOrbitAngleDeg = 0;
    s.SunDistance = 240;
    scene.timer->start();
    scene.otherTimer->stop();
    h_.tmrSat->stop();
    h_.lblSat->hide();
    h_.txtHelp->LoadFile(scene.document);
    h_.ResetOutputLabels();
    h_.lblReturnToTutorial->show();
    h_.dayReadout->setToolTip(QStringLiteral("Elapsed days in the orbit around the sun."));
    showBanner(QString()); // the seasons scene writes its own caption after this
}

void Demos::mnES2_Click() {
    if (h_.mnES2->isChecked()) {
        h_.mnES2->setChecked(false);
        h_.ResetOrbit();
        return;
    }
    startSunCentredScene({QString(displayMode::ES2), h_.mnES2, h_.tmrES2, h_.tmrSunSynch, 75, 6, 32,
                          QStringLiteral("EarthSun.rtf")});
    // The caption names the selected planet, with its tilt and its distance from the sun.
    h_.lblPlanet->setText(seasonsCaption(selectedPlanetRow(*h_.state)));
    // No first frame here and no Play: the first tick draws the scene 50 ms later.
}

// Half-degree ticks and whole-degree steps from 0 keep the angle on half degrees below 360, so
// the wrap meets 360 exactly.
void Demos::sunCentredTick() {
    SimulationState& s = *h_.state;
    s.PlanetOrbitAngleDeg += 0.5;
    if (s.PlanetOrbitAngleDeg >= 360) s.PlanetOrbitAngleDeg = 0;
    h_.dayReadout->setText(dayCaption(s));
    PlanetPosition();
}

void Demos::PlanetPosition() {
    SimulationState& s = *h_.state;
    s.PlanetOrbitAngle = s.PlanetOrbitAngleDeg * s.Pi / 180;
    // The path keeps its on-screen size at every zoom: SunDistance units of the unzoomed view.
    const double zoom = s.ZoomFactor > 0 ? s.ZoomFactor : 1.0;
    s.PlanetCenterX = s.SunDistance * std::cos(s.PlanetOrbitAngle) / zoom;
    s.PlanetCenterY = s.SunDistance * std::sin(s.PlanetOrbitAngle) / zoom;
    s.SunCenterX = 0;
    s.SunCenterY = 0;
    h_.drawScene();
}

void Demos::PlanetStep(int direction) {
    SimulationState& s = *h_.state;
    s.PlanetOrbitAngleDeg += direction;
    if (direction > 0 && s.PlanetOrbitAngleDeg >= 360) s.PlanetOrbitAngleDeg = 0;
    if (direction < 0 && s.PlanetOrbitAngleDeg <= -360) s.PlanetOrbitAngleDeg = 0;
    if (s.PlanetOrbitAngleDeg < 0) s.PlanetOrbitAngleDeg += 360;
    h_.dayReadout->setText(dayCaption(s));
    PlanetPosition();
}
