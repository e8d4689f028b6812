// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the RTF reader: any bytes must read into a document, and that document
// must lay out, without a crash, a hang or a sanitizer report. Each link's tool tip is shown as
// Qt's tool tips show text, and must read as the link's target, not as markup. Built and run by
// ./fuzz.sh.

#include "model/text_excerpt.h"
#include "rtf/rtf_limits.h"
#include "rtf/rtf_reader.h"

#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// As QToolTip does: text that looks like markup is shown as rich text.
QString shownToolTip(const QString& tip) {
    if (!Qt::mightBeRichText(tip)) return tip;
    QTextDocument shown;
    shown.setHtml(tip);
    shown.setTextWidth(300);
    shown.documentLayout()->documentSize();
    return shown.toPlainText();
}

void checkToolTips(const QTextDocument& document) {
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (!format.isAnchor() || format.toolTip().isEmpty()) continue;
            const QString shown = shownToolTip(format.toolTip()).simplified();
            const QString href =
                textExcerpt(format.anchorHref(), rtf::limits::kLinkToolTipChars).simplified();
            if (shown != href) {
                std::fprintf(stderr, "tool tip shows \"%s\" for the link \"%s\"\n",
                             qUtf8Printable(shown), qUtf8Printable(href));
                std::abort();
            }
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Fonts and images need a GUI application; the offscreen platform needs no display. Qt's
    // warnings about broken pictures and odd fonts would drown the fuzzer's own output.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    static int argc = 1;
    static char name[] = "rtf_reader_fuzzer";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* app = new QGuiApplication(argc, argv);
    Q_UNUSED(app);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    QTextDocument document;
    rtf::readRtf(QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size)), document);
    // As the help pane does: a fixed width, then the whole layout.
    document.setTextWidth(400);
    document.documentLayout()->documentSize();
    checkToolTips(document);
    return 0;
}
