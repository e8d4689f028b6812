// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/drawing_surface.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

QColor toQColor(Colour c) {
    return QColor(colourRed(c), colourGreen(c), colourBlue(c));
}

QRgb toRgb(Colour c) {
    return qRgb(colourRed(c), colourGreen(c), colourBlue(c));
}

constexpr double kTwoPi = 6.283185307179586476925286766559;
// Beyond this many pixels from the box a shape is not drawn (lines are clipped exactly).
constexpr double kFar = 1.0e6;
// When the cache holds this many runs, textRun empties it as a whole instead of picking one to
// drop.
constexpr std::size_t kTextCacheSize = 64;

} // namespace

// The box is at least 1 × 1. The scale starts at one unit per logical pixel, and Cls comes last
// because a new QImage holds undefined pixels until it is filled.
DrawingSurface::DrawingSurface(int widthPx, int heightPx, qreal devicePixelRatio)
    : widthPx_(std::max(1, widthPx)), heightPx_(std::max(1, heightPx)),
      font_(QStringLiteral("Calibri"), 9, QFont::Bold) {
    allocate(devicePixelRatio);
    const QFontMetricsF fm(font_);
    ascent_ = fm.ascent();
    lineHeight_ = fm.height();
    scaleWidth_ = static_cast<float>(widthPx_);
    scaleHeight_ = static_cast<float>(heightPx_);
    updateMapping();
    Cls();
}

void DrawingSurface::scaleBelowOne(QPainter& p) const {
    // A painter scales by the image's pixel ratio only when it is above 1; below, its user
    // units would be device pixels.
    if (dpr_ < 1.0) p.scale(dpr_, dpr_);
}

// Replaces the image and all that depends on its size or ratio. A ratio that is not positive and
// finite becomes 1. A box 101 wide at ratio 1.5 gets lround(151.5) = 152 device columns, and
// dprInt_ is 2. The new pixels are undefined, so the caller has to fill the image.
void DrawingSurface::allocate(qreal devicePixelRatio) {
    dpr_ = devicePixelRatio > 0 && std::isfinite(devicePixelRatio) ? devicePixelRatio : 1.0;
    dprInt_ = std::max(1, static_cast<int>(std::ceil(dpr_)));
    image_ =
        QImage(std::max(1, static_cast<int>(std::lround(widthPx_ * dpr_))),
               std::max(1, static_cast<int>(std::lround(heightPx_ * dpr_))), QImage::Format_RGB32);
    image_.setDevicePixelRatio(dpr_);
    // True at 1, 2, 3 and so on, where a logical pixel is exactly dprInt_ × dprInt_ device pixels.
    // At 0.5 dprInt_ is 1, so this is false.
    wholeRatio_ = dpr_ == dprInt_;
    deviceW_ = image_.width();
    deviceH_ = image_.height();
    // The old pointer led into the image just replaced and must not be used again.
    bits_ = nullptr;
    bpl_ = image_.bytesPerLine();
    ++writes_; // a kept copy of the old buffer no longer matches
    // Rounded up, so that a part tile at the right or bottom edge has a mark of its own.
    tilesX_ = (image_.width() + (1 << kTileShift) - 1) >> kTileShift;
    tilesY_ = (image_.height() + (1 << kTileShift) - 1) >> kTileShift;
    dirty_.assign(static_cast<std::size_t>(tilesX_) * tilesY_, 0);
    // The cached glyphs were drawn at the old ratio.
    textCache_.clear();
    // The marks no longer tell what the pixels hold, so the next Cls has to fill the whole image.
    allDirty_ = true;
}

// Keeps the picture by stretching it onto the new image. The copy in old shares the pixel data,
// which therefore outlives the replacement made by allocate. Tiles are not marked for the
// stretched picture: allDirty_ already covers it.
void DrawingSurface::setDevicePixelRatio(qreal devicePixelRatio) {
    if (devicePixelRatio == dpr_) return;
    const QImage old = image_;
    allocate(devicePixelRatio);
    QPainter p(&image_);
    scaleBelowOne(p);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRectF(0, 0, widthPx_, heightPx_), old);
}

void DrawingSurface::setScale(float left, float top, float width, float height) {
    scaleLeft_ = left;
    scaleTop_ = top;
    scaleWidth_ = width;
    scaleHeight_ = height;
    updateMapping();
}

// Pixels per unit on each axis: a box 400 wide with a scale width of 4 gives 100, and a negative
// extent flips the axis. A zero extent gives 0 instead of a division by zero, and Print checks for
// that before it divides by sx_.
void DrawingSurface::updateMapping() {
    sx_ = scaleWidth_ != 0 ? widthPx_ / static_cast<double>(scaleWidth_) : 0.0;
    sy_ = scaleHeight_ != 0 ? heightPx_ / static_cast<double>(scaleHeight_) : 0.0;
}

// Stamps each tile the rectangle touches with generation_; the corners are inclusive. Cls clears
// by these marks and writtenSince and restoreWrittenSince choose tiles by them, so a write that
// goes unmarked would survive the next clear. Rectangles that overhang the image are cut first,
// which keeps the tile indices in range.
void DrawingSurface::markDeviceRect(int x0, int y0, int x1, int y1) {
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, deviceW_ - 1);
    y1 = std::min(y1, deviceH_ - 1);
    if (x0 > x1 || y0 > y1) return;
    for (int ty = y0 >> kTileShift; ty <= (y1 >> kTileShift); ++ty) {
        quint32* row = dirty_.data() + static_cast<std::size_t>(ty) * tilesX_;
        std::fill(row + (x0 >> kTileShift), row + (x1 >> kTileShift) + 1, generation_);
    }
}

