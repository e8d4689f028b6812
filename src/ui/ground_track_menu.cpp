// SPDX-License-Identifier: GPL-3.0-or-later
// View > Ground Track, Go To and Markers: the ground-track window fed from the orbit view,
// jumps of the satellite to the points of its orbit, and the orbit's labelled marks.

#include "model/display_mode.h"
#include "model/eclipse_time.h"
#include "model/kepler_time.h"
#include "model/orbit_shape.h"
#include "model/satellite_motion.h"
#include "model/sim_time.h"
#include "model/sky_position.h"
#include "ui/ground_track.h"
#include "ui/ground_track_window.h"
#include "ui/main_window.h"
#include "ui/secondary_window.h"

#include <QAction>
#include <QMenu>
#include <QSignalBlocker>

#include <cmath>

void MainWindow::buildGroundTrackMenus() {
    mnView->addSeparator();
    mnGroundTrack = mnView->addAction(QStringLiteral("&Ground Track"));
    mnGroundTrack->setObjectName(QStringLiteral("mnGroundTrack"));
    mnGoTo = mnView->addMenu(QStringLiteral("Go &To"));
    mnGoTo->setObjectName(QStringLiteral("mnGoTo"));
    mnGoTo->menuAction()->setObjectName(QStringLiteral("mnGoToMenu"));
    auto item = [this](const char* name, const QString& caption) {
        QAction* a = mnGoTo->addAction(caption);
        a->setObjectName(QString::fromLatin1(name));
        return a;
    };
    mnGoPeriapsis = item("mnGoPeriapsis", QStringLiteral("&Periapsis"));
    mnGoApoapsis = item("mnGoApoapsis", QStringLiteral("&Apoapsis"));
    mnGoNode = item("mnGoNode", QStringLiteral("Ascending &Node"));
    mnMarkers = mnView->addAction(QStringLiteral("&Markers"));
    mnMarkers->setObjectName(QStringLiteral("mnMarkers"));
    mnMarkers->setCheckable(true);
    mnMarkers->setChecked(false);
}

void MainWindow::groundTrackChanged() {
    // Drawings leave SatAngleDeg swept and restore it afterwards, so the window reads the state
    // once the handler that drew has returned; many changes in one handler give one update.
    if (groundTrackPending_) return;
    groundTrackPending_ = true;
    QMetaObject::invokeMethod(this, &MainWindow::updateGroundTrack, Qt::QueuedConnection);
}

void MainWindow::updateGroundTrack() {
    if (satelliteRefreshPending_) refreshSatelliteInPlace();
    groundTrackPending_ = false;
    emit simulationUpdated();
    groundTrack_->showFrame();
}

void GroundTrack::mnGroundTrack_Click() {
    if (!frmGroundTrack_) frmGroundTrack_ = new GroundTrackWindow(h_.window);
    h_.updateNow();
    if (frmGroundTrack_->isMinimized())
        frmGroundTrack_->setWindowState(frmGroundTrack_->windowState() & ~Qt::WindowMinimized);
    if (!frmGroundTrack_->isVisible()) secondaryWindow::fitOnScreen(frmGroundTrack_);
    frmGroundTrack_->show();
    frmGroundTrack_->raise();
    frmGroundTrack_->activateWindow();
}

void GroundTrack::showFrame() {
    auto* window = qobject_cast<GroundTrackWindow*>(frmGroundTrack_.data());
    if (!window) return;
    const SimulationState& s = *h_.state;
    GroundTrackFrame f;
    f.orbitView = isOrbitMode(s.DisplayMode);
    f.orbitValid = orbitIsEllipse(s);
    f.orbit = h_.currentOrbit();
    f.planetDayHours = s.PlanetDayHours;
    f.satAngleDeg = s.SatAngleDeg;
    f.planetRotDeg = s.PlanetRotDeg;
    f.sunRaDeg = s.SunRaDeg;
    f.sunDecDeg = s.SunDecDeg;
    f.clockText = dayAndTimeText(s);
    f.land = s.PlanetName == QLatin1String("Earth");
    f.satelliteShown = s.SatelliteShown == 1;
    if (f.orbitValid) {
        const double r = orbitRadiusKm(f.orbit, s.SatAngleDeg);
        // The marker's own test: the shadow cylinder behind the planet, away from the sun.
        const SkyPosition sky =
            skyPosition(s.SatAngleDeg + 90, f.orbit.inclDeg, f.orbit.raanDeg, orbitViewFrame(s), r);
        f.satelliteInShadow = ShadowCylinder(shadowTurnDeg(s), s.PlanetRadius).contains(sky.view);
    }
    f.speedFactor = s.SpeedFactor;
    window->showFrame(f);
}

void GroundTrack::goToOrbitAngle(double satAngleDeg) {
    SimulationState& s = *h_.state;
    if (!isOrbitMode(s.DisplayMode) || !orbitIsEllipse(s)) return;
    const double dt = forwardOrbitSeconds(h_.currentOrbit(), s.SatAngleDeg, satAngleDeg);
    if (!std::isfinite(dt)) return;
    // The time passes at once: the globe turns by the planet's turn in the orbit time between,
    // and one step is drawn there without turning it again.
    advanceSimTime(s, dt);
    s.SatAngleDeg = wrapDegrees(satAngleDeg);
    const int direction = s.StepDirection;
    s.StepDirection = 0;
    h_.SatControl();
    s.StepDirection = direction;
}

void GroundTrack::mnGoPeriapsis_Click() {
    goToOrbitAngle(periapsisAngleDeg(h_.state->Eccentricity, h_.state->ApoAngleDeg));
}

void GroundTrack::mnGoApoapsis_Click() {
    goToOrbitAngle(periapsisAngleDeg(h_.state->Eccentricity, h_.state->ApoAngleDeg) + 180);
}

void GroundTrack::mnGoNode_Click() {
    goToOrbitAngle(270); // the ascending node's in-plane angle
}

void GroundTrack::mnMarkers_Click() {
    const QSignalBlocker block(h_.mnMarkers);
    h_.mnMarkers->setChecked(!h_.mnMarkers->isChecked());
    if (isOrbitMode(h_.state->DisplayMode)) h_.RedrawOrbitView();
}
