#include "ui/picture_box.h"

#include <QGuiApplication>
#include <QPainter>

#include <cmath>
#include <utility>

PictureBox::PictureBox(int widthPx, int heightPx, QWidget* parent)
    : QWidget(parent), surface_(widthPx, heightPx, qApp ? qApp->devicePixelRatio() : 1.0) {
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
    surface_.setDevicePixelRatio(scale * screenPixelRatio);
    update();
}

QPoint PictureBox::toWidget(double px, double py) const {
    return QPoint(static_cast<int>(std::lround(px * scale_)),
                  static_cast<int>(std::lround(py * scale_)));
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The buffer covers the widget device pixel for device pixel. Read through the const
    // surface: the writable image() would mark the whole buffer for the next clear.
    p.drawImage(QRectF(rect()), std::as_const(surface_).image());
}
