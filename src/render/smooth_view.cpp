// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/smooth_view.h"

#include "model/colour.h"
#include "model/display_mode.h"
#include "render/drawing_surface.h"
#include "render/ground_track_map.h"
#include "render/planet_drawing.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

namespace {

constexpr double kDegree = std::numbers::pi / 180;

struct Palette {
    QColor background, reference, sunLine, sunFill, sunOutline, glow;
    QColor farRing, nearRing, farShadow, nearShadow;
    QColor grid, coast, label, halo;
    bool cased = false; // every line and text on a light casing (Projector)
    QColor casing;
    double widthFactor = 1; // line widths times this
};

QColor fromColour(Colour c) {
    return QColor(colourRed(c), colourGreen(c), colourBlue(c));
}

QColor mix(const QColor& a, const QColor& b, double t) {
    return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * t),
                            static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * t),
                            static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * t));
}

Palette paletteFor(ViewStyle style) {
    Palette p;
    if (style == ViewStyle::Projector) {
        // Dark ink on white casings, each ink at 7 : 1 or more against what lies under it (WCAG
        // relative luminance), so that an antialiased edge pixel still holds 4.5 : 1.
        p.background = QColor(255, 255, 255);
        p.reference = QColor(70, 70, 70);
        p.sunLine = QColor(110, 75, 0);
        p.sunFill = QColor(255, 214, 80);
        p.sunOutline = QColor(100, 55, 0);
        p.glow = QColor(255, 200, 60, 110);
        p.farRing = QColor(75, 75, 90);
        p.nearRing = QColor(0, 40, 130);
        p.farShadow = QColor(90, 90, 90);
        p.nearShadow = QColor(60, 60, 60);
        // Grid and coast in one ink: where they cross, neither lowers the other's contrast.
        p.grid = QColor(0, 60, 30);
        p.coast = QColor(0, 60, 30);
        p.label = QColor(20, 20, 20);
        p.halo = QColor(255, 255, 255);
        p.cased = true;
        p.casing = QColor(255, 255, 255);
        p.widthFactor = 1.5;
    } else {
        p.background = QColor(4, 8, 20);
        p.reference = QColor(70, 78, 96);
        p.sunLine = QColor(150, 135, 70);
        p.sunFill = QColor(255, 240, 160);
        p.sunOutline = QColor(255, 210, 90);
        p.glow = QColor(255, 215, 110, 150);
        p.farRing = QColor(120, 128, 150);
        p.nearRing = QColor(240, 244, 255);
        p.farShadow = QColor(75, 75, 75);
        p.nearShadow = QColor(135, 135, 135);
        p.grid = QColor(255, 255, 255, 70);
        p.coast = QColor(190, 230, 170, 200);
        p.label = QColor(255, 255, 255);
        p.halo = QColor(0, 0, 0);
    }
    return p;
}

// The globe's day and night colours in a style.
void globeColours(ViewStyle style, const SimulationState& s, QColor& day, QColor& night) {
    const QColor planet = fromColour(s.PlanetDayColor);
    if (style == ViewStyle::Projector) {
        // Light enough that the dark hairlines on the globe keep 4.5 : 1 on either side.
        day = mix(planet, QColor(255, 255, 240), 0.6);
        night = mix(planet, QColor(190, 190, 205), 0.8);
    } else {
        day = planet;
        night = mix(planet, QColor(10, 14, 34), 0.8);
    }
}

