// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/display_mode.h"
#include "model/number_text.h"
#include "model/planet_scenes.h"
#include "model/readout_texts.h"
#include "model/sim_time.h"
#include "render/orbit_drawing.h"
#include "render/orbit_markers.h"
#include "render/planet_drawing.h"
#include "ui/main_window.h"
#include "ui/picture_box.h"
#include "ui/rich_text_pane.h"
#include "ui/shape_entry_marks.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

void placeCentres(SimulationState& s, const SceneCentres& c) {
    s.SunCenterX = c.sunX;
    s.SunCenterY = c.sunY;
    s.PlanetCenterX = c.planetX;
    s.PlanetCenterY = c.planetY;
}

} // namespace

void MainWindow::RedrawOrbitView() {
    orbitsSurface().Cls();
    if (isSunCentredMode(st_.DisplayMode))
        DrawPlanet();
    else
        RotatingPlanet();
    DrawOrbit();
    picOrbits->update();
    // The satellite's readouts follow the orbit as drawn now. The handler that drew may still
    // put the satellite's angle back (the drawing sweeps it), so the refresh waits until it
    // returns: it runs with the queued update of the windows beside this one
    // (updateGroundTrack), and many drawings in one handler give one refresh.
    if (isOrbitMode(st_.DisplayMode)) requestSatelliteRefresh();
}

void MainWindow::requestSatelliteRefresh() {
    satelliteRefreshPending_ = true;
    groundTrackChanged();
}

void MainWindow::refreshSatelliteInPlace() {
    // A step of no time: no turn of the globe, no tick of the clock, the pace left as it is.
    satelliteRefreshPending_ = false;
    if (!isOrbitMode(st_.DisplayMode)) return;
    // A change of shape leaves the sweep's end, 361: the satellite starts over from 0 at the
    // next step, so the readouts show it there.
    const double angle = st_.SatAngleDeg;
    if (angle >= 360) st_.SatAngleDeg = 0;
    const int direction = st_.StepDirection;
    st_.StepDirection = 0;
    refreshingInPlace_ = true;
    SatControl();
    refreshingInPlace_ = false;
    st_.StepDirection = direction;
    st_.SatAngleDeg = angle;
}

void MainWindow::DrawOrbit() {
    OrbitEntries in;
    in.shape.peri = typedValue(txtPeri);
    in.shape.apo = typedValue(txtApo);
    in.shape.periE = typedValue(txtPeriE);
    in.shape.e = typedValue(txtE);
    in.shape.semiMajor = typedValue(txtSMajAxis);
    in.shape.semiMinor = typedValue(txtSMinAxis);
    in.incl = typedValue(txtIncl);
    in.rot = typedValue(txtRot);
    in.view = typedValue(txtView);
    in.argp = typedValue(txtARGP);
    SimulationState& s = st_;
    applyOrbitShape(s, in.shape);
    const DrawnOrbit drawn = drawOrbit(s, orbitsSurface(), in);
    markShapeEntries(*this, in.shape);
    // What the drawing leaves for the others: the orbit as drawn, and the sweep's end.
    s.SemiMajorDraw = drawn.SemiMajorDraw;
    s.PlanetDrawRadius = drawn.PlanetDrawRadius;
    s.InclDeg = drawn.InclDeg;
    s.Incl = drawn.Incl;
    s.RaanDeg = drawn.RaanDeg;
    s.Raan = drawn.Raan;
    s.ViewAngleDeg = drawn.ViewAngleDeg;
    s.ViewAngle = drawn.ViewAngle;
    s.ApoAngleDeg = drawn.ApoAngleDeg;
    s.SatAngleDeg = drawn.SatAngleDeg;
    s.EclipseSec = drawn.EclipseSec;
    if (drawn.drawn) {
        s.SecondsPerDegree = drawn.SecondsPerDegree;
        s.AngularRateDeg = drawn.AngularRateDeg;
    }
    // The marks belong to the orbit's picture: drawn with it, after it.
    if (mnMarkers->isChecked() && isOrbitMode(st_.DisplayMode))
        drawOrbitMarkers(st_, orbitsSurface(), in.view);
    PrintValues();
    if (!inRotatingPlanet_) drawStyledView();
    if (!sunScene_.stepping) picOrbits->update();
    groundTrackChanged();
}

