// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QSize>

class QWidget;

// What every secondary window of the program (user guide, ground track, and the windows to
// come) shares: it closes on Escape and Ctrl+W, and it opens wholly within its screen's
// available area.
namespace secondaryWindow {

// A typical frame around a window where the platform reports none (yet): 8 pixels left, right
// and below, 31 for the title bar.
inline constexpr QSize kFrameAllowance(16, 39);

// Escape and Ctrl+W close `window` (while it or any of its controls has the focus).
void addCloseKeys(QWidget* window);

// The window's outer rectangle (frame included, as QWidget::pos() places it) after it is made
// to lie wholly on `available`: shrunk where it is larger (its frame `frame` kept, its client
// never below `minimum`), then moved inside; a window larger than the area even at its minimum
// keeps its top left corner (the title bar) on it.
QRect placedWithin(const QRect& outer, QSize frame, const QRect& available, QSize minimum);

// Shrinks and moves `window` so that it lies wholly on its screen's available area; call it
// before the window is shown. Without a screen to fit (the offscreen platform) it does nothing.
void fitOnScreen(QWidget* window);

} // namespace secondaryWindow
