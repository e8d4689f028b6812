// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/glyph_layout.h"

#include <QLabel>
#include <QPixmap>

#include <memory>

// A readout of the Orbit Parameters group: opaque on the group's white, and its text drawn
// once per change into a cached picture, so a repaint that finds the same text only copies
// pixels (a label whose text did not change costs no text layout).
//
// A one-line text at the top left is put together from the font's cached glyphs (no shaping),
// and a change of it redraws only the columns whose glyphs changed: those columns are filled
// afresh and every glyph that reaches into them is drawn again, in order, clipped to them. The
// picture is the one a plain label draws.
class ReadoutLabel : public QLabel {
    Q_OBJECT
public:
    explicit ReadoutLabel(const QString& text, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void renderWhole(const QString& text, bool topLeftLine, qreal dpr);
    // Draws the change from glyphs_ to `glyphs` into the cache, or returns false when only a
    // whole drawing will do.
    bool redrawChanged(const QList<GlyphLayout::Glyph>& glyphs, qreal dpr);
    // The glyphs that can touch device columns [firstColumn, lastColumn), in order.
    void drawGlyphs(QPainter& p, const QList<GlyphLayout::Glyph>& glyphs, int firstColumn,
                    int lastColumn, qreal dpr);

    QPixmap cache_;
    QString cachedText_;
    bool cacheValid_ = false;             // false after a change of palette, font, style or state
    int fontGeneration_ = -1;             // of the font database the cache was drawn with
    std::shared_ptr<GlyphLayout> layout_; // the font's, found again on each whole render
    bool composed_ = false;               // the cache shows glyphs_ on the line at origin_
    QList<GlyphLayout::Glyph> glyphs_;
    QPointF origin_; // where the line starts on the baseline, while the cache is valid
};
