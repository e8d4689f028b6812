// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Hostile RTF documents, made on the fly: each one aims at one way a document could make the
// help pane hang or eat memory. Shared by the reader's tests (which check the limit each one
// reaches) and bench/bench_hostile_documents (which times each one in the pane).

#include "rtf/rtf_limits.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QList>

#include <functional>

namespace support {

struct HostileDocument {
    const char* name;
    std::function<QByteArray()> make; // made when asked for: some are megabytes
    rtf::Limit limit;                 // the limit the reader stops at; None: read whole
};

inline QByteArray rtfHeader() {
    return QByteArrayLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}");
}

inline QByteArray repeated(const QByteArray& piece, qsizetype times) {
    QByteArray out;
    out.reserve(piece.size() * times);
    for (qsizetype i = 0; i < times; ++i)
        out += piece;
    return out;
}

inline QByteArray rtfBody(const QByteArray& body) {
    return rtfHeader() + body + '}';
}

// `count` letters, each in a colour of its own, `perParagraph` to a paragraph.
inline QByteArray eachLetterItsColour(int count, int perParagraph) {
    QByteArray table = "{\\colortbl;";
    QByteArray body;
    for (int i = 0; i < count; ++i) {
        table += "\\red" + QByteArray::number(i % 256) + "\\green" +
                 QByteArray::number(i / 256 % 256) + "\\blue" + QByteArray::number(i % 7) + ';';
        body += "\\cf" + QByteArray::number(i + 1) + " a";
        if ((i + 1) % perParagraph == 0) body += "\\par ";
    }
    return rtfBody(table + '}' + body);
}

// Runs at 2 pt, 1000 to a paragraph, each of a look of its own: one of 64 faces (16 fonts,
// bold or not, italic or not) in one of 1024 colours.
inline QByteArray everyRunItsLook(int runs) {
    QByteArray rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl";
    for (int i = 0; i < 16; ++i)
        rtf += "{\\f" + QByteArray::number(i) + " Family" + QByteArray::number(i) + ";}";
    rtf += "}{\\colortbl;";
    for (int i = 0; i < 1024; ++i)
        rtf += "\\red" + QByteArray::number(i % 256) + "\\green" + QByteArray::number(i * 7 % 256) +
               "\\blue" + QByteArray::number(i * 13 % 256) + ';';
    rtf += "}\\fs4 ";
    for (int k = 0; k < runs; ++k) {
        rtf += "\\f" + QByteArray::number(k % 16) + "\\b" + QByteArray::number(k / 16 % 2) + "\\i" +
               QByteArray::number(k / 32 % 2) + "\\cf" + QByteArray::number(k % 1024 + 1) + " a";
        if ((k + 1) % 1000 == 0) rtf += "\\par ";
    }
    return rtf + '}';
}

// Fonts this machine lacks (each needs the slow search for a stand-in), `families` of them, in
// every size from 2 pt up to `sizes`, bold or not, italic or not: a face each word. What a fuzzer
// found, one engine set-up after another, made up anew.
inline QByteArray missingFontFaces(int families, int sizes) {
    QByteArray rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl";
    for (int i = 0; i < families; ++i)
        rtf += "{\\f" + QByteArray::number(i) + " Lacking Face " + QByteArray::number(i) + ";}";
    rtf += '}';
    for (int size = 4; size < 4 + sizes; ++size)
        for (int f = 0; f < families; ++f)
            for (int style = 0; style < 4; ++style)
                rtf += "\\f" + QByteArray::number(f) + "\\fs" + QByteArray::number(size) + "\\b" +
                       QByteArray::number(style % 2) + "\\i" + QByteArray::number(style / 2) +
                       " word \\par ";
    return rtf + '}';
}

// `count` fonts in the table, each used for one letter.
inline QByteArray eachLetterItsFont(int count) {
    QByteArray table = "{\\rtf1\\ansi\\deff0{\\fonttbl";
    QByteArray body;
    for (int i = 0; i < count; ++i) {
        const QByteArray n = QByteArray::number(i);
        table += "{\\f" + n + " Font" + n + ";}";
        body += "\\f" + n + " a";
    }
    return table + '}' + body + '}';
}

// A picture of `width` x `height` pixels in one colour, as RTF picture data (hex PNG).
inline QByteArray pngPicture(int width, int height, const QByteArray& keywords) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkBlue);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return "{\\pict\\pngblip" + keywords + ' ' + png.toHex() + '}';
}

// `count` tiny pictures, each shown 4096 pixels tall, 500 to a paragraph.
inline QByteArray tallPictures(int count) {
    const QByteArray picture = pngPicture(1, 1, "\\picwgoal1500\\pichgoal61440");
    return rtfBody(repeated(repeated(picture, 500) + "\\par ", count / 500));
}

// One picture of the most pixels a document may hold (16384 x 2048).
inline QByteArray largestPicture() {
    return rtfBody(pngPicture(16384, 2048, QByteArray()));
}

