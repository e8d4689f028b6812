// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QSize>

class QAction;

// View > Window Size: an entry whose window would not fit the screen's free area is disabled,
// its tool tip saying so (the window would open with its controls off the screen).
namespace windowSizes {

// The entry's scale is kept as its action's data (a double: 0.75 … 2).
void setScale(QAction* entry, double scale);
// Whether the window at scale s, in a frame of `frame` pixels, fits into `available`.
bool fits(double scale, QSize available, QSize frame);
// Enables the entries that fit and disables the others, with the tool tip; entries without a
// scale (Fit to Screen) are left alone.
void markThoseThatFit(const QList<QAction*>& entries, QSize available, QSize frame);

} // namespace windowSizes
