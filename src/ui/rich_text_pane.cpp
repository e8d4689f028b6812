#include "ui/rich_text_pane.h"

RichTextPane::RichTextPane(QWidget* parent) : QTextBrowser(parent) {
    setReadOnly(true);
}

bool RichTextPane::LoadFile(const QString& name) {
    Q_UNUSED(name);
    return false;
}
