// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QPointer>
#include <QTextBrowser>

// Read-only help pane that shows RTF documents through our own RTF reader.
class RichTextPane : public QTextBrowser {
    Q_OBJECT
public:
    explicit RichTextPane(QWidget* parent = nullptr);

    // Replaces the whole content with the RTF document in the file `name`, a bare file name
    // looked up in the current directory and then in the program's help folders
    // (document_lookup.h), and shows it from its top. When no folder holds a readable file of
    // that name, the pane shows one plain sentence saying so, naming the folders searched;
    // returns whether the document was loaded. The document shown already, from the same
    // unchanged file, is not read again: the pane only goes back to its top.
    bool LoadFile(const QString& name);

    // Replaces the whole content with one plain sentence (a scene that cannot be built says
    // why here, without a box that would interrupt a class).
    void showNotice(const QString& sentence);

    // The text at `scale` times its sizes (the window's scale; rich_text_scale.cpp).
    void setTextScale(double scale);
    double textScale() const { return textScale_; }

    // What a click on the link `url` does (HelpLink): another document loads only from the
    // folder of the one shown.
    void followLink(const QUrl& url);

private:
    void scaleNewDocument(QTextDocument& document) const;
    double textScale_ = 1.0;
    // The file behind the document shown, as it was when read.
    QString shownPath_;
    qint64 shownSize_ = -1;
    QDateTime shownModified_;
    QPointer<QTextDocument> shownDocument_;     // null once that document is gone
    void showDocument(QTextDocument* document); // takes a document parented to the pane
};
