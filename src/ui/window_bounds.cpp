// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window_bounds.h"

#include "ui/window_scale.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace windowBounds {

namespace {

// Bounds the window's scale and size by the screens' free areas. The overloads taking a list do
// the arithmetic; the others pass them this list, which stays empty on the offscreen platform and
// so selects their screenless results.
QList<QSize> availableAreas() {
    QList<QSize> areas;
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) return areas;
    for (const QScreen* screen : QGuiApplication::screens())
        areas << screen->availableGeometry().size();
    return areas;
}

} // namespace

double largestScale(const QList<QSize>& available, QSize outer) {
    double largest = 0;
    for (const QSize& area : available)
        largest = std::max(largest, windowScale::fitScale(area, outer));
    return available.isEmpty() ? windowScale::kMaximum
                               : std::clamp(largest, windowScale::kMinimum, windowScale::kMaximum);
}

QSize largestWindow(const QList<QSize>& available, QSize minimum, QSize fallback) {
    if (available.isEmpty()) return fallback.expandedTo(minimum);
    QSize largest;
    // Width and height grow separately: free areas of 1920 × 1080 and 1080 × 1920 together give
    // 3840 × 3840.
    for (const QSize& area : available)
        largest = largest.expandedTo(area * 2);
    return largest.expandedTo(minimum);
}

double largestScale() {
    return largestScale(availableAreas(), windowScale::kDesignSize + windowScale::kFrameAllowance);
}

QSize largestWindow(QSize minimum) {
    // The window's own size, without its frame.
    const QSize design = (QSizeF(windowScale::kDesignSize) * windowScale::kMaximum).toSize();
    // The design size, 4952 × 3392 at scale 4, counts only when the list is empty.
    return largestWindow(availableAreas(), minimum, design);
}

void keepWithinMaximum(QWidget& window) {
    const QSize bounded = window.size().boundedTo(window.maximumSize());
    // Resizing from within a resize handler brings a further resize event; the comparison ends
    // that chain once the size is within bounds.
    if (bounded != window.size()) window.resize(bounded);
}

} // namespace windowBounds
