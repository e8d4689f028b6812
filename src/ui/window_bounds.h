// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QSize>

class QWidget;

// How large the main window and its pictures may get, whatever is asked (--scale, a window
// manager's resize to 32 767², a platform scale of 10): memory grows with the square of the
// size, and nothing is gained beyond what a screen can show.
namespace windowBounds {

// The largest window scale: what fits the largest of the screens' available areas (`outer`
// being the window with its frame at scale 1), and never above windowScale::kMaximum.
// Without screens, windowScale::kMaximum.
double largestScale(const QList<QSize>& available, QSize outer);
// The largest window: twice the largest available area, but never below `minimum`. Without
// screens, `fallback`.
QSize largestWindow(const QList<QSize>& available, QSize minimum, QSize fallback);

// The same for this application's screens; on the offscreen platform (tests), which has no
// real screen, the scale is bounded by windowScale::kMaximum alone and the window by the
// designed window at that scale.
double largestScale();
QSize largestWindow(QSize minimum);

// A window system without a window manager (or a script) may size a window past its maximum:
// it is sized back at once, before its backing store is painted at that size.
void keepWithinMaximum(QWidget& window);

// The picture boxes' back buffers hold at most this many device pixels per logical pixel of
// the designed 800 × 600 and 400 × 300: the orbit view, its retained copy and the diagram then
// hold (2 · 480 000 + 120 000) · 4² · 4 bytes = 69 MB at most, a resampling step 31 MB more.
// Beyond it the buffer is shown enlarged.
inline constexpr double kMaxBufferPixelRatio = 4.0;

} // namespace windowBounds