// Clears to BackColor, touching only the marked tiles where it can. The full fill is needed when
// the marks say nothing about the pixels or when the colour differs from the last clear, since the
// unmarked tiles would then show the old colour. The clip is not applied.
void DrawingSurface::Cls() {
    beginWrite();
    // A clear is not among the things a kept drawing can hold, so stopRetaining will report
    // failure.
    if (retaining_) retainBroken_ = true;
    const QRgb back = toRgb(BackColor);
    if (allDirty_ || back != clearedTo_) {
        image_.fill(back);
        // Filling can move the image to a new buffer when a copy still shares the old one, so the
        // pointer is fetched again.
        bits_ = image_.bits();
        std::fill(dirty_.begin(), dirty_.end(), 0);
        allDirty_ = false;
        clearedTo_ = back;
    } else {
        // Everything outside the dirty tiles still holds the colour of the last clear.
        const int tile = 1 << kTileShift;
        const int w = image_.width(), h = image_.height();
        for (int ty = 0; ty < tilesY_; ++ty) {
            quint32* row = dirty_.data() + static_cast<std::size_t>(ty) * tilesX_;
            for (int tx = 0; tx < tilesX_; ++tx) {
                if (!row[tx]) continue;
                // Runs of dirty tiles are cleared together.
                int end = tx;
                while (end + 1 < tilesX_ && row[end + 1])
                    ++end;
                // The last tile of a row or column may reach past the image, hence the limits to w
                // and h.
                const int x0 = tx * tile, x1 = std::min(w, (end + 1) * tile);
                const int y1 = std::min(h, (ty + 1) * tile);
                for (int y = ty * tile; y < y1; ++y) {
                    QRgb* line = rowAt(y);
                    std::fill(line + x0, line + x1, back);
                }
                std::fill(row + tx, row + end + 1, 0);
                tx = end;
            }
        }
    }
    CurrentX = 0;
    CurrentY = 0;
}

// Adds a block of device pixels to the drawing being kept, cut to keptDev_. Because replay puts
// the pixels of a step before its texts, pixels drawn after a text must open a new step; otherwise
// the text would end up on top of them.
void DrawingSurface::keepWithin(int dx0, int dy0, int dx1, int dy1, QRgb rgb) {
    dx0 = std::max(dx0, keptDev_.left());
    dy0 = std::max(dy0, keptDev_.top());
    dx1 = std::min(dx1, keptDev_.right());
    dy1 = std::min(dy1, keptDev_.bottom());
    if (stepsKept_ == 0 || !retained_.steps[stepsKept_ - 1].texts.empty()) nextKeptStep();
    auto& pixels = retained_.steps[stepsKept_ - 1].pixels;
    for (int dy = dy0; dy <= dy1; ++dy)
        for (int dx = dx0; dx <= dx1; ++dx)
            pixels.push_back({dy, dx, rgb});
}

// Paints one logical pixel as the device pixels it covers, then marks and keeps them. The point
// must lie inside the box, which the callers make sure of: at ratio 1 only the clip is tested
// here.
void DrawingSurface::plot(int ix, int iy, QRgb rgb) {
    if (dpr_ == 1.0) {
        if (clipped_ && (ix < clipDev_.left() || ix > clipDev_.right() || iy < clipDev_.top() ||
                         iy > clipDev_.bottom()))
            return;
        rowAt(iy)[ix] = rgb;
        markDevicePixel(ix, iy);
        if (retaining_) keepDevice(ix, iy, ix, iy, rgb);
        return;
    }
    if (wholeRatio_) {
        // A square of n × n device pixels, inside the image (its size is n times the box's).
        const int n = dprInt_;
        int dx0 = ix * n, dy0 = iy * n, dx1 = dx0 + n - 1, dy1 = dy0 + n - 1;
        if (!clipToDevice(dx0, dy0, dx1, dy1)) return;
        for (int dy = dy0; dy <= dy1; ++dy) {
            QRgb* line = rowAt(dy);
            for (int dx = dx0; dx <= dx1; ++dx)
                line[dx] = rgb;
        }
        if (n <= (1 << kTileShift)) {
            // A square no wider than a tile lies in the tiles of its corners.
            markDevicePixel(dx0, dy0);
            markDevicePixel(dx1, dy0);
            markDevicePixel(dx0, dy1);
            markDevicePixel(dx1, dy1);
        } else {
            markDeviceRect(dx0, dy0, dx1, dy1);
        }
        if (retaining_) keepDevice(dx0, dy0, dx1, dy1, rgb);
        return;
    }
    // The device pixels of the logical one.
    const int dx0 = static_cast<int>(ix * dpr_), dy0 = static_cast<int>(iy * dpr_);
    // At ratio 1.5 pixel 0 covers device pixels 0 and 1, pixel 1 covers 1 and 2, and pixel 2
    // covers 3 and 4. Neighbours may share a device pixel but leave no gap.
    fillDevice(dx0, dy0, std::min(deviceW_, dx0 + dprInt_) - 1,
               std::min(deviceH_, dy0 + dprInt_) - 1, rgb);
}

