// SPDX-License-Identifier: GPL-3.0-or-later
// The controllers the window hands its subsystems to, each with the part of the window it may
// read and call, and the described handlers forwarded to them.

#include "demos/demos.h"
#include "tutorial/tutorials.h"
#include "ui/accessible_tree.h"
#include "ui/ground_track.h"
#include "ui/main_window.h"
#include "ui/playback.h"
#include "ui/typed_values.h"

// Builds the four controllers and passes the window's menu, button, slider and timer handlers on
// to them. For each controller, setUpControllers fills a host struct with widget pointers, the
// address of the shared state and lambdas that call back into the window, then moves it into the
// new object. The forwarders below use the controllers without a null check, so this has to run
// before any handler can fire, timers included.
void MainWindow::setUpControllers() {
    DemoHost demo;
    // All four hosts get the address of the same st_, not a copy, so what one controller changes
    // there the others see.
    demo.state = &st_;
    demo.mnES2 = mnES2;
    demo.mnSunSynch = mnSunSynch;
    demo.mnGeo = mnGeo;
    demo.mnMoly = mnMoly;
    demo.sclZoom = sclZoom;
    demo.sclIncl = sclIncl;
    demo.sclRot = sclRot;
    demo.sclView = sclView;
    demo.sclPeri = sclPeri;
    demo.sclApo = sclApo;
    demo.sclARGP = sclARGP;
    demo.txtIncl = txtIncl;
    demo.txtPeri = txtPeri;
    demo.txtApo = txtApo;
    demo.tmrSat = tmrSat;
    demo.tmrES2 = tmrES2;
    demo.tmrSunSynch = tmrSunSynch;
    demo.lblSat = lblSat;
    // The pointer is copied now, so the labels must already exist when this runs.
    demo.dayReadout = lblOutput[10];
    demo.lblPlanet = lblPlanet;
    demo.txtHelp = txtHelp;
    demo.lblReturnToTutorial = lblReturnToTutorial;
    demo.picOrbits = picOrbits;
    // The lambdas capture the window's pointer, so they must not be called once the window is
    // gone.
    demo.ResetOrbit = [this] { ResetOrbit(); };
    // This ends in playback_, which is created further down. The lambda looks it up when called,
    // so it may be stored here but not run until playback_ exists.
    demo.play = [this] { btnPlay_Click(); };
    demo.ResetOutputLabels = [this] { ResetOutputLabels(); };
    demo.DrawPlanet = [this] { DrawPlanet(); };
    demo.DrawOrbit = [this] { DrawOrbit(); };
    demo.drawScene = [this] { drawSunCentredStep(); };
    demos_ = std::make_unique<Demos>(std::move(demo));

    TutorialHost tutorial;
    tutorial.state = &st_;
    tutorial.mnSatelliteTracking = mnSatelliteTracking;
    tutorial.mnTimeStandards = mnTimeStandards;
    tutorial.sclViewD = sclViewD;
    tutorial.txtViewD = txtViewD;
    tutorial.lblViewD = lblViewD;
    tutorial.sclRange = sclRange;
    tutorial.txtRange = txtRange;
    tutorial.lblRange = lblRange;
    tutorial.tmrTime = tmrTime;
    tutorial.txtHelp = txtHelp;
    tutorial.lblReturnToTutorial = lblReturnToTutorial;
    tutorial.picDemo = picDemo;
    tutorial.typedValue = [this](const QLineEdit* box) { return typedValue(box); };
    tutorial.setRange = [this](QLineEdit* box, const ValueRange& r) {
        typed_->setRange(box, r);
        // The range box's slider is told its unit too, or a screen reader would go on reading the
        // old one. With 1 step per unit, step 600 reads as 600 of r.unit. The unit's bytes are
        // taken as Latin-1.
        if (box == txtRange)
            accessibleTree::setSliderUnits(sclRange, 1, QString::fromLatin1(r.unit));
    };
    tutorial.describeViews = [this] { describeViews(); };
    tutorials_ = std::make_unique<Tutorials>(std::move(tutorial));

    PlaybackHost play;
    play.state = &st_;
    play.tmrSat = tmrSat;
    // The demos' host holds these two timers and tmrSat as well, so a change to how one controller
    // runs them affects the other.
    play.tmrES2 = tmrES2;
    play.tmrSunSynch = tmrSunSynch;
    play.lblSat = lblSat;
    play.btnPlay = btnPlay;
    play.btnPause = btnPause;
    play.mnSpeed = mnSpeed;
    play.currentOrbit = [this] { return currentOrbit(); };
    play.SatControl = [this] { SatControl(); };
    play.groundTrackChanged = [this] { groundTrackChanged(); };
    // Playback reaches the demos through the window instead of holding them itself; demos_ was
    // created above.
    play.PlanetStep = [this](int direction) { demos_->PlanetStep(direction); };
    play.setWindowTitle = [this](const QString& title) { setWindowTitle(title); };
    playback_ = std::make_unique<Playback>(std::move(play));

    GroundTrackHost track;
    track.state = &st_;
    // The one host that gets the window itself as a field, beside its lambdas.
    track.window = this;
    track.mnMarkers = mnMarkers;
    track.currentOrbit = [this] { return currentOrbit(); };
    track.SatControl = [this] { SatControl(); };
    track.RedrawOrbitView = [this] { RedrawOrbitView(); };
    track.updateNow = [this] { updateGroundTrack(); };
    groundTrack_ = std::make_unique<GroundTrack>(std::move(track));
}

