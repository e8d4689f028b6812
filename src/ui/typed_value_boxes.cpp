// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's value boxes: their ranges, what applying a typed value does, and how the
// slider beside a box follows it.

#include "model/display_mode.h"
#include "model/number_text.h"
#include "ui/main_window.h"
#include "ui/typed_values.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalBlocker>

#include <algorithm>
#include <cmath>

// Answers with the last valid applied number, so half-typed text does not reach a calculation.
// typed_ must exist, so setUpTypedValues() has to run first.
double MainWindow::typedValue(const QLineEdit* box) const {
    return typed_->value(box);
}

QString MainWindow::typedText(const QLineEdit* box) const {
    return typed_->text(box);
}

// Passing false keeps the box's own action from running and leaves any calculation to the caller.
// The result is true when typed text was waiting, even if that text turned out to be invalid. The
// slider is aligned in either case.
bool MainWindow::applyTypedBox(QLineEdit* box) {
    const bool applied = typed_->applyTyped(box, false);
    moveSliderToBox(box);
    return applied;
}

void MainWindow::moveSliderToBox(QLineEdit* box) {
    if (!typed_->isValid(box)) return;
    for (const ValueRow& r : valueRows()) {
        if (this->*r.box != box) continue;
        QScrollBar* slider = this->*r.bar;
        const double steps = std::round(typedValue(box) * r.stepsPerUnit);
        const double clamped =
            std::clamp(steps, double(slider->minimum()), double(slider->maximum()));
        const QSignalBlocker block(slider);
        slider->setValue(static_cast<int>(clamped));
    }
}

void MainWindow::setUpTypedValues() {
    typed_ = new TypedValues(this);
    // A box's applied value moves its slider, then does what the row's value does: a shape box
    // calculates its row, as its Calculate button does; the others set what their slider's
    // handler sets, from the typed value itself.
    for (const ValueRow& r : valueRows()) {
        QLineEdit* box = this->*r.box;
        typed_->add(box, r.range, [this, box, applied = r.applied] {
            moveSliderToBox(box);
            applied(*this);
        });
    }
}
