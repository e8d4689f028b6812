// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QRect>

// Where a window whose place was remembered opens now. Screens come and go between runs (a
// projector unplugged, a laptop docked), so a remembered frame may lie off every screen today.
//
// A frame stays where it was when a strip of its top edge (where the title bar is) at least
// kGrip wide and 20 pixels high lies on one screen's available area, so that it can be taken
// and moved. Otherwise it goes, centred, onto the screen it overlaps most (or, overlapping none,
// the first), shrunk to that screen's available area where it is larger.
inline constexpr int kGrip = 100;

QRect placeOnScreens(const QRect& frame, const QList<QRect>& availableAreas);