// The corners are inclusive. The rectangle that is filled is also the one marked and kept, so Cls
// and replay agree with what is on the image.
void DrawingSurface::fillDevice(int dx0, int dy0, int dx1, int dy1, QRgb rgb) {
    if (!clipToDevice(dx0, dy0, dx1, dy1)) return;
    for (int dy = dy0; dy <= dy1; ++dy) {
        QRgb* line = rowAt(dy);
        std::fill(line + dx0, line + dx1 + 1, rgb);
    }
    markDeviceRect(dx0, dy0, dx1, dy1);
    if (retaining_) keepDevice(dx0, dy0, dx1, dy1, rgb);
}

// Fills logical pixels x0 to x1, both included, in row iy. Parts outside the box are cut off here,
// so Circle can pass spans that overhang it.
void DrawingSurface::span(int x0, int x1, int iy, QRgb rgb) {
    if (iy < 0 || iy >= heightPx_) return;
    x0 = std::max(x0, 0);
    x1 = std::min(x1, widthPx_ - 1);
    if (x0 > x1) return;
    if (dpr_ == 1.0) {
        if (clipped_) {
            if (iy < clipDev_.top() || iy > clipDev_.bottom()) return;
            x0 = std::max(x0, clipDev_.left());
            x1 = std::min(x1, clipDev_.right());
            if (x0 > x1) return;
        }
        QRgb* line = rowAt(iy);
        std::fill(line + x0, line + x1 + 1, rgb);
        markDeviceRect(x0, iy, x1, iy);
        if (retaining_) keepDevice(x0, iy, x1, iy, rgb);
        return;
    }
    // Covers what plotting the pixels one by one would. At ratio 1.5 a run from 2 to 4 starts at
    // device pixel 3 and ends at 6 + 2 - 1 = 7.
    const int dy0 = static_cast<int>(iy * dpr_);
    fillDevice(static_cast<int>(x0 * dpr_), dy0,
               std::min(deviceW_ - 1, static_cast<int>(x1 * dpr_) + dprInt_ - 1),
               std::min(deviceH_, dy0 + dprInt_) - 1, rgb);
}

// Draws between two points in scale units; a negative colour means ForeColor. The current point
// moves to the end of the line even when nothing of it is visible.
void DrawingSurface::Line(double x1, double y1, double x2, double y2, Colour colour) {
    beginWrite();
    double px1 = toPixelX(x1), py1 = toPixelY(y1), px2 = toPixelX(x2), py2 = toPixelY(y2);
    CurrentX = x2;
    CurrentY = y2;
    if (!std::isfinite(px1) || !std::isfinite(py1) || !std::isfinite(px2) || !std::isfinite(py2))
        return;
    // Clip to the box (Liang–Barsky); a pixel covers [i, i + 1) in logical pixels.
    const double maxX = std::nextafter(static_cast<double>(widthPx_), 0.0);
    const double maxY = std::nextafter(static_cast<double>(heightPx_), 0.0);
    double t0 = 0, t1 = 1;
    const double dx = px2 - px1, dy = py2 - py1;
    // Narrows t0 … t1, the visible part of the line, by one edge; false means nothing is left. A
    // negative p enters at the edge, a positive one leaves, and with p = 0 the line runs parallel
    // and only its side counts. With px1 = -50 and dx = 200 the left edge gives r = -50 / -200 =
    // 0.25, so drawing starts at -50 + 0.25 · 200 = 0.
    auto clip = [&](double p, double q) {
        if (p == 0) return q >= 0;
        const double r = q / p;
        if (p < 0) {
            if (r > t1) return false;
            t0 = std::max(t0, r);
        } else {
            if (r < t0) return false;
            t1 = std::min(t1, r);
        }
        return true;
    };
    if (!clip(-dx, px1) || !clip(dx, maxX - px1) || !clip(-dy, py1) || !clip(dy, maxY - py1))
        return;
    const double cx1 = px1 + t0 * dx, cy1 = py1 + t0 * dy;
    const double cx2 = px1 + t1 * dx, cy2 = py1 + t1 * dy;
    // The clamps catch rounding in t0 and t1, which could leave an end just outside the box.
    int ix = std::clamp(static_cast<int>(std::floor(cx1)), 0, widthPx_ - 1);
    int iy = std::clamp(static_cast<int>(std::floor(cy1)), 0, heightPx_ - 1);
    const int ex = std::clamp(static_cast<int>(std::floor(cx2)), 0, widthPx_ - 1);
    const int ey = std::clamp(static_cast<int>(std::floor(cy2)), 0, heightPx_ - 1);
    const QRgb rgb = toRgb(colour < 0 ? ForeColor : colour);
    // A level line, or one that shrinks to a single pixel, needs no stepping.
    if (iy == ey) {
        span(std::min(ix, ex), std::max(ix, ex), iy, rgb);
        return;
    }
    // Bresenham between the clipped end pixels, both drawn.
    const int adx = std::abs(ex - ix), ady = -std::abs(ey - iy);
    const int stepX = ix < ex ? 1 : -1, stepY = iy < ey ? 1 : -1;
    int err = adx + ady;
    for (;;) {
        plot(ix, iy, rgb);
        if (ix == ex && iy == ey) break;
        const int e2 = 2 * err;
        if (e2 >= ady) {
            err += ady;
            ix += stepX;
        }
        if (e2 <= adx) {
            err += adx;
            iy += stepY;
        }
    }
}

