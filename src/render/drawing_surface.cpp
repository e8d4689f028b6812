#include "render/drawing_surface.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace {

QColor toQColor(Colour c) { return QColor(colourRed(c), colourGreen(c), colourBlue(c)); }

QRgb toRgb(Colour c) { return qRgb(colourRed(c), colourGreen(c), colourBlue(c)); }

constexpr double kTwoPi = 6.283185307179586476925286766559;

} // namespace

DrawingSurface::DrawingSurface(int widthPx, int heightPx, qreal devicePixelRatio)
    : widthPx_(std::max(1, widthPx)), heightPx_(std::max(1, heightPx)),
      dpr_(devicePixelRatio > 0 ? devicePixelRatio : 1.0),
      dprInt_(std::max(1, static_cast<int>(std::ceil(dpr_)))),
      image_(static_cast<int>(std::lround(widthPx_ * dpr_)),
             static_cast<int>(std::lround(heightPx_ * dpr_)), QImage::Format_RGB32),
      font_(QStringLiteral("Calibri"), 9, QFont::Bold) {
    image_.setDevicePixelRatio(dpr_);
    scaleWidth_ = static_cast<float>(widthPx_);
    scaleHeight_ = static_cast<float>(heightPx_);
    updateMapping();
    Cls();
}

void DrawingSurface::setScale(float left, float top, float width, float height) {
    scaleLeft_ = left;
    scaleTop_ = top;
    scaleWidth_ = width;
    scaleHeight_ = height;
    updateMapping();
}

void DrawingSurface::updateMapping() {
    sx_ = scaleWidth_ != 0 ? widthPx_ / static_cast<double>(scaleWidth_) : 0.0;
    sy_ = scaleHeight_ != 0 ? heightPx_ / static_cast<double>(scaleHeight_) : 0.0;
}

void DrawingSurface::Cls() {
    image_.fill(toRgb(BackColor));
    CurrentX = 0;
    CurrentY = 0;
}

void DrawingSurface::Line(double x1, double y1, double x2, double y2, Colour colour) {
    const double px1 = toPixelX(x1), py1 = toPixelY(y1), px2 = toPixelX(x2), py2 = toPixelY(y2);
    if (!std::isfinite(px1) || !std::isfinite(py1) || !std::isfinite(px2) || !std::isfinite(py2))
        return;
    // Far-away ends are clipped by the painter; keep them in a range it handles exactly.
    auto clampCoord = [](double v) { return std::clamp(v, -1.0e6, 1.0e6); };
    QPainter p(&image_);
    p.setPen(QPen(toQColor(colour < 0 ? ForeColor : colour), 0));
    p.drawLine(QPointF(clampCoord(px1) + 0.5, clampCoord(py1) + 0.5),
               QPointF(clampCoord(px2) + 0.5, clampCoord(py2) + 0.5));
    CurrentX = x2;
    CurrentY = y2;
}

void DrawingSurface::Circle(double x, double y, double r, Colour colour) {
    const double cx = toPixelX(x) + 0.5, cy = toPixelY(y) + 0.5;
    const double pr = std::fabs(r * sx_);
    if (!std::isfinite(cx) || !std::isfinite(cy) || !std::isfinite(pr) || pr > 1.0e6) return;
    QPainter p(&image_);
    p.setPen(QPen(toQColor(colour < 0 ? ForeColor : colour), 0));
    p.setBrush(FillStyle == 0 ? QBrush(toQColor(FillColor)) : QBrush(Qt::NoBrush));
    p.drawEllipse(QPointF(cx, cy), pr, pr);
    CurrentX = x;
    CurrentY = y;
}

bool DrawingSurface::Circle(double x, double y, double r, Colour colour, double start, double end) {
    if (!(std::fabs(start) <= kTwoPi) || !(std::fabs(end) <= kTwoPi)) return false;
    const double cx = toPixelX(x) + 0.5, cy = toPixelY(y) + 0.5;
    const double pr = std::fabs(r * sx_);
    if (!std::isfinite(cx) || !std::isfinite(cy) || !std::isfinite(pr) || pr > 1.0e6) return true;
    const double a0 = std::fabs(start), a1 = std::fabs(end);
    double span = a1 - a0;
    if (span < 0) span += kTwoPi;
    // Angles count counter-clockwise as seen on the screen; the painter's arcs do the same in
    // 1/16 degree.
    const int startQ = static_cast<int>(std::lround(a0 * 180.0 / M_PI * 16.0));
    const int spanQ = static_cast<int>(std::lround(span * 180.0 / M_PI * 16.0));
    const QRectF box(cx - pr, cy - pr, 2 * pr, 2 * pr);
    QPainter p(&image_);
    p.setPen(QPen(toQColor(colour < 0 ? ForeColor : colour), 0));
    if (start < 0 && end < 0) {
        p.setBrush(FillStyle == 0 ? QBrush(toQColor(FillColor)) : QBrush(Qt::NoBrush));
        p.drawPie(box, startQ, spanQ);
    } else {
        p.drawArc(box, startQ, spanQ);
        // Screen y grows downward, so the end point of angle a is (cos a, -sin a).
        if (start < 0) p.drawLine(QPointF(cx, cy), QPointF(cx + pr * std::cos(a0), cy - pr * std::sin(a0)));
        if (end < 0) p.drawLine(QPointF(cx, cy), QPointF(cx + pr * std::cos(a1), cy - pr * std::sin(a1)));
    }
    CurrentX = x;
    CurrentY = y;
    return true;
}

void DrawingSurface::PSet(double x, double y) {
    const double px = toPixelX(x), py = toPixelY(y);
    if (!(px >= 0 && py >= 0 && px < widthPx_ && py < heightPx_)) return;
    const QRgb rgb = toRgb(ForeColor);
    const int ix = static_cast<int>(px * dpr_), iy = static_cast<int>(py * dpr_);
    const int w = image_.width(), h = image_.height();
    for (int dy = 0; dy < dprInt_ && iy + dy < h; ++dy) {
        QRgb* line = reinterpret_cast<QRgb*>(image_.scanLine(iy + dy));
        for (int dx = 0; dx < dprInt_ && ix + dx < w; ++dx) line[ix + dx] = rgb;
    }
    CurrentX = x;
    CurrentY = y;
}

void DrawingSurface::Print(const QString& text) {
    const double px = toPixelX(CurrentX), py = toPixelY(CurrentY);
    QFontMetricsF fm(font_);
    const double advance = fm.horizontalAdvance(text);
    if (std::isfinite(px) && std::isfinite(py) && std::fabs(px) < 1.0e6 && std::fabs(py) < 1.0e6) {
        QPainter p(&image_);
        p.setFont(font_);
        p.setPen(toQColor(ForeColor));
        p.drawText(QPointF(px, py + fm.ascent()), text);
    }
    if (sx_ != 0) CurrentX += advance / sx_;
}

void DrawingSurface::NewLine() {
    QFontMetricsF fm(font_);
    CurrentX = scaleLeft_;
    if (sy_ != 0) CurrentY += fm.height() / sy_;
}
