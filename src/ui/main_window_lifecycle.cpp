// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/display_mode.h"
#include "model/planet_catalogue.h"
#include "model/sim_time.h"
#include "ui/ground_track.h"
#include "ui/main_window.h"
#include "ui/picture_box.h"
#include "ui/rich_text_pane.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>

#include <cmath>

void MainWindow::Form_Load() {
    // The designed size times the scale that fits the screen (window_scale.h).
    setWindowScale(startWindowScale());
    move(0, 0);

    DrawingSurface& orbits = orbitsSurface();
    orbits.setScale(-400, 300, 800, -600);
    orbits.BackColor = RGB(0, 0, 0);
    orbits.FillStyle = 0;
    orbits.Cls();
    DrawingSurface& demo = demoSurface();
    demo.setScale(-200, 150, 400, -300);
    demo.BackColor = RGB(0, 0, 0);
    demo.Cls();

    st_.TutorialPage = 20;
    st_.TimeTutorialPage = 31;
    applyPlanetRow(st_, kPlanetCatalogue[kEarthRow]);
    lblPlanet->setText(planetBanner(st_));
    st_.PlanetRotDeg = 0;
    setSimTime(st_, 0); // day 0, 00:00: the December solstice, the globe at its start
    st_.SatelliteShown = 1;

    // A missing first page is said so in the pane.
    txtHelp->LoadFile(QStringLiteral("Help(20).rtf"));
    sclViewD->setVisible(true);
    txtViewD->setVisible(true);
    lblViewD->setVisible(true);
}

void MainWindow::Form_Activate() {
    // The start-up work runs at the first activation only: a return from the user guide or
    // the About box must not reset the student's orbit, demonstration or tutorial.
    if (activated_) return;
    activated_ = true;
    st_.DisplayMode = QString(displayMode::Tutorial);
    st_.DrawTarget = DrawSurfaceId::picDemo;
    st_.DemoName = QString(demoPage::Demo0);
    mnSatelliteTracking_Click();
    st_.DrawTarget = DrawSurfaceId::picOrbits;
    ResetOrbit();
}

void MainWindow::Form_Unload() {
    if (frmUserGuide) frmUserGuide->close();
    if (frmSimTime) frmSimTime->close();
    if (frmAbout) frmAbout->close();
    if (QWidget* track = groundTrack_->window()) track->close();
}
