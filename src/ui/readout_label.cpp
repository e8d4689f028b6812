// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/readout_label.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainter>
#include <QStyle>
#include <QVarLengthArray>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

ReadoutLabel::ReadoutLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    setAutoFillBackground(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ReadoutLabel::paintEvent(QPaintEvent*) {
    const qreal dpr = devicePixelRatioF();
    // Rounded to whole device pixels: 101 logical pixels at a ratio of 1.5 give 151.5, so 152.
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
        // visualAlignment adds AlignAbsolute to a left or right alignment, so the comparison below
        // masks that bit out.
        const Qt::Alignment align = QStyle::visualAlignment(layoutDirection(), alignment());
        const bool plainLine = !t.contains(u'\n') && !t.contains(u'\t') && !t.contains(u'&') &&
                               !t.contains(QChar::LineSeparator);
        // A plain label clips a text that outgrows its contents rectangle: one that fills the
        // label clips nothing.
        const bool topLeftLine = plainLine && isEnabled() &&
                                 (align & ~Qt::AlignAbsolute) == (Qt::AlignLeft | Qt::AlignTop) &&
                                 layoutDirection() == Qt::LeftToRight && contentsRect() == rect();
        QList<GlyphLayout::Glyph> glyphs;
        // The order of these tests matters: composed_ guards the use of layout_, which may be null
        // while it is false. A refusal by redrawChanged comes before it alters anything, so
        // renderWhole can follow it.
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
    // Cleared first, so that both paths without glyphs leave it false and the next change of text
    // is drawn whole.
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
        // The widest possible range leaves out no glyph that has ink.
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
    // The device columns to draw again: where a changed glyph's ink was or is. When as many
    // glyphs changed as were there, those that stand where they stood and are the same (the
    // words between two numbers that changed) keep their columns, which then may be drawn
    // again as two or more runs; otherwise one run spans every changed glyph.
    struct Run {
        int first = std::numeric_limits<int>::max();
        int last = std::numeric_limits<int>::min();
    };
    auto widen = [&](Run& run, const GlyphLayout::Glyph& g) {
        const auto [from, to] = GlyphLayout::deviceColumns(g, origin_.x(), dpr);
        if (from >= to) return;
        run.first = std::min(run.first, from);
        run.last = std::max(run.last, to);
    };
    QVarLengthArray<Run, 4> runs(1);
    if (oldEnd - head == newEnd - head) {
        // A new run starts after a gap of unchanged ink wider than it costs to fill and draw.
        constexpr int kGap = 16;
        for (qsizetype i = head; i < oldEnd; ++i) {
            if (glyphs_[i] == glyphs[i]) continue;
            Run changed;
            widen(changed, glyphs_[i]);
            widen(changed, glyphs[i]);
            if (changed.first >= changed.last) continue;
            Run& run = runs.back();
            if (run.first < run.last && changed.first - run.last > kGap) {
                runs.append(changed);
            } else {
                run.first = std::min(run.first, changed.first);
                run.last = std::max(run.last, changed.last);
            }
        }
    } else {
        for (qsizetype i = head; i < oldEnd; ++i)
            widen(runs.back(), glyphs_[i]);
        for (qsizetype i = head; i < newEnd; ++i)
            widen(runs.back(), glyphs[i]);
    }
    glyphs_ = glyphs;
    std::optional<QPainter> p;
    for (Run run : runs) {
        int first = std::max(run.first, 0);
        int last = std::min(run.last, cache_.width());
        if (first >= last) continue; // no ink changed
        // The columns on whole logical pixels, filled afresh and drawn into again.
        first = first / step * step;
        last = (last + step - 1) / step * step;
        const QRect columns(first / step, 0, (last - first) / step, height());
        if (!p) {
            p.emplace(&cache_);
            p->setPen(palette().color(foregroundRole()));
        }
        p->setClipRect(columns);
        p->fillRect(columns, palette().color(QPalette::Window));
        drawGlyphs(*p, glyphs_, first, last, dpr);
    }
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
        // Ranges are half-open, so a glyph ending at firstColumn or starting at lastColumn is left
        // out.
        if (from >= to || to <= firstColumn || from >= lastColumn) continue;
        indexes.append(g.index);
        // Glyph x is in 64ths of a pixel from origin_: 96 becomes 1.5.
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
    // Text, size, pixel ratio and font generation need no event here, as paintEvent compares them
    // itself.
    if (t == QEvent::PaletteChange || t == QEvent::FontChange || t == QEvent::EnabledChange ||
        t == QEvent::StyleChange || t == QEvent::LayoutDirectionChange ||
        t == QEvent::ContentsRectChange)
        cacheValid_ = false;
    QLabel::changeEvent(event);
}
