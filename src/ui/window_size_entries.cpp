// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window_size_entries.h"

#include "ui/window_scale.h"

#include <QAction>
#include <QVariant>

#include <cmath>

namespace windowSizes {

// Keeps a scale in each menu action's data and later enables or disables the action by comparing
// the framed window at that scale with the free screen area.
void setScale(QAction* entry, double scale) {
    entry->setData(scale);
}

bool fits(double scale, QSize available, QSize frame) {
    // The client at scale s (the menu bar's height scales with its font alike), whole pixels up.
    const QSize design = windowScale::kDesignSize;
    // At 0.75 the width 928.5 becomes 929, plus 16 of frame 945. Subtracting 1e-9 stops
    // floating-point noise just above a whole number from adding a pixel.
    const int width = static_cast<int>(std::ceil(design.width() * scale - 1e-9)) + frame.width();
    const int height = static_cast<int>(std::ceil(design.height() * scale - 1e-9)) + frame.height();
    return width <= available.width() && height <= available.height();
}

void markThoseThatFit(const QList<QAction*>& entries, QSize available, QSize frame) {
    for (QAction* entry : entries) {
        bool ok = false;
        const double scale = entry->data().toDouble(&ok);
        // Actions without data fail the conversion; the negated test also rejects NaN.
        if (!ok || !(scale > 0)) continue;
        const bool fitting = fits(scale, available, frame);
        entry->setEnabled(fitting);
        // The empty tip clears a refusal set earlier, when less space was free.
        entry->setToolTip(fitting ? QString()
                                  : QStringLiteral("Larger than the screen's free area of "
                                                   "%1 \u00D7 %2 pixels")
                                        .arg(available.width())
                                        .arg(available.height()));
    }
}

} // namespace windowSizes
