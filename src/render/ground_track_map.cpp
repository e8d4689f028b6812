// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/ground_track_map.h"
#include "render/copy_bands.h"
#include "render/ground_track_palette.h"

#include <QFile>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

using namespace groundTrackPalette;

constexpr double kLeftMargin = 40, kRightMargin = 12, kTopMargin = 10, kBottomMargin = 34;
// The sun's rays reach 10 pixels from its point and the satellite's disc 5, each with half its
// outline's width and a pixel of antialiasing beyond.
constexpr double kSunReach = 12, kSatelliteReach = 7;

// Longitudes of one ring made continuous (no jump of more than 180 degrees between points),
// so that a ring across the 180th meridian stays one shape; a ring that goes once round the
// pole is closed along the map edge at that pole.
QPolygonF unwrappedRing(const CoastRing& ring) {
    QPolygonF poly;
    double offset = 0, last = 0;
    for (size_t k = 0; k < ring.size(); ++k) {
        double lon = ring[k].lonDeg + offset;
        if (k > 0) {
            const double turns = std::round((lon - last) / 360);
            lon -= 360 * turns;
            offset -= 360 * turns;
        }
        poly << QPointF(lon, ring[k].latDeg);
        last = lon;
    }
    if (!poly.isEmpty() && std::fabs(poly.last().x() - poly.first().x()) > 180) {
        double poleLat = 90;
        for (const QPointF& q : poly)
            if (q.y() < 0) poleLat = -90; // the southern cap (Antarctica)
        poly << QPointF(poly.last().x(), poleLat) << QPointF(poly.first().x(), poleLat);
    }
    return poly;
}

// Degrees to logical pixels.
QTransform mapTransform(const QRectF& plot) {
    return QTransform(plot.width() / 360, 0, 0, -plot.height() / 180, plot.center().x(),
                      plot.center().y());
}

QString degreeLabel(int deg) {
    return QString::number(deg) + QChar(0x00B0);
}

} // namespace

const std::vector<CoastRing>& earthCoastlines() {
    static const std::vector<CoastRing> rings = [] {
        QFile f(QStringLiteral(":/map/coastlines.bin"));
        return f.open(QIODevice::ReadOnly) ? parseCoastlines(f.readAll())
                                           : std::vector<CoastRing>{};
    }();
    return rings;
}

QRectF GroundTrackMap::plotRect(const QSizeF& size) {
    const double w = std::fmax(1.0, size.width() - kLeftMargin - kRightMargin);
    const double h = std::fmax(1.0, size.height() - kTopMargin - kBottomMargin);
    const double pw = std::fmin(w, 2 * h), ph = pw / 2;
    return QRectF(kLeftMargin + (w - pw) / 2, kTopMargin + (h - ph) / 2, pw, ph);
}

QPointF GroundTrackMap::toPixel(const QRectF& plot, const GroundPoint& p) {
    return mapTransform(plot).map(QPointF(p.lonDeg, p.latDeg));
}

void GroundTrackMap::setSize(const QSize& logical, qreal devicePixelRatio) {
    const QSize size = logical.expandedTo(QSize(1, 1));
    if (size == size_ && devicePixelRatio == dpr_) return;
    size_ = size;
    dpr_ = devicePixelRatio;
    marks_.clear();
    backgroundValid_ = trackValid_ = false;
}

void GroundTrackMap::setLand(const std::vector<CoastRing>* land) {
    if (land == land_) return;
    land_ = land;
    backgroundValid_ = false;
}

void GroundTrackMap::setTrack(const std::vector<GroundPoint>& track) {
    track_ = track;
    trackValid_ = false;
}

QImage GroundTrackMap::newLayer() const {
    QImage image(size_ * dpr_, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr_);
    image.fill(Qt::transparent);
    return image;
}

