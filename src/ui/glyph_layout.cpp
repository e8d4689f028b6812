// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/glyph_layout.h"

#include <QGlyphRun>
#include <QGuiApplication>
#include <QPointer>
#include <QTextLayout>
#include <QVarLengthArray>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Puts a line of text together from shapings kept per font. layOut classifies the characters, asks
// pair for the step between neighbours, gathers characters whose step is kJoined into one piece,
// and adds the steps up, turning to join where a piece has several characters. The tables fill on
// demand through shape, which runs Qt's own text layout, within an allowance that layOut renews at
// its start. forFont shares the layouts by font, dpi and pixel ratio in a registry that is emptied
// when the font database changes.
struct Registered {
    QFont font;
    int dpi;
    qreal dpr;
    std::shared_ptr<GlyphLayout> layout;
};

enum class Kind : quint8 { Unusable, Common, Latin };

// Letters of the Latin script and characters of the common one (digits, punctuation, signs,
// spaces) that stand for glyphs of their own.
Kind classify(char16_t c) {
    const QChar q(c);
    // The category is tested first because the script alone would let control characters through:
    // a tab belongs to the common script.
    switch (q.category()) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Other_PrivateUse:
    case QChar::Other_NotAssigned:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return Kind::Unusable;
    default:
        break;
    }
    switch (q.script()) {
    case QChar::Script_Latin:
        return Kind::Latin;
    case QChar::Script_Common:
        return Kind::Common;
    default:
        return Kind::Unusable;
    }
}

Kind kindOf(char16_t c) {
    // Latin-1 is classified once, on first use; other characters are classified at each call.
    static const std::array<Kind, 256> latin1 = [] {
        std::array<Kind, 256> kinds{};
        for (char16_t i = 0; i < 256; ++i)
            kinds[i] = classify(i);
        return kinds;
    }();
    return c < 256 ? latin1[c] : classify(c);
}

bool holdsLatin(QStringView s) {
    return std::any_of(s.begin(), s.end(),
                       [](QChar q) { return kindOf(q.unicode()) == Kind::Latin; });
}

// A piece of up to three characters as a number, with the script it is shaped in.
quint64 pieceKey(QStringView s, bool inLatin) {
    Q_ASSERT(s.size() <= 3);
    // Bit 0 holds the script, bits 1 and 2 the length, and each character takes 16 bits from bit 3
    // on. Three characters end at bit 50, so different pieces never share a key.
    quint64 key = quint64(inLatin) | (quint64(s.size()) << 1);
    for (qsizetype i = 0; i < s.size(); ++i)
        key |= quint64(s[i].unicode()) << (3 + 16 * i);
    return key;
}

// Empties the whole table once it is full, which invalidates pointers to its entries. Call it
// before taking a reference to a new entry, not after.
template <class Table> void bound(Table& table) {
    if (table.size() >= GlyphLayout::kMaxEntries) table.clear();
}

std::vector<Registered>& registry() {
    static std::vector<Registered> layouts;
    return layouts;
}

// Emptying the registry does not reach a layout that someone still holds by shared pointer; a
// changed count tells the holder to ask for a new one.
int fontDatabaseChanges = 0;

void watchFontDatabase() {
    // A QPointer turns null when the application object goes, so a later one is watched too, even
    // at the same address.
    static QPointer<QGuiApplication> watched;
    if (watched == qGuiApp) return;
    watched = qGuiApp;
    // A font added or removed may change the face a font resolves to.
    QObject::connect(qGuiApp, &QGuiApplication::fontDatabaseChanged, qGuiApp, [] {
        registry().clear();
        ++fontDatabaseChanges;
    });
    // The layouts hold font engines, which go before the application's fonts do.
    qAddPostRoutine([] { registry().clear(); });
}

} // namespace

int GlyphLayout::fontGeneration() {
    return fontDatabaseChanges;
}

