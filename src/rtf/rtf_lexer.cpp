// SPDX-License-Identifier: GPL-3.0-or-later
#include "rtf/rtf_lexer.h"

#include <limits>

namespace rtf {
namespace {

// ASCII only and independent of the locale, so a byte above 0x7F ends a control word.
bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

} // namespace

// pos_ is at the first letter after the backslash.
void Lexer::readWord(Token& token) {
    const qsizetype size = data_.size();
    const qsizetype start = pos_;
    while (pos_ < size && isLetter(data_[pos_]))
        ++pos_;
    token.type = Token::ControlWord;
    token.name = data_.sliced(start, pos_ - start);
    bool negative = false;
    // A minus sign belongs to the parameter only if a digit follows: "\li-720" gives -720, while
    // in "\b-x" the word has no parameter and "-x" is left as text.
    if (pos_ + 1 < size && data_[pos_] == '-' && isDigit(data_[pos_ + 1])) {
        negative = true;
        ++pos_;
    }
    if (pos_ < size && isDigit(data_[pos_])) {
        // Saturate instead of overflowing; the digits are consumed whatever their number.
        constexpr qint64 limit = std::numeric_limits<int>::max();
        qint64 value = 0;
        while (pos_ < size && isDigit(data_[pos_])) {
            // The check comes before the multiplication, so value is at most 2147483647 * 10 + 9,
            // which fits in 64 bits. Once above the limit it stops growing while the loop goes on
            // consuming digits.
            if (value <= limit) value = value * 10 + (data_[pos_] - '0');
            ++pos_;
        }
        if (value > limit) value = limit;
        token.hasParam = true;
        // Saturation is symmetric: the lowest result is -2147483647, so the parameter can be
        // negated without overflow.
        token.param = static_cast<int>(negative ? -value : value);
    }
    // Only one space is taken; a second one is text.
    if (pos_ < size && data_[pos_] == ' ')
        ++pos_; // the delimiting space belongs to the control word
}

// pos_ is just after "\'". Two characters form the escape; braces and backslashes are never
// taken, so a broken escape cannot unbalance the groups.
void Lexer::readHex(Token& token) {
    const qsizetype size = data_.size();
    int value = 0;
    bool valid = true;
    int taken = 0;
    while (taken < 2 && pos_ < size) {
        const char c = data_[pos_];
        if (c == '\\' || c == '{' || c == '}') break;
        const int digit = hexValue(c);
        // A bad digit is still consumed and counted, so "\'g1" takes both characters and yields
        // one BadHex instead of leaving "1" behind as text.
        if (digit < 0) valid = false;
        value = value * 16 + (digit < 0 ? 0 : digit);
        ++pos_;
        ++taken;
    }
    if (valid && taken == 2) {
        token.type = Token::HexByte;
        token.byte = static_cast<unsigned char>(value);
    } else {
        token.type = Token::BadHex;
    }
}

// Only line ends keep the outer loop going; every other character leads to a return. Line ends
// also split text, so "ab", a line break and "cd" arrive as two Text tokens. After a \bin word the
// payload is still unread: the caller has to fetch it with takeBinary before calling next() again,
// or its bytes would be read as RTF.
Token Lexer::next() {
    Token token;
    const qsizetype size = data_.size();
    while (pos_ < size) {
        const char c = data_[pos_];
        if (c == '\r' || c == '\n') {
            ++pos_; // line ends carry no text in RTF
            continue;
        }
        if (c == '{') {
            ++pos_;
            token.type = Token::GroupOpen;
            return token;
        }
        if (c == '}') {
            ++pos_;
            token.type = Token::GroupClose;
            return token;
        }
        if (c == '\\') {
            ++pos_;
            if (pos_ >= size) return token; // a lone backslash at the very end
            const char next = data_[pos_];
            if (isLetter(next)) {
                readWord(token);
            } else if (next == '\'') {
                ++pos_;
                readHex(token);
            } else {
                ++pos_;
                token.type = Token::ControlSymbol;
                // An escaped CR is reported as LF, so both spellings give the same symbol. With CR
                // LF, the LF left over is dropped as a plain line end by the following call.
                token.symbol = next == '\r' ? '\n' : next;
            }
            return token;
        }
        const qsizetype start = pos_;
        while (pos_ < size) {
            const char t = data_[pos_];
            if (t == '\\' || t == '{' || t == '}' || t == '\r' || t == '\n') break;
            ++pos_;
        }
        token.type = Token::Text;
        token.text = data_.sliced(start, pos_ - start);
        return token;
    }
    return token;
}

QByteArrayView Lexer::takeBinary(qint64 count) {
    const qint64 left = data_.size() - pos_;
    // Clamped to what is left, so a negative or oversized count from the document can't move pos_
    // backwards or past the end.
    const qint64 taken = count < 0 ? 0 : (count > left ? left : count);
    QByteArrayView bytes = data_.sliced(pos_, taken);
    pos_ += taken;
    return bytes;
}

// Expects the opening brace to be consumed already, hence the depth of 1. Returns true just past
// the matching closing brace, or false if the data ends first.
bool Lexer::skipGroup() {
    const qsizetype size = data_.size();
    qint64 depth = 1;
    while (pos_ < size) {
        const char c = data_[pos_];
        if (c == '{') {
            ++depth;
            ++pos_;
        } else if (c == '}') {
            ++pos_;
            if (--depth == 0) return true;
        } else if (c == '\\') {
            ++pos_;
            if (pos_ >= size) break;
            const char next = data_[pos_];
            if (isLetter(next)) {
                Token word;
                readWord(word);
                // Binary data may contain brace bytes that are not groups. For "\bin3 }}}"
                // readWord consumes the delimiting space and the three bytes are jumped over,
                // leaving depth unchanged.
                if (word.name == "bin" && word.hasParam) takeBinary(word.param);
            } else if (next == '\'') {
                ++pos_;
                Token hex;
                // The value is discarded; the call only moves pos_ past the escape, stopping
                // before a brace so that it is still counted.
                readHex(hex);
            } else {
                ++pos_; // \{ \} \\ and the other symbols
            }
        } else {
            ++pos_;
        }
    }
    return false;
}

} // namespace rtf
