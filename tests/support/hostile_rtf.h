#pragma once

// Hostile RTF documents, made on the fly: each one aims at one way a document could make the
// help pane hang or eat memory. Shared by the reader's tests (which check the limit each one
// reaches) and bench/bench_hostile_documents (which times each one in the pane).

#include "rtf/rtf_limits.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QList>

namespace support {

struct HostileDocument {
    const char* name;
    QByteArray rtf;
    rtf::Limit limit; // the limit the reader stops at; None: read whole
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

// `count` tiny pictures, each shown 4096 pixels tall, 500 to a paragraph.
inline QByteArray tallPictures(int count) {
    QImage pixel(1, 1, QImage::Format_RGB32);
    pixel.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    pixel.save(&buffer, "PNG");
    const QByteArray picture = "{\\pict\\pngblip\\picwgoal1500\\pichgoal61440 " + png.toHex() + "}";
    return rtfBody(repeated(repeated(picture, 500) + "\\par ", count / 500));
}

inline QList<HostileDocument> hostileDocuments() {
    using rtf::Limit;
    const QByteArray plain = repeated("lorem ipsum dolor sit amet ", 150000).left(3990000);
    return {
        // Paragraph spacing past where Qt's layout stops finishing (2^23 pixels): clamped.
        {"space before 22 in x 4100", rtfBody(repeated("\\sb31680 x\\par ", 4100)), Limit::None},
        {"most space, 20000 paragraphs",
         rtfBody(repeated("\\sb31680\\sa31680\\sl31680 x\\par ", 20000)), Limit::Height},
        {"one word of 200 KB", rtfBody(QByteArray(200000, 'a')), Limit::Height},
        {"one word of 100 K letters at 2 pt", rtfBody("\\fs4 " + QByteArray(100000, 'a')),
         Limit::None},
        {"one word of 1 M letters", rtfBody(QByteArray(1000000, 'a')), Limit::Height},
        {"40000 letters each its colour", eachLetterItsColour(40000, 40000),
         Limit::RunsInParagraph},
        {"40000 letters each its colour, 100 a paragraph", eachLetterItsColour(40000, 100),
         Limit::Colours},
        {"20000 fonts", eachLetterItsFont(20000), Limit::Fonts},
        {"100000 fonts", eachLetterItsFont(100000), Limit::Fonts},
        {"1 M paragraphs", rtfBody(repeated("\\par", 1000000)), Limit::Paragraphs},
        {"4 MB of plain text", rtfBody(plain), Limit::Height},
        {"4 MB of plain text at 2 pt", rtfBody("\\fs4 " + plain), Limit::Height},
        {"4 MB of runs in one paragraph", rtfBody(repeated("\\b a\\b0 b", 450000)),
         Limit::RunsInParagraph},
        {"4 MB of runs, 500 a paragraph",
         rtfBody(repeated(repeated("\\b a\\b0 b", 250) + "\\par ", 1800)), Limit::Runs},
        {"500 K line breaks", rtfBody(repeated("x\\line ", 500000)), Limit::Height},
        {"tabs to a far stop", rtfBody("\\tx31000 " + repeated("\\tab ", 20000)), Limit::Tabs},
        {"100 tabs a paragraph to a far stop",
         rtfBody(repeated("\\tx31000 " + repeated("\\tab ", 100) + "\\par ", 2000)), Limit::Tabs},
        {"combining marks on one letter", rtfBody("a" + repeated("\\u769?", 600000)),
         Limit::CombiningMarks},
        {"4096 px pictures", tallPictures(5000), Limit::Height},
        {"line spacing set at the end",
         rtfBody("\\fs4 " + repeated("x ", 280000) + "\\sl-31680\\sb31680\\par "), Limit::Height},
        {"footnotes", rtfBody("\\fs4 " + repeated("x{\\footnote\\chftn n}", 60000)),
         Limit::Paragraphs},
        {"groups 1 M deep", rtfBody(QByteArray(1000000, '{') + "text"), Limit::None},
    };
}

} // namespace support
