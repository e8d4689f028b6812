// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QUrl>

// What a click on a link in a help document does. Documents link to each other by bare file
// name, so a document may only open one of its own folder: a target with a folder in it (after
// percent-decoding), "..", an absolute path or any other scheme does nothing. Web links go to
// the desktop, and so do mail links that are "mailto:" and one plain address (letters, digits
// and ".-_+@" after percent-decoding) with nothing after it: anything more could ask the mail
// program to attach a file.
struct HelpLink {
    enum Action { Ignore, OpenExternally, ScrollToAnchor, LoadSibling };
    Action action = Ignore;
    QString target; // the anchor for ScrollToAnchor, the file name for LoadSibling

    static HelpLink classify(const QUrl& url);
};
