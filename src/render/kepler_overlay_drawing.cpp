// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/kepler_overlay_drawing.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

// Directions are sampled at most this far apart along a sector's arc.
constexpr double kArcStepDeg = 2;

// Scales about the planet's centre, the origin of positions here, so the direction stays the same
// and only the distance changes.
Vector3 scaled(const Vector3& v, double k) {
    return {v.x * k, v.y * k, v.z * k};
}

// The plane between the globe's radius and the ring from `from` to `to`, split into the runs
// in front of the planet and the runs behind it.
struct SectorPaths {
    QPainterPath front, back;
};

// Walks the arc in equal steps of at most kArcStepDeg, collecting the ring's points in outer and
// the globe's surface points under them in innerArc. Each change of side closes one polygon and
// starts the next. A span of 45 degrees gives ceil(22.5) = 23 steps of about 1.96 degrees.
SectorPaths sectorPaths(const ViewMapping& m, const Orbit& orbit, double from, double to) {
    SectorPaths out;
    const double span = to - from;
    // Written as a negation so that a NaN span also leaves both paths empty, which fillSector then
    // skips.
    if (!(span > 0)) return out;
    const int steps = std::max(1, static_cast<int>(std::ceil(span / kArcStepDeg)));
    const double inner = orbit.planetRadius;
    QPolygonF outer, innerArc;
    bool runFront = false;
    auto flush = [&] {
        // A run of one direction has no area, as when the side changes at the very last sample, so
        // it is dropped.
        if (outer.size() >= 2) {
            QPolygonF poly = outer;
            // The inner edge is appended backwards: the outline goes out along the ring and
            // returns along the globe instead of crossing itself.
            for (qsizetype k = innerArc.size() - 1; k >= 0; --k)
                poly << innerArc[k];
            (runFront ? out.front : out.back).addPolygon(poly);
            (runFront ? out.front : out.back).closeSubpath();
        }
        outer.clear();
        innerArc.clear();
    };
    for (int k = 0; k <= steps; ++k) {
        const double nu = from + span * k / steps;
        const Vector3 ring = orbit.positionAt(nu);
        const double r = orbit.radiusAt(nu);
        // The ring's point decides the side for its whole radius, since the surface point lies in
        // the same direction.
        const bool front = m.depth(ring) > 0;
        // At k = 0 runFront does not yet describe a sample, so no change of side can be read from
        // it.
        if (k > 0 && front != runFront) {
            // The run ends here; the next starts from the same direction so that no gap shows.
            const QPointF lastOuter = m.toPixels(ring);
            // The factor is capped at 1: with a planet radius of 6000 a ring point at 8000 gives
            // 0.75, but one at 5000 gives 1, so the strip shrinks to zero width where the ring
            // dips below the surface.
            const QPointF lastInner = m.toPixels(scaled(ring, std::min(1.0, inner / r)));
            outer << lastOuter;
            innerArc << lastInner;
            // Must come before runFront changes, because flush picks the front or back path by the
            // side of the run that is ending.
            flush();
            outer << lastOuter;
            innerArc << lastInner;
            runFront = front;
            continue;
        }
        runFront = front;
        outer << m.toPixels(ring);
        innerArc << m.toPixels(scaled(ring, std::min(1.0, inner / r)));
    }
    flush();
    return out;
}

// The surface without the globe's disc: where the plane behind the planet shows.
QPainterPath outsideDisc(const ViewMapping& m) {
    // Under the odd-even rule a point inside both the rectangle and the ellipse counts twice and
    // falls outside the clip, which cuts the disc out.
    QPainterPath clip;
    clip.setFillRule(Qt::OddEvenFill);
    const QPointF c = m.planetCentre();
    const double big = 1e5;
    clip.addRect(QRectF(c.x() - big, c.y() - big, 2 * big, 2 * big));
    const double rp = m.planetRadiusPixels();
    clip.addEllipse(c, rp, rp);
    return clip;
}