void MainWindow::RotatingPlanet() {
    st_.DrawTarget = DrawSurfaceId::picOrbits;
    st_.PlanetDrawRadius = st_.PlanetRadius * st_.KmScale;
    DrawingSurface& orbits = orbitsSurface();
    placeCentres(st_, rotatingSceneCentres(st_, orbits));
    // In the orbit view a step's full frame keeps the globe's box under the meridians and the
    // pixels drawn over them, so that the satellite's next steps redraw the globe's box only.
    const bool retain = retainedDrawing_ && layers_.stepping && isOrbitMode(st_.DisplayMode);
    layers_.valid = false;
    orbits.Cls();
    const double view = typedValue(txtView);
    const bool sun = isOrbitMode(st_.DisplayMode) || isSunCentredMode(st_.DisplayMode);
    drawSunAndReferenceLines(st_, orbits, sun, st_.SunCenterX, st_.SunCenterY);
    drawFarSideMarkers(st_, orbits, view);
    BarePlanet();
    drawTurningEquator(st_, orbits);
    if (retain) {
        const double r = st_.PlanetDrawRadius;
        layers_.globeBox = orbits.pixelRect(st_.PlanetCenterX - r, st_.PlanetCenterY - r,
                                            st_.PlanetCenterX + r, st_.PlanetCenterY + r, 2);
        layers_.globeBase = orbits.copyRect(layers_.globeBox);
        layers_.globeMark = orbits.markWrites();
    }
    drawTurningMeridians(st_, orbits);
    st_.TimeLabel = timeLabelFor(st_.PlanetName);
    lblOutput[14]->setText(solarTimeText(st_));
    if (retain) orbits.startRetaining(std::move(layers_.front), layers_.globeBox);
    st_.SatAngleSave = st_.SatAngleDeg;
    inRotatingPlanet_ = true;
    DrawOrbit();
    inRotatingPlanet_ = false;
    st_.SatAngleDeg = st_.SatAngleSave;
    drawNearSideMarkers(st_, orbits, view);
    bool kept = false;
    if (retain) layers_.front = orbits.stopRetaining(kept);
    // The velocity arrow moves with the satellite: drawn over the kept layers, not into them.
    layers_.arrowBox = drawMovingArrow();
    if (retain) {
        layers_.valid = kept;
        layers_.key = orbitViewKey();
        layers_.writes = orbits.writeCount();
        layers_.secondsPerDegree = st_.SecondsPerDegree;
        layers_.angularRateDeg = st_.AngularRateDeg;
        layers_.foreColor = orbits.ForeColor;
        layers_.currentX = orbits.CurrentX;
        layers_.currentY = orbits.CurrentY;
    }
    // The Smooth and Projector styles paint over the classic frame, which has set the state.
    if (drawStyledView() && retain) layers_.writes = orbits.writeCount();
    picOrbits->update();
}

OrbitViewKey MainWindow::orbitViewKey() const {
    OrbitViewKey k;
    std::size_t entry = 0;
    for (const ValueRow& r : valueRows())
        if (r.keysOrbitView) k.entries.at(entry++) = typedText(this->*r.box); // as applied
    const SimulationState& s = st_;
    k.mode = s.DisplayMode;
    k.shapeInput = s.ShapeInputMode;
    k.planet = s.PlanetName;
    const DrawingSurface& v = picOrbits->surface();
    k.numbers = {s.PlanetMu,
                 static_cast<double>(s.PlanetRadius),
                 s.PlanetTilt,
                 static_cast<double>(s.PlanetDayColor),
                 static_cast<double>(s.PlanetNightColor),
                 s.KmScale,
                 s.GlobeViewDeg,
                 s.PlanetCenterX,
                 s.PlanetCenterY,
                 s.SunCenterX,
                 s.SunCenterY,
                 v.ScaleLeft(),
                 v.ScaleTop(),
                 v.ScaleWidth(),
                 v.ScaleHeight(),
                 s.PlanetOrbitAngle,
                 s.ViewTurnDeg};
    return k;
}

