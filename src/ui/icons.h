#pragma once

#include <QIcon>

// The program's own icons, drawn with QPainter.
QIcon vantorIcon();  // 32 × 32: white orbit ring around a globe on a blue field
QIcon reverseIcon(); // a bar with a left-pointing triangle
QIcon pauseIcon();   // two vertical bars
QIcon playIcon();    // a right-pointing triangle
QIcon advanceIcon(); // a right-pointing triangle with a bar
