/*
 * Draws the toolbar and application icons at run time with QPainter. The playback icons go through
 * glyph, which fills a transparent pixmap from canvas with bars and a triangle chosen by its
 * arguments. The application icon is painted by paintVantorIcon in grid units scaled to the wanted
 * size, and vantorIcon collects five such sizes in one QIcon.
 */
#include "ui/icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

// A new QPixmap has undefined contents, so it is filled before anything is painted on it.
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
    // Two device pixels per grid unit: the bar at x 3, 2 wide, covers pixels 6 to 10.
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
            // A bar on the left ends at x 5, so the triangle runs from 12 to a tip at 6 and leaves
            // a gap of one unit; without a bar it runs from 11 to 4.
            const double right = barLeft ? 12 : 11;
            tri.moveTo(right, 3);
            tri.lineTo(right, 13);
            tri.lineTo(barLeft ? 6 : 4, 8);
        } else {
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

void paintVantorIcon(QPainter& p, int size) {
    // Drawn on a 32-unit grid; resources/icons/org.vantor.Vantor.svg is the same drawing.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // At size 16 the factor is 0.5 and the 1.5-unit pen is 0.75 pixels wide; at 256 it is 8 and 12
    // pixels.
    const double k = size / 32.0;
    p.scale(k, k);
    p.fillRect(QRectF(0, 0, 32, 32), QColor(0, 0, 255));
    p.setPen(QPen(QColor(255, 255, 255), 1.5));
    p.setBrush(Qt::NoBrush);
    // The globe touches the icon's edges ...
    p.drawEllipse(QRectF(1, 1, 30, 30));
    // ... and the orbit ring inside it runs straight across above and below.
    p.drawRoundedRect(QRectF(3.5, 10.5, 25, 11), 5.5, 5.5);
    p.restore();
}

QIcon vantorIcon() {
    QIcon icon;
    for (int size : {16, 32, 64, 128, 256}) {
        QPixmap pm = canvas(size, Qt::transparent);
        QPainter p(&pm);
        paintVantorIcon(p, size);
        icon.addPixmap(pm);
    }
    return icon;
}

QIcon reverseIcon() {
    return glyph(true, false, -1);
}
QIcon pauseIcon() {
    return glyph(false, false, 0, 2);
}
QIcon playIcon() {
    return glyph(false, false, +1);
}
QIcon advanceIcon() {
    return glyph(false, true, +1);
}