// Works out the circle row by row and draws it with span. The radius is scaled by the horizontal
// factor alone, so the shape stays round on the screen even where the two axes differ in scale.
void DrawingSurface::Circle(double x, double y, double r, Colour colour) {
    beginWrite();
    if (retaining_) retainBroken_ = true;
    const double cx = toPixelX(x), cy = toPixelY(y);
    const double pr = std::fabs(r * sx_);
    CurrentX = x;
    CurrentY = y;
    // Besides skipping huge shapes, this keeps the conversions to int below within range.
    if (!std::isfinite(cx) || !std::isfinite(cy) || !std::isfinite(pr) || pr > kFar) return;
    if (cx + pr < 0 || cx - pr > widthPx_ || cy + pr < 0 || cy - pr > heightPx_) return;
    const QRgb outline = toRgb(colour < 0 ? ForeColor : colour);
    const QRgb fill = toRgb(FillColor);
    const bool filled = FillStyle == 0;
    // Row iy holds the pixels whose centres lie inside the circle; the outline is every such
    // pixel with a side neighbour outside, so it is closed and one pixel wide.
    auto rowSpan = [&](int iy, int& x0, int& x1) {
        // With cx = cy = 10 and pr = 3, row 10 has d = 0.5 and half about 2.96, so x0 is 7 and x1
        // is 12: the centres 7.5 to 12.5 lie inside.
        const double d = iy + 0.5 - cy;
        if (std::fabs(d) > pr) return false;
        const double half = std::sqrt(pr * pr - d * d);
        x0 = static_cast<int>(std::ceil(cx - half - 0.5));
        x1 = static_cast<int>(std::floor(cx + half - 0.5));
        return x0 <= x1;
    };
    const int top = std::max(0, static_cast<int>(std::floor(cy - pr)) - 1);
    const int bottom = std::min(heightPx_ - 1, static_cast<int>(std::ceil(cy + pr)) + 1);
    bool any = false;
    int p0 = 0, p1 = -1, c0 = 0, c1 = -1, n0 = 0, n1 = -1;
    bool prev = false, cur = rowSpan(top, c0, c1), next = false;
    if (top > 0) prev = rowSpan(top - 1, p0, p1);
    for (int iy = top; iy <= bottom; ++iy) {
        next = rowSpan(iy + 1, n0, n1);
        if (cur) {
            any = true;
            // Inner part: covered above and below.
            int i0 = c1 + 1, i1 = c1;
            // A pixel is inner when its left, right, upper and lower neighbours are all covered.
            // In the circle above, row 11 spans 7 to 12, as does row 10, while row 12 spans 8 to
            // 11. That makes i0 = 8 and i1 = 11, with outline at 7 and 12. Row 13 is empty, so row
            // 12 is outline throughout.
            if (prev && next) {
                i0 = std::max({c0 + 1, p0, n0});
                i1 = std::min({c1 - 1, p1, n1});
            }
            if (i0 <= i1) {
                span(c0, i0 - 1, iy, outline);
                if (filled) span(i0, i1, iy, fill);
                span(i1 + 1, c1, iy, outline);
            } else {
                span(c0, c1, iy, outline);
            }
        }
        // The spans move up one place, so each row is worked out only once.
        prev = cur;
        p0 = c0;
        p1 = c1;
        cur = next;
        c0 = n0;
        c1 = n1;
    }
    // A circle too small to contain a pixel centre still shows as one dot.
    if (!any && cx >= 0 && cy >= 0 && cx < widthPx_ && cy < heightPx_)
        plot(static_cast<int>(cx), static_cast<int>(cy), outline);
}

