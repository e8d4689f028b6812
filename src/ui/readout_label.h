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
    void renderWhole(const QString& text, bool topLeftLine, QPointF origin, qreal dpr);
    bool redrawChanged(const QList<GlyphLayout::Glyph>& glyphs, QPointF origin, qreal dpr);
    void drawGlyphs(QPainter& p, const QList<GlyphLayout::Glyph>& glyphs, QPointF origin,
                    int firstColumn, int lastColumn, qreal dpr);

    QPixmap cache_;
    QString cachedText_;
    bool cacheValid_ = false;             // false after a change of palette, font, style or state
    std::shared_ptr<GlyphLayout> layout_; // the font's, found again on each whole render
    bool composed_ = false;               // the cache shows glyphs_ on the line at origin_
    QList<GlyphLayout::Glyph> glyphs_;
    QPointF origin_;
};
