// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/manoeuvre_drawing.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

// Samples per revolution: a step of half a degree keeps a ring within a pixel of the ellipse
// at the largest zoom.
constexpr double kStepDeg = 0.5;

// Besides NaN and infinity this rejects coordinates of a million pixels or more, which would hand
// the painter absurdly long lines.
bool finite(QPointF p) {
    return std::isfinite(p.x()) && std::isfinite(p.y()) && std::fabs(p.x()) < 1e6 &&
           std::fabs(p.y()) < 1e6;
}

} // namespace

// Builds one path with gaps: a hidden or unusable sample clears open, and the next good one begins
// a new subpath with moveTo, so no line crosses the gap.
void paintOrbitArc(QPainter& p, const ViewMapping& m, const Orbit& o, double fromNuDeg,
                   double toNuDeg, bool dashed) {
    if (!m.valid() || !o.isEllipse() || !(toNuDeg > fromNuDeg)) return;
    QPainterPath path;
    bool open = false;
    // A whole ring takes 720 steps, while an arc of 0.2 degrees still gets one, which keeps the
    // division below valid.
    const int steps = std::max(1, static_cast<int>(std::ceil((toNuDeg - fromNuDeg) / kStepDeg)));
    for (int k = 0; k <= steps; ++k) {
        // Computed from k rather than summed, so rounding does not build up along the arc.
        const double nu = fromNuDeg + (toNuDeg - fromNuDeg) * k / steps;
        const Vector3 at = o.positionAt(nu);
        const QPointF px = m.toPixels(at);
        if (m.hiddenByPlanet(at) || !finite(px)) {
            open = false;
            continue;
        }
        if (open)
            path.lineTo(px);
        else
            path.moveTo(px);
        open = true;
    }
    QPen pen(kBurnColour, 1.5);
    // Qt measures dashes in pen widths: at 1.5 pixels this draws 6 and skips 4.5.
    if (dashed) pen.setDashPattern({4, 3});
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

void paintApsisMarks(QPainter& p, const ViewMapping& m, const Orbit& o) {
    // With zero eccentricity every point is equally far from the planet, so neither apsis is
    // defined.
    if (!m.valid() || !o.isEllipse() || o.e <= 0) return;
    p.setPen(kBurnColour);
    QFont font = p.font();
    font.setPixelSize(11);
    font.setBold(true);
    p.setFont(font);
    const QPointF centre = m.planetCentre();
    for (const auto& [nu, letter] : {std::pair{0.0, "P"}, std::pair{180.0, "A"}}) {
        const Vector3 at = o.positionAt(nu);
        if (m.hiddenByPlanet(at)) continue;
        const QPointF px = m.toPixels(at);
        if (!finite(px)) continue;
        // Outside the ring, away from the planet's centre.
        QPointF out = px - centre;
        const double len = std::hypot(out.x(), out.y());
        // Stretches the offset to 9 pixels: (30, 40) has length 50 and becomes (5.4, 7.2). A mark
        // exactly on the centre has no direction, so its letter goes straight up.
        out = len > 0 ? out * (9 / len) : QPointF(0, -9);
        p.drawEllipse(px, 2.0, 2.0);
        p.drawText(QRectF(px + out - QPointF(6, 7), QSizeF(12, 14)), Qt::AlignCenter,
                   QString::fromLatin1(letter));
    }
}

// The ring's radius is in pixels, so it keeps its size at any zoom.
void paintBurnPoint(QPainter& p, const ViewMapping& m, const Orbit& o, double nuDeg) {
    if (!m.valid() || !o.isEllipse()) return;
    const Vector3 at = o.positionAt(nuDeg);
    const QPointF px = m.toPixels(at);
    if (m.hiddenByPlanet(at) || !finite(px)) return;
    p.setPen(QPen(kBurnColour, 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(px, 5.0, 5.0);
}
