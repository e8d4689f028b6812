// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/simulation_state.h"
#include "tutorial/tutorials.h"
#include "ui/picture_box.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTimer>

// Stops the clock timer and hides both slider groups, each with its box and label, so that a page
// starts from a bare diagram; diagram() gives the drawing code the surface of picDemo.
void Tutorials::HideTutorialControls() {
    h_.tmrTime->stop();
    for (QWidget* w : {static_cast<QWidget*>(h_.sclViewD), static_cast<QWidget*>(h_.txtViewD),
                       static_cast<QWidget*>(h_.lblViewD), static_cast<QWidget*>(h_.sclRange),
                       static_cast<QWidget*>(h_.txtRange), static_cast<QWidget*>(h_.lblRange)})
        w->setVisible(false);
}

DrawingSurface& Tutorials::diagram() {
    return h_.picDemo->surface();
}
