// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/typed_number.h"
#include "ui/main_window_controls.h"

#include <Qt>

#include <array>
#include <cstddef>

class MainWindow;

// The main window's thirteen slider rows. Each row is a slider, the box showing its value and
// the caption naming both; the box's applied value is the row's one value, and the slider
// shows it in its own steps. The table feeds building the controls, connecting the sliders,
// the accessible names, the boxes' ranges and what applying a typed value does, the slider
// following its box, and the orbit view's key.
enum class ValueRowId {
    Peri,
    Apo,
    PeriE,
    E,
    SMinAxis,
    SMajAxis, // Orbit Shape
    Incl,
    Rot,
    ARGP, // Orbit Position
    View,
    Zoom, // under the orbit view
    ViewD,
    Range, // tutorial diagram
};

struct TwipBox {
    int left, top, width, height;
};

struct ValueRow {
    QScrollBar* MainWindowControls::*bar;
    QLineEdit* MainWindowControls::*box;
    QLabel* MainWindowControls::*caption;
    const char* barName;
    const char* boxName;
    const char* captionName;
    const char* captionText;
    const char* toolTip; // the caption's, and the description of the slider and the box
    TwipBox barRect, boxRect, captionRect;
    Qt::Alignment captionAlignment;
    int minimum, maximum, largeChange, initialValue; // slider steps
    const char* initialText;
    double stepsPerUnit;           // slider steps per unit of the box's value
    ValueRange range;              // what the box accepts
    bool keysOrbitView;            // the orbit view's picture depends on the applied value
    void (MainWindow::*changed)(); // the slider's change handler
    void (*applied)(MainWindow&);  // what applying the box's value does once the slider follows
};

inline constexpr std::size_t kValueRowCount = 13;

// The rows in ValueRowId order.
const std::array<ValueRow, kValueRowCount>& valueRows();
inline const ValueRow& valueRow(ValueRowId id) {
    return valueRows()[static_cast<std::size_t>(id)];
}
