// The Earth–Sun demonstration: the sun at the centre of the orbit view, the planet travelling
// counter-clockwise around it at 0.5° per 50 ms tick (one simulated year in 720 ticks), with a
// day counter in the true-anomaly readout.

#include "demos/demo_setup.h"
#include "demos/sun_centred_scene.h"
#include "model/display_mode.h"
#include "model/number_text.h"
#include "model/planet_scenes.h"
#include "render/drawing_surface.h"
#include "ui/link_label.h"
#include "ui/main_window.h"
#include "ui/picture_box.h"
#include "ui/rich_text_pane.h"

#include <QAction>
#include <QLabel>
#include <QScrollBar>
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

void startSunCentredScene(MainWindow& w, const SunCentredScene& scene) {
    SimulationState& s = w.state();
    s.DisplayMode = scene.mode;
    startDemoOrbit(w, scene.item,
                   {10, scene.inclinationDeg, 0, 0, scene.periapsisSlider, scene.apoapsisSlider},
                   scene.inclinationText);
    s.PlanetOrbitAngleDeg = 0;
    s.SunDistance = 240;
    scene.timer->start();
    scene.otherTimer->stop();
    w.tmrSat->stop();
    w.lblSat->hide();
    w.txtHelp->LoadFile(scene.document);
    w.ResetOutputLabels();
    w.lblReturnToTutorial->show();
    w.lblOutput[10]->setToolTip(QStringLiteral("Elapsed days in the orbit around the sun."));
}

void MainWindow::mnES2_Click() {
    if (mnES2->isChecked()) {
        mnES2->setChecked(false);
        ResetOrbit();
        return;
    }
    startSunCentredScene(*this, {QString(displayMode::ES2), mnES2, tmrES2, tmrSunSynch, 75, 6, 32,
                                 QStringLiteral("EarthSun.rtf")});
    // No first frame here and no Play: the first tick draws the scene 50 ms later.
}

void MainWindow::tmrES2_Timer() {
    st_.PlanetOrbitAngleDeg += 0.5;
    if (st_.PlanetOrbitAngleDeg >= 360) st_.PlanetOrbitAngleDeg = 0;
    lblOutput[10]->setText(dayCaption(st_));
    PlanetPosition();
}

void MainWindow::PlanetPosition() {
    st_.PlanetOrbitAngle = st_.PlanetOrbitAngleDeg * st_.Pi / 180;
    // The path keeps its on-screen size at every zoom: SunDistance units of the unzoomed view.
    const double zoom = st_.ZoomFactor > 0 ? st_.ZoomFactor : 1.0;
    st_.PlanetCenterX = st_.SunDistance * std::cos(st_.PlanetOrbitAngle) / zoom;
    st_.PlanetCenterY = st_.SunDistance * std::sin(st_.PlanetOrbitAngle) / zoom;
    st_.SunCenterX = 0;
    st_.SunCenterY = 0;
    orbitsSurface().Cls();
    DrawPlanet();
    DrawOrbit();
    picOrbits->update();
}

void MainWindow::PlanetStep(int direction) {
    st_.PlanetOrbitAngleDeg += direction;
    if (direction > 0 && st_.PlanetOrbitAngleDeg >= 360) st_.PlanetOrbitAngleDeg = 0;
    if (direction < 0 && st_.PlanetOrbitAngleDeg <= -360) st_.PlanetOrbitAngleDeg = 0;
    if (st_.PlanetOrbitAngleDeg < 0) st_.PlanetOrbitAngleDeg += 360;
    lblOutput[10]->setText(dayCaption(st_));
    PlanetPosition();
}

void MainWindow::tmrSunSynch_Timer() {
    st_.PlanetOrbitAngleDeg += 0.5;
    // Half-degree steps from whole or half degrees meet 360 exactly.
    if (st_.PlanetOrbitAngleDeg == 360) st_.PlanetOrbitAngleDeg = 0;
    lblOutput[10]->setText(dayCaption(st_));
    PlanetPosition();
}
