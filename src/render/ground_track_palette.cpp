// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/ground_track_palette.h"

#include <QPainter>

#include <cmath>
#include <numbers>

namespace groundTrackPalette {

void paintSun(QPainter& p, QPointF c) {
    p.setPen(QPen(kSun, 1.5));
    // The rays in one stroke: they lie apart, so each pixel is the one a line of its own gives.
    QLineF rays[8];
    for (int k = 0; k < 8; ++k) {
        const double a = k * std::numbers::pi / 4;
        rays[k] = QLineF(c + QPointF(7 * std::cos(a), 7 * std::sin(a)),
                         c + QPointF(10 * std::cos(a), 10 * std::sin(a)));
    }
    p.drawLines(rays, 8);
    p.setBrush(kSun);
    p.drawEllipse(c, 5, 5);
}

void paintSatellite(QPainter& p, QPointF c, const QColor& fill) {
    p.setPen(QPen(QColor(0, 0, 0), 1.5));
    p.setBrush(fill);
    p.drawEllipse(c, 5, 5);
}

} // namespace groundTrackPalette
