#include "ui/readout_label.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>

ReadoutLabel::ReadoutLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    setAutoFillBackground(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ReadoutLabel::paintEvent(QPaintEvent*) {
    const qreal dpr = devicePixelRatioF();
    const QSize device = (QSizeF(size()) * dpr).toSize();
    if (!cacheValid_ || cache_.size() != device || cachedText_ != text()) {
        // The label's plain-text painting, into the cache: its background, then the text in
        // its contents rectangle, aligned as set.
        if (cache_.size() != device || cache_.devicePixelRatio() != dpr) {
            cache_ = QPixmap(device);
            cache_.setDevicePixelRatio(dpr);
        }
        cache_.fill(palette().color(QPalette::Window));
        QPainter p(&cache_);
        p.setFont(font());
        style()->drawItemText(&p, contentsRect(),
                              QStyle::visualAlignment(layoutDirection(), alignment()), palette(),
                              isEnabled(), text(), foregroundRole());
        cachedText_ = text();
        cacheValid_ = true;
    }
    QPainter(this).drawPixmap(0, 0, cache_);
}

void ReadoutLabel::changeEvent(QEvent* event) {
    const QEvent::Type t = event->type();
    if (t == QEvent::PaletteChange || t == QEvent::FontChange || t == QEvent::EnabledChange ||
        t == QEvent::StyleChange)
        cacheValid_ = false;
    QLabel::changeEvent(event);
}