// Draws an arc, or a pie when both angles are negative. Angles are in radians. The negated
// comparisons also turn away NaN, and false is returned before anything has changed. True means
// the angles were accepted, even if the shape was too far off to draw.
bool DrawingSurface::Circle(double x, double y, double r, Colour colour, double start, double end) {
    if (!(std::fabs(start) <= kTwoPi) || !(std::fabs(end) <= kTwoPi)) return false;
    beginWrite();
    if (retaining_) retainBroken_ = true;
    CurrentX = x;
    CurrentY = y;
    const double cx = toPixelX(x), cy = toPixelY(y);
    const double pr = std::fabs(r * sx_);
    if (!std::isfinite(cx) || !std::isfinite(cy) || !std::isfinite(pr) || pr > kFar) return true;
    const double a0 = std::fabs(start), a1 = std::fabs(end);
    // The arc runs counter-clockwise from a0 to a1, through angle 0 if need be: from 3π/2 to π/2
    // the difference is -π, which becomes π.
    double span = a1 - a0;
    if (span < 0) span += kTwoPi;
    // Angles count counter-clockwise as seen on the screen; the painter's arcs do the same in
    // 1/16 degree. The painter's aliased pixel centres sit half a pixel off ours.
    const double pcx = cx + 0.5, pcy = cy + 0.5;
    // In sixteenths of a degree π/2 is 90 · 16 = 1440.
    const int startQ = static_cast<int>(std::lround(a0 * 180.0 / M_PI * 16.0));
    const int spanQ = static_cast<int>(std::lround(span * 180.0 / M_PI * 16.0));
    const QRectF box(pcx - pr, pcy - pr, 2 * pr, 2 * pr);
    {
        QPainter p(&image_);
        scaleBelowOne(p);
        if (clipped_) p.setClipRect(clip_);
        // Width 0 is Qt's cosmetic pen, one device pixel wide whatever the painter's scale.
        p.setPen(QPen(toQColor(colour < 0 ? ForeColor : colour), 0));
        // A negative angle marks a radius; -0 counts as negative, so a pie may start at 0.
        if (std::signbit(start) && std::signbit(end)) {
            p.setBrush(FillStyle == 0 ? QBrush(toQColor(FillColor)) : QBrush(Qt::NoBrush));
            p.drawPie(box, startQ, spanQ);
        } else {
            p.drawArc(box, startQ, spanQ);
            // Screen y grows downward, so the end point of angle a is (cos a, -sin a).
            if (std::signbit(start))
                p.drawLine(QPointF(pcx, pcy),
                           QPointF(pcx + pr * std::cos(a0), pcy - pr * std::sin(a0)));
            if (std::signbit(end))
                p.drawLine(QPointF(pcx, pcy),
                           QPointF(pcx + pr * std::cos(a1), pcy - pr * std::sin(a1)));
        }
    }
    // The painter writes without marking tiles, so the box around the full circle is marked here,
    // with 2 logical pixels to spare for the pen and the half-pixel shift. For a short arc this is
    // more than was drawn, which only makes Cls clear more.
    markDeviceRect(static_cast<int>(std::floor((cx - pr - 2) * dpr_)),
                   static_cast<int>(std::floor((cy - pr - 2) * dpr_)),
                   static_cast<int>(std::ceil((cx + pr + 2) * dpr_)),
                   static_cast<int>(std::ceil((cy + pr + 2) * dpr_)));
    return true;
}

void DrawingSurface::PSet(double x, double y) {
    beginWrite();
    const double px = toPixelX(x), py = toPixelY(y);
    CurrentX = x;
    CurrentY = y;
    // Put as a negation so that NaN is turned away as well. What passes is not negative, so the
    // casts below round down.
    if (!(px >= 0 && py >= 0 && px < widthPx_ && py < heightPx_)) return;
    plot(static_cast<int>(px), static_cast<int>(py), toRgb(ForeColor));
}

// Returns the glyph coverage and advance of a text, from the cache if it was drawn before at the
// same sub-pixel offset. The offset belongs to the key because the smoothed edges differ with it.
// Use the reference before the next call, which may empty the cache.
const DrawingSurface::TextRun& DrawingSurface::textRun(const QString& text, double fracX,
                                                       double fracY) {
    for (const TextRun& run : textCache_)
        if (run.fracX == fracX && run.fracY == fracY && run.text == text) return run;
    if (textCache_.size() >= kTextCacheSize) textCache_.clear();
    TextRun run;
    run.text = text;
    run.fracX = fracX;
    run.fracY = fracY;
    const QFontMetricsF fm(font_);
    run.advance = fm.horizontalAdvance(text);
    // The glyphs once, in white on transparent, at the same sub-pixel offset as on the image,
    // with room for overhanging ink.
    const int margin = 4;
    // The extra pixel makes room for the sub-pixel shift, which is less than 1.
    const int w = static_cast<int>(std::ceil((run.advance + 2 * margin) * dpr_)) + 1;
    const int h = static_cast<int>(std::ceil((lineHeight_ + 2 * margin) * dpr_)) + 1;
    run.coverage = QImage(std::max(1, w), std::max(1, h), QImage::Format_ARGB32_Premultiplied);
    run.coverage.fill(Qt::transparent);
    {
        QPainter p(&run.coverage);
        // Translating before scaling makes the offset count in device pixels, not logical ones.
        p.translate(fracX, fracY);
        p.scale(dpr_, dpr_);
        p.setFont(font_);
        p.setPen(Qt::white);
        p.drawText(QPointF(margin, margin + ascent_), text);
    }
    textCache_.push_back(std::move(run));
    return textCache_.back();
}

