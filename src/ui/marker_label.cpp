// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/marker_label.h"

#include <QPainter>

// Fills the whole widget; a label's text or pixmap would not appear.
void MarkerLabel::paintEvent(QPaintEvent*) {
    QPainter(this).fillRect(rect(), palette().color(QPalette::Window));
}
