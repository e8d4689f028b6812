// SPDX-License-Identifier: GPL-3.0-or-later
// Satellite motion and playback: one step of the satellite per tick of tmrSat, and the four
// playback buttons.

#include "model/display_mode.h"
#include "model/eclipse_time.h"
#include "model/number_text.h"
#include "model/readout_texts.h"
#include "model/satellite_motion.h"
#include "model/sim_time.h"
#include "model/sky_position.h"
#include "model/step_pacing.h"
#include "render/orbit_drawing.h"
#include "render/orbit_projection.h"
#include "render/planet_drawing.h"
#include "ui/main_window.h"
#include "ui/picture_box.h"
#include "ui/playback.h"

#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QToolButton>

#include <cmath>

namespace {

void setMarkerColour(QLabel* marker, Colour c) {
    const QColor colour(colourRed(c), colourGreen(c), colourBlue(c));
    QPalette p = marker->palette();
    if (p.color(QPalette::Window) == colour) return;
    p.setColor(QPalette::Window, colour);
    marker->setPalette(p);
}

} // namespace

void MainWindow::SatControl() {
    SimulationState& s = st_;
    const Orbit orbit = currentOrbit();
    const SatelliteStep step = computeSatelliteStep(orbit, s.SatAngleDeg, s.PlanetDayHours);

    DrawingSurface& surface = orbitsSurface();
    if (!step.valid) {
        // Not an ellipse (typed shape values): the marker stays where it was, the motion
        // readouts say so, the globe stops turning, and the timer keeps ticking so that the
        // motion resumes as soon as the orbit is valid again.
        s.SpinPerStepDeg = 0;
        if (!refreshingInPlace_) playback_->scheduleSatStep(false);
        surface.ForeColor = RGB(191, 191, 191);
        showMotionNotAvailable();
        if (isOrbitMode(s.DisplayMode)) stepRotatingPlanet();
        if (!refreshingInPlace_) groundTrackChanged();
        describeViews();
        return;
    }

    // Steps 1 to 5: radius, spin, true anomaly, speed and rates, the pace of the timer.
    const double r = step.radiusKm;
    s.SpinPerStepDeg = playback_->arrivingSpinDeg(step.spinPerStepDeg);
    s.TrueAnomalyDeg = step.trueAnomalyDeg;
    s.SatVelocity = step.velocity;
    s.AngularRateDeg = step.angularRateDeg;
    s.SecondsPerDegree = step.secondsPerDegree;
    if (!refreshingInPlace_) playback_->scheduleSatStep(true);

    surface.ForeColor = RGB(191, 191, 191);
    s.PotentialEnergy = step.potentialEnergy;
    s.KineticEnergy = step.kineticEnergy;
    s.TotalEnergy = step.totalEnergy;

    // The step's time passes: the clock runs by the exact Kepler time from where the step
    // began, and the globe and the sun move by that time, so the satellite, the globe and the
    // planet clock move together.
    if (isOrbitMode(s.DisplayMode) && s.StepDirection != 0) {
        const double to = orbit.trueAnomalyFromInPlane(s.SatAngleDeg);
        advanceSimTimeAlong(s, orbit, to - s.StepDirection * playback_->arrivingDegrees(), to);
    }

    // Where the satellite stands: its in-plane angle is the argument of latitude - 90. The
    // view tilt is read from its box, like every orbit projection does.
    const double view = typedValue(txtView);
    const SkyPosition sky = skyPosition(s.SatAngleDeg + 90, orbit.inclDeg, orbit.raanDeg,
                                        orbitViewFrame(s), r * s.KmScale);
    const ProjectedPoint p = projectViewPoint(sky.view, view);
    s.ViewAngleDeg = viewAngleDeg(view);
    s.ViewAngle = viewAngle(view);

    // The marker: hidden behind the planet's disc; in the shadow cylinder behind the planet
    // (away from the sun, +X in the view's turned frame) it is grey, else white.
    const bool visible = p.ProjDepth > 0 || p.ProjScreenDist > s.PlanetDrawRadius;
    if (visible && s.SatelliteShown == 1) {
        const bool shadow = ShadowCylinder(shadowTurnDeg(s), s.PlanetDrawRadius).contains(sky.view);
        setMarkerColour(lblSat, shadow ? RGB(127, 127, 127) : RGB(255, 255, 255));
        lblSat->show();
        // Top-left corner in user coordinates; y grows upward, so the 5-pixel square is
        // centred on the satellite at zoom 1.
        const double px = surface.toPixelX(p.ProjX + s.PlanetCenterX - 2);
        const double py = surface.toPixelY(p.ProjY + s.PlanetCenterY + 2);
        if (std::isfinite(px) && std::isfinite(py) && std::fabs(px) < 1e6 && std::fabs(py) < 1e6)
            lblSat->move(picOrbits->toWidget(px, py)); // the view may be scaled
        if (picOrbits->children().constLast() != lblSat) lblSat->raise();
    } else {
        lblSat->hide();
    }

    // The readouts after the marker: the marker's move then finds few places waiting to be
    // repainted, which makes it cheaper.
    lblOutput[9]->setText(velocityText(s.SatVelocity));
    lblOutput[10]->setText(trueAnomalyText(s.TrueAnomalyDeg));
    lblOutput[11]->setText(altitudeText(r - s.PlanetRadius));
    lblPE->setText(potentialEnergyText(s.PotentialEnergy));
    lblKE->setText(kineticEnergyText(s.KineticEnergy));
    lblTE->setText(totalEnergyText(s.TotalEnergy));

    s.RightAscensionDeg = sky.raDeg;
    s.LongitudeDeg = longitudeUnder(s.RightAscensionDeg, s.PlanetRotDeg);
    s.DeclinationDeg = sky.decDeg;
    lblOutput[15]->setText(longitudeText(s.LongitudeDeg));
    lblOutput[12]->setText(rightAscensionText(s.RightAscensionDeg));
    lblOutput[13]->setText(declinationText(s.DeclinationDeg));
    lblOutput[16]->setText(latitudeText(s.DeclinationDeg));

    // The view shows the globe where the step left it.
    if (isOrbitMode(s.DisplayMode)) stepRotatingPlanet();
    if (!refreshingInPlace_) groundTrackChanged(); // a refresh runs within that update
    describeViews();
}