double smoothstep(double e0, double e1, double x) {
    const double t = std::clamp((x - e0) / (e1 - e0), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

// A painter in the logical pixels of `image`, whose own pixel ratio is 1 (the layers are kept
// in device pixels).
void logical(QPainter& p, qreal dpr) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.scale(dpr, dpr);
}

// The device pixels of a rectangle of logical pixels, rounded outwards, within `bounds`.
QRect deviceRect(const QRect& r, qreal dpr, const QRect& bounds) {
    const int x0 = static_cast<int>(std::floor(r.left() * dpr));
    const int y0 = static_cast<int>(std::floor(r.top() * dpr));
    const int x1 = static_cast<int>(std::ceil((r.right() + 1) * dpr)) - 1;
    const int y1 = static_cast<int>(std::ceil((r.bottom() + 1) * dpr)) - 1;
    return QRect(QPoint(x0, y0), QPoint(x1, y1)).intersected(bounds);
}

void copyRows(QImage& to, const QImage& from, const QRect& r) {
    for (int y = r.top(); y <= r.bottom(); ++y)
        std::memcpy(to.scanLine(y) + r.left() * 4, from.constScanLine(y) + r.left() * 4,
                    static_cast<std::size_t>(r.width()) * 4);
}

// The lines of one style: a width in logical pixels, at least 2 device pixels when cased
// (so that every line has pixels of its full ink), on a casing 2 logical pixels wider.
class Ink {
public:
    Ink(QPainter& p, const Palette& pal, qreal dpr) : p_(p), pal_(pal), dpr_(dpr) {}

    double width(double nominal) const {
        const double w = nominal * pal_.widthFactor;
        return pal_.cased ? std::max(w, 2.0 / dpr_) : w;
    }
    // Draws the casings only, or the inks only (two passes keep a casing off the ink of a
    // line drawn before it where two lines join), or both (the default).
    void setPass(bool casings, bool inks) {
        casings_ = casings;
        inks_ = inks;
    }
    void polyline(const QPolygonF& line, const QColor& colour, double nominal, bool ink) {
        if (line.size() < 2) return;
        const double w = width(nominal);
        p_.setBrush(Qt::NoBrush);
        ink = ink && inks_;
        if (pal_.cased && casings_) {
            p_.setPen(QPen(pal_.casing, w + 2, Qt::SolidLine, Qt::FlatCap, Qt::BevelJoin));
            p_.drawPolyline(line);
        }
        if (!ink) return;
        p_.setPen(QPen(colour, w, Qt::SolidLine, Qt::FlatCap, Qt::BevelJoin));
        p_.drawPolyline(line);
    }
    void line(QPointF a, QPointF b, const QColor& colour, double nominal, bool ink) {
        polyline(QPolygonF({a, b}), colour, nominal, ink);
    }
    // Text with its top-left corner at `topLeft`, on a halo.
    void text(QPointF topLeft, const QString& s, const QFont& font, bool ink) {
        QPainterPath path;
        const QFontMetricsF fm(font);
        path.addText(topLeft + QPointF(0, fm.ascent()), font, s);
        p_.setPen(QPen(pal_.halo, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p_.setBrush(Qt::NoBrush);
        p_.drawPath(path);
        if (!ink) return;
        p_.setPen(Qt::NoPen);
        p_.setBrush(pal_.label);
        p_.drawPath(path);
    }

private:
    QPainter& p_;
    const Palette& pal_;
    qreal dpr_;
    bool casings_ = true, inks_ = true;
};

// Runs of a closed or open line on the sphere of the planet's radius that lie on its front
// side, as polylines in logical pixels. `point(k)` gives the equatorial point of sample k.
// Points closer than `minStep` logical pixels to the last one kept are left out (the stroke's
// cost grows with its points; a globe 60 pixels across needs no more than a point a pixel).
template <class Point>
void frontRuns(const ViewMapping& m, int samples, Point point, double minStep,
               std::vector<QPolygonF>& out) {
    QPolygonF run;
    QPointF skipped;
    bool pending = false;
    const double min2 = minStep * minStep;
    auto close = [&] {
        if (pending) run.append(skipped);
        if (run.size() > 1) out.push_back(run);
        run.clear();
        pending = false;
    };
    for (int k = 0; k < samples; ++k) {
        const Vector3 v = point(k);
        if (m.depth(v) <= 0) {
            close();
            continue;
        }
        const QPointF q = m.toPixels(v);
        if (!run.isEmpty()) {
            const QPointF d = q - run.back();
            if (d.x() * d.x() + d.y() * d.y() < min2) {
                skipped = q;
                pending = true;
                continue;
            }
        }
        run.append(q);
        pending = false;
    }
    close();
}

// The Earth's coast points as planet-fixed unit vectors (x towards longitude 0, z north).
const std::vector<std::vector<Vector3>>& coastUnitVectors() {
    static const std::vector<std::vector<Vector3>> rings = [] {
        std::vector<std::vector<Vector3>> out;
        for (const CoastRing& ring : earthCoastlines()) {
            std::vector<Vector3> units;
            for (const GroundPoint& g : ring) {
                const double lon = g.lonDeg * kDegree, lat = g.latDeg * kDegree;
                units.push_back(
                    {std::cos(lat) * std::cos(lon), std::cos(lat) * std::sin(lon), std::sin(lat)});
            }
            if (!units.empty()) out.push_back(std::move(units));
        }
        return out;
    }();
    return rings;
}

Vector3 onSphere(double radius, double raDeg, double decDeg) {
    const double ra = raDeg * kDegree, dec = decDeg * kDegree;
    return {radius * std::cos(dec) * std::cos(ra), radius * std::cos(dec) * std::sin(ra),
            radius * std::sin(dec)};
}

// The pole markers of the classic picture (planet_drawing.h), in logical pixels: a line out
// from the disc's edge along the projected axis and its letter.
void poleMarker(Ink& ink, const Palette& pal, const SimulationState& s, const DrawingSurface& d,
                double v, double side, bool drawInk) {
    const double sv = std::sin(v * kDegree);
    const PoleLine pole = poleLine(s, v, side);
    const double x1 = pole.x1, y1 = pole.y1, x2 = pole.x2, y2 = pole.y2;
    ink.line({d.toPixelX(x1), d.toPixelY(y1)}, {d.toPixelX(x2), d.toPixelY(y2)}, pal.label, 1.2,
             drawInk);
    const double dx = side > 0 ? 0 : -8, dyPerSin = side > 0 ? 6 : -8;
    QFont f = d.font();
    f.setPointSizeF(f.pointSizeF() * 1.2);
    ink.text({d.toPixelX(x2 + dx), d.toPixelY(y2 + 6 + dyPerSin * sv)},
             side > 0 ? QStringLiteral("N") : QStringLiteral("S"), f, drawInk);
}

} // namespace

QString viewStyleName(ViewStyle style) {
    switch (style) {
    case ViewStyle::Smooth:
        return QStringLiteral("Smooth");
    case ViewStyle::Projector:
        return QStringLiteral("Projector");
    case ViewStyle::Classic:
        break;
    }
    return QStringLiteral("Classic");
}

std::optional<ViewStyle> viewStyleFromName(const QString& name) {
    for (ViewStyle s : {ViewStyle::Classic, ViewStyle::Smooth, ViewStyle::Projector})
        if (name == viewStyleName(s)) return s;
    return std::nullopt;
}

void SmoothView::shadeGlobe(const SimulationState& s, qreal dpr) {
    const QRect dev = deviceRect(globeBox_, dpr, QRect(0, 0, back_.width(), back_.height()));
    shade_ = QImage(std::max(1, dev.width()), std::max(1, dev.height()),
                    QImage::Format_ARGB32_Premultiplied);
    shade_.fill(Qt::transparent);
    QColor day, night;
    globeColours(style_, s, day, night);
    const QPointF c = map_.planetCentre();
    const double r = map_.planetRadiusPixels();
    if (!(r > 0)) return;
    for (int j = 0; j < shade_.height(); ++j) {
        auto* line = reinterpret_cast<QRgb*>(shade_.scanLine(j));
        const double ly = (dev.top() + j + 0.5) / dpr;
        for (int i = 0; i < shade_.width(); ++i) {
            const double lx = (dev.left() + i + 0.5) / dpr;
            const double nx = (lx - c.x()) / r, ny = (ly - c.y()) / r;
            const double d = std::hypot(nx, ny);
            // Coverage of the device pixel by the disc, from its distance to the rim.
            const double cover = std::clamp((1 - d) * r * dpr + 0.5, 0.0, 1.0);
            if (cover <= 0) continue;
            const double nz = std::sqrt(std::max(0.0, 1 - d * d));
            // The sun lies along −x of the screen: n · sun = −nx. The terminator a soft band.
            const double lit = -nx;
            const double f = smoothstep(-0.07, 0.07, lit);
            const double bright = (0.55 + 0.45 * std::max(0.0, lit)) * (0.88 + 0.12 * nz);
            const double nightBright = 0.85 + 0.15 * nz;
            auto channel = [&](double dayC, double nightC) {
                const double v = (nightC * nightBright * (1 - f) + dayC * bright * f) * cover;
                return static_cast<int>(std::lround(std::clamp(v, 0.0, 1.0) * 255));
            };
            line[i] = qRgba(
                channel(day.redF(), night.redF()), channel(day.greenF(), night.greenF()),
                channel(day.blueF(), night.blueF()), static_cast<int>(std::lround(cover * 255)));
        }
    }
}

void SmoothView::drawGlobe(QPainter& p, const SimulationState& s, qreal dpr) const {
    const Palette pal = paletteFor(style_);
    p.save();
    p.resetTransform();
    const QRect dev = deviceRect(globeBox_, dpr, QRect(0, 0, back_.width(), back_.height()));
    p.drawImage(dev.topLeft(), shade_);
    p.restore();

    const double r = s.PlanetRadius, step = 1.5 / dpr;
    std::vector<QPolygonF> runs;
    // The equator, and the two meridians: through right ascension PlanetRotDeg, and a quarter
    // turn on through the prime meridian (longitude 0 lies at right ascension 90 + rotation).
    frontRuns(
        map_, 361, [&](int k) { return onSphere(r, k, 0); }, step, runs);
    for (double ra : {s.PlanetRotDeg, s.PlanetRotDeg + 90})
        frontRuns(
            map_, 361, [&](int k) { return onSphere(r, ra, k); }, step, runs);
    // The lines on the globe are redrawn as it turns: hairlines (one device pixel, the fast
    // antialiased stroke), drawn a second time a device pixel down and right where a line
    // must be heavier (Projector).
    auto hairlines = [&](const QColor& colour, bool drawInk) {
        if (!drawInk) return;
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(colour, 0));
        for (int pass = 0; pass < (pal.cased ? 2 : 1); ++pass) {
            const QPointF shift(pass / dpr, pass / dpr);
            for (const QPolygonF& run : runs)
                p.drawPolyline(run.translated(shift));
        }
    };
    hairlines(pal.grid, ink_ & smoothInk::kGrid);
    if (s.PlanetName == QLatin1String("Earth")) {
        runs.clear();
        // Longitude λ lies at right ascension λ + 90 + PlanetRotDeg: the planet-fixed unit
        // vectors turned about the pole by θ = 90 + PlanetRotDeg.
        const double theta = (90 + s.PlanetRotDeg) * kDegree;
        const double c = std::cos(theta) * r, sn = std::sin(theta) * r;
        for (const std::vector<Vector3>& ring : coastUnitVectors()) {
            const int n = static_cast<int>(ring.size());
            frontRuns(
                map_, n + 1,
                [&](int k) {
                    const Vector3& u = ring[static_cast<std::size_t>(k % n)];
                    return Vector3{u.x * c - u.y * sn, u.x * sn + u.y * c, u.z * r};
                },
                step, runs);
        }
        hairlines(pal.coast, ink_ & smoothInk::kCoast);
    }
}

void SmoothView::draw(DrawingSurface& orbits, const SimulationState& s, const Orbit& orbit,
                      bool ring, double viewValue) {
    valid_ = false;
    map_ = ViewMapping(s, orbits, viewValue);
    QImage& image = orbits.writableImage();
    const qreal dpr = orbits.devicePixelRatio();
    const Palette pal = paletteFor(style_);
    back_ = QImage(image.size(), QImage::Format_RGB32);
    back_.fill(pal.background);
    front_ = QImage(image.size(), QImage::Format_ARGB32_Premultiplied);
    front_.fill(Qt::transparent);
    const double rPx = map_.planetRadiusPixels();
    const QPointF c = map_.planetCentre();
    globeBox_ = QRect(QPoint(static_cast<int>(std::floor(c.x() - rPx - 2)),
                             static_cast<int>(std::floor(c.y() - rPx - 2))),
                      QPoint(static_cast<int>(std::ceil(c.x() + rPx + 2)),
                             static_cast<int>(std::ceil(c.y() + rPx + 2))));
    {
        QPainter p(&back_);
        logical(p, dpr);
        Ink ink(p, pal, dpr);
        const double w = orbits.Width(), h = orbits.Height();
        const QPointF sun(orbits.toPixelX(s.SunCenterX), orbits.toPixelY(s.SunCenterY));
        const double sunR = std::abs(orbits.toPixelX(s.PlanetDrawRadius) - orbits.toPixelX(0));
        QRadialGradient glow(sun, sunR * 2.6);
        glow.setColorAt(0, pal.glow);
        glow.setColorAt(0.38, pal.glow);
        QColor clear = pal.glow;
        clear.setAlpha(0);
        glow.setColorAt(1, clear);
        p.setPen(Qt::NoPen);
        p.setBrush(glow);
        p.drawEllipse(sun, sunR * 2.6, sunR * 2.6);
        const bool refInk = ink_ & smoothInk::kReference;
        ink.line({0, sun.y()}, {w, sun.y()}, pal.reference, 1, refInk);
        ink.line({sun.x(), 0}, {sun.x(), h}, pal.reference, 1, refInk);
        ink.line({c.x(), 0}, {c.x(), h}, pal.reference, 1, refInk);
        ink.line({0, c.y()}, {w, c.y()}, pal.reference, 1, refInk);
        // The sun: the disc of the planet's drawn radius and its outline, on its glow (which
        // lies under the lines).
        p.setBrush(pal.sunFill);
        if (pal.cased) p.setPen(QPen(pal.casing, ink.width(1.2) + 2));
        p.drawEllipse(sun, sunR, sunR);
        p.setBrush(Qt::NoBrush);
        if (ink_ & smoothInk::kSunOutline) {
            p.setPen(QPen(pal.sunOutline, ink.width(1.2)));
            p.drawEllipse(sun, sunR, sunR);
        }
        ink.line(sun, c, pal.sunLine, 1.2, ink_ & smoothInk::kSunLine);
    }

    // The ring: 720 samples, each segment classed by its middle: behind the plane of the sky
    // (drawn under the globe) or before it, in the planet's shadow or in sunlight. The sun lies
    // far off along −x of the screen, so the shadow is the cylinder of the planet's radius
    // behind it along +x.
    QPainter backP(&back_), frontP(&front_);
    logical(backP, dpr);
    logical(frontP, dpr);
    Ink backInk(backP, pal, dpr), frontInk(frontP, pal, dpr);
    if (ring && orbit.isEllipse() && map_.valid()) {
        constexpr int kSamples = 720;
        const double ppk = map_.pixelsPerKm(), rKm = s.PlanetRadius;
        auto classOf = [&](const Vector3& v) {
            const QPointF q = map_.toPixels(v);
            const double xKm = (q.x() - c.x()) / ppk, yKm = (q.y() - c.y()) / ppk;
            const double depth = map_.depth(v);
            const bool shadow = xKm > 0 && yKm * yKm + depth * depth < rKm * rKm;
            return (depth < 0 ? 0 : 2) + (shadow ? 1 : 0);
        };
        std::vector<std::pair<int, QPolygonF>> runs;
        QPointF prev = map_.toPixels(orbit.positionAt(0));
        for (int k = 1; k <= kSamples; ++k) {
            const double nu1 = 360.0 * k / kSamples, mid = nu1 - 180.0 / kSamples;
            const QPointF next = map_.toPixels(orbit.positionAt(nu1));
            const int cls = classOf(orbit.positionAt(mid));
            if (runs.empty() || cls != runs.back().first) runs.push_back({cls, QPolygonF{prev}});
            runs.back().second.append(next);
            prev = next;
        }
        for (const bool casings : {true, false}) {
            backInk.setPass(casings, !casings);
            frontInk.setPass(casings, !casings);
            for (const auto& [cls, run] : runs) {
                const bool front = cls >= 2, shadow = cls & 1;
                const QColor colour = front ? (shadow ? pal.nearShadow : pal.nearRing)
                                            : (shadow ? pal.farShadow : pal.farRing);
                const unsigned part = shadow  ? smoothInk::kShadow
                                      : front ? smoothInk::kNearRing
                                              : smoothInk::kFarRing;
                (front ? frontInk : backInk).polyline(run, colour, front ? 2 : 1.5, ink_ & part);
            }
        }
        backInk.setPass(true, true);
        frontInk.setPass(true, true);
    }
    const PoleMarkerOrder o = poleMarkerOrder(viewValue);
    const bool labels = ink_ & smoothInk::kLabels;
    if (o.northBefore) poleMarker(backInk, pal, s, orbits, viewValue, 1, labels);
    if (o.southBefore) poleMarker(backInk, pal, s, orbits, viewValue, -1, labels);
    if (o.northAfter) poleMarker(frontInk, pal, s, orbits, viewValue, 1, labels);
    if (o.southAfter) poleMarker(frontInk, pal, s, orbits, viewValue, -1, labels);
    backP.end();
    frontP.end();

    shadeGlobe(s, dpr);
    copyRows(image, back_, image.rect());
    {
        // A view of the image's pixels at ratio 1, as the layers are.
        QImage device(image.bits(), image.width(), image.height(), image.bytesPerLine(),
                      image.format());
        QPainter p(&device);
        logical(p, dpr);
        drawGlobe(p, s, dpr);
        p.resetTransform();
        p.drawImage(0, 0, front_);
    }
    drawnRotDeg_ = s.PlanetRotDeg;
    ++globeDraws_;
    valid_ = map_.valid();
}

QRect SmoothView::step(DrawingSurface& orbits, const SimulationState& s) {
    if (!valid_) return {};
    const qreal dpr = orbits.devicePixelRatio();
    // The rim moves R·Δθ device pixels for a turn of Δθ radians.
    const double turned = std::abs(std::remainder(s.PlanetRotDeg - drawnRotDeg_, 360.0));
    if (turned * kDegree * map_.planetRadiusPixels() * dpr < 1) return {};
    QImage& image = orbits.writableImage();
    if (image.size() != back_.size()) {
        valid_ = false;
        return {};
    }
    const QRect dev = deviceRect(globeBox_, dpr, image.rect());
    copyRows(image, back_, dev);
    QImage device(image.bits(), image.width(), image.height(), image.bytesPerLine(),
                  image.format());
    QPainter p(&device);
    p.setClipRect(dev);
    logical(p, dpr);
    drawGlobe(p, s, dpr);
    p.resetTransform();
    p.drawImage(dev.topLeft(), front_, dev);
    drawnRotDeg_ = s.PlanetRotDeg;
    ++globeDraws_;
    return globeBox_;
}