std::shared_ptr<GlyphLayout> GlyphLayout::forFont(const QFont& font, int dpi, qreal dpr) {
    if (font.underline() || font.overline() || font.strikeOut() || font.letterSpacing() != 0 ||
        font.wordSpacing() != 0 || font.capitalization() != QFont::MixedCase ||
        (font.styleStrategy() & QFont::NoAntialias))
        return nullptr;
    watchFontDatabase();
    // A few fonts at most are in use; a label keeps its own layout when the list starts over.
    std::vector<Registered>& layouts = registry();
    for (const Registered& r : layouts)
        if (r.dpi == dpi && r.dpr == dpr && r.font == font) return r.layout;
    if (layouts.size() >= 16) layouts.clear();
    layouts.push_back({font, dpi, dpr, std::make_shared<GlyphLayout>(font)});
    return layouts.back().layout;
}

GlyphLayout::GlyphLayout(const QFont& font) : font_(font), rawFont_(QRawFont::fromFont(font)) {
    const QList<quint32> x = rawFont_.glyphIndexesForString(QStringLiteral("x"));
    // shape adds this same letter after a run of signs and recognises it by this glyph.
    if (!x.isEmpty()) latinTail_ = x[0];
}

bool GlyphLayout::shape(QStringView s, bool inLatin, QList<Glyph>* out) const {
    out->clear();
    QString line = s.toString();
    // A trailing Latin letter makes Qt shape digits and signs in the Latin script. Its glyph is
    // taken off again below.
    if (inLatin) line += u'x';
    QTextLayout layout(line, font_);
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    layout.setTextOption(option);
    layout.beginLayout();
    const QTextLine textLine = layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    // Several runs, or a run in another font, mean that the requested font did not draw everything
    // by itself.
    if (runs.size() != 1 || runs[0].rawFont() != rawFont_) return false;
    const QList<quint32> indexes = runs[0].glyphIndexes();
    const QList<QPointF> positions = runs[0].positions();
    const qreal baseline = textLine.y() + textLine.ascent();
    if (indexes.isEmpty() || indexes.size() != positions.size()) return false;
    for (qsizetype i = 0; i < indexes.size(); ++i) {
        if (positions[i].y() != baseline) return false;
        // Places are kept in 1/64 px, so steps add up as whole numbers: 5.5 px becomes 352.
        Glyph g{indexes[i], qRound(positions[i].x() * 64)};
        const QRectF ink = rawFont_.boundingRect(g.index);
        if (ink.width() > 0 && ink.height() > 0) {
            g.inkLeft = ink.left();
            g.inkRight = ink.right();
        }
        out->append(g);
    }
    if (inLatin) {
        // The added letter must come out as its own last glyph. If it merged with the sign before
        // it, removing it would damage the piece.
        if (out->size() < 2 || out->last().index != latinTail_) return false;
        out->removeLast();
    }
    return true;
}

const GlyphLayout::Piece* GlyphLayout::piece(QStringView s, bool latinLine) {
    // A piece with a Latin letter already sets its own script; the added letter is for pieces
    // without one.
    const bool inLatin = latinLine && !holdsLatin(s);
    Piece* p = nullptr;
    if (s.size() == 1 && s[0].unicode() < 256) {
        p = &latin1_[inLatin][s[0].unicode()];
    } else {
        if (s.size() > 3) return nullptr;
        const quint64 key = pieceKey(s, inLatin);
        if (const auto it = pieces_.constFind(key); it != pieces_.constEnd()) return &*it;
        bound(pieces_);
        p = &pieces_[key];
    }
    if (!p->known) {
        if (!mayShape()) return nullptr;
        p->known = true;
        p->usable = shape(s, inLatin, &p->glyphs);
    }
    return p->usable ? p : nullptr;
}

