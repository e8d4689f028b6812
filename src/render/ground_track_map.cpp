#include "render/ground_track_map.h"
#include "render/ground_track_palette.h"

#include <QFile>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace {

using namespace groundTrackPalette;

constexpr double kLeftMargin = 40, kRightMargin = 12, kTopMargin = 10, kBottomMargin = 34;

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

void GroundTrackMap::drawTrackLayer() {
    trackLayer_ = newLayer();
    QPainter p(&trackLayer_);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF plot = plotRect(size_);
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
    ++trackDraws_;
    trackValid_ = true;
}

void GroundTrackMap::paint(QPainter& p, const Moving& moving) {
    if (!backgroundValid_) drawBackground();
    if (!trackValid_) drawTrackLayer();
    p.drawImage(QPointF(0, 0), background_);
    const QRectF plot = plotRect(size_);
    const QTransform t = mapTransform(plot);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setClipRect(plot);
    if (moving.subSolar) {
        // The night side: between the day/night boundary and the pole in the dark.
        const GroundPoint sun = *moving.subSolar;
        QPolygonF night;
        for (int lon = -180; lon <= 180; ++lon)
            night << QPointF(lon, terminatorLatitudeDeg(lon, sun));
        const double pole = sun.latDeg > 0 ? -90 : 90;
        night << QPointF(180, pole) << QPointF(-180, pole);
        p.setPen(Qt::NoPen);
        p.setBrush(kNight);
        // Without antialiasing: its soft edge would cost a third of the step, and the boundary
        // between day and night is a twilight band on the ground anyway.
        p.setRenderHint(QPainter::Antialiasing, false);
        p.drawPolygon(t.map(night));
        p.setRenderHint(QPainter::Antialiasing);
    }
    p.drawImage(QPointF(0, 0), trackLayer_);
    if (moving.subSolar) {
        const QPointF c = t.map(QPointF(moving.subSolar->lonDeg, moving.subSolar->latDeg));
        p.setPen(QPen(kSun, 1.5));
        for (int k = 0; k < 8; ++k) {
            const double a = k * std::numbers::pi / 4;
            p.drawLine(c + QPointF(7 * std::cos(a), 7 * std::sin(a)),
                       c + QPointF(10 * std::cos(a), 10 * std::sin(a)));
        }
        p.setBrush(kSun);
        p.drawEllipse(c, 5, 5);
    }
    if (moving.satellite) {
        const QPointF c = t.map(QPointF(moving.satellite->lonDeg, moving.satellite->latDeg));
        p.setPen(QPen(QColor(0, 0, 0), 1.5));
        p.setBrush(moving.satelliteColour);
        p.drawEllipse(c, 5, 5);
    }
    p.restore();
}

QImage GroundTrackMap::render(const Moving& moving) {
    QImage image = newLayer();
    QPainter p(&image);
    paint(p, moving);
    p.end();
    return image;
}
