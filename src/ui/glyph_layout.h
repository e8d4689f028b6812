// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QHash>
#include <QList>
#include <QRawFont>
#include <QStringView>

#include <array>
#include <limits>
#include <memory>
#include <utility>

// One line of plain text laid out without running the text shaper: each character's glyph and
// each neighbouring pair's spacing are shaped once per font, and a text is put together from
// them. The positions are those Qt's own line layout gives the whole text, kerning included, so
// glyph runs drawn at them paint what QPainter::drawText paints.
//
// Up to three characters that the font joins (a ligature such as "ti" or "ffi") are shaped
// together once as a piece, and so is each such piece with its neighbours. A text is put
// together only from Latin letters, digits, punctuation and signs such as the degree sign, all
// drawn from the font itself; anything else (a combining mark, a surrogate pair, a control
// character, another script, a character the font lacks) is left to the shaper.
class GlyphLayout {
public:
    struct Glyph {
        quint32 index = 0;
        qint32 x = 0;      // where the glyph stands on the baseline, in 1/64 px from the start
        qreal inkLeft = 0; // horizontal extent of its ink, px from x (both 0: it has none)
        qreal inkRight = 0;
        bool operator==(const Glyph&) const = default;
    };

    // The layout shared by the labels that draw in `font` as a painter sets it on a device of
    // `dpi` and `dpr`; null when the font draws more than its glyphs (an underline, a
    // strike-out, letter or word spacing, capitals) or draws them unsmoothed.
    static std::shared_ptr<GlyphLayout> forFont(const QFont& font, int dpi, qreal dpr);
    // Counts the changes of the font database: a layout found before the last one may be of a
    // font that no longer draws the text.
    static int fontGeneration();

    explicit GlyphLayout(const QFont& font);
    GlyphLayout(const GlyphLayout&) = delete;
    GlyphLayout& operator=(const GlyphLayout&) = delete;

    // The glyphs of `text` on one line that starts at x = 0, or false when the text needs the
    // shaper (out is then unspecified).
    bool layOut(QStringView text, QList<Glyph>* out);

    const QRawFont& rawFont() const { return rawFont_; }

    // The device pixel columns [first, last) that a glyph placed with its line at originX can
    // touch when drawn at `dpr`: its ink, widened by the rasteriser's rounding and hinting.
    static std::pair<int, int> deviceColumns(const Glyph& g, qreal originX, qreal dpr);

    // The longest text laid out, the shapings one layout may run to fill the tables (a text
    // that needs more is drawn by the shaper, and the next layout goes on filling them), the
    // entries a table holds before it starts over, and the rows of Latin-1 pair spacings kept
    // (1 KB each).
    static constexpr int kMaxLength = 512;
    static constexpr int kShapingsPerLayout = 96;
    static constexpr int kMaxEntries = 4096;
    static constexpr int kMaxPairRows = 64;

private:
    // A character, or up to three the font joins, shaped alone: its glyphs at their places when
    // it starts a line.
    struct Piece {
        bool known = false;
        bool usable = false;
        QList<Glyph> glyphs;
    };
    static constexpr qint32 kNoPair = std::numeric_limits<qint32>::min(); // needs the shaper
    static constexpr qint32 kJoined = kNoPair + 1;  // the pair shapes as one piece
    static constexpr qint32 kUnknown = kNoPair + 2; // not shaped yet (or no shaping left)

    // The pieces of a line that holds a Latin letter are shaped in the Latin script, as Qt
    // shapes digits and signs in the script of the letters around them. A piece returned stays
    // good until the next call that shapes; null when it needs the shaper or no shaping is
    // left.
    const Piece* piece(QStringView s, bool latinLine);
    // The offset from a's glyph to b's, kJoined, kNoPair or kUnknown (no shaping left).
    qint32 pair(char16_t a, char16_t b, bool latinLine);
    qint32 shapePair(char16_t a, char16_t b, bool latinLine);
    // The offset from the first glyph of piece a to that of piece b following it, kNoPair or
    // kUnknown.
    qint32 join(QStringView a, QStringView b, bool latinLine);
    // Takes one shaping from this layout's allowance.
    bool mayShape() { return shapingsLeft_-- > 0; }
    // The glyphs of s shaped as one line (in the Latin script if inLatin), or false when that
    // took more than one run of the font's own glyphs or left the baseline.
    bool shape(QStringView s, bool inLatin, QList<Glyph>* out) const;

    QFont font_;
    QRawFont rawFont_;
    quint32 latinTail_ = 0; // the glyph of the letter that puts a run of signs in Latin
    std::array<std::array<Piece, 256>, 2> latin1_; // [in Latin][character]
    QHash<quint64, Piece> pieces_;                 // other characters, and joined ones
    std::array<std::array<std::unique_ptr<qint32[]>, 256>, 2> pairRows_; // [in Latin][first]
    int pairRowCount_ = 0;
    int shapingsLeft_ = 0;
    QHash<quint64, qint32> pairs_; // of other characters
    QHash<std::pair<quint64, quint64>, qint32> joins_;
};