// 4 MB of UTF-16 text (with its byte-order mark) in Chinese, where a line may break anywhere.
inline QByteArray chineseUtf16() {
    QString text = QStringLiteral("{\\rtf1 ");
    for (int i = 0; i < 2000000; ++i)
        text += QChar(0x4E00 + i % 2000);
    text += QLatin1Char('}');
    QByteArray bytes("\xFF\xFE");
    bytes.append(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    return bytes;
}

// Under a kilobyte (about 880 bytes): a few words in each of many scripts, each in a font of its
// own (named fonts this machine may lack, each in another character set). Nothing in it is large,
// but the first time a process meets each script the font system looks for a face that has it: 0.3
// to 0.5 s in all, seen to pass 2 s on a loaded machine in the fuzzer (later reads take 1 ms).
inline QByteArray manyScriptsEachItsFont() {
    struct Script {
        const char* font;
        int charset;
        char16_t first; // a few letters from here on
    };
    // Scripts Qt lays out without OpenType shaping, so that no font lacks what they need.
    const Script scripts[] = {
        {"Sylfaen", 0, 0x0531},  {"Nyala", 1, 0x1200},        {"Gadugi", 1, 0x13A0},
        {"Euphemia", 1, 0x1401}, {"Segoe UI", 1, 0x1681},     {"Segoe Historic", 1, 0x16A0},
        {"SimSun", 134, 0x4E2D}, {"MS Mincho", 128, 0x3042},  {"Microsoft Yi", 1, 0xA000},
        {"Ebrima", 1, 0x2D30},   {"Segoe Symbol", 2, 0x2C00}, {"Mingliu", 136, 0x3105},
    };
    QByteArray table = "{\\fonttbl";
    QByteArray body;
    int f = 0;
    for (const Script& script : scripts) {
        table += "{\\f" + QByteArray::number(f) + "\\fnil\\fcharset" +
                 QByteArray::number(script.charset) + ' ' + script.font + ";}";
        body += "\\f" + QByteArray::number(f++);
        for (int i = 0; i < 5; ++i)
            body += "\\u" + QByteArray::number(script.first + i) + '?';
        body += "\\par ";
    }
    return "{\\rtf1\\ansi\\deff0" + table + '}' + body + '}';
}

inline QList<HostileDocument> hostileDocuments() {
    using rtf::Limit;
    const auto plain = [] { return repeated("lorem ipsum dolor sit amet ", 150000).left(3990000); };
    return {
        // Paragraph spacing past where Qt's layout stops finishing (2^23 pixels): clamped.
        {"space before 22 in x 4100", [] { return rtfBody(repeated("\\sb31680 x\\par ", 4100)); },
         Limit::None},
        {"most space, 20000 paragraphs",
         [] { return rtfBody(repeated("\\sb31680\\sa31680\\sl31680 x\\par ", 20000)); },
         Limit::Height},
        {"one word of 200 KB", [] { return rtfBody(QByteArray(200000, 'a')); }, Limit::Height},
        {"one word of 100 K letters at 2 pt",
         [] { return rtfBody("\\fs4 " + QByteArray(100000, 'a')); }, Limit::None},
        {"one word of 1 M letters", [] { return rtfBody(QByteArray(1000000, 'a')); },
         Limit::Height},
        {"40000 letters each its colour", [] { return eachLetterItsColour(40000, 40000); },
         Limit::RunsInParagraph},
        {"40000 letters each its colour, 100 a paragraph",
         [] { return eachLetterItsColour(40000, 100); }, Limit::Colours},
        {"20000 fonts", [] { return eachLetterItsFont(20000); }, Limit::Fonts},
        {"100000 fonts", [] { return eachLetterItsFont(100000); }, Limit::Fonts},
        {"faces of lacking fonts", [] { return missingFontFaces(12, 40); }, Limit::Fonts},
        {"1 M paragraphs", [] { return rtfBody(repeated("\\par", 1000000)); }, Limit::Paragraphs},
        {"4 MB of plain text", [=] { return rtfBody(plain()); }, Limit::Height},
        {"4 MB of plain text at 2 pt", [=] { return rtfBody("\\fs4 " + plain()); }, Limit::Height},
        {"4 MB of runs in one paragraph", [] { return rtfBody(repeated("\\b a\\b0 b", 450000)); },
         Limit::RunsInParagraph},
        {"4 MB of runs at 2 pt, 500 a paragraph",
         [] { return rtfBody("\\fs4 " + repeated(repeated("\\b a\\b0 b", 250) + "\\par ", 1800)); },
         Limit::Runs},
        {"60000 runs, each its face and colour", [] { return everyRunItsLook(60000); },
         Limit::Runs},
        {"500 K line breaks", [] { return rtfBody(repeated("x\\line ", 500000)); }, Limit::Height},
        {"tabs to a far stop", [] { return rtfBody("\\tx31000 " + repeated("\\tab ", 20000)); },
         Limit::Tabs},
        {"100 tabs a paragraph to a far stop",
         [] { return rtfBody(repeated("\\tx31000 " + repeated("\\tab ", 100) + "\\par ", 2000)); },
         Limit::Tabs},
        {"combining marks on one letter", [] { return rtfBody("a" + repeated("\\u769?", 600000)); },
         Limit::CombiningMarks},
        {"4096 px pictures", [] { return tallPictures(5000); }, Limit::Height},
        {"line spacing set at the end",
         [] { return rtfBody("\\fs4 " + repeated("x ", 280000) + "\\sl-31680\\sb31680\\par "); },
         Limit::Height},
        {"footnotes", [] { return rtfBody("\\fs4 " + repeated("x{\\footnote\\chftn n}", 60000)); },
         Limit::Paragraphs},
        {"largest picture", [] { return largestPicture(); }, Limit::None},
        {"4 MB of UTF-16 Chinese", [] { return chineseUtf16(); }, Limit::Height},
        {"groups 1 M deep", [] { return rtfBody(QByteArray(1000000, '{') + "text"); }, Limit::None},
        {"many scripts, each its font", [] { return manyScriptsEachItsFont(); }, Limit::None},
    };
}

} // namespace support
