// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

// A new QPixmap starts with undefined pixels, so the fill is needed even for an empty background.
QPixmap canvas(int size, QColor fill) {
    QPixmap pm(size, size);
    pm.fill(fill);
    return pm;
}

// Playback glyphs on a transparent 16 × 16 grid; `bar` and `triangle` give the glyph's parts.
QIcon glyph(bool barLeft, bool barRight, int triangleDirection, int bars = 0) {
    QPixmap pm = canvas(32, Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // Doubling the scale lets the shapes below use the 16-unit grid on 32 pixels: a bar from x 3
    // to 5 covers pixels 6 to 10.
    p.scale(2, 2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0));
    if (bars == 2) {
        p.drawRect(QRectF(4, 3, 3, 10));
        p.drawRect(QRectF(9, 3, 3, 10));
    }
    if (barLeft) p.drawRect(QRectF(3, 3, 2, 10));
    if (barRight) p.drawRect(QRectF(11, 3, 2, 10));
    if (triangleDirection != 0) {
        QPainterPath tri;
        if (triangleDirection < 0) {
            // Beside the left bar, which ends at 5, the triangle runs from 12 to a tip at 6 and
            // leaves a gap of one unit; alone it runs from 11 to 4.
            const double right = barLeft ? 12 : 11;
            tri.moveTo(right, 3);
            tri.lineTo(right, 13);
            tri.lineTo(barLeft ? 6 : 4, 8);
        } else {
            // The mirror case: the tip stops at 10, one unit before the bar at 11.
            const double left = barRight ? 4 : 5;
            tri.moveTo(left, 3);
            tri.lineTo(left, 13);
            tri.lineTo(barRight ? 10 : 12, 8);
        }
        tri.closeSubpath();
        p.drawPath(tri);
    }
    return QIcon(pm);
}

} // namespace

QIcon vantorIcon() {
    // The desktop icon's own pixels (resources/icons), embedded at the sizes a window uses.
    QIcon icon;
    // One arg() call fills both places of %1, so 16 gives the folder 16x16.
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/%1x%1/org.vantor.Vantor.png").arg(size),
                     QSize(size, size));
    return icon;
}

QIcon reverseIcon() {
    return glyph(true, false, -1);
}
QIcon pauseIcon() {
    // Direction 0 skips the triangle, leaving just the two bars.
    return glyph(false, false, 0, 2);
}
QIcon playIcon() {
    return glyph(false, false, +1);
}
QIcon advanceIcon() {
    return glyph(false, true, +1);
}
