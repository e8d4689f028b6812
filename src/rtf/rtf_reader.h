#pragma once

#include <QByteArrayView>

class QTextDocument;

namespace rtf {

// Reads an RTF document into `document`, which should be new and empty and not yet shown by any
// widget: it is filled inside one edit block, with undo switched off. Reading never fails: text
// that is not RTF at all, truncated or hostile input give the best document that can be made of
// them, in time and memory proportional to the input.
void readRtf(QByteArrayView rtf, QTextDocument& document);

} // namespace rtf