// Only the back part is clipped, and save/restore keeps that clip from cutting the front part,
// which must cover the globe. The painter's pen and brush stay changed afterwards.
void fillSector(QPainter& p, const ViewMapping& m, const SectorPaths& paths, const QColor& shade) {
    p.setPen(Qt::NoPen);
    p.setBrush(shade);
    if (!paths.back.isEmpty()) {
        p.save();
        // Intersecting keeps any clip the caller has already set, such as a repaint area.
        p.setClipPath(outsideDisc(m), Qt::IntersectClip);
        p.drawPath(paths.back);
        p.restore();
    }
    if (!paths.front.isEmpty()) p.drawPath(paths.front);
}

} // namespace

QColor sectorShade(int index) {
    return index % 2 == 0 ? QColor(86, 180, 233, 70) : QColor(230, 159, 0, 70);
}

// The same hue as the sector's resting shade, with alpha 170 in place of 70, so the swept part
// stands out when painted over it.
QColor sweepingShade(int index) {
    QColor c = sectorShade(index);
    c.setAlpha(170);
    return c;
}

// Works in three passes, fills, then radii, then times, so that no later sector's fill covers a
// line or a text.
void paintEqualAreaSectors(QPainter& p, const ViewMapping& m, const Orbit& orbit,
                           const std::vector<SweptSector>& sectors) {
    if (!m.valid() || !orbit.isEllipse()) return;
    for (std::size_t k = 0; k < sectors.size(); ++k)
        fillSector(p, m, sectorPaths(m, orbit, sectors[k].fromNuDeg, sectors[k].toNuDeg),
                   sectorShade(static_cast<int>(k)));

    // The radii between the sectors, from the globe's surface to the ring.
    QPen edge(QColor(200, 200, 200, 150), 1);
    p.setPen(edge);
    p.setBrush(Qt::NoBrush);
    for (const SweptSector& s : sectors) {
        const Vector3 ring = orbit.positionAt(s.fromNuDeg);
        const double r = orbit.radiusAt(s.fromNuDeg);
        // Where the ring is at or below the surface, no part of the radius lies outside the globe.
        if (r <= orbit.planetRadius) continue;
        const Vector3 foot = scaled(ring, orbit.planetRadius / r);
        // Depth 0 counts as behind here, matching the front test in sectorPaths.
        if (m.depth(ring) <= 0) {
            p.save();
            p.setClipPath(outsideDisc(m), Qt::IntersectClip);
            p.drawLine(m.toPixels(foot), m.toPixels(ring));
            p.restore();
        } else {
            p.drawLine(m.toPixels(foot), m.toPixels(ring));
        }
    }

    // Each sector's time beside the ring at its middle anomaly.
    QFont font(QStringLiteral("Calibri"));
    font.setPixelSize(12);
    p.setFont(font);
    const QFontMetricsF fm(font);
    for (std::size_t k = 0; k < sectors.size(); ++k) {
        const SweptSector& s = sectors[k];
        // Half the duration, not half the angle: on an eccentric orbit the two differ, because the
        // satellite moves faster near periapsis.
        const double mid = orbit.trueAnomalyAfter(s.fromNuDeg, s.durationSec / 2);
        const Vector3 at = scaled(orbit.positionAt(mid), 1.1);
        // Tests the label's own place, a tenth further out than the ring, so a label can show
        // beside a hidden ring point.
        if (m.hiddenByPlanet(at)) continue;
        const QString text = QString::number(s.durationSec, 'f', 0) + QStringLiteral(" s");
        const QPointF c = m.toPixels(at);
        const QRectF box(c.x() - fm.horizontalAdvance(text) / 2 - 2, c.y() - fm.height() / 2,
                         fm.horizontalAdvance(text) + 4, fm.height());
        QColor label = sectorShade(static_cast<int>(k));
        // The fill's alpha of 70 would leave the text too faint to read.
        label.setAlpha(255);
        p.setPen(label);
        p.drawText(box, Qt::AlignCenter, text);
    }
}

