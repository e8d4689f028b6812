// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/window_placement.h"

#include <algorithm>

namespace {

// Measures overlap for placeOnScreens, which keeps a reachable frame and otherwise centres it on a
// screen; disjoint rectangles intersect to an invalid one and count as 0.
qint64 area(const QRect& r) {
    return r.isValid() ? qint64(r.width()) * r.height() : 0;
}

} // namespace

QRect placeOnScreens(const QRect& frame, const QList<QRect>& areas) {
    if (areas.isEmpty() || !frame.isValid()) return frame;
    const QRect top(frame.left(), frame.top(), frame.width(), 20);
    for (const QRect& a : areas) {
        // A frame narrower than kGrip needs its whole width on the screen.
        const QRect on = top.intersected(a);
        if (on.width() >= std::min(kGrip, frame.width()) && on.height() >= 20) return frame;
    }
    const QRect* best = &areas.first();
    for (const QRect& a : areas)
        if (area(frame.intersected(a)) > area(frame.intersected(*best))) best = &a;
    QRect placed(QPoint(0, 0), frame.size().boundedTo(best->size()));
    placed.moveCenter(best->center());
    return placed;
}
