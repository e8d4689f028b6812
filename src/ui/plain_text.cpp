// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/plain_text.h"

#include <QTextDocument>

QString plainToolTip(const QString& text) {
    // The converted text is itself markup, so Qt turns its escapes back into characters.
    return Qt::mightBeRichText(text) ? Qt::convertFromPlainText(text) : text;
}