// Draws text with its top left at the current point and moves CurrentX past it, leaving CurrentY,
// so that successive calls continue the line. Text off the image is still measured, and the
// current point advances all the same.
void DrawingSurface::Print(const QString& text) {
    beginWrite();
    if (retaining_) {
        // The text itself is kept, not its pixels, because its smooth edges blend with whatever
        // lies below at each replay. Texts in a row can share a step.
        if (stepsKept_ == 0) nextKeptStep();
        retained_.steps[stepsKept_ - 1].texts.push_back({CurrentX, CurrentY, ForeColor, text});
    }
    const double px = toPixelX(CurrentX), py = toPixelY(CurrentY);
    const bool onImage =
        std::isfinite(px) && std::isfinite(py) && std::fabs(px) < kFar && std::fabs(py) < kFar;
    const double dpx = onImage ? px * dpr_ : 0, dpy = onImage ? py * dpr_ : 0;
    const TextRun& run = textRun(text, dpx - std::floor(dpx), dpy - std::floor(dpy));
    if (onImage) {
        // Blend the cached coverage in ForeColor over the image: transparent background.
        const int margin = 4;
        // Takes back the margin drawn around the glyphs. At ratio 1 and px = 20.25 the coverage
        // starts at 20 - 4 = 16; inside it the text begins at 4.25, which lands on 20.25.
        const int ox = static_cast<int>(std::floor(dpx)) - static_cast<int>(margin * dpr_);
        const int oy = static_cast<int>(std::floor(dpy)) - static_cast<int>(margin * dpr_);
        const QRgb fg = toRgb(ForeColor);
        const int fr = qRed(fg), fgG = qGreen(fg), fb = qBlue(fg);
        const int w = image_.width(), h = image_.height();
        const QImage& cov = run.coverage;
        int minX = w, minY = h, maxX = -1, maxY = -1;
        // The clip in device pixels.
        int cx0, cy0, cx1, cy1;
        writableDeviceBounds(cx0, cy0, cx1, cy1);
        for (int y = 0; y < cov.height(); ++y) {
            const int iy = oy + y;
            if (iy < cy0 || iy > cy1) continue;
            const QRgb* src = reinterpret_cast<const QRgb*>(cov.constScanLine(y));
            QRgb* dst = nullptr;
            for (int x = 0; x < cov.width(); ++x) {
                const int a = qAlpha(src[x]);
                const int ix = ox + x;
                if (a == 0 || ix < cx0 || ix > cx1) continue;
                if (!dst) dst = rowAt(iy);
                const QRgb d = dst[ix];
                // The 127 rounds to the nearest value: f = 200 over b = 100 at a = 128 gives
                // (25600 + 12700 + 127) / 255 = 150. At a = 255 the result is exactly f.
                auto mix = [a](int f, int b) { return (f * a + b * (255 - a) + 127) / 255; };
                dst[ix] = qRgb(mix(fr, qRed(d)), mix(fgG, qGreen(d)), mix(fb, qBlue(d)));
                minX = std::min(minX, ix);
                maxX = std::max(maxX, ix);
                minY = std::min(minY, iy);
                maxY = std::max(maxY, iy);
            }
        }
        // maxX is still -1 when no ink fell inside the clip, and then there is nothing to mark.
        if (maxX >= 0) markDeviceRect(minX, minY, maxX, maxY);
    }
    // The advance is in logical pixels; dividing by sx_ turns it into scale units, so 30 pixels at
    // 100 per unit move CurrentX by 0.3.
    if (sx_ != 0) CurrentX += run.advance / sx_;
}

// Limits later drawing to a logical rectangle, cut to the box. One that lies wholly outside leaves
// an empty clip. Pixels cut by a clip are not kept either, so setting one while a drawing is being
// kept spoils the record.
void DrawingSurface::setClip(const QRect& logical) {
    if (retaining_) retainBroken_ = true;
    clip_ = logical.intersected(QRect(0, 0, widthPx_, heightPx_));
    clipDev_ = deviceRect(clip_);
    clipped_ = true;
}

// The device pixels covered by a logical rectangle, rounded outward. At ratio 1.5 logical columns
// 1 to 2 become device columns 1 to 4: the left is 1.5 cut to 1, the right ceil(4.5) - 1. A
// rectangle outside the box gives an empty one.
QRect DrawingSurface::deviceRect(const QRect& logical) const {
    const QRect r = logical.intersected(QRect(0, 0, widthPx_, heightPx_));
    if (r.isEmpty()) return {};
    const int dx0 = static_cast<int>(r.left() * dpr_), dy0 = static_cast<int>(r.top() * dpr_);
    const int dx1 = std::min(image_.width(), static_cast<int>(std::ceil((r.right() + 1) * dpr_)));
    const int dy1 = std::min(image_.height(), static_cast<int>(std::ceil((r.bottom() + 1) * dpr_)));
    return QRect(QPoint(dx0, dy0), QPoint(dx1 - 1, dy1 - 1));
}

// The logical box around the tiles whose mark is higher than the given one, or an empty rectangle
// if there are none. It is built from whole tiles, so it can be larger than what was drawn.
QRect DrawingSurface::writtenSince(quint32 mark) const {
    int tx0 = tilesX_, ty0 = tilesY_, tx1 = -1, ty1 = -1;
    for (int ty = 0; ty < tilesY_; ++ty) {
        const quint32* row = dirty_.data() + static_cast<std::size_t>(ty) * tilesX_;
        // Most rows hold no newer tile: one pass without branches (vectorised) tells them.
        quint32 newest = 0;
        for (int tx = 0; tx < tilesX_; ++tx)
            newest = std::max(newest, row[tx]);
        if (newest <= mark) continue;
        for (int tx = 0; tx < tilesX_; ++tx)
            if (row[tx] > mark) {
                tx0 = std::min(tx0, tx), tx1 = std::max(tx1, tx);
                ty0 = std::min(ty0, ty), ty1 = std::max(ty1, ty);
            }
    }
    if (tx1 < 0) return {};
    const int tile = 1 << kTileShift;
    // Rounded outward, so that no written device pixel falls outside the answer.
    const int left = static_cast<int>(std::floor(tx0 * tile / dpr_));
    const int top = static_cast<int>(std::floor(ty0 * tile / dpr_));
    const int right = static_cast<int>(std::ceil((tx1 + 1) * tile / dpr_));
    const int bottom = static_cast<int>(std::ceil((ty1 + 1) * tile / dpr_));
    return QRect(QPoint(left, top), QPoint(right, bottom))
        .intersected(QRect(0, 0, widthPx_, heightPx_));
}

