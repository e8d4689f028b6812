// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/picture_box.h"

#include "render/copy_bands.h"

#include "ui/window_bounds.h"

#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <utility>

PictureBox::PictureBox(int widthPx, int heightPx, QWidget* parent)
    : QWidget(parent), surface_(widthPx, heightPx,
                                std::min(qApp ? qApp->devicePixelRatio() : 1.0,
                                         windowBounds::kMaxBufferPixelRatio)) {
    setFixedSize(widthPx, heightPx);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QImage PictureBox::image() const {
    const QImage& img = surface_.image();
    if (img.width() == surface_.Width() && img.height() == surface_.Height()) return img;
    QImage scaled = img.scaled(surface_.Width(), surface_.Height(), Qt::IgnoreAspectRatio,
                               Qt::FastTransformation);
    scaled.setDevicePixelRatio(1.0);
    return scaled;
}

void PictureBox::setDisplayScale(double scale, qreal screenPixelRatio) {
    scale_ = scale;
    setFixedSize(static_cast<int>(std::lround(surface_.Width() * scale)),
                 static_cast<int>(std::lround(surface_.Height() * scale)));
    surface_.setDevicePixelRatio(
        std::min(scale * screenPixelRatio, windowBounds::kMaxBufferPixelRatio));
    update();
}

QPoint PictureBox::toWidget(double px, double py) const {
    return QPoint(static_cast<int>(std::lround(px * scale_)),
                  static_cast<int>(std::lround(py * scale_)));
}

void PictureBox::updateSurfaceRect(const QRect& r) {
    const QRectF widget(r.x() * scale_, r.y() * scale_, r.width() * scale_, r.height() * scale_);
    // Rounded outwards and widened by a pixel, so that a fractional scale leaves no stale edge.
    update(widget.toAlignedRect().adjusted(-1, -1, 1, 1));
}

void PictureBox::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    // The buffer covers the widget device pixel for device pixel; only the part to repaint is
    // drawn, its source scaled by the buffer's pixels per widget pixel.
    // A repaint of a few separate places (a line across the view and a box) draws each.
    const QImage& img = surface_.image();
    const double fx = img.width() / static_cast<double>(width());
    const double fy = img.height() / static_cast<double>(height());
    // Small parts are copied in bands of rows (render/copy_bands.h) where the buffer's pixels
    // are whole multiples of the widget's (any other ratio scales, and its bands could sample
    // differently).
    const qreal dpr = devicePixelRatioF();
    const bool whole = fx == std::floor(fx) && fy == std::floor(fy) && dpr == std::floor(dpr);
    const int band = static_cast<int>(kCopyBandRows / std::max<qreal>(1, dpr));
    // When the buffer's pixels are the widget's device pixels, the parts are copied in device
    // coordinates, unscaled: Qt's copy of an unscaled image is the fast one for every format of
    // the window's buffer.
    const bool devicePixels = whole && fx == dpr && fy == dpr;
    if (devicePixels) p.setWorldTransform(QTransform::fromScale(1 / dpr, 1 / dpr));
    for (const QRect& part : event->region()) {
        const QRect target = part.intersected(rect());
        const double pixels =
            whole ? target.width() * target.height() * fx * fy : kThreadedCopyPixels; // unbanded
        forEachCopyBand(target, pixels, band, [&](const QRect& rows) {
            const QRectF source(rows.x() * fx, rows.y() * fy, rows.width() * fx,
                                rows.height() * fy);
            if (devicePixels)
                p.drawImage(source, img, source);
            else
                p.drawImage(QRectF(rows), img, source);
        });
    }
}
