// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSet>
#include <QString>
#include <QtGlobal>

namespace rtf {

// How much work one document may cause. Qt's text layout slows down without bound on very tall
// documents (it stops finishing at all near 2^23 pixels), on long words, on many runs in one
// paragraph, on many fonts and on many paragraphs; a document that reaches one of these limits
// is shown up to that point with a notice at its end. Our help documents and the real-world
// documents we test with stay far below every one of them.
namespace limits {

// Files larger than this are refused outright (help documents are a few kilobytes).
inline constexpr qint64 kMaxDocumentBytes = 4LL * 1024 * 1024;
// An upper bound of the document's height, counted as if every character stood on a line of
// its own (so it holds at any pane width) and its text were shown at the largest scale below:
// half of where the layout stops finishing.
inline constexpr double kMaxHeightPixels = 4.0 * 1024 * 1024;
// The pane shows text at the window's scale; up to this many times its size is counted for.
inline constexpr double kMaxTextScale = 4.0;
inline constexpr int kMaxParagraphs = 20000;
// Runs are stretches of one look (and pictures); the layout slows down with the square of the
// runs of one paragraph.
inline constexpr int kMaxRuns = 50000;
inline constexpr int kMaxRunsPerParagraph = 1000;
// Tab characters (table cells are tabs too); their layout also grows with the square of their
// number in a paragraph.
inline constexpr int kMaxTabs = 20000;
inline constexpr int kMaxTabsPerParagraph = 100;
inline constexpr int kMaxFontsInUse = 64; // faces: family, size, weight and slant
inline constexpr int kMaxColoursInUse = 1024;
// Longer stretches without a break opportunity get one (a zero-width space): the layout of a
// word grows with the square of its length.
inline constexpr int kMaxWordLength = 256;
// Combining marks (accents written as characters of their own) cost ten times an ordinary
// character when many share a line.
inline constexpr int kMaxCombiningMarks = 10000;
// A link's tool tip quotes at most this many characters of its target (model/text_excerpt.h).
inline constexpr int kLinkToolTipChars = 200;
// Space before and after a paragraph, and line spacing, in twips: one inch.
inline constexpr int kMaxSpacingTwips = 1440;

} // namespace limits

// The limit a document reached first, if any.
enum class Limit {
    None,
    Height,
    Paragraphs,
    Runs,
    RunsInParagraph,
    Tabs,
    CombiningMarks,
    Fonts,
    Colours
};

struct ReadResult {
    Limit cut = Limit::None;
    bool complete() const { return cut == Limit::None; }
};

// The paragraph that ends a document cut at a limit.
QString cutNotice();

// What the document written so far has used of the limits; shared by the body and its notes.
struct LayoutBudget {
    double height = 0; // pixels, committed paragraphs
    int paragraphs = 0;
    int runs = 0;
    int tabs = 0;
    int marks = 0;
    QSet<QString> fonts; // faces: family, size, weight and slant
    QSet<int> colours;   // entries of the colour table
    Limit exceeded = Limit::None;

    bool full() const { return exceeded != Limit::None; }
    void exceed(Limit limit) {
        if (exceeded == Limit::None) exceeded = limit;
    }
};

} // namespace rtf
