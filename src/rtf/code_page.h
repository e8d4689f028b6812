// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringDecoder>

#include <map>
#include <memory>

namespace rtf {

// Windows' number for the code page of symbol fonts: byte b stands for the font's glyph b, which
// Unicode keeps at U+F000 + b.
inline constexpr int kSymbolCodePage = 42;
inline constexpr int kUtf8CodePage = 65001;
inline constexpr int kMacRomanCodePage = 10000;

// The Windows code page an RTF \fcharsetN names; 0 for the charsets that defer to the document's
// own code page (ANSI, default) and for unknown ones.
int codePageForCharset(int charset);

// 128 characters for the bytes 0x80-0xFF of a single-byte code page we carry a table for, else
// nullptr.
const char16_t* singleByteTable(int codePage);

// What the Symbol font shows for byte `byte` (Greek letters, mathematical signs).
char16_t symbolFontChar(unsigned char byte);
// What Wingdings shows for the bullet marks of lists; other bytes stay at U+F000 + byte.
char16_t wingdingsChar(unsigned char byte);

// Turns the bytes of \'hh escapes and 8-bit text into Unicode. Single-byte code pages go through
// our own tables, multi-byte ones (932, 936, 949, 950, UTF-8 ...) through Qt's decoders, which are
// made once per code page and kept.
class CodePageDecoder {
public:
    CodePageDecoder();
    ~CodePageDecoder();
    CodePageDecoder(const CodePageDecoder&) = delete;
    CodePageDecoder& operator=(const CodePageDecoder&) = delete;

    // Appends the text of `bytes` to `out`. A code page neither we nor Qt know reads as 1252; a
    // byte sequence the code page does not define gives U+FFFD.
    void decode(int codePage, QByteArrayView bytes, QString& out);

private:
    QStringDecoder* multiByteDecoder(int codePage);

    std::map<int, std::unique_ptr<QStringDecoder>> decoders_; // null: Qt does not know the page
};

} // namespace rtf