QRect MainWindow::movingArrowBox() const {
    if (!mnMarkers->isChecked() || !isOrbitMode(st_.DisplayMode)) return {};
    const VelocityArrow arrow = velocityArrow(st_, typedValue(txtView));
    if (!arrow.drawn) return {};
    return picOrbits->surface().pixelRect(arrow.fromX, arrow.fromY, arrow.toX, arrow.toY, 8);
}

QRect MainWindow::drawMovingArrow() {
    const QRect box = movingArrowBox();
    if (!box.isEmpty()) {
        layers_.underArrow = orbitsSurface().copyRect(box); // what a step puts back
        drawArrow(orbitsSurface(), velocityArrow(st_, typedValue(txtView)));
    }
    return box;
}

// Drops the layers either way, so the next step draws a full frame, which fills them again if
// drawing is retained.
void MainWindow::setRetainedDrawing(bool on) {
    retainedDrawing_ = on;
    layers_.valid = false;
}

void MainWindow::stepRotatingPlanet() {
    st_.DrawTarget = DrawSurfaceId::picOrbits;
    st_.PlanetDrawRadius = st_.PlanetRadius * st_.KmScale;
    DrawingSurface& orbits = orbitsSurface();
    placeCentres(st_, rotatingSceneCentres(st_, orbits));
    // Anything else drawn on the view since, or any change to what the picture shows, and the
    // whole picture is drawn again.
    if (!retainedDrawing_ || !layers_.valid || !isOrbitMode(st_.DisplayMode) ||
        orbits.writeCount() != layers_.writes || !(orbitViewKey() == layers_.key)) {
        layers_.stepping = true;
        RotatingPlanet();
        layers_.stepping = false;
        return;
    }
    ++retainedSteps_;
    // The globe's box, and the velocity arrow's old and new places where it is shown.
    QRect box;
    if (smooth_.style() == ViewStyle::Classic) {
        const QRect oldArrow = layers_.arrowBox;
        if (!oldArrow.isEmpty()) orbits.restoreRect(layers_.underArrow, oldArrow);
        const QRect& globe = layers_.globeBox;
        orbits.restoreWrittenSince(layers_.globeBase, globe, layers_.globeMark);
        layers_.globeMark = orbits.markWrites();
        orbits.setClip(globe);
        drawTurningMeridians(st_, orbits);
        orbits.replay(layers_.front);
        orbits.clearClip();
        layers_.arrowBox = drawMovingArrow();
        box = globe.united(oldArrow).united(layers_.arrowBox);
    } else {
        box = smooth_.step(orbits, st_);
    }
    lblOutput[14]->setText(solarTimeText(st_));
    layers_.writes = orbits.writeCount();
    // The pace as the full frame's orbit drawing leaves it: its last ring sample.
    st_.SecondsPerDegree = layers_.secondsPerDegree;
    st_.AngularRateDeg = layers_.angularRateDeg;
    st_.SatAngleSave = st_.SatAngleDeg;
    orbits.ForeColor = layers_.foreColor;
    orbits.CurrentX = layers_.currentX;
    orbits.CurrentY = layers_.currentY;
    if (!box.isEmpty()) picOrbits->updateSurfaceRect(box);
}

