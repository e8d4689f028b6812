// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class MainWindow;
class QScrollBar;

// What a screen reader finds in the program's windows, beyond each control's own name:
// sliders that give their value in their box's units, scroll bars named after what they
// scroll, the ground-track window as a window of its own, and readouts that are announced at
// most once a second while the satellite moves and at once when it stands still.
namespace accessibleTree {

// Installs the program's accessible interfaces for the whole application (once).
void install();

// The slider's accessible value is its box's: steps / stepsPerUnit, read as "600 km" (an empty
// unit gives the bare number, "1.5").
void setSliderUnits(QScrollBar* bar, double stepsPerUnit, const QString& unit);

// The main window's names that say their row, its slider units and its readouts' announcer.
void setUpMainWindow(MainWindow& window);

// The main window's framed groups become groupings named by their heading; the Orbit Shape and
// Orbit Position frames then hold their controls. Runs before the focus order and the scaled
// layout are set up.
void groupControls(MainWindow& window);

} // namespace accessibleTree