void paintSweepingSector(QPainter& p, const ViewMapping& m, const Orbit& orbit,
                         const std::vector<SweptSector>& sectors, int index, double nuDeg) {
    if (!m.valid() || !orbit.isEllipse() || index < 0 || index >= static_cast<int>(sectors.size()))
        return;
    const SweptSector& s = sectors[static_cast<std::size_t>(index)];
    // Clamping bounds the fill to this sector: for one from 90 to 135 degrees, a satellite at 100
    // fills 90 to 100, one at 80 gives an empty span and one at 200 fills it all.
    const double to = std::clamp(wrapTrueAnomaly(nuDeg), s.fromNuDeg, s.toNuDeg);
    fillSector(p, m, sectorPaths(m, orbit, s.fromNuDeg, to), sweepingShade(index));
}

// Samples the arc at the same spacing as sectorPaths and starts from the planet's centre, so the
// box also holds the inner edge of the fill.
QRectF sweepBox(const ViewMapping& m, const Orbit& orbit, double fromNuDeg, double toNuDeg) {
    if (!m.valid() || !orbit.isEllipse()) return {};
    // The extremes of the centre and the arc's samples (QRectF::united would skip the empty
    // rectangles of single points).
    const QPointF c = m.planetCentre();
    double left = c.x(), right = c.x(), top = c.y(), bottom = c.y();
    const double span = std::max(0.0, toNuDeg - fromNuDeg);
    // At least one step keeps the division by steps valid when the span is 0, including when the
    // angles come reversed.
    const int steps = std::max(1, static_cast<int>(std::ceil(span / kArcStepDeg)));
    for (int k = 0; k <= steps; ++k) {
        const QPointF q = m.toPixels(orbit.positionAt(fromNuDeg + span * k / steps));
        left = std::min(left, q.x());
        right = std::max(right, q.x());
        top = std::min(top, q.y());
        bottom = std::max(bottom, q.y());
    }
    // The arc between two samples bulges past its chord by less than a pixel at these steps.
    return QRectF(left, top, right - left, bottom - top).adjusted(-2, -2, 2, 2);
}

QColor pinColour(int number) {
    static const QColor colours[] = {
        QColor(230, 159, 0),   // orange
        QColor(86, 180, 233),  // sky blue
        QColor(0, 158, 115),   // bluish green
        QColor(240, 228, 66),  // yellow
        QColor(213, 94, 0),    // vermillion
        QColor(204, 121, 167), // reddish purple
    };
    // Pin 1 maps to index 0, and numbers out of range take the nearest end's colour. kMaxPins must
    // not exceed the table's six entries.
    const int k = std::clamp(number, 1, kMaxPins) - 1;
    return colours[k];
}

void paintPinnedRings(QPainter& p, const ViewMapping& m, const std::vector<PinnedOrbit>& pins,
                      const QString& planet) {
    if (!m.valid()) return;
    QFont font(QStringLiteral("Calibri"));
    font.setPixelSize(13);
    font.setBold(true);
    p.setFont(font);
    for (const PinnedOrbit& pin : pins) {
        if (pin.planet != planet || !pin.orbit.isEllipse()) continue;
        const QColor colour = pinColour(pin.number);
        QPen pen(colour, 1.5, Qt::DashLine);
        // Set again for every pin, because the number at the end of each pass replaces the dashed
        // pen with a plain one.
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        QPolygonF run;
        auto flush = [&] {
            if (run.size() >= 2) p.drawPolyline(run);
            run.clear();
        };
        // Both 0 and 360 are sampled, so a fully visible ring closes on itself.
        for (int nu = 0; nu <= 360; nu += 2) {
            const Vector3 at = pin.orbit.positionAt(nu);
            if (m.hiddenByPlanet(at)) {
                // Ending the run here keeps the next visible point from being joined to the last
                // one by a chord across the globe.
                flush();
                continue;
            }
            run << m.toPixels(at);
        }
        flush();
        // The number just outside the apoapsis, or the periapsis where the globe hides that.
        Vector3 mark = scaled(pin.orbit.positionAt(180), 1.06);
        // The apsides lie on opposite sides of the planet's centre, so when one is behind the
        // globe the other is in front and needs no test of its own.
        if (m.hiddenByPlanet(mark)) mark = scaled(pin.orbit.positionAt(0), 1.15);
        const QPointF c = m.toPixels(mark);
        p.setPen(colour);
        p.drawText(QRectF(c.x() - 10, c.y() - 9, 20, 18), Qt::AlignCenter,
                   QString::number(pin.number));
    }
}