void GroundTrackMap::drawBackground() {
    background_ = newLayer();
    background_.fill(QColor(0, 0, 0));
    QPainter p(&background_);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF plot = plotRect(size_);
    const QTransform t = mapTransform(plot);
    p.fillRect(plot, kOcean);

    if (land_) {
        QPainterPath fill, coast;
        fill.setFillRule(Qt::OddEvenFill);
        for (const CoastRing& ring : *land_) {
            if (ring.size() < 3) continue;
            fill.addPolygon(unwrappedRing(ring));
            fill.closeSubpath();
        }
        p.save();
        p.setClipRect(plot);
        p.setPen(QPen(kCoast, 0.8));
        p.setBrush(kLand);
        // A ring across the 180th meridian reaches past the map's edge: it is drawn again one
        // turn east and one turn west, and the clip keeps what falls on the map.
        for (double shift : {-360.0, 0.0, 360.0})
            p.drawPath(t.map(fill.translated(shift, 0)));
        p.restore();
    }

    // The grid every 30 degrees; the equator and the prime meridian brighter.
    for (int lon = -180; lon <= 180; lon += 30) {
        p.setPen(QPen(lon == 0 ? kGridMain : kGrid, lon == 0 ? 1.2 : 0.8));
        p.drawLine(t.map(QPointF(lon, -90)), t.map(QPointF(lon, 90)));
    }
    for (int lat = -90; lat <= 90; lat += 30) {
        p.setPen(QPen(lat == 0 ? kGridMain : kGrid, lat == 0 ? 1.2 : 0.8));
        p.drawLine(t.map(QPointF(-180, lat)), t.map(QPointF(180, lat)));
    }

    // Axis labels: longitudes below (every 60 degrees when the map is narrow), latitudes left.
    QFont font = p.font();
    font.setPixelSize(11);
    p.setFont(font);
    p.setPen(kLabel);
    const int lonStep = plot.width() < 480 ? 60 : 30;
    for (int lon = -180; lon <= 180; lon += lonStep) {
        const QPointF at = t.map(QPointF(lon, -90));
        p.drawText(QRectF(at.x() - 24, at.y() + 2, 48, 14), Qt::AlignHCenter | Qt::AlignTop,
                   degreeLabel(lon));
    }
    for (int lat = -90; lat <= 90; lat += 30) {
        const QPointF at = t.map(QPointF(-180, lat));
        p.drawText(QRectF(at.x() - kLeftMargin, at.y() - 7, kLeftMargin - 4, 14),
                   Qt::AlignRight | Qt::AlignVCenter, degreeLabel(lat));
    }
    p.drawText(QRectF(plot.left(), plot.bottom() + 16, plot.width(), 14), Qt::AlignHCenter,
               QStringLiteral("Longitude (east)"));
    p.save();
    p.translate(10, plot.center().y());
    p.rotate(-90);
    p.drawText(QRectF(-60, -7, 120, 14), Qt::AlignCenter, QStringLiteral("Latitude"));
    p.restore();
    ++backgroundDraws_;
    backgroundValid_ = true;
}

void GroundTrackMap::drawLayers() {
    if (!backgroundValid_) drawBackground();
    const QRectF plot = plotRect(size_);
    QImage track = newLayer();
    {
        QPainter p(&track);
        p.setRenderHint(QPainter::Antialiasing);
        const QTransform t = mapTransform(plot);
        p.setClipRect(plot);
        for (size_t k = 1; k < track_.size(); ++k) {
            const GroundPoint& a = track_[k - 1];
            GroundPoint b = track_[k];
            const size_t rev = std::min<size_t>((k - 1) / kTrackSamples, 2);
            p.setPen(QPen(kTrack[rev], 1.6));
            // A segment across the 180th meridian is drawn on both sides of the map.
            const double d = b.lonDeg - a.lonDeg;
            if (std::fabs(d) > 180) {
                const double turn = d > 0 ? -360 : 360;
                p.drawLine(t.map(QPointF(a.lonDeg, a.latDeg)),
                           t.map(QPointF(b.lonDeg + turn, b.latDeg)));
                p.drawLine(t.map(QPointF(a.lonDeg - turn, a.latDeg)),
                           t.map(QPointF(b.lonDeg, b.latDeg)));
            } else {
                p.drawLine(t.map(QPointF(a.lonDeg, a.latDeg)), t.map(QPointF(b.lonDeg, b.latDeg)));
            }
        }
    }
    ++trackDraws_;
    trackValid_ = true;
    // The night's shade covers the plot's device pixels whose centres lie in it, as the band's
    // rows do (without antialiasing: the boundary between day and night is a twilight band on
    // the ground anyway).
    auto firstCentreIn = [this](double logical) {
        return static_cast<int>(std::ceil(logical * dpr_ - 0.5));
    };
    plotDevice_ = QRect(QPoint(firstCentreIn(plot.left()), firstCentreIn(plot.top())),
                        QPoint(firstCentreIn(plot.right()) - 1, firstCentreIn(plot.bottom()) - 1))
                      .intersected(QRect(QPoint(0, 0), background_.size()));
    // Each device column's longitude, at its centre, between two whole degrees.
    columns_.clear();
    for (int x = plotDevice_.left(); x <= plotDevice_.right(); ++x) {
        const double lon = ((x + 0.5) / dpr_ - plot.left()) / plot.width() * 360;
        const double at = std::clamp(lon, 0.0, 360.0);
        const int k = std::min(359, static_cast<int>(at));
        columns_.push_back({k, at - k});
    }
    day_ = background_.copy();
    night_ = background_.copy();
    for (QImage* layer : {&day_, &night_}) {
        QPainter p(layer);
        if (layer == &night_) {
            p.save();
            p.resetTransform();
            p.scale(1 / layer->devicePixelRatio(), 1 / layer->devicePixelRatio());
            p.fillRect(plotDevice_, kNight);
            p.restore();
        }
        p.drawImage(QPointF(0, 0), track);
        p.end();
        layer->convertTo(QImage::Format_RGB32); // opaque: shown by plain copies
    }
    picture_ = day_;
    nightFrom_.assign(static_cast<size_t>(day_.width()), 0);
    nightTo_.assign(static_cast<size_t>(day_.width()), 0);
    nightPlaced_ = false;
    placeNight(moving_.subSolar, nullptr);
}

