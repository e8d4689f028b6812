// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/rich_text_pane.h"

#include "model/bounded_read.h"
#include "rtf/rtf_reader.h"
#include "ui/document_lookup.h"
#include "ui/help_links.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QScrollBar>
#include <QTextDocument>
#include <QUrl>

namespace {

// Help documents are a few kilobytes; anything far larger is not one of ours and is refused
// like an unreadable file rather than held in memory.
constexpr qint64 kMaxDocumentBytes = rtf::limits::kMaxDocumentBytes;

} // namespace

RichTextPane::RichTextPane(QWidget* parent) : QTextBrowser(parent) {
    setReadOnly(true);
    // QTextBrowser would try to show a clicked link's target itself, as HTML, in place of the
    // document; web and mail links go to the desktop's handler and links to another of our
    // documents load it here.
    setOpenLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this, &RichTextPane::followLink);
}

void RichTextPane::followLink(const QUrl& url) {
    const HelpLink link = HelpLink::classify(url);
    switch (link.action) {
    case HelpLink::OpenExternally:
        QDesktopServices::openUrl(QUrl(link.target, QUrl::StrictMode));
        return;
    case HelpLink::ScrollToAnchor:
        scrollToAnchor(link.target);
        return;
    case HelpLink::LoadSibling:
        // Beside the document shown, not wherever the lookup would find a file of that name.
        if (!shownPath_.isEmpty()) LoadFile(QFileInfo(shownPath_).dir().filePath(link.target));
        return;
    case HelpLink::Ignore:
        return;
    }
}

bool RichTextPane::LoadFile(const QString& name) {
    // A document the pane cannot show is said so in its place: keeping the previous text would
    // show, say, the last tutorial page's explanation under the new page's diagram.
    const DocumentLocation found = findDocument(name);
    if (found.path.isEmpty()) {
        showNotice(missingDocumentText(name, found.searched));
        return false;
    }
    const QFileInfo info(found.path);
    if (shownDocument_ && document() == shownDocument_ && found.path == shownPath_ &&
        info.size() == shownSize_ && info.lastModified() == shownModified_) {
        moveCursor(QTextCursor::Start);
        verticalScrollBar()->setValue(0);
        horizontalScrollBar()->setValue(0);
        return true;
    }
    QByteArray rtf;
    if (!readBoundedFile(found.path, kMaxDocumentBytes, &rtf)) {
        showNotice(unreadableDocumentText(name, found.path));
        return false;
    }

    // Built apart from the pane, so that the pane shows the old document until the new one is
    // complete and lays it out once.
    auto* document = new QTextDocument(this);
    document->setDefaultFont(font());
    rtf::readRtf(rtf, *document);
    scaleNewDocument(*document);
    showDocument(document);
    shownPath_ = found.path;
    shownSize_ = info.size();
    shownModified_ = info.lastModified();
    shownDocument_ = document;
    // Text put into the pane by other means is no longer that file's document.
    connect(document, &QTextDocument::contentsChanged, this, [this] { shownDocument_ = nullptr; });
    return true;
}

void RichTextPane::showNotice(const QString& sentence) {
    auto* document = new QTextDocument(this);
    document->setDefaultFont(font());
    document->setPlainText(sentence);
    showDocument(document);
}

void RichTextPane::showDocument(QTextDocument* document) {
    // The editor deletes the document it made itself; ours, parented to the pane, go here.
    const QPointer<QTextDocument> previous = this->document();
    setDocument(document);
    if (previous && previous != document && previous->parent() == this) delete previous;

    moveCursor(QTextCursor::Start);
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
}
