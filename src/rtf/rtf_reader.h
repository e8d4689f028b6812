// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rtf/rtf_limits.h"

#include <QByteArrayView>

class QTextDocument;

namespace rtf {

// Reads an RTF document into `document`, which should be new and empty and not yet shown by any
// widget: it is filled inside one edit block, with undo switched off. Reading never fails: text
// that is not RTF at all, truncated or hostile input give the best document that can be made of
// them, in time and memory proportional to the input. A document that reaches one of the limits
// (rtf_limits.h) ends there with cutNotice(); the result names the limit. A byte-order mark is
// honoured: UTF-8 is skipped, UTF-16 and UTF-32 text is decoded first.
ReadResult readRtf(QByteArrayView rtf, QTextDocument& document);

} // namespace rtf
