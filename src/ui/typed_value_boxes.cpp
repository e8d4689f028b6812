// The main window's value boxes: their ranges, what applying a typed value does, and how the
// slider beside a box follows it.

#include "model/display_mode.h"
#include "model/number_text.h"
#include "render/clock.h"
#include "ui/accessible_tree.h"
#include "ui/main_window.h"
#include "ui/typed_values.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalBlocker>

#include <algorithm>
#include <cmath>

namespace {

// Lengths: altitudes and semi-axes from 0 (the sliders' floor) to a billion km, far enough for
// any orbit a class may try and near enough that every readout stays within 12 digits.
constexpr ValueRange kLength{0, 1e9, false, "km"};
constexpr ValueRange kEccentricity{-0.2, 1, true, ""};
constexpr ValueRange kInclination{-180, 180, false, "degrees"};
constexpr ValueRange kAngle{-360, 360, false, "degrees"};
constexpr ValueRange kZoom{0.1, 2, false, ""};
constexpr ValueRange kDiagramView{0, 90, false, "degrees"};
constexpr ValueRange kSolarDays{0, 365, false, "days"};
constexpr ValueRange kGmtOffset{-24, 24, false, "hours"};

struct BoxSlider {
    QLineEdit* box;
    QScrollBar* slider;
    double stepsPerUnit; // slider steps per unit of the box's value
};

} // namespace

double MainWindow::typedValue(const QLineEdit* box) const {
    return typed_->value(box);
}

QString MainWindow::typedText(const QLineEdit* box) const {
    return typed_->text(box);
}

bool MainWindow::applyTypedBox(QLineEdit* box) {
    const bool applied = typed_->applyTyped(box, false);
    moveSliderToBox(box);
    return applied;
}

void MainWindow::moveSliderToBox(QLineEdit* box) {
    const BoxSlider pairs[] = {
        {txtPeri, sclPeri, 0.01},
        {txtApo, sclApo, 0.01},
        {txtPeriE, sclPeriE, 0.01},
        {txtE, sclE, 100},
        {txtSMinAxis, sclSMinAxis, 0.01},
        {txtSMajAxis, sclSMajAxis, 0.01},
        {txtIncl, sclIncl, 1},
        {txtRot, sclRot, 1},
        {txtARGP, sclARGP, 1},
        {txtView, sclView, 1},
        {txtZoom, sclZoom, 10},
        {txtViewD, sclViewD, 1},
        {txtRange, sclRange, 1},
    };
    for (const BoxSlider& p : pairs) {
        if (p.box != box || !typed_->isValid(box)) continue;
        const double steps = std::round(typedValue(box) * p.stepsPerUnit);
        const double clamped =
            std::clamp(steps, double(p.slider->minimum()), double(p.slider->maximum()));
        const QSignalBlocker block(p.slider);
        p.slider->setValue(static_cast<int>(clamped));
    }
}

void MainWindow::redrawKeepingSatellite() {
    st_.SatAngleSave = st_.SatAngleDeg;
    if (st_.RedrawEnabled == 1) RedrawOrbitView();
    st_.SatAngleDeg = st_.SatAngleSave;
}

double MainWindow::clockGmtOffset(double sliderHours) const {
    const double exact = tutorialClock().utcOffsetHours();
    return sliderHours == gmtOffsetSliderValue(exact) ? exact : sliderHours;
}

void MainWindow::nameRangeControls() {
    const QString caption = lblRange->text();
    sclRange->setAccessibleName(caption + QStringLiteral(" slider"));
    txtRange->setAccessibleName(caption);
    const ValueRange& range = st_.DemoName == demoPage::Demo31 ? kSolarDays : kGmtOffset;
    typed_->setRange(txtRange, range);
    accessibleTree::setSliderUnits(sclRange, 1, QString::fromLatin1(range.unit));
}

void MainWindow::setUpTypedValues() {
    typed_ = new TypedValues(this);
    // Applying a shape box calculates its row, as its Calculate button does.
    auto row = [this](QLineEdit* box, const ValueRange& range, void (MainWindow::*calculate)()) {
        typed_->add(box, range, [this, box, calculate] {
            moveSliderToBox(box);
            (this->*calculate)();
        });
    };
    row(txtPeri, kLength, &MainWindow::btnApsisCalculate_Click);
    row(txtApo, kLength, &MainWindow::btnApsisCalculate_Click);
    row(txtPeriE, kLength, &MainWindow::btnECalculate_Click);
    row(txtE, kEccentricity, &MainWindow::btnECalculate_Click);
    row(txtSMinAxis, kLength, &MainWindow::btnAxisCalculate_Click);
    row(txtSMajAxis, kLength, &MainWindow::btnAxisCalculate_Click);

    // The orientation and view boxes set what their slider's handler sets, from the typed
    // value itself, and keep the satellite's place.
    auto box = [this](QLineEdit* b, const ValueRange& range, std::function<void()> then) {
        typed_->add(b, range, [this, b, then] {
            moveSliderToBox(b);
            then();
        });
    };
    box(txtIncl, kInclination, [this] {
        st_.InclDeg = typedValue(txtIncl);
        st_.Incl = st_.InclDeg * st_.Pi / 180;
        redrawKeepingSatellite();
    });
    box(txtRot, kAngle, [this] {
        st_.RaanDeg = typedValue(txtRot);
        st_.Raan = st_.RaanDeg * st_.Pi / 180;
        redrawKeepingSatellite();
    });
    box(txtARGP, kAngle, [this] { redrawKeepingSatellite(); });
    box(txtView, kAngle, [this] {
        st_.ViewAngleDeg = -typedValue(txtView);
        st_.ViewAngle = st_.ViewAngleDeg * st_.Pi / 180;
        st_.GlobeViewDeg = st_.ViewAngleDeg;
        redrawKeepingSatellite();
    });
    box(txtZoom, kZoom, [this] { zoomTo(typedValue(txtZoom)); });
    box(txtViewD, kDiagramView, [this] { redrawFrameDiagram(); });
    box(txtRange, kGmtOffset, [this] {
        if (st_.DemoName == demoPage::Demo32) {
            st_.GmtOffset = clampGmtOffset(clockGmtOffset(typedValue(txtRange)));
        } else if (st_.DemoName == demoPage::Demo31) {
            st_.SolarDays = static_cast<qint16>(cintEven(typedValue(txtRange)));
            Demo31();
        }
    });
}
