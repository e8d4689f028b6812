#include "ui/picture_box.h"

#include <QGuiApplication>
#include <QPainter>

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

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(QPointF(0, 0), surface_.image());
}