bool GroundTrackMap::placeNight(const std::optional<GroundPoint>& sun, QRegion* changed) {
    // The band and the sun's mark are placed again when the sub-solar point has moved a device
    // pixel on the map (or comes or goes): between, both stay within a pixel of where they are
    // drawn.
    const QRectF plot = plotRect(size_);
    if (nightPlaced_ && sun.has_value() == nightSun_.has_value()) {
        if (!sun) return false;
        const double degreesPerPixel = 360 / (plot.width() * dpr_);
        if (std::fabs(std::remainder(sun->lonDeg - nightSun_->lonDeg, 360.0)) < degreesPerPixel &&
            std::fabs(sun->latDeg - nightSun_->latDeg) < degreesPerPixel)
            return false;
    }
    nightPlaced_ = true;
    nightSun_ = sun;
    // The boundary at every whole degree of longitude, straight between them.
    double lat[361];
    if (sun)
        for (int k = 0; k <= 360; ++k)
            lat[k] = terminatorLatitudeDeg(k - 180, *sun);
    const bool southDark = sun && sun->latDeg > 0;
    // Device row y of latitude l: y = rowAtEquator - l * rowsPerDegree.
    const double rowAtEquator = plot.center().y() * dpr_;
    const double rowsPerDegree = plot.height() / 180 * dpr_;
    uchar* bits = picture_.bits();
    const qsizetype bpl = picture_.bytesPerLine();
    const uchar* dayBits = day_.constBits();
    const uchar* nightBits = night_.constBits();
    // The changed columns are reported as a few rectangles, each spanning neighbouring columns
    // with their changed rows: a column joins the rectangle before it while that adds no more
    // than kSpare unchanged device pixels, since each rectangle costs the paint, the clip and
    // the flush as much as copying about that many pixels.
    constexpr qint64 kSpare = 16384;
    const int x0 = plotDevice_.left(), x1 = plotDevice_.right() + 1;
    const int y0 = plotDevice_.top(), y1 = plotDevice_.bottom() + 1;
    // The rectangle being gathered, in device pixels: columns [runLeft, runRight), rows
    // [runTop, runBottom), holding runChanged changed pixels; empty while runLeft == runRight.
    int runLeft = 0, runRight = 0, runTop = 0, runBottom = 0;
    qint64 runChanged = 0;
    auto report = [&] {
        if (changed && runLeft < runRight)
            *changed += QRect(QPoint(static_cast<int>(std::floor(runLeft / dpr_)),
                                     static_cast<int>(std::floor(runTop / dpr_))),
                              QPoint(static_cast<int>(std::ceil(runRight / dpr_)) - 1,
                                     static_cast<int>(std::ceil(runBottom / dpr_)) - 1));
    };
    // Whole rows either side of y - 0.5 (y lies within the picture: no overflow).
    auto floorInt = [](double v) {
        const int i = static_cast<int>(v);
        return i - (v < i);
    };
    auto ceilInt = [](double v) {
        const int i = static_cast<int>(v);
        return i + (v > i);
    };
    for (int x = x0; x < x1; ++x) {
        int from = 0, to = 0;
        if (sun) {
            const Column& c = columns_[static_cast<size_t>(x - x0)];
            const double y =
                rowAtEquator - (lat[c.k] + (lat[c.k + 1] - lat[c.k]) * c.t) * rowsPerDegree;
            if (southDark) {
                from = std::clamp(floorInt(y - 0.5) + 1, y0, y1);
                to = y1;
            } else {
                from = y0;
                to = std::clamp(ceilInt(y - 0.5), y0, y1);
            }
            if (from >= to) from = to = 0;
        }
        int& oldFrom = nightFrom_[static_cast<size_t>(x)];
        int& oldTo = nightTo_[static_cast<size_t>(x)];
        if (from == oldFrom && to == oldTo) continue;
        int top = INT_MAX, bottom = INT_MIN;
        // Rows leaving the band get the day's pixels, rows joining it the night's.
        auto put = [&](int a, int b, const uchar* source) {
            for (int y = a; y < b; ++y)
                reinterpret_cast<QRgb*>(bits + y * bpl)[x] =
                    reinterpret_cast<const QRgb*>(source + y * bpl)[x];
            if (a < b) top = std::min(top, a), bottom = std::max(bottom, b);
        };
        if (oldFrom >= oldTo || from >= to || oldTo <= from || to <= oldFrom) {
            put(oldFrom, oldTo, dayBits);
            put(from, to, nightBits);
        } else {
            put(oldFrom, std::min(oldTo, from), dayBits);
            put(std::max(oldFrom, to), oldTo, dayBits);
            put(from, std::min(to, oldFrom), nightBits);
            put(std::max(from, oldTo), to, nightBits);
        }
        oldFrom = from;
        oldTo = to;
        const int height = bottom - top;
        if (runLeft < runRight) {
            const int joinedTop = std::min(runTop, top), joinedBottom = std::max(runBottom, bottom);
            if (qint64(x + 1 - runLeft) * (joinedBottom - joinedTop) - runChanged - height <=
                kSpare) {
                runRight = x + 1;
                runTop = joinedTop;
                runBottom = joinedBottom;
                runChanged += height;
                continue;
            }
            report();
        }
        runLeft = x;
        runRight = x + 1;
        runTop = top;
        runBottom = bottom;
        runChanged = height;
    }
    report();
    return true;
}

