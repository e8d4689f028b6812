// SPDX-License-Identifier: GPL-3.0-or-later
// The three rows of the Orbit Shape group describe one orbit. After a row's Calculate (or Enter
// in one of its boxes) the other two rows show the orbit just drawn, as the readouts give it:
// altitudes and semi-axes in whole km, the eccentricity to three decimals. A box so written is
// applied at once and its slider moved without running any handler, so nothing is drawn again
// and the row that calculated stays the active one.
//
// A box whose applied text was rejected (red frame) or that holds typing not yet applied keeps
// what the student put there.

#include "model/display_mode.h"
#include "model/number_text.h"
#include "model/orbit_shape.h"
#include "ui/main_window.h"
#include "ui/typed_values.h"

#include <QLineEdit>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// The readouts' rounding: whole km (halves away from zero), eccentricity to 0.001.
double wholeKm(double km) {
    return formatNumber(km, "0").toDouble();
}
double thousandths(double e) {
    return formatNumber(e, "0.000").toDouble();
}

} // namespace

void MainWindow::showOrbitInOtherShapeRows() {
    if (shapeRowsHeld_ > 0 || !orbitIsEllipse(st_)) return;
    // A row is written whole or not at all: not when either box keeps the student's text, nor
    // when the orbit lies outside what the row accepts (a periapsis under the surface).
    auto putRow = [this](QLineEdit* first, double firstValue, QLineEdit* second,
                         double secondValue) {
        const std::pair<QLineEdit*, QString> row[] = {{first, plainText(firstValue)},
                                                      {second, plainText(secondValue)}};
        for (const auto& [box, text] : row)
            if (!typed_->isValid(box) || typed_->isPending(box) ||
                !readTypedNumber(text, typed_->range(box)).valid)
                return;
        for (const auto& [box, text] : row) {
            if (box->text() != text) box->setText(text);
            moveSliderToBox(box);
        }
    };
    const QString& mode = st_.ShapeInputMode;
    // A negative eccentricity turns the eccentricity row's periapsis into the far point; the
    // other rows name the nearer altitude periapsis and the farther apoapsis.
    const double nearAlt = std::min(st_.PeriapsisAlt, st_.ApoapsisAlt);
    const double farAlt = std::max(st_.PeriapsisAlt, st_.ApoapsisAlt);
    if (mode != shapeInput::Apsis) putRow(txtPeri, wholeKm(nearAlt), txtApo, wholeKm(farAlt));
    if (mode != shapeInput::E)
        putRow(txtPeriE, wholeKm(nearAlt), txtE, thousandths(std::fabs(st_.Eccentricity)));
    if (mode != shapeInput::Axis)
        putRow(txtSMajAxis, wholeKm(st_.SemiMajorAxis), txtSMinAxis, wholeKm(st_.SemiMinorAxis));
}