void MainWindow::mnES2_Click() {
    demos_->mnES2_Click();
}
void MainWindow::mnSunSynch_Click() {
    demos_->mnSunSynch_Click();
}
void MainWindow::mnGeo_Click() {
    demos_->mnGeo_Click();
}
void MainWindow::mnMoly_Click() {
    demos_->mnMoly_Click();
}
// Ticks of the two demo timers go to the demos, although playback holds the same timers.
void MainWindow::tmrES2_Timer() {
    demos_->tmrES2_Timer();
}
void MainWindow::tmrSunSynch_Timer() {
    demos_->tmrSunSynch_Timer();
}

void MainWindow::mnSatelliteTracking_Click() {
    tutorials_->mnSatelliteTracking_Click();
}
void MainWindow::mnTimeStandards_Click() {
    tutorials_->mnTimeStandards_Click();
}
void MainWindow::sclViewD_Change() {
    tutorials_->sclViewD_Change();
}
void MainWindow::sclRange_Change() {
    tutorials_->sclRange_Change();
}
void MainWindow::tmrTime_Timer() {
    tutorials_->tmrTime_Timer();
}
void MainWindow::btnNext2_Click() {
    tutorials_->btnNext2_Click();
}
void MainWindow::btnBack2_Click() {
    tutorials_->btnBack2_Click();
}
void MainWindow::lblReturnToTutorial_Click() {
    tutorials_->lblReturnToTutorial_Click();
}
void MainWindow::HideTutorialControls() {
    tutorials_->HideTutorialControls();
}
// Despite their names, Demo0 to Demo32 belong to the tutorials, not to demos_.
void MainWindow::Demo0() {
    tutorials_->Demo0();
}
void MainWindow::Demo1() {
    tutorials_->Demo1();
}
void MainWindow::Demo2() {
    tutorials_->Demo2();
}
void MainWindow::Demo31() {
    tutorials_->Demo31();
}
void MainWindow::Demo32() {
    tutorials_->Demo32();
}

void MainWindow::mnGroundTrack_Click() {
    groundTrack_->mnGroundTrack_Click();
}
void MainWindow::mnGoPeriapsis_Click() {
    groundTrack_->mnGoPeriapsis_Click();
}
void MainWindow::mnGoApoapsis_Click() {
    groundTrack_->mnGoApoapsis_Click();
}
void MainWindow::mnGoNode_Click() {
    groundTrack_->mnGoNode_Click();
}
void MainWindow::mnMarkers_Click() {
    groundTrack_->mnMarkers_Click();
}

// The satellite timer's ticks go to playback, although the demos hold tmrSat too.
void MainWindow::tmrSat_Timer() {
    playback_->tmrSat_Timer();
}
// A demo's play callback comes through here as well, so a demo and the button start playback by
// the same path.
void MainWindow::btnPlay_Click() {
    playback_->btnPlay_Click();
}
void MainWindow::btnPause_Click() {
    playback_->btnPause_Click();
}
void MainWindow::btnReverse_Click() {
    playback_->btnReverse_Click();
}
void MainWindow::btnAdvance_Click() {
    playback_->btnAdvance_Click();
}
// The factor is passed on as it is; no range is checked here.
void MainWindow::setSpeedFactor(double factor) {
    playback_->setSpeedFactor(factor);
}
void MainWindow::mnSpeedSlower_Click() {
    playback_->mnSpeedSlower_Click();
}
void MainWindow::mnSpeedFaster_Click() {
    playback_->mnSpeedFaster_Click();
}
// Taken by value and moved on, so playback gets the caller's function without a second copy.
// Whatever it captures by reference must live as long as playback may call it.
void MainWindow::setPacingClock(std::function<double()> nowMs) {
    playback_->setPacingClock(std::move(nowMs));
}
void MainWindow::startSatTimer() {
    playback_->startSatTimer();
}
// Asks playback for the value at each call; the window keeps no copy that could go out of date.
int MainWindow::comingStepDegrees() const {
    return playback_->comingStepDegrees();
}
