// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QRect>
#include <QString>

// Design positions and sizes are twips (1/1440 inch); 15 twips make one pixel at 96 dpi.
inline int tw(int twips) {
    return (twips + 7) / 15;
}
inline QRect twipRect(int left, int top, int width, int height) {
    return QRect(tw(left), tw(top), tw(width), tw(height));
}

// The program's face: Calibri at the given point size. The program carries Carlito, its
// metric twin, and the first call registers it (see application_fonts.h), so text widths never
// depend on the fonts the machine has.
QFont calibri(double points, bool bold = false);
