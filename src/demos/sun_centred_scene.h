// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "demos/demos.h"

#include <QString>

// The set-up shared by the two sun-centred demonstrations: the mode and its menu mark (the
// other demonstrations' marks cleared), zoom 1 with the given orbit set through the sliders
// (their handlers update the text boxes; only the zoom handler redraws), the planet at angle 0
// of its 240-unit path, the scene's own timer running in place of the other ones, the
// satellite marker hidden, the notes in the help pane and the motion readouts "N/A".
struct Demos::SunCentredScene {
    QString mode;
    QAction* item;
    QTimer* timer;      // the scene's own timer
    QTimer* otherTimer; // the other sun-centred scene's timer
    int inclinationDeg;
    int periapsisSlider; // hundreds of km
    int apoapsisSlider;
    QString document;
    QString inclinationText = QString(); // the exact inclination where the slider cannot hold it
};