void MainWindow::DrawPlanet() {
    st_.DrawTarget = DrawSurfaceId::picOrbits;
    st_.SunCenterX = 0;
    st_.SunCenterY = 0;
    DrawingSurface& orbits = orbitsSurface();
    const double view = typedValue(txtView);
    const QString& mode = st_.DisplayMode;
    if (isOrbitMode(mode) || mode == displayMode::Tutorial)
        drawSunAndReferenceLines(st_, orbits, true, -orbits.ScaleWidth() / 2, 0);
    else if (sunScene_.overKept)
        drawPlanetLinesOverSun(st_, orbits); // over the sun and its lines, which the step drew
    else
        drawSunAndReferenceLines(st_, orbits, isSunCentredMode(mode), st_.SunCenterX,
                                 st_.SunCenterY);
    if (sunScene_.stepping) sunScene_.mark = orbits.markWrites();
    drawFarSideMarkers(st_, orbits, view);
    BarePlanet();
    // In the seasons scene a slowly turning planet's grid turns with it (Venus backwards).
    const std::optional<double> spin =
        mode == displayMode::ES2 ? seasonsSpinDeg(selectedPlanetRow(st_), st_.PlanetOrbitAngleDeg)
                                 : std::nullopt;
    if (spin)
        drawSpinningGrid(st_, orbits, view, *spin);
    else
        drawFixedGrid(st_, orbits, view);
    st_.SatAngleDeg = kSweepEndDeg;
    drawNearSideMarkers(st_, orbits, view);
    if (!sunScene_.stepping) picOrbits->update();
}

void MainWindow::drawSunCentredStep() {
    DrawingSurface& v = orbitsSurface();
    // What the kept background shows: as the step starts (its orbit drawing may set the
    // planet's radius, which is the sun's, for the next one).
    const std::array<double, 11> key{static_cast<double>(v.BackColor),
                                     v.ScaleLeft(),
                                     v.ScaleTop(),
                                     v.ScaleWidth(),
                                     v.ScaleHeight(),
                                     v.devicePixelRatio(),
                                     picOrbits->displayScale(),
                                     st_.PlanetDrawRadius,
                                     st_.SunCenterX,
                                     st_.SunCenterY,
                                     isSunCentredMode(st_.DisplayMode) ? 1.0 : 0.0};
    // Anything drawn on the view since the last step, or another mapping or sun, and the whole
    // view is drawn again.
    const bool keep = retainedDrawing_ && isSunCentredMode(st_.DisplayMode);
    const bool partial =
        keep && sunScene_.valid && v.writeCount() == sunScene_.writes && sunScene_.key == key;
    if (partial) {
        ++retainedSteps_;
        // What the last step drew lies in its places: there the background is put back.
        for (const QRect& r : sunScene_.moving)
            v.restoreWrittenSince(sunScene_.background, r, sunScene_.linesMark);
    } else {
        v.Cls();
        if (keep) {
            drawSunBackground(st_, v);
            sunScene_.background = v.copyRect(QRect(0, 0, v.Width(), v.Height()));
        }
    }
    sunScene_.stepping = true;
    sunScene_.overKept = keep;
    sunScene_.linesMark = v.markWrites();
    DrawPlanet();
    DrawOrbit();
    sunScene_.stepping = sunScene_.overKept = false;
    std::vector<QRect> moving;
    const double left = v.ScaleLeft(), right = left + v.ScaleWidth();
    const double top = v.ScaleTop(), bottom = top + v.ScaleHeight();
    const double px = st_.PlanetCenterX, py = st_.PlanetCenterY;
    moving.push_back(v.pixelRect(px, top, px, bottom, 1));
    moving.push_back(v.pixelRect(left, py, right, py, 1));
    moving.push_back(v.pixelRect(st_.SunCenterX, st_.SunCenterY, px, py, 1));
    moving.push_back(v.writtenSince(sunScene_.mark));
    if (partial) {
        // Each place where it was and where it is, together: the planet moves little.
        const std::vector<QRect>& was = sunScene_.moving;
        const auto repaint = [&](const QRect& r) {
            if (!r.isEmpty()) picOrbits->updateSurfaceRect(r);
        };
        if (was.size() == moving.size()) {
            for (std::size_t i = 0; i < was.size(); ++i)
                repaint(was[i].isEmpty()      ? moving[i]
                        : moving[i].isEmpty() ? was[i]
                                              : was[i].united(moving[i]));
        } else {
            for (const QRect& r : was)
                repaint(r);
            for (const QRect& r : moving)
                repaint(r);
        }
    } else {
        picOrbits->update();
    }
    sunScene_.moving = std::move(moving);
    sunScene_.valid = keep;
    sunScene_.writes = v.writeCount();
    sunScene_.key = key;
}

