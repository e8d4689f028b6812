#include "ui/glyph_layout.h"

#include <QGlyphRun>
#include <QTextLayout>
#include <QVarLengthArray>

#include <cmath>
#include <vector>

namespace {

struct Registered {
    QFont font;
    int dpi;
    qreal dpr;
    std::shared_ptr<GlyphLayout> layout;
};

enum class Kind { Unusable, Common, Latin };

// Letters of the Latin script and characters of the common one (digits, punctuation, signs,
// spaces) that stand for glyphs of their own.
Kind kindOf(QChar q) {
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

bool holdsLatin(QStringView s) {
    for (QChar q : s)
        if (kindOf(q) == Kind::Latin) return true;
    return false;
}

template <class Table> void bound(Table& table) {
    if (table.size() >= GlyphLayout::kMaxEntries) table.clear();
}

} // namespace

std::shared_ptr<GlyphLayout> GlyphLayout::forFont(const QFont& font, int dpi, qreal dpr) {
    if (font.underline() || font.overline() || font.strikeOut() || font.letterSpacing() != 0 ||
        font.wordSpacing() != 0 || font.capitalization() != QFont::MixedCase)
        return nullptr;
    // A few fonts at most are in use; a label keeps its own layout when the list starts over.
    static std::vector<Registered> registry;
    for (const Registered& r : registry)
        if (r.dpi == dpi && r.dpr == dpr && r.font == font) return r.layout;
    if (registry.size() >= 16) registry.clear();
    registry.push_back({font, dpi, dpr, std::make_shared<GlyphLayout>(font)});
    return registry.back().layout;
}

GlyphLayout::GlyphLayout(const QFont& font) : font_(font), rawFont_(QRawFont::fromFont(font)) {
    const QList<quint32> x = rawFont_.glyphIndexesForString(QStringLiteral("x"));
    if (!x.isEmpty()) latinTail_ = x[0];
}

bool GlyphLayout::shape(QStringView s, bool inLatin, QList<Glyph>* out) const {
    out->clear();
    QString line = s.toString();
    if (inLatin) line += u'x';
    QTextLayout layout(line, font_);
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    layout.setTextOption(option);
    layout.beginLayout();
    const QTextLine textLine = layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    if (runs.size() != 1 || runs[0].rawFont() != rawFont_) return false;
    const QList<quint32> indexes = runs[0].glyphIndexes();
    const QList<QPointF> positions = runs[0].positions();
    const qreal baseline = textLine.y() + textLine.ascent();
    if (indexes.isEmpty() || indexes.size() != positions.size()) return false;
    for (qsizetype i = 0; i < indexes.size(); ++i) {
        if (positions[i].y() != baseline) return false;
        Glyph g{indexes[i], qRound(positions[i].x() * 64)};
        const QRectF ink = rawFont_.boundingRect(g.index);
        if (ink.width() > 0 && ink.height() > 0) {
            g.inkLeft = ink.left();
            g.inkRight = ink.right();
        }
        out->append(g);
    }
    if (inLatin) {
        if (out->size() < 2 || out->last().index != latinTail_) return false;
        out->removeLast();
    }
    return true;
}

GlyphLayout::Piece GlyphLayout::piece(QStringView s, bool latinLine) {
    const bool inLatin = latinLine && !holdsLatin(s);
    if (s.size() == 1) {
        const quint32 key = (quint32(inLatin) << 16) | s[0].unicode();
        if (const auto it = characters_.constFind(key); it != characters_.constEnd()) return *it;
        bound(characters_);
        Piece p;
        p.usable = shape(s, inLatin, &p.glyphs);
        characters_.insert(key, p);
        return p;
    }
    const QString key = QChar(inLatin ? u'L' : u'C') + s.toString();
    if (const auto it = joinedPieces_.constFind(key); it != joinedPieces_.constEnd()) return *it;
    bound(joinedPieces_);
    Piece p;
    p.usable = shape(s, inLatin, &p.glyphs);
    joinedPieces_.insert(key, p);
    return p;
}

qint32 GlyphLayout::pair(char16_t a, char16_t b, bool latinLine) {
    const bool inLatin =
        latinLine && kindOf(QChar(a)) != Kind::Latin && kindOf(QChar(b)) != Kind::Latin;
    const quint64 key = (quint64(inLatin) << 32) | (quint64(a) << 16) | b;
    if (const auto it = pairs_.constFind(key); it != pairs_.constEnd()) return *it;
    bound(pairs_);
    const QChar both[2] = {QChar(a), QChar(b)};
    const Piece first = piece(QStringView(both, 1), latinLine);
    const Piece second = piece(QStringView(both + 1, 1), latinLine);
    qint32 advance = kNoPair;
    QList<Glyph> glyphs;
    if (first.usable && second.usable && shape(QStringView(both, 2), inLatin, &glyphs)) {
        if (glyphs.size() == 2 && first.glyphs.size() == 1 && second.glyphs.size() == 1 &&
            glyphs[0].index == first.glyphs[0].index && glyphs[1].index == second.glyphs[0].index)
            advance = glyphs[1].x - glyphs[0].x;
        else
            advance = kJoined;
    }
    pairs_.insert(key, advance);
    return advance;
}

qint32 GlyphLayout::join(QStringView a, QStringView b, bool latinLine) {
    QString both = a.toString();
    both.append(b);
    const bool inLatin = latinLine && !holdsLatin(both);
    QString key(QChar(inLatin ? u'L' : u'C'));
    key += QChar(char16_t(a.size()));
    key += both;
    if (const auto it = joins_.constFind(key); it != joins_.constEnd()) return *it;
    bound(joins_);
    // Shaped together, the two give each one's glyphs at the same places relative to its first.
    const Piece first = piece(a, latinLine);
    const Piece second = piece(b, latinLine);
    QList<Glyph> glyphs;
    qint32 advance = kNoPair;
    const qsizetype n = first.glyphs.size();
    if (first.usable && second.usable && shape(both, inLatin, &glyphs) &&
        glyphs.size() == n + second.glyphs.size()) {
        bool same = true;
        for (qsizetype i = 0; i < glyphs.size() && same; ++i) {
            const bool inFirst = i < n;
            const QList<Glyph>& own = inFirst ? first.glyphs : second.glyphs;
            const qsizetype j = inFirst ? i : i - n;
            const qint32 start = inFirst ? glyphs[0].x : glyphs[n].x;
            same = glyphs[i].index == own[j].index && glyphs[i].x - start == own[j].x - own[0].x;
        }
        if (same) advance = glyphs[n].x - glyphs[0].x;
    }
    joins_.insert(key, advance);
    return advance;
}

bool GlyphLayout::layOut(QStringView text, QList<Glyph>* out) {
    out->clear();
    const qsizetype n = text.size();
    if (n > kMaxLength) return false;
    bool latinLine = false;
    for (QChar q : text) {
        const Kind k = kindOf(q);
        if (k == Kind::Unusable) return false;
        latinLine = latinLine || k == Kind::Latin;
    }
    // steps[i]: from character i - 1 to character i, or kJoined inside a piece.
    QVarLengthArray<qint32, 64> steps(n);
    for (qsizetype i = 1; i < n; ++i) {
        steps[i] = pair(text[i - 1].unicode(), text[i].unicode(), latinLine);
        if (steps[i] == kNoPair) return false;
    }
    out->reserve(n);
    qint32 x = 0;
    qsizetype start = 0;
    QStringView previous;
    for (qsizetype i = 1; i <= n; ++i) {
        if (i < n && steps[i] == kJoined) continue;
        const QStringView s = text.sliced(start, i - start);
        const Piece p = piece(s, latinLine);
        if (!p.usable) return false;
        if (previous.isEmpty()) {
            x = p.glyphs[0].x;
        } else if (previous.size() == 1 && s.size() == 1) {
            x += steps[start];
        } else {
            const qint32 advance = join(previous, s, latinLine);
            if (advance == kNoPair) return false;
            x += advance;
        }
        for (const Glyph& g : p.glyphs)
            out->append({g.index, x + g.x - p.glyphs[0].x, g.inkLeft, g.inkRight});
        previous = s;
        start = i;
    }
    return true;
}

std::pair<int, int> GlyphLayout::deviceColumns(const Glyph& g, qreal originX, qreal dpr) {
    if (g.inkLeft == g.inkRight) return {0, 0};
    const qreal at = originX + g.x / 64.0;
    // A pixel for the rounding of the glyph's place and the antialiased edge, and one logical
    // pixel for hinting, which may move an edge by up to that much from the outline's.
    const int margin = 1 + static_cast<int>(std::ceil(dpr));
    return {static_cast<int>(std::floor((at + g.inkLeft) * dpr)) - margin,
            static_cast<int>(std::ceil((at + g.inkRight) * dpr)) + margin};
}
