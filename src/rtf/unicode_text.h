// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

namespace rtf {

// RTF saved as UTF-16 or UTF-32 text (little- or big-endian, each with its byte-order mark) as
// the 7-bit RTF it stands for: ASCII stays as it is, every other character becomes a Unicode
// escape that needs no fallback text. Nothing for data without one of those marks.
std::optional<QByteArray> rtfFromUnicodeText(QByteArrayView data);

} // namespace rtf
