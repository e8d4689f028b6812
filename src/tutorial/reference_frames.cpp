#include "model/display_mode.h"
#include "model/number_text.h"
#include "render/reference_frame_diagrams.h"
#include "ui/link_label.h"
#include "ui/main_window.h"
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

void MainWindow::mnSatelliteTracking_Click() {
    // Opens on the first page; the page counter keeps its value for Next and Back. Chosen again
    // while it is open, the tutorial starts again: its first page, and Next goes on from there.
    if (mnSatelliteTracking->isChecked()) st_.TutorialPage = 20;
    HideTutorialControls();
    sclViewD->setVisible(true);
    txtViewD->setVisible(true);
    lblViewD->setVisible(true);
    setMark(mnSatelliteTracking, true);
    setMark(mnTimeStandards, false);
    st_.DemoName = QString(demoPage::Demo0);
    Demo0();
    txtHelp->LoadFile(QStringLiteral("Help(20).rtf")); // a missing page is said so
    st_.TutorialHelpFile = QStringLiteral("Help(20).rtf");
    lblReturnToTutorial->setVisible(false);
}

void MainWindow::sclViewD_Change() {
    // The slider runs −720 … 720 but the diagrams are drawn for 0 … 90 only. Setting the
    // clamped value runs this handler again, nested, which redraws; this call then goes on.
    if (sclViewD->value() >= 90) sclViewD->setValue(90);
    if (sclViewD->value() <= 0) sclViewD->setValue(0);
    txtViewD->setText(plainText(sclViewD->value()));
    redrawFrameDiagram();
}

// The reference-frame page's diagram for the view angle last applied.
void MainWindow::redrawFrameDiagram() {
    demoSurface().Cls();
    const QString& name = st_.DemoName;
    if (name == demoPage::Demo0)
        Demo0();
    else if (name == demoPage::Demo1)
        Demo1();
    else if (name == demoPage::Demo2 || name == demoPage::Demo3)
        Demo2();
    picDemo->update();
}

void MainWindow::Demo0() {
    st_.DrawTarget = DrawSurfaceId::picDemo;
    drawCelestialSphere(st_, demoSurface(), typedValue(txtViewD));
    picDemo->update();
    describeViews();
}

void MainWindow::Demo1() {
    st_.DrawTarget = DrawSurfaceId::picDemo;
    const PoleScene scene = drawPlanetFromPole(demoSurface());
    st_.PlanetDrawRadius = scene.PlanetDrawRadius;
    st_.SunCenterX = scene.SunCenterX;
    st_.SunCenterY = scene.SunCenterY;
    st_.PlanetCenterX = scene.PlanetCenterX;
    st_.PlanetCenterY = scene.PlanetCenterY;
    st_.ViewAngleDeg = scene.ViewAngleDeg;
    st_.ViewAngle = scene.ViewAngle;
    picDemo->update();
    describeViews();
}

void MainWindow::Demo2() {
    st_.DrawTarget = DrawSurfaceId::picDemo;
    drawPointCoordinates(demoSurface(), typedValue(txtViewD), st_.DemoName);
    picDemo->update();
    describeViews();
}