void Playback::tmrSat_Timer() {
    // A tick is a step forward in time, whatever the last manual step was: one degree, more
    // where the floor of one step per 10 ms asks for it.
    h_.state->StepDirection = 1;
    // Counted from where the satellite stands now: the orbit may have changed since the step
    // was scheduled (without an ellipse the step is one degree).
    arrivingDegrees_ = comingStepFromHere().degrees;
    h_.state->SatAngleDeg = h_.state->SatAngleDeg + arrivingDegrees_;
    if (h_.state->SatAngleDeg >= 360)
        h_.state->SatAngleDeg = arrivingDegrees_ > 1 ? h_.state->SatAngleDeg - 360 : 0;
    h_.SatControl();
    arrivingDegrees_ = 1;
}

void Playback::btnAdvance_Click() {
    if (isOrbitMode(h_.state->DisplayMode)) {
        h_.state->SatAngleDeg = h_.state->SatAngleDeg + 1;
        h_.state->StepDirection = 1;
        if (h_.state->SatAngleDeg >= 360) h_.state->SatAngleDeg = 0;
        h_.SatControl();
    } else if (isSunCentredMode(h_.state->DisplayMode)) {
        h_.PlanetStep(+1);
    }
}

void Playback::btnReverse_Click() {
    if (isOrbitMode(h_.state->DisplayMode)) {
        // Angles from -359 to -1 are the same positions as angle + 360.
        h_.state->SatAngleDeg = h_.state->SatAngleDeg - 1;
        h_.state->StepDirection = -1;
        if (h_.state->SatAngleDeg <= -360) h_.state->SatAngleDeg = 0;
        h_.SatControl();
    } else if (isSunCentredMode(h_.state->DisplayMode)) {
        h_.PlanetStep(-1);
    }
}

void Playback::btnPlay_Click() {
    h_.state->StepDirection = 1;
    if (isOrbitMode(h_.state->DisplayMode)) {
        startSatTimer();
        if (h_.state->SatelliteShown == 1) h_.lblSat->show();
    } else {
        h_.tmrSat->stop();
        h_.lblSat->hide();
    }
    if (h_.state->DisplayMode == displayMode::ES2) h_.tmrES2->start();
    if (h_.state->DisplayMode == displayMode::SunSynch) h_.tmrSunSynch->start();
    // isHidden, not isVisible: the window itself may not be shown yet.
    if (!h_.btnPlay->isHidden()) swapPlaybackButton(h_.btnPlay, h_.btnPause);
}

void Playback::btnPause_Click() {
    h_.tmrSat->stop();
    if (h_.state->DisplayMode == displayMode::ES2) h_.tmrES2->stop();
    if (h_.state->DisplayMode == displayMode::SunSynch) h_.tmrSunSynch->stop();
    if (!h_.btnPause->isHidden()) swapPlaybackButton(h_.btnPause, h_.btnPlay);
}

void Playback::swapPlaybackButton(QToolButton* hidden, QToolButton* shown) {
    const bool focused = hidden->hasFocus();
    shown->show();
    if (focused) shown->setFocus(Qt::OtherFocusReason);
    hidden->hide();
}