qint32 GlyphLayout::pair(char16_t a, char16_t b, bool latinLine) {
    const bool inLatin = latinLine && kindOf(a) != Kind::Latin && kindOf(b) != Kind::Latin;
    if (a < 256 && b < 256) {
        std::unique_ptr<qint32[]>& row = pairRows_[inLatin][a];
        if (!row) {
            // At the limit all rows go at once, in both scripts, and the count starts again from
            // zero.
            if (pairRowCount_ >= kMaxPairRows) {
                for (auto& rows : pairRows_)
                    for (auto& r : rows)
                        r.reset();
                pairRowCount_ = 0;
            }
            row = std::make_unique<qint32[]>(256);
            std::fill_n(row.get(), 256, kUnknown);
            ++pairRowCount_;
        }
        qint32& advance = row[b];
        // shapePair leaves the rows alone, so the reference stays valid. A kUnknown result is
        // stored as itself, which makes the next request try again.
        if (advance == kUnknown) advance = shapePair(a, b, latinLine);
        return advance;
    }
    // The second character fills the low 16 bits, the first the next 16, and bit 32 tells the
    // script.
    const quint64 key = (quint64(inLatin) << 32) | (quint64(a) << 16) | b;
    if (const auto it = pairs_.constFind(key); it != pairs_.constEnd()) return *it;
    const qint32 advance = shapePair(a, b, latinLine);
    // kUnknown means that the allowance ran out, not that the pair has an answer, so it is not
    // kept.
    if (advance != kUnknown) {
        bound(pairs_);
        pairs_.insert(key, advance);
    }
    return advance;
}

qint32 GlyphLayout::shapePair(char16_t a, char16_t b, bool latinLine) {
    const QChar both[2] = {QChar(a), QChar(b)};
    const Piece* first = piece(QStringView(both, 1), latinLine);
    // With allowance left, a null piece is a final refusal; with none left the question stays open
    // for a later layout.
    if (!first) return shapingsLeft_ > 0 ? kNoPair : kUnknown;
    if (first->glyphs.size() != 1) return kNoPair;
    // Copied out before the next call to piece, which may empty the table that first points into.
    const quint32 firstGlyph = first->glyphs[0].index;
    const Piece* second = piece(QStringView(both + 1, 1), latinLine);
    if (!second) return shapingsLeft_ > 0 ? kNoPair : kUnknown;
    if (second->glyphs.size() != 1) return kNoPair;
    const quint32 secondGlyph = second->glyphs[0].index;
    // Each character takes one shaping and each pair another, so 48 different new characters in a
    // row need 48 + 47 = 95 of the 96 allowed.
    if (!mayShape()) return kUnknown;
    QList<Glyph> glyphs;
    if (!shape(QStringView(both, 2), latinLine && !holdsLatin(QStringView(both, 2)), &glyphs))
        return kNoPair;
    // The same two glyphs side by side are merely spaced, kerning included: places 0 and 384 give
    // a step of 384, or 6 px. Any other outcome makes the pair one piece.
    if (glyphs.size() == 2 && glyphs[0].index == firstGlyph && glyphs[1].index == secondGlyph)
        return glyphs[1].x - glyphs[0].x;
    return kJoined;
}

qint32 GlyphLayout::join(QStringView a, QStringView b, bool latinLine) {
    // A piece is at most three characters (a longer joined run is left to the shaper).
    if (a.size() > 3 || b.size() > 3) return kNoPair;
    QString both = a.toString();
    both.append(b);
    const bool inLatin = latinLine && !holdsLatin(both);
    const std::pair<quint64, quint64> key{pieceKey(a, inLatin), pieceKey(b, inLatin)};
    if (const auto it = joins_.constFind(key); it != joins_.constEnd()) return *it;
    // Shaped together, the two give each one's glyphs at the same places relative to its first.
    const Piece* first = piece(a, latinLine);
    if (!first) return shapingsLeft_ > 0 ? kNoPair : kUnknown;
    // A copy, because fetching the second piece may empty the table that holds the first.
    QList<Glyph> own = first->glyphs;
    const qsizetype n = own.size();
    const Piece* second = piece(b, latinLine);
    if (!second) return shapingsLeft_ > 0 ? kNoPair : kUnknown;
    own += second->glyphs;
    if (!mayShape()) return kUnknown;
    qint32 advance = kNoPair;
    QList<Glyph> glyphs;
    if (shape(both, inLatin, &glyphs) && glyphs.size() == own.size()) {
        bool same = true;
        for (qsizetype i = 0; i < glyphs.size() && same; ++i) {
            // Each glyph is measured from the first glyph of its own piece, so the distance
            // between the pieces does not count as a difference.
            const qsizetype start = i < n ? 0 : n;
            same = glyphs[i].index == own[i].index &&
                   glyphs[i].x - glyphs[start].x == own[i].x - own[start].x;
        }
        if (same) advance = glyphs[n].x - glyphs[0].x;
    }
    bound(joins_);
    // A refusal is stored like an offset, which saves shaping the same two pieces again.
    joins_.insert(key, advance);
    return advance;
}