// The logical pixels between two corners given in scale units, in either order, widened by margin.
// Coordinates that are not finite or are too far away give the whole box: too large an area rather
// than too small, and no int overflow.
QRect DrawingSurface::pixelRect(double x0, double y0, double x1, double y1, int margin) const {
    const double px0 = toPixelX(x0), px1 = toPixelX(x1), py0 = toPixelY(y0), py1 = toPixelY(y1);
    if (!std::isfinite(px0) || !std::isfinite(px1) || !std::isfinite(py0) || !std::isfinite(py1) ||
        std::fabs(px0) > kFar || std::fabs(px1) > kFar || std::fabs(py0) > kFar ||
        std::fabs(py1) > kFar)
        return QRect(0, 0, widthPx_, heightPx_);
    const int left = static_cast<int>(std::floor(std::min(px0, px1))) - margin;
    const int top = static_cast<int>(std::floor(std::min(py0, py1))) - margin;
    const int right = static_cast<int>(std::floor(std::max(px0, px1))) + margin;
    const int bottom = static_cast<int>(std::floor(std::max(py0, py1))) + margin;
    return QRect(QPoint(left, top), QPoint(right, bottom))
        .intersected(QRect(0, 0, widthPx_, heightPx_));
}

// The copy is in device pixels. restoreRect accepts it only if its size still fits, so give it
// back with the same rectangle and at the same ratio.
QImage DrawingSurface::copyRect(const QRect& logical) const {
    const QRect d = deviceRect(logical);
    return d.isEmpty() ? QImage() : image_.copy(d);
}

void DrawingSurface::restoreRect(const QImage& part, const QRect& logical) {
    beginWrite();
    if (retaining_) retainBroken_ = true;
    const QRect d = deviceRect(logical);
    // A part that does not fit, such as one copied at another ratio, is ignored rather than
    // stretched.
    if (d.isEmpty() || part.size() != d.size() || part.format() != image_.format()) return;
    for (int y = 0; y < d.height(); ++y) {
        const QRgb* src = reinterpret_cast<const QRgb*>(part.constScanLine(y));
        std::copy(src, src + d.width(), rowAt(d.top() + y) + d.left());
    }
    markDeviceRect(d.left(), d.top(), d.right(), d.bottom());
}

// Puts back only the tiles marked later than mark, which costs less than restoreRect when little
// was drawn. The part may be a copy of the rectangle or of the whole image; its size decides
// which.
void DrawingSurface::restoreWrittenSince(const QImage& part, const QRect& logical, quint32 mark) {
    beginWrite();
    if (retaining_) retainBroken_ = true;
    const QRect d = deviceRect(logical);
    const bool whole = part.size() == image_.size();
    if (d.isEmpty() || (!whole && part.size() != d.size()) || part.format() != image_.format())
        return;
    const QPoint origin = whole ? QPoint(0, 0) : d.topLeft(); // where part's pixel (0, 0) lies
    const int tile = 1 << kTileShift;
    const uchar* from = part.constBits();
    const qsizetype fromBpl = part.bytesPerLine();
    for (int ty = d.top() >> kTileShift; ty <= (d.bottom() >> kTileShift); ++ty) {
        quint32* row = dirty_.data() + static_cast<std::size_t>(ty) * tilesX_;
        // A tile can reach past the rectangle; pixels beyond it are left as they are.
        const int y0 = std::max(ty * tile, d.top()),
                  y1 = std::min(ty * tile + tile - 1, d.bottom());
        const int lastTx = d.right() >> kTileShift;
        for (int tx = d.left() >> kTileShift; tx <= lastTx; ++tx) {
            if (row[tx] <= mark) continue;
            // A run of such tiles is copied row by row in one piece, and left written now.
            int end = tx;
            while (end < lastTx && row[end + 1] > mark)
                ++end;
            const int x0 = std::max(tx * tile, d.left());
            const int x1 = std::min(end * tile + tile - 1, d.right());
            for (int y = y0; y <= y1; ++y) {
                // Image coordinates become the part's own: with origin (40, 20), image pixel (50,
                // 30) is read from (10, 10).
                const QRgb* src = reinterpret_cast<const QRgb*>(from + (y - origin.y()) * fromBpl);
                std::copy(src + (x0 - origin.x()), src + (x1 - origin.x()) + 1, rowAt(y) + x0);
            }
            std::fill(row + tx, row + end + 1, generation_);
            tx = end;
        }
    }
}

// Opens the next step, taking one left from an earlier drawing before adding to the list. Only the
// first stepsKept_ entries count; stopRetaining removes the rest.
void DrawingSurface::nextKeptStep() {
    auto& steps = retained_.steps;
    if (stepsKept_ == steps.size()) steps.emplace_back();
    steps[stepsKept_].pixels.clear(); // the room of a drawing kept before stays
    steps[stepsKept_].texts.clear();
    ++stepsKept_;
}

// From here on drawing inside the rectangle is recorded as well as shown. Passing in an old
// Retained saves allocating its lists again. With a clip already set the record would lack pixels,
// so it counts as broken from the start.
void DrawingSurface::startRetaining(Retained&& reuse, const QRect& within) {
    retained_ = std::move(reuse);
    keptDev_ = deviceRect(within);
    stepsKept_ = 0;
    retaining_ = true;
    retainBroken_ = clipped_;
}

