// SPDX-License-Identifier: GPL-3.0-or-later
#include "rtf/unicode_text.h"

#include <QStringDecoder>

namespace rtf {

std::optional<QByteArray> rtfFromUnicodeText(QByteArrayView data) {
    // UTF-32 LE first: its mark begins with the UTF-16 LE one.
    struct Mark {
        QByteArrayView bytes;
        QStringConverter::Encoding encoding;
    };
    // The lengths are spelled out because some marks contain zero bytes, where a C-string length
    // would stop.
    static constexpr Mark kMarks[] = {
        {QByteArrayView("\xFF\xFE\x00\x00", 4), QStringConverter::Utf32LE},
        {QByteArrayView("\x00\x00\xFE\xFF", 4), QStringConverter::Utf32BE},
        {QByteArrayView("\xFF\xFE", 2), QStringConverter::Utf16LE},
        {QByteArrayView("\xFE\xFF", 2), QStringConverter::Utf16BE},
    };
    for (const Mark& mark : kMarks) {
        if (!data.startsWith(mark.bytes)) continue;
        QStringDecoder decoder(mark.encoding, QStringConverter::Flag::Stateless);
        const QString text = decoder.decode(data.sliced(mark.bytes.size()));
        QByteArray rtf;
        rtf.reserve(text.size());
        for (QChar c : text) {
            if (c.unicode() < 0x80) {
                rtf.append(static_cast<char>(c.unicode()));
            } else {
                // \uN takes a signed 16-bit number; the group keeps \uc0 to itself.
                rtf.append("{\\uc0\\u");
                // Units from 0x8000 up wrap to negative numbers: U+20AC gives 8364, U+FFFD gives
                // -3. A character beyond U+FFFF is two units here and so becomes two escapes, one
                // for each surrogate.
                rtf.append(QByteArray::number(static_cast<qint16>(c.unicode())));
                rtf.append('}');
            }
        }
        return rtf;
    }
    return std::nullopt;
}

} // namespace rtf
