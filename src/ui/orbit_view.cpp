#include "model/display_mode.h"
#include "model/number_text.h"
#include "model/readout_texts.h"
#include "render/orbit_drawing.h"
#include "render/orbit_markers.h"
#include "render/planet_drawing.h"
#include "ui/main_window.h"
#include "ui/picture_box.h"
#include "ui/rich_text_pane.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

namespace {

// A label keeps its text when it would not change, so an unchanged readout costs no relayout.
void setCaption(QLabel* label, const QString& text) {
    if (label->text() != text) label->setText(text);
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
    drawOrbit(st_, orbitsSurface(), in);
    // The marks belong to the orbit's picture: drawn with it, after it.
    if (mnMarkers->isChecked() && isOrbitMode(st_.DisplayMode))
        drawOrbitMarkers(st_, orbitsSurface(), in.view);
    PrintValues();
    picOrbits->update();
    groundTrackChanged();
}

void MainWindow::RotatingPlanet() {
    st_.DrawTarget = DrawSurfaceId::picOrbits;
    st_.PlanetDrawRadius = st_.PlanetRadius * st_.KmScale;
    DrawingSurface& orbits = orbitsSurface();
    placeRotatingSceneCentres(st_, orbits);
    orbits.Cls();
    const double view = typedValue(txtView);
    const bool sun = isOrbitMode(st_.DisplayMode) || isSunCentredMode(st_.DisplayMode);
    drawSunAndReferenceLines(st_, orbits, sun, st_.SunCenterX, st_.SunCenterY);
    drawFarSideMarkers(st_, orbits, view);
    BarePlanet();
    drawTurningGrid(st_, orbits);
    st_.TimeLabel = timeLabelFor(st_.PlanetName);
    setCaption(lblOutput[14], planetTimeText(st_.TimeLabel, st_.PlanetDayHours, st_.PlanetRotDeg));
    st_.SatAngleSave = st_.SatAngleDeg;
    DrawOrbit();
    st_.SatAngleDeg = st_.SatAngleSave;
    drawNearSideMarkers(st_, orbits, view);
    // The velocity arrow moves with the satellite: the last step of the picture.
    if (mnMarkers->isChecked() && isOrbitMode(st_.DisplayMode))
        drawVelocityArrow(st_, orbits, view);
    picOrbits->update();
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
    else
        drawSunAndReferenceLines(st_, orbits, isSunCentredMode(mode), st_.SunCenterX,
                                 st_.SunCenterY);
    drawFarSideMarkers(st_, orbits, view);
    BarePlanet();
    drawFixedGrid(st_, orbits, view);
    drawNearSideMarkers(st_, orbits, view);
    picOrbits->update();
}

void MainWindow::BarePlanet() {
    st_.DrawTarget = st_.DisplayMode == displayMode::Tutorial ? DrawSurfaceId::picDemo
                                                              : DrawSurfaceId::picOrbits;
    barePlanet(st_, drawTarget());
}

void MainWindow::PrintValues() {
    const SimulationState& s = st_;
    setCaption(lblOutput[0], periodText(s.PeriodSec));
    setCaption(lblOutput[1], eclipseText(s.EclipseSec, s.PeriodSec));
    setCaption(lblOutput[2], semiMinorAxisText(s.SemiMinorAxis));
    setCaption(lblOutput[3], semiMajorAxisText(s.SemiMajorAxis));
    setCaption(lblOutput[4], eccentricityText(s.Eccentricity));
    setCaption(lblOutput[5], periapsisText(s.PeriapsisAlt));
    setCaption(lblOutput[6], apoapsisText(s.ApoapsisAlt));
    const double raan =
        isSunCentredMode(s.DisplayMode) ? s.RaanDeg + s.PlanetOrbitAngleDeg : s.RaanDeg;
    setCaption(lblOutput[7], raanText(raan));
    // The ARGP box's value as applied, to at most 12 significant digits.
    setCaption(lblOutput[8],
               argpText(plainText(QString::number(typedValue(txtARGP), 'g', 12).toDouble())));
    describeViews();
}

void MainWindow::ResetOutputLabels() {
    showMotionNotAvailable();
    lblOutput[14]->setText(planetTimeNotAvailable());
}

void MainWindow::showMotionNotAvailable() {
    lblPE->setText(potentialEnergyNotAvailable());
    lblKE->setText(kineticEnergyNotAvailable());
    lblTE->setText(totalEnergyNotAvailable());
    lblOutput[9]->setText(velocityNotAvailable());
    lblOutput[10]->setText(trueAnomalyNotAvailable());
    lblOutput[11]->setText(altitudeNotAvailable());
    lblOutput[12]->setText(rightAscensionNotAvailable());
    lblOutput[13]->setText(declinationNotAvailable());
    lblOutput[15]->setText(longitudeNotAvailable());
    lblOutput[16]->setText(latitudeNotAvailable());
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
