// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>

namespace rtf {

// One piece of an RTF byte stream.
struct Token {
    enum Type {
        End,           // no more input
        GroupOpen,     // {
        GroupClose,    // }
        ControlWord,   // \name or \nameN; `name` is the letters
        ControlSymbol, // \ and one non-letter; `symbol` is it ('\n' for a backslash before a line
                       // end)
        HexByte,       // \'hh; `byte` is its value
        BadHex,        // \' with something other than two hex digits after it
        Text           // a run of plain bytes without \ { } CR LF; `text` views them
    };
    Type type = End;
    QByteArrayView name;
    QByteArrayView text;
    int param = 0;
    bool hasParam = false;
    char symbol = 0;
    unsigned char byte = 0;
};

// Splits RTF into tokens. It reads any bytes at all: every call consumes at least one byte or
// reports End, numbers saturate at the int range, and nothing is copied.
class Lexer {
public:
    explicit Lexer(QByteArrayView data) : data_(data) {}

    Token next();

    // The next `count` raw bytes (the payload of \binN), cut short at the end of the input.
    QByteArrayView takeBinary(qint64 count);

    // Consumes the rest of the current group through its closing brace, honouring escapes and
    // \bin payloads (whose braces do not count). Returns false when the input ended first.
    bool skipGroup();

    qsizetype position() const { return pos_; }

private:
    void readWord(Token& token);
    void readHex(Token& token);

    QByteArrayView data_;
    qsizetype pos_ = 0;
};

} // namespace rtf