QRect GroundTrackMap::markBox(const QPointF& c, double radius) const {
    return QRect(QPoint(static_cast<int>(std::floor(c.x() - radius)),
                        static_cast<int>(std::floor(c.y() - radius))),
                 QPoint(static_cast<int>(std::ceil(c.x() + radius)),
                        static_cast<int>(std::ceil(c.y() + radius))))
        .intersected(QRect(QPoint(0, 0), size_));
}

QRegion GroundTrackMap::setMoving(const Moving& moving) {
    if (!backgroundValid_ || !trackValid_) {
        moving_ = moving;
        return QRect(QPoint(0, 0), size_); // the layers are drawn at the next paint
    }
    // The satellite's old and new places when it moves; the sun's when the band moves.
    const QRectF plot = plotRect(size_);
    auto satelliteBox = [&]() -> QRegion {
        if (!moving_.satellite) return {};
        return markBox(toPixel(plot, *moving_.satellite), kSatelliteReach);
    };
    auto sunBox = [&]() -> QRegion {
        if (!nightSun_) return {};
        return markBox(toPixel(plot, *nightSun_), kSunReach);
    };
    const bool satelliteMoved =
        moving.satellite.has_value() != moving_.satellite.has_value() ||
        (moving.satellite && (moving.satellite->lonDeg != moving_.satellite->lonDeg ||
                              moving.satellite->latDeg != moving_.satellite->latDeg ||
                              moving.satelliteColour != moving_.satelliteColour));
    QRegion changed = satelliteMoved ? satelliteBox() : QRegion();
    const QRegion sunBefore = sunBox();
    moving_ = moving;
    if (placeNight(moving_.subSolar, &changed)) changed += sunBefore + sunBox();
    if (satelliteMoved) changed += satelliteBox();
    // A point is repainted whole or not at all: a clip's edge through its antialiased rim
    // changes the rim's pixels a little. (Twice, for a box that the other one's brings in.)
    for (int pass = 0; pass < 2; ++pass)
        for (const QRegion& box : {sunBox(), satelliteBox()})
            if (changed.intersects(box)) changed += box;
    return changed;
}

