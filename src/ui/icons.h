#pragma once

#include <QIcon>

class QPainter;

// The program's own icons, drawn with QPainter.
QIcon vantorIcon(); // white orbit ring around a globe on a blue field, 16 … 256 pixels
// The program's icon, size × size pixels from the painter's origin; the desktop icons
// (tools/make_icons.cpp) and the window icon are this drawing.
void paintVantorIcon(QPainter& painter, int size);
QIcon reverseIcon(); // a bar with a left-pointing triangle
QIcon pauseIcon();   // two vertical bars
QIcon playIcon();    // a right-pointing triangle
QIcon advanceIcon(); // a right-pointing triangle with a bar
