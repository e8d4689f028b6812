// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rtf/rtf_formatting.h"
#include "rtf/rtf_limits.h"

#include <QHash>
#include <QTextCharFormat>
#include <QTextCursor>

class QImage;
class QTextDocument;

namespace rtf {

// Writes runs, paragraphs and pictures into a QTextDocument. Characters of one look are gathered
// and inserted as one run; UTF-16 surrogates are paired here, and a surrogate without its partner
// becomes U+FFFD. Everything written is counted against `budget`; once a limit is reached nothing
// more is written (`budget.full()`), and the paragraph props passed with each character tell how
// tall its line may be.
class DocumentBuilder {
public:
    DocumentBuilder(QTextDocument& document, const DocumentTables& tables, LayoutBudget& budget);
    ~DocumentBuilder();
    DocumentBuilder(const DocumentBuilder&) = delete;
    DocumentBuilder& operator=(const DocumentBuilder&) = delete;

    void appendUnit(char16_t unit, const CharProps& props, const ParaProps& para);
    void endParagraph(const ParaProps& para, const CharProps& props);
    // `displaySize` in pixels.
    void insertImage(const QImage& image, QSizeF displaySize, const CharProps& props,
                     const ParaProps& para);
    // Whether nothing has been written into the current paragraph yet.
    bool atParagraphStart() const;
    // Gives the last paragraph its layout, appends `notes` (footnotes, may be null) below a rule
    // and closes the edit block.
    void finish(const ParaProps& para, QTextDocument* notes);
    // A paragraph of its own after everything else, whatever the limits.
    void appendNotice(const QString& text);

    QTextCharFormat charFormat(const CharProps& props);
    static QTextBlockFormat blockFormat(const ParaProps& para);

private:
    void flushRun();
    void dropPendingSurrogate();
    void appendChar(QChar c);
    void appendChar(QChar high, QChar low);
    void countWord(char32_t c);
    // Whether the character `c` stays within the limits on tabs and combining marks.
    bool admitChar(char32_t c);
    // Whether a new run of `props` stays within the limits on runs, fonts and colours.
    bool admitRun(const CharProps& props);
    // Whether one more item of natural height `natural` stays within the height limit.
    bool admitItem(double natural, const ParaProps& para);
    // Ends the paragraph's height account; gives the format its block is to have.
    QTextBlockFormat closeParagraph(const ParaProps& para, const CharProps& mark);
    // The height of a line of this look, before line spacing, in pixels (generous).
    double naturalHeight(const CharProps& props);

    QTextDocument& document_;
    const DocumentTables& tables_;
    QTextCursor cursor_;
    QString run_;
    CharProps runProps_;
    char16_t pendingHigh_ = 0;
    CharProps cachedProps_;
    QTextCharFormat cachedFormat_;
    bool haveCached_ = false;
    int imageCount_ = 0;

    LayoutBudget& budget_;
    QHash<QString, double> lineRatios_; // line spacing per pixel of size, by font family
    double paraNatural_ = 0;            // the paragraph's items, their natural heights summed
    int paraItems_ = 0;                 // and their number
    double paraEstimate_ = 0; // and their heights with the line spacing each was written with
    int paraRuns_ = 0;
    int paraTabs_ = 0;
    int wordLength_ = 0; // characters since the last break opportunity
};

} // namespace rtf
