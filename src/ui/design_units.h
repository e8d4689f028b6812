#pragma once

#include <QFont>
#include <QRect>
#include <QString>

// Design positions and sizes are twips (1/1440 inch); 15 twips make one pixel at 96 dpi.
inline int tw(int twips) {
    return (twips + 7) / 15;
}
inline QRect twipRect(int left, int top, int width, int height) {
    return QRect(tw(left), tw(top), tw(width), tw(height));
}

// The program's face: Calibri (Carlito on Linux) at the given point size.
inline QFont calibri(double points, bool bold = false) {
    QFont f(QStringLiteral("Calibri"));
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}