bool GlyphLayout::layOut(QStringView text, QList<Glyph>* out) {
    out->clear();
    const qsizetype n = text.size();
    if (n > kMaxLength) return false;
    shapingsLeft_ = kShapingsPerLayout;
    // The whole line is classified before any pair is looked up, since a letter at the end changes
    // the script of digits at the start.
    bool latinLine = false;
    for (QChar q : text) {
        const Kind k = kindOf(q.unicode());
        if (k == Kind::Unusable) return false;
        latinLine = latinLine || k == Kind::Latin;
    }
    // steps[i]: from character i - 1 to character i, or kJoined inside a piece.
    QVarLengthArray<qint32, 64> steps(n);
    for (qsizetype i = 1; i < n; ++i) {
        steps[i] = pair(text[i - 1].unicode(), text[i].unicode(), latinLine);
        if (steps[i] == kNoPair || steps[i] == kUnknown) return false;
    }
    out->reserve(n);
    qint32 x = 0;
    qsizetype start = 0;
    QStringView previous;
    // Runs to n inclusive to close the last piece. In "tie" with "ti" joined, i = 1 is skipped, i
    // = 2 closes "ti" and i = 3 closes "e". steps[0] is never set or read, and an empty text gives
    // no glyphs and true.
    for (qsizetype i = 1; i <= n; ++i) {
        if (i < n && steps[i] == kJoined) continue;
        const QStringView s = text.sliced(start, i - start);
        if (!previous.isEmpty()) {
            // Between two single characters the step is already known; a longer piece may space
            // differently from its edge character, so join measures it.
            const qint32 advance =
                previous.size() == 1 && s.size() == 1 ? steps[start] : join(previous, s, latinLine);
            if (advance == kNoPair || advance == kUnknown) return false;
            x += advance;
        }
        const Piece* p = piece(s, latinLine);
        if (!p) return false;
        const Glyph& lead = p->glyphs[0];
        if (previous.isEmpty()) x = lead.x;
        // Glyphs keep their distance from the piece's first one. Single glyphs with steps 384 and
        // 320 after a start at 0 stand at 0, 384 and 704.
        for (const Glyph& g : p->glyphs)
            out->append({g.index, x + g.x - lead.x, g.inkLeft, g.inkRight});
        previous = s;
        start = i;
    }
    return true;
}

std::pair<int, int> GlyphLayout::deviceColumns(const Glyph& g, qreal originX, qreal dpr) {
    // Returned before the margin is added, so a space touches no columns.
    if (g.inkLeft == g.inkRight) return {0, 0};
    const qreal at = originX + g.x / 64.0;
    // A pixel for the rounding of the glyph's place and the antialiased edge, and one logical
    // pixel for hinting, which may move an edge by up to that much from the outline's.
    const int margin = 1 + static_cast<int>(std::ceil(dpr));
    // With the glyph at 11 px, ink from 0.5 to 6.25 and dpr 1.5, the margin is 3: the edges 17.25
    // and 25.875 give columns 14 to 29, the last excluded.
    return {static_cast<int>(std::floor((at + g.inkLeft) * dpr)) - margin,
            static_cast<int>(std::ceil((at + g.inkRight) * dpr)) + margin};
}
