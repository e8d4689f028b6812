// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/display_mode.h"
#include "model/number_text.h"
#include "model/simulation_state.h"
#include "render/reference_frame_diagrams.h"
#include "tutorial/tutorials.h"
#include "ui/link_label.h"
#include "ui/picture_box.h"
#include "ui/rich_text_pane.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalBlocker>

namespace {

void setMark(QAction* action, bool checked) {
    const QSignalBlocker block(action);
    action->setChecked(checked);
}

} // namespace

void Tutorials::mnSatelliteTracking_Click() {
    // Opens on the first page; the page counter keeps its value for Next and Back. Chosen again
    // while it is open, the tutorial starts again: its first page, and Next goes on from there.
    if (h_.mnSatelliteTracking->isChecked()) h_.state->TutorialPage = 20;
    HideTutorialControls();
    h_.sclViewD->setVisible(true);
    h_.txtViewD->setVisible(true);
    h_.lblViewD->setVisible(true);
    setMark(h_.mnSatelliteTracking, true);
    setMark(h_.mnTimeStandards, false);
    h_.state->DemoName = QString(demoPage::Demo0);
    Demo0();
    h_.txtHelp->LoadFile(QStringLiteral("Help(20).rtf")); // a missing page is said so
    h_.state->TutorialHelpFile = QStringLiteral("Help(20).rtf");
    h_.lblReturnToTutorial->setVisible(false);
}

void Tutorials::sclViewD_Change() {
    // The slider runs −720 … 720 but the diagrams are drawn for 0 … 90 only. Setting the
    // clamped value runs this handler again, nested, which redraws; this call then goes on.
    if (h_.sclViewD->value() >= 90) h_.sclViewD->setValue(90);
    if (h_.sclViewD->value() <= 0) h_.sclViewD->setValue(0);
    h_.txtViewD->setText(plainText(h_.sclViewD->value()));
    redrawFrameDiagram();
}

// The reference-frame page's diagram for the view angle last applied.
void Tutorials::redrawFrameDiagram() {
    diagram().Cls();
    const QString& name = h_.state->DemoName;
    if (name == demoPage::Demo0)
        Demo0();
    else if (name == demoPage::Demo1)
        Demo1();
    else if (name == demoPage::Demo2 || name == demoPage::Demo3)
        Demo2();
    h_.picDemo->update();
}

void Tutorials::Demo0() {
    h_.state->DrawTarget = DrawSurfaceId::picDemo;
    drawCelestialSphere(*h_.state, diagram(), h_.typedValue(h_.txtViewD));
    h_.picDemo->update();
    h_.describeViews();
}

void Tutorials::Demo1() {
    SimulationState& s = *h_.state;
    s.DrawTarget = DrawSurfaceId::picDemo;
    const PoleScene scene = drawPlanetFromPole(diagram());
    s.PlanetDrawRadius = scene.PlanetDrawRadius;
    s.SunCenterX = scene.SunCenterX;
    s.SunCenterY = scene.SunCenterY;
    s.PlanetCenterX = scene.PlanetCenterX;
    s.PlanetCenterY = scene.PlanetCenterY;
    s.ViewAngleDeg = scene.ViewAngleDeg;
    s.ViewAngle = scene.ViewAngle;
    h_.picDemo->update();
    h_.describeViews();
}

void Tutorials::Demo2() {
    h_.state->DrawTarget = DrawSurfaceId::picDemo;
    drawPointCoordinates(diagram(), h_.typedValue(h_.txtViewD), h_.state->DemoName);
    h_.picDemo->update();
    h_.describeViews();
}
