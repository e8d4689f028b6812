#pragma once

#include "rtf/rtf_formatting.h"

#include <QTextCharFormat>
#include <QTextCursor>

class QImage;
class QTextDocument;

namespace rtf {

// Writes runs, paragraphs and pictures into a QTextDocument. Characters of one look are gathered
// and inserted as one run; UTF-16 surrogates are paired here, and a surrogate without its partner
// becomes U+FFFD.
class DocumentBuilder {
public:
    DocumentBuilder(QTextDocument& document, const DocumentTables& tables);
    ~DocumentBuilder();
    DocumentBuilder(const DocumentBuilder&) = delete;
    DocumentBuilder& operator=(const DocumentBuilder&) = delete;

    void appendUnit(char16_t unit, const CharProps& props);
    void appendText(const QString& text, const CharProps& props);
    void endParagraph(const ParaProps& para, const CharProps& props);
    // `displaySize` in pixels.
    void insertImage(const QImage& image, QSizeF displaySize, const CharProps& props);
    // Whether nothing has been written into the current paragraph yet.
    bool atParagraphStart() const;
    // Gives the last paragraph its layout, appends `notes` (footnotes, may be null) below a rule
    // and closes the edit block.
    void finish(const ParaProps& para, QTextDocument* notes);

    QTextCharFormat charFormat(const CharProps& props);
    static QTextBlockFormat blockFormat(const ParaProps& para);

private:
    void flushRun();
    void dropPendingSurrogate();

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
};

} // namespace rtf
