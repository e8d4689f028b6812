// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <unordered_map>

namespace rtf {

// How a run of characters looks, as RTF states it: indexes into the document's tables and flags.
struct CharProps {
    enum Script : std::uint8_t { Baseline, Superscript, Subscript };
    enum Caps : std::uint8_t { NoCaps, AllCaps, SmallCaps };

    int font = -1;       // \fN; -1 until a group names one: the document's default font (\deffN)
    int halfPoints = 24; // \fsN, 12 pt unless told
    int foreground = 0;  // \cfN into the colour table; 0 is the automatic colour
    int background = 0;  // \cbN, \chcbpatN
    int highlight = 0;   // \highlightN; drawn instead of the background where both are set
    int link = -1;       // hyperlink target of a field result, index into DocumentTables::links
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    bool hidden = false; // \v: hidden text is not shown
    Script script = Baseline;
    Caps caps = NoCaps;

    bool operator==(const CharProps&) const = default;
};

struct TabStop {
    enum Kind : std::uint8_t { Left, Right, Centre, Decimal };
    int twips = 0;
    Kind kind = Left;
};

// How a paragraph is laid out. Lengths are in twips (1/1440 inch, 15 per pixel at 96 dpi).
struct ParaProps {
    enum Align : std::uint8_t { AlignLeft, AlignRight, AlignCentre, AlignJustify };
    static constexpr int kMaxTabs = 32;

    Align align = AlignLeft;
    int leftTwips = 0;
    int rightTwips = 0;
    int firstLineTwips = 0; // \fi, relative to the left indent; negative for a hanging indent
    int beforeTwips = 0;
    int afterTwips = 0;
    int lineTwips = 0; // \sl: 0 automatic; > 0 at least, < 0 exactly (or 240ths with \slmult1)
    bool lineMultiple = false;
    int tabCount = 0;
    std::array<TabStop, kMaxTabs> tabs{};
};

struct FontEntry {
    enum Symbols : std::uint8_t { NotSymbol, SymbolFont, WingdingsFont, OtherSymbolFont };
    QString family;
    int codePage = 0; // 0: the document's code page
    Symbols symbols = NotSymbol;
};

// What the header of a document sets up and the body refers to by number.
struct DocumentTables {
    std::unordered_map<int, FontEntry> fonts;
    QList<QColor> colours; // an invalid colour marks the automatic entry
    QStringList links;
    int defaultFont = 0;
    int codePage = 1252;
    int defaultTabTwips = 720; // \deftabN: tab stops every half inch past the paragraph's own

    const FontEntry* font(int number) const {
        const auto found = fonts.find(number < 0 ? defaultFont : number);
        return found == fonts.end() ? nullptr : &found->second;
    }
    QColor colour(int index) const {
        return index > 0 && index < colours.size() ? colours[index] : QColor();
    }
};

} // namespace rtf
