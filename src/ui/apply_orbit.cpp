// SPDX-License-Identifier: GPL-3.0-or-later
// Taking an orbit from elsewhere (a burn, a transfer, a lesson): the boxes get its exact values,
// the satellite its place, and the view is drawn again where the clock stands.

#include "model/display_mode.h"
#include "model/number_text.h"
#include "ui/main_window.h"
#include "ui/typed_values.h"

#include <QLineEdit>

#include <cmath>

void MainWindow::applyOrbit(const Orbit& o, double trueAnomalyDeg) {
    if (!o.isEllipse() || !std::isfinite(trueAnomalyDeg)) return;
    // A box written by the program is applied at once. Its text holds the value to 13
    // significant digits, off the slider's steps (a transfer's 599.999999999999 km of rounding
    // reads 600), shown from its start; the slider goes to the nearest step without running its
    // handler.
    auto put = [this](QLineEdit* box, double value) {
        box->setText(plainText(QString::number(value, 'g', 13).toDouble()));
        box->setCursorPosition(0);
        moveSliderToBox(box);
    };
    const QString& mode = st_.ShapeInputMode;
    if (mode == shapeInput::E) {
        put(txtPeriE, o.periapsisAltitude());
        put(txtE, o.e);
    } else if (mode == shapeInput::Axis) {
        put(txtSMajAxis, o.a);
        put(txtSMinAxis, o.semiMinorAxis());
    } else {
        put(txtPeri, o.periapsisAltitude());
        put(txtApo, o.apoapsisAltitude());
    }
    put(txtIncl, o.inclDeg);
    put(txtRot, o.raanDeg);
    put(txtARGP, o.argpDeg);
    st_.InclDeg = typedValue(txtIncl);
    st_.Incl = st_.InclDeg * st_.Pi / 180;
    st_.RaanDeg = typedValue(txtRot);
    st_.Raan = st_.RaanDeg * st_.Pi / 180;

    st_.SatAngleDeg = wrapDegrees(o.inPlaneAngleDeg(trueAnomalyDeg));
    redrawKeepingSatellite();
    // The marker and the motion readouts at the new place; no time passes, so the globe stays.
    const int direction = st_.StepDirection;
    st_.StepDirection = 0;
    SatControl();
    st_.StepDirection = direction;
}
