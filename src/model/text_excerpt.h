// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The start of a text from outside the program (typed into a box, a link in a document) as a
// tool tip quotes it: at most `maxChars` characters, then "…". A character is a code point
// (a surrogate pair is one and never split); combining marks and the other characters that
// take no width of their own (joiners, direction marks, invisible operators) count like any
// other, so that the quote holds at most `maxChars` of them however many were typed: one base
// with 30 000 marks took Qt seconds to lay out on its first hover.
inline constexpr int kToolTipQuoteChars = 40;

inline QString textExcerpt(const QString& text, int maxChars = kToolTipQuoteChars) {
    qsizetype end = 0;
    for (int n = 0; end < text.size() && n < maxChars; ++n)
        end +=
            text[end].isHighSurrogate() && end + 1 < text.size() && text[end + 1].isLowSurrogate()
                ? 2
                : 1;
    if (end >= text.size()) return text;
    return text.left(end) + QChar(0x2026);
}
