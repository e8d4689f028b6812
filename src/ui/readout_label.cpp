// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/readout_label.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainter>
#include <QStyle>

#include <algorithm>
#include <cmath>
#include <limits>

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
    const QString t = text();
    const bool whole = !cacheValid_ || cache_.size() != device ||
                       cache_.devicePixelRatio() != dpr ||
                       fontGeneration_ != GlyphLayout::fontGeneration();
    if (whole || cachedText_ != t) {
        if (cache_.size() != device || cache_.devicePixelRatio() != dpr) {
            cache_ = QPixmap(device);
            cache_.setDevicePixelRatio(dpr);
        }
        const Qt::Alignment align = QStyle::visualAlignment(layoutDirection(), alignment());
        const bool plainLine = !t.contains(u'\n') && !t.contains(u'\t') && !t.contains(u'&') &&
                               !t.contains(QChar::LineSeparator);
        // A plain label clips a text that outgrows its contents rectangle: one that fills the
        // label clips nothing.
        const bool topLeftLine = plainLine && isEnabled() &&
                                 (align & ~Qt::AlignAbsolute) == (Qt::AlignLeft | Qt::AlignTop) &&
                                 layoutDirection() == Qt::LeftToRight && contentsRect() == rect();
        QList<GlyphLayout::Glyph> glyphs;
        if (whole || !composed_ || !topLeftLine || !layout_->layOut(t, &glyphs) ||
            !redrawChanged(glyphs, dpr))
            renderWhole(t, topLeftLine, dpr);
        cachedText_ = t;
        cacheValid_ = true;
    }
    QPainter(this).drawPixmap(0, 0, cache_);
}

void ReadoutLabel::renderWhole(const QString& t, bool topLeftLine, qreal dpr) {
    // The label's plain-text painting, into the cache: its background, then the text in its
    // contents rectangle, aligned as set.
    cache_.fill(palette().color(QPalette::Window));
    fontGeneration_ = GlyphLayout::fontGeneration();
    QPainter p(&cache_);
    p.setFont(font());
    composed_ = false;
    if (!topLeftLine) {
        style()->drawItemText(&p, contentsRect(),
                              QStyle::visualAlignment(layoutDirection(), alignment()), palette(),
                              isEnabled(), t, foregroundRole());
        return;
    }
    // One line at the top left, as the style would place it: the glyphs stand on the font's
    // ascent.
    const QRectF r = contentsRect();
    origin_ = QPointF(r.left(), r.top() + QFontMetricsF(font()).ascent());
    p.setPen(palette().color(foregroundRole()));
    layout_ = GlyphLayout::forFont(p.font(), cache_.logicalDpiY(), dpr);
    if (layout_ && layout_->layOut(t, &glyphs_)) {
        drawGlyphs(p, glyphs_, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(),
                   dpr);
        composed_ = true;
    } else {
        p.drawText(origin_, t);
    }
}

bool ReadoutLabel::redrawChanged(const QList<GlyphLayout::Glyph>& glyphs, qreal dpr) {
    // Only whole device pixels per logical one keep the columns on the logical grid.
    if (dpr != std::floor(dpr)) return false;
    const int step = static_cast<int>(dpr);
    // The glyphs that changed: those between the common beginning and the common end.
    const qsizetype oldCount = glyphs_.size();
    const qsizetype newCount = glyphs.size();
    qsizetype head = 0;
    while (head < oldCount && head < newCount && glyphs_[head] == glyphs[head])
        ++head;
    qsizetype oldEnd = oldCount;
    qsizetype newEnd = newCount;
    while (oldEnd > head && newEnd > head && glyphs_[oldEnd - 1] == glyphs[newEnd - 1]) {
        --oldEnd;
        --newEnd;
    }
    int first = std::numeric_limits<int>::max();
    int last = std::numeric_limits<int>::min();
    auto widen = [&](const GlyphLayout::Glyph& g) {
        const auto [from, to] = GlyphLayout::deviceColumns(g, origin_.x(), dpr);
        if (from >= to) return;
        first = std::min(first, from);
        last = std::max(last, to);
    };
    for (qsizetype i = head; i < oldEnd; ++i)
        widen(glyphs_[i]);
    for (qsizetype i = head; i < newEnd; ++i)
        widen(glyphs[i]);
    glyphs_ = glyphs;
    first = std::max(first, 0);
    last = std::min(last, cache_.width());
    if (first >= last) return true; // no ink changed
    // The columns on whole logical pixels, filled afresh and drawn into again.
    first = first / step * step;
    last = (last + step - 1) / step * step;
    const QRect columns(first / step, 0, (last - first) / step, height());
    QPainter p(&cache_);
    p.setClipRect(columns);
    p.fillRect(columns, palette().color(QPalette::Window));
    p.setPen(palette().color(foregroundRole()));
    drawGlyphs(p, glyphs_, first, last, dpr);
    return true;
}

void ReadoutLabel::drawGlyphs(QPainter& p, const QList<GlyphLayout::Glyph>& glyphs, int firstColumn,
                              int lastColumn, qreal dpr) {
    QList<quint32> indexes;
    QList<QPointF> positions;
    indexes.reserve(glyphs.size());
    positions.reserve(glyphs.size());
    for (const GlyphLayout::Glyph& g : glyphs) {
        const auto [from, to] = GlyphLayout::deviceColumns(g, origin_.x(), dpr);
        if (from >= to || to <= firstColumn || from >= lastColumn) continue;
        indexes.append(g.index);
        positions.append(QPointF(g.x / 64.0, 0));
    }
    if (indexes.isEmpty()) return;
    QGlyphRun run;
    run.setRawFont(layout_->rawFont());
    run.setGlyphIndexes(indexes);
    run.setPositions(positions);
    p.drawGlyphRun(origin_, run);
}

void ReadoutLabel::changeEvent(QEvent* event) {
    const QEvent::Type t = event->type();
    if (t == QEvent::PaletteChange || t == QEvent::FontChange || t == QEvent::EnabledChange ||
        t == QEvent::StyleChange || t == QEvent::LayoutDirectionChange ||
        t == QEvent::ContentsRectChange)
        cacheValid_ = false;
    QLabel::changeEvent(event);
}