// ok is false if nothing was being kept or if something happened that the record cannot hold, such
// as a circle, a clear or a restore. The record comes back in either case, so its lists can be
// reused, but only replay it when ok is true.
DrawingSurface::Retained DrawingSurface::stopRetaining(bool& ok) {
    ok = retaining_ && !retainBroken_;
    retaining_ = false;
    retained_.within = keptDev_;
    retained_.fore = ForeColor;
    retained_.endX = CurrentX;
    retained_.endY = CurrentY;
    retained_.steps.resize(stepsKept_);
    // A member is not moved on return by itself; without the move every list would be copied.
    return std::move(retained_);
}

// Draws a kept drawing again, step by step, and leaves ForeColor and the current point as the
// original drawing left them. The pixels are stored in device coordinates, so the record belongs
// to the ratio it was made at.
void DrawingSurface::replay(const Retained& kept) {
    beginWrite();
    if (retaining_) retainBroken_ = true;
    int x0, y0, x1, y1;
    writableDeviceBounds(x0, y0, x1, y1);
    // In locals: the pixel stores could otherwise alias the members and reload them.
    uchar* const bits = bits_;
    const qsizetype bpl = bpl_;
    quint32* const dirty = dirty_.data();
    const std::size_t tilesX = static_cast<std::size_t>(tilesX_);
    // Marked for the next Cls but as written before any mark: made again at every replay, over
    // whatever lies under them, these pixels need no putting back by restoreWrittenSince (the
    // texts, which blend, do).
    auto put = [&](const Retained::Pixel& p) {
        reinterpret_cast<QRgb*>(bits + p.y * bpl)[p.x] = p.rgb;
        quint32& written = dirty[static_cast<std::size_t>(p.y >> kTileShift) * tilesX +
                                 static_cast<std::size_t>(p.x >> kTileShift)];
        // A tile already marked keeps its mark, so restoreWrittenSince still sees what was written
        // there before.
        if (!written) written = 1;
    };
    // Within the clip, as where a step redraws what it kept usually is: no test per pixel.
    const QRect& w = kept.within;
    // keepWithin has cut the stored pixels to this rectangle, so one test of it stands for all of
    // them.
    const bool inside = w.left() >= x0 && w.right() <= x1 && w.top() >= y0 && w.bottom() <= y1;
    for (const Retained::Step& step : kept.steps) {
        if (inside) {
            for (const Retained::Pixel& p : step.pixels)
                put(p);
        } else {
            for (const Retained::Pixel& p : step.pixels)
                if (p.x >= x0 && p.x <= x1 && p.y >= y0 && p.y <= y1) put(p);
        }
        for (const Retained::Text& t : step.texts) {
            // Print takes its colour and place from these members, so they are set anew for each
            // text.
            ForeColor = t.colour;
            CurrentX = t.x;
            CurrentY = t.y;
            Print(t.text);
        }
    }
    ForeColor = kept.fore;
    CurrentX = kept.endX;
    CurrentY = kept.endY;
}

// Does for n points what PSet does for one, but fetches the colour and the clip only once. Points
// outside the box are skipped, yet the current point ends at the last one given. With n = 0
// nothing changes.
void DrawingSurface::PSetMany(const double* x, const double* y, std::size_t n) {
    if (n == 0) return;
    beginWrite();
    const QRgb rgb = toRgb(ForeColor);
    const double w = widthPx_, h = heightPx_;
    // At a ratio of 1 or 2 a point is one pixel or a 2 × 2 square at even device coordinates,
    // which never straddles a tile: written here directly when it lies inside the clip.
    const int n2 = wholeRatio_ && dprInt_ <= 2 ? dprInt_ : 0;
    int cx0, cy0, cx1, cy1;
    writableDeviceBounds(cx0, cy0, cx1, cy1);
    for (std::size_t k = 0; k < n; ++k) {
        const double px = toPixelX(x[k]), py = toPixelY(y[k]);
        if (!(px >= 0 && py >= 0 && px < w && py < h)) continue;
        const int ix = static_cast<int>(px), iy = static_cast<int>(py);
        if (n2 == 1) {
            if (ix < cx0 || ix > cx1 || iy < cy0 || iy > cy1) continue;
            rowAt(iy)[ix] = rgb;
            markDevicePixel(ix, iy);
            if (retaining_) keepDevice(ix, iy, ix, iy, rgb);
        } else if (n2 == 2 && 2 * ix >= cx0 && 2 * ix + 1 <= cx1 && 2 * iy >= cy0 &&
                   2 * iy + 1 <= cy1) {
            QRgb* row = rowAt(2 * iy) + 2 * ix;
            QRgb* next = rowAt(2 * iy + 1) + 2 * ix;
            row[0] = row[1] = next[0] = next[1] = rgb;
            markDevicePixel(2 * ix, 2 * iy);
            if (retaining_) keepDevice(2 * ix, 2 * iy, 2 * ix + 1, 2 * iy + 1, rgb);
        } else {
            // Other ratios come here, and so does a 2 × 2 square that the clip cuts; plot then
            // draws the part inside.
            plot(ix, iy, rgb);
        }
    }
    CurrentX = x[n - 1];
    CurrentY = y[n - 1];
}
