#include "ui/readout_label.h"

#include <QEvent>
#include <QFontMetricsF>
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
        const QString t = text();
        const Qt::Alignment align = QStyle::visualAlignment(layoutDirection(), alignment());
        const bool plainLine = !t.contains(u'\n') && !t.contains(u'\t') && !t.contains(u'&') &&
                               !t.contains(QChar::LineSeparator);
        if (plainLine && isEnabled() &&
            (align & ~Qt::AlignAbsolute) == (Qt::AlignLeft | Qt::AlignTop) &&
            layoutDirection() == Qt::LeftToRight) {
            // One line at the top left, as the style would place it, without the line layout
            // the style's drawing runs first: the glyphs stand on the font's ascent.
            p.setPen(palette().color(foregroundRole()));
            const QRectF r = contentsRect();
            p.drawText(QPointF(r.left(), r.top() + QFontMetricsF(font()).ascent()), t);
        } else {
            style()->drawItemText(&p, contentsRect(), align, palette(), isEnabled(), t,
                                  foregroundRole());
        }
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
