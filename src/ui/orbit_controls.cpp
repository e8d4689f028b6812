// SPDX-License-Identifier: GPL-3.0-or-later
// The orbit parameter controls: thirteen sliders and three Calculate buttons.
//
// Every handler reads its bar's value afresh before each test: assigning a bar inside a
// handler runs that bar's handler at once, nested, and the value may have changed under us.
// The order of the steps is part of the behaviour.

#include "model/display_mode.h"
#include "model/number_text.h"
#include "ui/main_window.h"
#include "ui/picture_box.h"

#include <QLineEdit>
#include <QScrollBar>

namespace {

// The shape bars count in hundreds of km; the product is formed in double, so the largest
// value (1000 * 100) never overflows a 16-bit integer on the way.
QString hundredsOfKm(const QScrollBar* bar) {
    return plainText(bar->value() * 100.0);
}

} // namespace

void MainWindow::sclPeri_Change() {
    if (sclPeri->value() < 0) sclPeri->setValue(0);
    if (sclPeri->value() > sclApo->value()) sclApo->setValue(sclPeri->value());
    txtPeri->setText(hundredsOfKm(sclPeri));
    st_.ShapeInputMode = QString(shapeInput::Apsis);
    if (st_.RedrawEnabled == 1) RedrawOrbitView();
}

void MainWindow::sclApo_Change() {
    st_.ShapeInputMode = QString(shapeInput::Apsis);
    if (sclApo->value() < 0) sclApo->setValue(0);
    if (sclApo->value() < sclPeri->value()) sclPeri->setValue(sclApo->value());
    txtApo->setText(hundredsOfKm(sclApo));
    if (st_.RedrawEnabled == 1) RedrawOrbitView();
}

void MainWindow::sclPeriE_Change() {
    if (sclPeriE->value() < 0) sclPeriE->setValue(0);
    txtPeriE->setText(hundredsOfKm(sclPeriE));
    st_.ShapeInputMode = QString(shapeInput::E);
    if (st_.RedrawEnabled == 1) RedrawOrbitView();
}

void MainWindow::sclE_Change() {
    // The eccentricity stays below 1. Values from -20 to -1 give -0.2 to -0.01: the periapsis
    // altitude then becomes the farthest point, on the opposite side.
    if (sclE->value() >= 100) sclE->setValue(99);
    txtE->setText(plainText(sclE->value() / 100.0));
    st_.ShapeInputMode = QString(shapeInput::E);
    if (st_.RedrawEnabled == 1) RedrawOrbitView();
}

// The axis bars reach -200, but a negative semi-axis has no period: their negative range
// clamps to 0 like the apsis bars'.
void MainWindow::sclSMajAxis_Change() {
    if (sclSMajAxis->value() < 0) sclSMajAxis->setValue(0);
    if (sclSMajAxis->value() < sclSMinAxis->value()) sclSMinAxis->setValue(sclSMajAxis->value());
    txtSMajAxis->setText(hundredsOfKm(sclSMajAxis));
    st_.ShapeInputMode = QString(shapeInput::Axis);
    if (st_.RedrawEnabled == 1) RedrawOrbitView();
}

void MainWindow::sclSMinAxis_Change() {
    if (sclSMinAxis->value() < 0) sclSMinAxis->setValue(0);
    if (sclSMinAxis->value() > sclSMajAxis->value()) sclSMajAxis->setValue(sclSMinAxis->value());
    txtSMinAxis->setText(hundredsOfKm(sclSMinAxis));
    st_.ShapeInputMode = QString(shapeInput::Axis);
    if (st_.RedrawEnabled == 1) RedrawOrbitView();
}

// The orientation and view bars show their value in their box and apply it as a typed value
// would be; the clamps may run the handler again, nested, before it applies.
void MainWindow::sclIncl_Change() {
    txtIncl->setText(plainText(sclIncl->value()));
    if (sclIncl->value() > 180) sclIncl->setValue(180);
    if (sclIncl->value() < -180) sclIncl->setValue(-180);
    valueRow(ValueRowId::Incl).applied(*this);
}