// Sets the target from the display mode, whatever the caller chose, and leaves DrawTarget so.
void MainWindow::BarePlanet() {
    st_.DrawTarget = st_.DisplayMode == displayMode::Tutorial ? DrawSurfaceId::picDemo
                                                              : DrawSurfaceId::picOrbits;
    barePlanet(st_, drawTarget());
}

void MainWindow::PrintValues() {
    const SimulationState& s = st_;
    lblOutput[0]->setText(periodText(s.PeriodSec));
    lblOutput[1]->setText(eclipseText(s.EclipseSec, s.PeriodSec));
    lblOutput[2]->setText(semiMinorAxisText(s.SemiMinorAxis));
    lblOutput[3]->setText(semiMajorAxisText(s.SemiMajorAxis));
    lblOutput[4]->setText(eccentricityText(s.Eccentricity));
    lblOutput[5]->setText(periapsisText(s.PeriapsisAlt));
    lblOutput[6]->setText(apoapsisText(s.ApoapsisAlt));
    const double raan =
        isSunCentredMode(s.DisplayMode) ? s.RaanDeg + s.PlanetOrbitAngleDeg : s.RaanDeg;
    lblOutput[7]->setText(raanText(raan));
    // The ARGP box's value as applied, to at most 12 significant digits.
    lblOutput[8]->setText(
        argpText(plainText(QString::number(typedValue(txtARGP), 'g', 12).toDouble())));
    describeViews();
}

void MainWindow::ResetOutputLabels() {
    showMotionNotAvailable();
    lblOutput[14]->setText(planetTimeText(QStringLiteral("GMT"), kNotAvailable, 0));
}

void MainWindow::showMotionNotAvailable() {
    lblPE->setText(potentialEnergyText(kNotAvailable));
    lblKE->setText(kineticEnergyText(kNotAvailable));
    lblTE->setText(totalEnergyText(kNotAvailable));
    lblOutput[9]->setText(velocityText(kNotAvailable));
    lblOutput[10]->setText(trueAnomalyText(kNotAvailable));
    lblOutput[11]->setText(altitudeText(kNotAvailable));
    lblOutput[12]->setText(rightAscensionText(kNotAvailable));
    lblOutput[13]->setText(declinationText(kNotAvailable));
    lblOutput[15]->setText(longitudeText(kNotAvailable));
    lblOutput[16]->setText(latitudeText(kNotAvailable));
}

void MainWindow::mnViewSatellite_Click() {
    // The check mark seen here is the one before the click; the handler sets the new one.
    const QSignalBlocker block(mnViewSatellite);
    if (!mnViewSatellite->isChecked()) {
        mnViewSatellite->setChecked(true);
        lblSat->setVisible(true);
        st_.SatelliteShown = 1;
    } else {
        mnViewSatellite->setChecked(false);
        lblSat->setVisible(false);
        st_.SatelliteShown = 0;
    }
    groundTrackChanged();
}

// Ticking the item loads the energy page; unticking it empties the pane, whatever page it shows by
// then.
void MainWindow::mnOrbitalEnergy_Click() {
    const QSignalBlocker block(mnOrbitalEnergy);
    if (!mnOrbitalEnergy->isChecked()) {
        mnOrbitalEnergy->setChecked(true);
        // A missing document is said so in the pane.
        txtHelp->LoadFile(QStringLiteral("Energy.rtf"));
    } else {
        mnOrbitalEnergy->setChecked(false);
        txtHelp->clear();
    }
}
