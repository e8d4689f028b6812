// SPDX-License-Identifier: GPL-3.0-or-later
// The help pane's text at the window's scale: every font size of the shown document times the
// scale, and each new document so from its start.

#include "ui/rich_text_pane.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <tuple>
#include <vector>

namespace {

void scaleDocumentFonts(QTextDocument& document, double ratio) {
    // The default font is the pane's, which follows the window's scale by itself. The runs are
    // collected first: a format change merges and splits fragments.
    std::vector<std::tuple<int, int, double>> runs;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            const QTextCharFormat format = f.charFormat();
            if (format.hasProperty(QTextFormat::FontPointSize))
                runs.emplace_back(f.position(), f.length(), format.fontPointSize() * ratio);
        }
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    for (const auto& [position, length, points] : runs) {
        cursor.setPosition(position);
        cursor.setPosition(position + length, QTextCursor::KeepAnchor);
        QTextCharFormat size;
        size.setFontPointSize(points);
        cursor.mergeCharFormat(size);
    }
    cursor.endEditBlock();
}

} // namespace

void RichTextPane::setTextScale(double scale) {
    if (scale <= 0 || scale == textScale_) return;
    const double ratio = scale / textScale_;
    textScale_ = scale;
    if (document() && document()->parent() == this) scaleDocumentFonts(*document(), ratio);
}

void RichTextPane::scaleNewDocument(QTextDocument& document) const {
    if (textScale_ != 1.0) scaleDocumentFonts(document, textScale_);
}