void MainWindow::sclRot_Change() {
    txtRot->setText(plainText(sclRot->value()));
    if (sclRot->value() > 360) sclRot->setValue(0);
    if (sclRot->value() < -360) sclRot->setValue(0);
    valueRow(ValueRowId::Rot).applied(*this);
}

void MainWindow::sclARGP_Change() {
    if (sclARGP->value() > 360) sclARGP->setValue(0);
    if (sclARGP->value() < -360) sclARGP->setValue(0);
    txtARGP->setText(plainText(sclARGP->value()));
    valueRow(ValueRowId::ARGP).applied(*this);
}

void MainWindow::sclView_Change() {
    if (sclView->value() >= 360) sclView->setValue(0);
    if (sclView->value() <= -360) sclView->setValue(0);
    txtView->setText(plainText(sclView->value()));
    valueRow(ValueRowId::View).applied(*this);
}

void MainWindow::sclZoom_Change() {
    txtZoom->setText(plainText(sclZoom->value() * 0.1));
    valueRow(ValueRowId::Zoom).applied(*this);
}

// The orbit drawing sweeps SatAngleDeg and leaves it at 361; a change of orientation or view
// puts the satellite back where it was.
void MainWindow::redrawKeepingSatellite() {
    st_.SatAngleSave = st_.SatAngleDeg;
    if (st_.RedrawEnabled == 1) RedrawOrbitView();
    st_.SatAngleDeg = st_.SatAngleSave;
}

// A zoom from the bar or typed into its box.
void MainWindow::zoomTo(double factor) {
    st_.ZoomFactor = factor;
    // The origin returns to the centre of the view, undoing any pan; at zoom 1 one display
    // unit is one pixel.
    DrawingSurface& view = orbitsSurface();
    const double height = -view.Height() / st_.ZoomFactor;
    const double top = -height / 2;
    const double width = view.Width() / st_.ZoomFactor;
    const double left = -width / 2;
    view.setScale(static_cast<float>(left), static_cast<float>(top), static_cast<float>(width),
                  static_cast<float>(height));
    RedrawOrbitView();
}

// The pan bars are jog controls: each change shifts the view by the bar's value in display
// units and the thumb springs back to the middle (setting it to 0 runs this handler again,
// which shifts nothing).
void MainWindow::sclLR_Change() {
    DrawingSurface& view = orbitsSurface();
    view.setScaleLeft(static_cast<float>(view.ScaleLeft() + sclLR->value()));
    sclLR->setValue(0);
    if (st_.RedrawEnabled == 1) RedrawOrbitView();
}

// The vertical bar's value grows downward; a positive value moves the drawing up.
void MainWindow::sclUD_Change() {
    DrawingSurface& view = orbitsSurface();
    view.setScaleTop(static_cast<float>(view.ScaleTop() - sclUD->value()));
    sclUD->setValue(0);
    if (st_.RedrawEnabled == 1) RedrawOrbitView();
}

// The Calculate buttons apply what was typed into their row, make their group the active one
// and redraw; the other rows then show the same orbit.
void MainWindow::btnApsisCalculate_Click() {
    applyTypedBox(txtPeri);
    applyTypedBox(txtApo);
    st_.ShapeInputMode = QString(shapeInput::Apsis);
    RedrawOrbitView();
    showOrbitInOtherShapeRows();
}

void MainWindow::btnECalculate_Click() {
    applyTypedBox(txtPeriE);
    applyTypedBox(txtE);
    st_.ShapeInputMode = QString(shapeInput::E);
    RedrawOrbitView();
    showOrbitInOtherShapeRows();
}

void MainWindow::btnAxisCalculate_Click() {
    applyTypedBox(txtSMinAxis);
    applyTypedBox(txtSMajAxis);
    // A semi-minor axis above the semi-major is marked, not lowered to it.
    st_.ShapeInputMode = QString(shapeInput::Axis);
    RedrawOrbitView();
    showOrbitInOtherShapeRows();
}
