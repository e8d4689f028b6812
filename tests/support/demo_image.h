// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Measuring the tutorial diagram: picDemo is 400 × 300 pixels for user x −200…200 and
// y 150…−150. A set pixel (x, y) lands in the pixel (floor(x + 200), floor(150 − y)); a line
// through (x, y) passes through the centre of the pixel (x + 200, 150 − y) rounded.

#include "render/drawing_surface.h"
#include "support/test_support.h"

#include <QImage>
#include <QRect>
#include <QString>

#include <cmath>
#include <functional>

namespace demo {

using support::kPi;

inline QRgb rgb(int r, int g, int b) {
    return qRgb(r, g, b) & 0xffffff;
}

inline bool is(const QImage& img, int px, int py, QRgb c) {
    return img.rect().contains(px, py) && (img.pixel(px, py) & 0xffffff) == (c & 0xffffff);
}

// The colour of the pixel that holds the user point (x, y).
inline QRgb at(const QImage& img, double x, double y) {
    return img.pixel(static_cast<int>(std::floor(x + 200)), static_cast<int>(std::floor(150 - y))) &
           0xffffff;
}

// The user point at the centre of a pixel, as lines are drawn.
inline double userX(int px) {
    return px - 200.0;
}
inline double userY(int py) {
    return 150.0 - py;
}

// Calls f(px, py) for every pixel of exactly colour c.
inline void forEach(const QImage& img, QRgb c, const std::function<void(int, int)>& f) {
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if ((img.pixel(x, y) & 0xffffff) == (c & 0xffffff)) f(x, y);
}

inline int count(const QImage& img, QRgb c) {
    int n = 0;
    forEach(img, c, [&](int, int) { ++n; });
    return n;
}

// The mask of pixels of colour c, as a monochrome-like image for comparisons.
inline QImage mask(const QImage& img, QRgb c) {
    QImage m(img.size(), QImage::Format_RGB32);
    m.fill(Qt::black);
    forEach(img, c, [&](int x, int y) { m.setPixel(x, y, qRgb(255, 255, 255)); });
    return m;
}

inline bool allBlack(const QImage& img) {
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if ((img.pixel(x, y) & 0xffffff) != 0) return false;
    return true;
}

// The text line the diagrams print at the top left, drawn alone on a surface like picDemo.
inline QImage topLine(const QString& text) {
    DrawingSurface d(400, 300);
    d.setScale(-200, 150, 400, -300);
    d.BackColor = RGB(0, 0, 0);
    d.Cls();
    d.ForeColor = RGB(191, 191, 191);
    d.CurrentX = d.ScaleLeft() + 2;
    d.CurrentY = d.ScaleTop() - 2;
    d.Print(text);
    return d.image().copy(0, 0, 400, 20);
}

// Mean direction (degrees, counter-clockwise from +x, y up) from the user point (cx, cy) to the
// pixels of colour c whose distance from it lies in [rMin, rMax] and whose direction passes
// `accept`.
inline double meanDirection(
    const QImage& img, QRgb c, double cx, double cy, double rMin, double rMax, int* n = nullptr,
    const std::function<bool(double)>& accept = [](double) { return true; }) {
    double sx = 0, sy = 0;
    int k = 0;
    forEach(img, c, [&](int px, int py) {
        const double dx = userX(px) - cx, dy = userY(py) - cy;
        const double r = std::hypot(dx, dy);
        if (r < rMin || r > rMax) return;
        const double a = std::atan2(dy, dx) * 180 / kPi;
        if (!accept(a)) return;
        sx += dx / r;
        sy += dy / r;
        ++k;
    });
    if (n) *n = k;
    double a = std::atan2(sy, sx) * 180 / kPi;
    return a < 0 ? a + 360 : a;
}

} // namespace demo