void GroundTrackMap::paint(QPainter& p, const QRegion& area) {
    if (!backgroundValid_ || !trackValid_) drawLayers();
    // Each part is drawn with the painter's clip narrowed to that part alone: a widget's paint
    // is clipped to its whole region as well, and a clip of one rectangle lets the raster
    // engine copy rows and fill spans straight, where a region of many makes it cut each span.
    if (dpr_ == std::floor(dpr_)) {
        // Whole device pixels per logical one: each rectangle a plain copy of its device
        // pixels, drawn in device pixels so that no scaling is set up for it, the small ones a
        // band of rows at a time (render/copy_bands.h).
        const int k = static_cast<int>(dpr_);
        for (const QRect& r : area) {
            const QRect device(r.topLeft() * k, r.size() * k);
            p.save();
            p.scale(1 / dpr_, 1 / dpr_);
            p.setClipRect(device, Qt::IntersectClip);
            forEachCopyBand(device, double(device.width()) * device.height(), kCopyBandRows,
                            [&](const QRect& rows) { p.drawImage(rows, picture_, rows); });
            p.restore();
        }
    } else {
        p.save();
        p.setClipRegion(area, Qt::IntersectClip);
        p.drawImage(QPointF(0, 0), picture_);
        p.restore();
    }
    // The points over it, within the plot, where their boxes meet the area.
    const QRectF plot = plotRect(size_);
    const QTransform t = mapTransform(plot);
    auto drawPoint = [&](const GroundPoint& at, double reach, auto&& draw) {
        const QPointF c = t.map(QPointF(at.lonDeg, at.latDeg));
        const QRect box = markBox(c, reach);
        if (!area.intersects(box)) return;
        p.save();
        p.setClipRect(QRectF(box) & plot, Qt::IntersectClip);
        p.setRenderHint(QPainter::Antialiasing);
        draw(c);
        p.restore();
    };
    if (nightSun_) // where the band was placed for
        drawPoint(*nightSun_, kSunReach, [&](QPointF c) { drawMark(p, c, true, kSun); });
    if (moving_.satellite)
        drawPoint(*moving_.satellite, kSatelliteReach,
                  [&](QPointF c) { drawMark(p, c, false, moving_.satelliteColour); });
}

void GroundTrackMap::drawMark(QPainter& p, const QPointF& centre, bool sun, const QColor& colour) {
    // The centre in quarters of a device pixel, split into the pixel and the place within it.
    const auto quarters = [this](double logical) {
        return static_cast<qint64>(std::llround(logical * dpr_ * 4));
    };
    const qint64 qx = quarters(centre.x()), qy = quarters(centre.y());
    const int px = static_cast<int>(qx >> 2), py = static_cast<int>(qy >> 2);
    const int fx = static_cast<int>(qx & 3), fy = static_cast<int>(qy & 3);
    const QRgb rgba = colour.rgba();
    // The mark's picture reaches its point's reach from the centre's pixel, and a pixel more.
    const int half = static_cast<int>(std::ceil((sun ? kSunReach : kSatelliteReach) * dpr_)) + 1;
    auto it = std::find_if(marks_.begin(), marks_.end(), [&](const Mark& m) {
        return m.sun == sun && m.colour == rgba && m.quarterX == fx && m.quarterY == fy;
    });
    if (it == marks_.end()) {
        if (marks_.size() >= 64) marks_.clear(); // a few colours at most are in use
        QImage image(2 * half + 1, 2 * half + 1, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter mp(&image);
        mp.setRenderHint(QPainter::Antialiasing);
        mp.translate(half + fx / 4.0, half + fy / 4.0);
        mp.scale(dpr_, dpr_);
        if (sun)
            paintSun(mp, QPointF(0, 0));
        else
            paintSatellite(mp, QPointF(0, 0), colour);
        mp.end();
        marks_.push_back({sun, rgba, fx, fy, std::move(image)});
        it = marks_.end() - 1;
    }
    p.save();
    p.scale(1 / dpr_, 1 / dpr_);
    p.drawImage(QPoint(px - half, py - half), it->image);
    p.restore();
}

QImage GroundTrackMap::render(const Moving& moving) {
    setMoving(moving);
    QImage image = newLayer();
    QPainter p(&image);
    paint(p, QRect(QPoint(0, 0), size_));
    p.end();
    return image;
}
