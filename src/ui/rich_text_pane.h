#pragma once

#include <QTextBrowser>

// Read-only help pane that shows RTF documents through our own RTF reader.
class RichTextPane : public QTextBrowser {
    Q_OBJECT
public:
    explicit RichTextPane(QWidget* parent = nullptr);

    // Replaces the whole content with the RTF document in the file `name`, a bare file name
    // resolved against the current directory, and shows it from its top. A missing or unreadable
    // file leaves the pane exactly as it was; returns whether the document was loaded.
    bool LoadFile(const QString& name);

    // What a click on the link `url` does (HelpLink): another document loads only from the
    // folder of the one shown.
    void followLink(const QUrl& url);

private:
    QString folder_; // of the document shown
};
