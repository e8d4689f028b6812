// SPDX-License-Identifier: GPL-3.0-or-later
// Planet selection and the orbit reset: the two operations that put the model into a known
// state.

#include "model/display_mode.h"
#include "model/planet_catalogue.h"
#include "model/readout_texts.h"
#include "model/sim_time.h"
#include "ui/main_window.h"
#include "ui/picture_box.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTimer>

void MainWindow::ResetOrbit() {
    SimulationState& s = st_;
    s.DisplayMode = QString(displayMode::ES1);
    lblPlanet->setText(planetBanner(s)); // a scene's own banner ends with it
    s.ShapeInputMode = QString(shapeInput::Apsis);
    s.PlanetCenterX = 0;
    s.PlanetCenterY = 0;
    // Every planet is drawn with a radius of 50 display units; orbit sizes scale with it.
    s.KmScale = 50.0 / s.PlanetRadius;
    s.PlanetDrawRadius = s.KmScale * s.PlanetRadius;
    s.ZoomFactor = 1.2;

    // The slider handlers only update their boxes and fields while RedrawEnabled is 0 (the
    // zoom handler redraws regardless). A slider that already holds its value runs nothing:
    // txtE thus keeps "0.00" after start-up, and ZoomFactor stays 1.2 when sclZoom stood at 15.
    s.RedrawEnabled = 0;
    sclPeriE->setValue(8);
    sclE->setValue(0);
    sclSMinAxis->setValue(80);
    sclSMajAxis->setValue(80);
    sclIncl->setValue(60);
    txtIncl->setText(QStringLiteral("60"));
    sclRot->setValue(0);
    sclARGP->setValue(270);
    sclView->setValue(60);
    sclZoom->setValue(15);
    sclPeri->setValue(6);
    sclApo->setValue(32);
    s.RedrawEnabled = 1;

    s.PlanetOrbitAngleDeg = 0;
    s.PlanetOrbitAngle = 0;
    s.SatAngleDeg = 0;
    s.StepDirection = 1;
    s.RaanDeg = 0;

    orbitsSurface().Cls();
    RotatingPlanet();
    DrawOrbit();
    picOrbits->update();

    s.SatAngleDeg = 270; // the satellite starts at the ascending node
    btnPlay_Click();
    tmrSunSynch->stop();
    tmrES2->stop();
    tmrSat->start();
    lblOutput[10]->setToolTip(trueAnomalyToolTip());
}

void MainWindow::SelectPlanet(int row) {
    QAction* const items[] = {mnMercury, mnVenus, mnEarth, mnMars, mnJupiter};
    if (row < 0 || row >= static_cast<int>(kPlanetCatalogue.size())) return;
    QAction* clicked = items[row];
    // A click on the checked item only removes its mark: planet, orbit and drawing stay.
    if (clicked->isChecked()) {
        QSignalBlocker block(clicked);
        clicked->setChecked(false);
        return;
    }
    for (QAction* item : items) {
        QSignalBlocker block(item);
        item->setChecked(item == clicked);
    }
    applyPlanetRow(st_, kPlanetCatalogue[row]);
    lblPlanet->setText(planetBanner(st_));
    ResetOrbit();
    // The globe drawn by the reset still used the previous rotation; the next one starts at 0,
    // and with it the new planet's clock: day 0, 00:00, its December solstice.
    setSimTime(st_, 0);
    requestSatelliteRefresh(); // the readouts show the new planet's orbit, also while paused
}

void MainWindow::mnMercury_Click() {
    SelectPlanet(0);
}

void MainWindow::mnVenus_Click() {
    SelectPlanet(1);
}

void MainWindow::mnEarth_Click() {
    SelectPlanet(kEarthRow);
}

void MainWindow::mnMars_Click() {
    SelectPlanet(3);
}

void MainWindow::mnJupiter_Click() {
    SelectPlanet(4);
}
