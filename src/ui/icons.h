// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>

// The program's own icons: the window icon from resources/icons, the playback glyphs drawn
// with QPainter.
QIcon vantorIcon();  // globe, tilted orbit and satellite: resources/icons, 16 … 256 pixels
QIcon reverseIcon(); // a bar with a left-pointing triangle
QIcon pauseIcon();   // two vertical bars
QIcon playIcon();    // a right-pointing triangle
QIcon advanceIcon(); // a right-pointing triangle with a bar
