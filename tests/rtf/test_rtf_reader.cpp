// SPDX-License-Identifier: GPL-3.0-or-later
#include "rtf/rtf_reader.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRandomGenerator>
#include <QStringDecoder>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QTextLayout>

#include <memory>
#include <optional>

namespace {

// Checks what rtf::readRtf puts into a QTextDocument: text, run formats, paragraph layout, tab
// stops and pictures, and that broken input still gives up its readable part. Most tests are
// tables whose rows name a fixture file or hold RTF directly; Read turns the bytes into a new
// document, and small helpers pull out the text, a run's format or the images to compare. The
// ReadResult is dropped here, so a test sees only the document. The last tests feed junk,
// truncated files and recorded fuzzer inputs, where getting through the read is the main check.
QByteArray Fixture(const QString& name) {
    QFile file(QStringLiteral(VANTOR_TEST_DATA "/rtf/") + name);
    if (!file.open(QIODevice::ReadOnly)) qFatal("missing fixture %s", qPrintable(name));
    return file.readAll();
}

// A fixture file when the argument ends in .rtf, else RTF written out in the table.
QByteArray Source(const QString& fixtureOrRtf) {
    // Inline RTF in the tables ends in a brace or a plain word, so the suffix is enough to tell
    // the two kinds apart. The inline rows are ASCII, which toUtf8() leaves byte for byte as
    // written.
    return fixtureOrRtf.endsWith(QLatin1String(".rtf")) ? Fixture(fixtureOrRtf)
                                                        : fixtureOrRtf.toUtf8();
}

// The caller owns the document and must keep it while using blocks or layouts taken from it, since
// those are only handles into it. Strings and formats are copies and may outlive it.
std::unique_ptr<QTextDocument> Read(const QByteArray& rtf) {
    auto document = std::make_unique<QTextDocument>();
    rtf::readRtf(rtf, *document);
    return document;
}

// Trimming drops paragraph breaks at either end, such as the one a final \par leaves, so rows need
// not spell them out. Breaks inside the text stay and are compared.
QString Text(const QTextDocument& document) {
    return document.toPlainText().trimmed();
}

// The format of the first fragment that holds `text` (runs of equal format are one fragment).
std::optional<QTextCharFormat> FormatOf(const QTextDocument& document, const QString& text) {
    // The text has to lie within a single fragment: words that span two formats are not found,
    // even though they stand side by side in the document.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().text().contains(text)) return it.fragment().charFormat();
    // An empty result keeps "no such run" apart from a run with default formatting, which would
    // satisfy rows that expect false or no colour.
    return std::nullopt;
}

// Collects images in document order, one for each fragment. Neighbouring pictures with equal
// formats would share a fragment and count once, so the size of this list also depends on their
// formats differing.
QList<QTextImageFormat> Images(const QTextDocument& document) {
    QList<QTextImageFormat> images;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat())
                images.append(it.fragment().charFormat().toImageFormat());
    return images;
}

// Translates the property word of a runFormat row into a value. The type matters as much as the
// value, because the row's expected QVariant is compared with it: enums are turned into int here
// and in the table alike.
QVariant Property(const QTextCharFormat& format, const QString& what) {
    const auto colour = [](const QBrush& brush) {
        // A brush that was never set still reports black as its colour. Returning an invalid
        // QColor for it lets rows tell automatic colour from an explicit black.
        return brush.style() == Qt::NoBrush ? QColor() : brush.color();
    };
    if (what == QLatin1String("bold")) return format.fontWeight() == QFont::Bold;
    if (what == QLatin1String("italic")) return format.fontItalic();
    if (what == QLatin1String("underline")) return format.fontUnderline();
    if (what == QLatin1String("strike")) return format.fontStrikeOut();
    if (what == QLatin1String("script")) return int(format.verticalAlignment());
    if (what == QLatin1String("points")) return format.fontPointSize();
    // value(0) gives an empty string when the run names no family, where indexing an empty list
    // would be out of range.
    if (what == QLatin1String("family")) return format.fontFamilies().toStringList().value(0);
    if (what == QLatin1String("colour")) return colour(format.foreground());
    if (what == QLatin1String("background")) return colour(format.background());
    if (what == QLatin1String("caps")) return int(format.fontCapitalization());
    if (what == QLatin1String("href")) return format.anchorHref();
    // A misspelt property in a row stops the run here instead of comparing against some default.
    qFatal("unknown property %s", qPrintable(what));
}

} // namespace

class RtfReaderTest : public QObject {
    Q_OBJECT

private slots:
    void text_data() {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("expected");
        QTest::newRow("code page 1251") << "cp1251.rtf" << QStringLiteral("Привет, мир!");
        QTest::newRow("code page 1252") << "cp1252.rtf" << QStringLiteral("café € “quoted” 23.45°");
        QTest::newRow("Mac Roman") << "macroman.rtf" << QStringLiteral("café • “quoted”");
        QTest::newRow("font charset over document code page")
            << "font_charset.rtf" << QStringLiteral("è č и");
        QTest::newRow("Symbol font") << "symbol_font.rtf" << QStringLiteral("ω=2π/T • •");
        QTest::newRow("u with uc, scoped by groups")
            << "unicode_uc.rtf" << QStringLiteral("αβγδ안");
        QTest::newRow("surrogate pair joined, lone one replaced")
            << "surrogate_pair.rtf" << QStringLiteral("pair \U0001F4A9 lone \uFFFD end");
        QTest::newRow("destinations not shown")
            << "skipped_destinations.rtf" << QStringLiteral("Body text.");
        // The bytes after \bin are raw data taken by count. If they were parsed, a brace among
        // them would open or close a group and the text behind it would be lost or misplaced.
        QTest::newRow("bin payload holds braces")
            << "bin_payload.rtf" << QStringLiteral("kept  textstill");
        QTest::newRow("field results shown")
            << "hyperlink.rtf" << QStringLiteral("See our page or 7.");
        QTest::newRow("unsupported picture skipped")
            << "picture_wmf_skipped.rtf" << QStringLiteral("Before after.");
        // \~ is a no-break space, but toPlainText() turns that into an ordinary space, so the
        // expected text has a plain one between a and b.
        QTest::newRow("control symbols")
            << R"({\rtf1 a\~b\-c\_d\{e\}f\\g\emdash\endash\lquote\rquote\ldblquote\rdblquote\bullet})"
            << QStringLiteral("a b\u00ADc\u2011d{e}f\\g—–‘’“”•");
        // toPlainText() writes a newline for a line separator as well as for a paragraph end, so
        // this row does not tell \line from \par.
        QTest::newRow("par line tab") << R"({\rtf1 one\par two\line three\tab four})"
                                      << QStringLiteral("one\ntwo\nthree\tfour");
        // An ordinary string literal, not a raw one, because the row needs a real CR and LF after
        // the backslash. The pair counts as one paragraph end, not two.
        QTest::newRow("backslash before a line end is a paragraph")
            << "{\\rtf1 one\\\r\ntwo}" << QStringLiteral("one\ntwo");
        QTest::newRow("hidden text") << R"({\rtf1 {\v hidden }shown})" << QStringLiteral("shown");
        QTest::newRow("upr shows its Unicode half")
            << R"({\rtf1 {\upr{ansi}{\*\ud{\u945?nsi}}}})" << QStringLiteral("αnsi");
        QTest::newRow("broken hex escape counts as one fallback character")
            << R"({\rtf1 x\u345\'3?x})" << QStringLiteral("xřx");
        QTest::newRow("spaces before a destination word")
            << R"({\rtf1{ \fonttbl{\f0 Arial;}}text})" << QStringLiteral("text");
        QTest::newRow("text after the document's group ignored")
            << R"({\rtf1 inside}outside)" << QStringLiteral("inside");
        // \chftn gives 1 both in the text and in the note. The note follows the body after exactly
        // one blank line, here with a \par at the end of the body and in the next row without one.
        QTest::newRow("footnotes after the body")
            << R"({\rtf1 Body.\chftn{\footnote \pard\plain {\super\chftn} Note {\b one}.} More.\par})"
            << QStringLiteral("Body.1 More.\n\n1 Note one.");
        // With no \chftn in the source, no number appears in the body or in the note. Text after
        // the field still belongs to the note.
        QTest::newRow("field inside a footnote")
            << R"({\rtf1 Body{\footnote See {\field{\*\fldinst HYPERLINK "x"}{\fldrslt this}} page.}})"
            << QStringLiteral("Body\n\nSee this page.");
        QTest::newRow("not RTF at all") << "just words" << QStringLiteral("just words");
    }

    void text() {
        QFETCH(QString, source);
        QFETCH(QString, expected);
        QCOMPARE(Text(*Read(Source(source))), expected);
    }

    void doubleByteCodePages_data() {
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<QString>("decoder");
        QTest::addColumn<QString>("expected");
        // Each character is split over two hex escapes, 82 A0 and 93 FA, so the bytes have to be
        // collected before decoding. Decoded one by one they would not give these characters.
        QTest::newRow("932 Shift-JIS") << QByteArray(R"({\rtf1\ansi\ansicpg932 \'82\'a0\'93\'fa})")
                                       << "windows-932" << QStringLiteral("あ日");
        // There is no \ansicpg here: the code page comes only from the font's charset, where 134
        // means 936, and applies once \f0 selects that font.
        QTest::newRow("936 GBK from fcharset134")
            << QByteArray(R"({\rtf1\ansi{\fonttbl{\f0\fcharset134 SimSun;}}\f0 \'d6\'d0\'b9\'fa})")
            << "windows-936" << QStringLiteral("中国");
        // 表 is 95 5C in Shift-JIS, and 5C is the backslash. RTF has to escape it as two
        // backslashes, so the lead byte must wait until the escaped character behind it is
        // resolved.
        QTest::newRow("trail byte written as a literal character")
            << QByteArray(R"({\rtf1\ansi\ansicpg932 \'95\\})") << "windows-932"
            << QStringLiteral("表");
    }

    void doubleByteCodePages() {
        QFETCH(QByteArray, rtf);
        QFETCH(QString, decoder);
        QFETCH(QString, expected);
        // Which code pages Qt can decode depends on how it was built. The decoder column serves
        // only this probe; the reader itself picks the code page from the RTF.
        if (!QStringDecoder(decoder.toLatin1().constData()).isValid())
            QSKIP("this Qt has no decoder for the code page");
        QCOMPARE(Text(*Read(rtf)), expected);
    }

    void runFormat_data() {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("run");
        QTest::addColumn<QString>("property");
        QTest::addColumn<QVariant>("expected");
        // The leading semicolon makes entry 0 empty, which stands for the automatic colour. Green
        // 160 is therefore entry 1, and the table ends there.
        const QString colourTable = R"({\colortbl;\red0\green160\blue0;})";
        QTest::newRow("bold run") << "weight_colour.rtf"
                                  << "bold red"
                                  << "bold" << QVariant(true);
        QTest::newRow("coloured run") << "weight_colour.rtf"
                                      << "bold red"
                                      << "colour" << QVariant(QColor(200, 0, 0));
        // The run is looked up by the text after the bold group, so formatting that leaks out of a
        // closed group fails here.
        QTest::newRow("bold ends with its group") << "weight_colour.rtf"
                                                  << " plain again."
                                                  << "bold" << QVariant(false);
        QTest::newRow("colour ends with its group") << "weight_colour.rtf"
                                                    << " plain again."
                                                    << "colour" << QVariant(QColor());
        QTest::newRow("b0") << R"({\rtf1\b x\b0 run})"
                            << "run"
                            << "bold" << QVariant(false);
        // The x in front starts the paragraph in the default format. If the control word did
        // nothing, x and run would merge into one fragment without the property.
        QTest::newRow("italic") << R"({\rtf1 x\i run})"
                                << "run"
                                << "italic" << QVariant(true);
        QTest::newRow("underline") << R"({\rtf1 x\ul run})"
                                   << "run"
                                   << "underline" << QVariant(true);
        QTest::newRow("ulnone") << R"({\rtf1 \ul x\ulnone run})"
                                << "run"
                                << "underline" << QVariant(false);
        QTest::newRow("strike") << R"({\rtf1 x\strike run})"
                                << "run"
                                << "strike" << QVariant(true);
        QTest::newRow("super") << R"({\rtf1 x\super run})"
                               << "run"
                               << "script" << QVariant(int(QTextCharFormat::AlignSuperScript));
        QTest::newRow("sub") << R"({\rtf1 x\sub run})"
                             << "run"
                             << "script" << QVariant(int(QTextCharFormat::AlignSubScript));
        QTest::newRow("nosupersub") << R"({\rtf1\super x\nosupersub run})"
                                    << "run"
                                    << "script" << QVariant(int(QTextCharFormat::AlignNormal));
        QTest::newRow("plain") << R"({\rtf1\b\i x\plain run})"
                               << "run"
                               << "bold" << QVariant(false);
        QTest::newRow("caps") << R"({\rtf1 x\caps run})"
                              << "run"
                              << "caps" << QVariant(int(QFont::AllUppercase));
        QTest::newRow("default size 12 pt") << R"({\rtf1 run})"
                                            << "run"
                                            << "points" << QVariant(12.0);
        // 36 half points are 18 points. The row below would come to about 500 million points and
        // is held at 400.
        QTest::newRow("fs in half points") << R"({\rtf1 x\fs36 run})"
                                           << "run"
                                           << "points" << QVariant(18.0);
        QTest::newRow("absurd fs clamped") << R"({\rtf1 x\fs999999999 run})"
                                           << "run"
                                           << "points" << QVariant(400.0);
        QTest::newRow("font from table")
            << R"({\rtf1{\fonttbl{\f0 Arial;}{\f1 Courier New;}}x\f1 run})"
            << "run"
            << "family" << QVariant(QStringLiteral("Courier New"));
        // \deff1 stands before the font table, so the number can be matched to a name only after
        // the table has been read. The run selects no font itself.
        QTest::newRow("default font")
            << R"({\rtf1\deff1{\fonttbl{\f0 Arial;}{\f1\froman Times New Roman;}}run})"
            << "run"
            << "family" << QVariant(QStringLiteral("Times New Roman"));
        QTest::newRow("cf0 is automatic") << R"({\rtf1)" + colourTable + R"(\cf1 x\cf0 run})"
                                          << "run"
                                          << "colour" << QVariant(QColor());
        QTest::newRow("highlight") << R"({\rtf1)" + colourTable + R"(x\highlight1 run})"
                                   << "run"
                                   << "background" << QVariant(QColor(0, 160, 0));
        QTest::newRow("cb") << R"({\rtf1)" + colourTable + R"(x\cb1 run})"
                            << "run"
                            << "background" << QVariant(QColor(0, 160, 0));
        // The table ends at entry 1, so \cf7 has nothing to point at and the run keeps the
        // automatic colour.
        QTest::newRow("colour index past the table") << R"({\rtf1)" + colourTable + R"(x\cf7 run})"
                                                     << "run"
                                                     << "colour" << QVariant(QColor());
        QTest::newRow("hyperlink")
            << "hyperlink.rtf"
            << "our page"
            << "href" << QVariant(QStringLiteral("https://example.org/orbits"));
        QTest::newRow("other fields are no links") << "hyperlink.rtf"
                                                   << "7"
                                                   << "href" << QVariant(QString());
        // The source has no \super, so the reader itself has to raise the mark.
        QTest::newRow("footnote mark")
            << R"({\rtf1 x\chftn{\footnote y}})"
            << "1"
            << "script" << QVariant(int(QTextCharFormat::AlignSuperScript));
        QTest::newRow("footnote keeps its formatting") << R"({\rtf1 x{\footnote y {\b run}}})"
                                                       << "run"
                                                       << "bold" << QVariant(true);
        // In a raw string the two backslashes reach the reader as an escaped one, which leaves the
        // field switch \l. It marks a place inside the document, hence the # in front of the name.
        QTest::newRow("hyperlink bookmark")
            << R"({\rtf1 {\field{\*\fldinst HYPERLINK \\l "orbits"}{\fldrslt run}}})"
            << "run"
            << "href" << QVariant(QStringLiteral("#orbits"));
    }

    void runFormat() {
        QFETCH(QString, source);
        QFETCH(QString, run);
        QFETCH(QString, property);
        QFETCH(QVariant, expected);
        const auto document = Read(Source(source));
        const std::optional<QTextCharFormat> format = FormatOf(*document, run);
        // Has to come before the format is dereferenced below. On failure the document's text is
        // printed, which shows whether the run is missing or split.
        QVERIFY2(format, qPrintable(document->toPlainText()));
        QCOMPARE(Property(*format, property), expected);
    }

    void paragraphLayout() {
        const auto document = Read(Fixture(QStringLiteral("paragraph_layout.rtf")));
        // Twips to pixels: 15 twips a pixel at 96 dpi.
        const QTextBlockFormat centred = document->findBlockByNumber(0).blockFormat();
        // The mask leaves out vertical flags, so only the horizontal alignment is compared.
        QCOMPARE(centred.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        QCOMPARE(centred.topMargin(), 16.0);
        QCOMPARE(centred.bottomMargin(), 8.0);
        const QTextBlockFormat right = document->findBlockByNumber(1).blockFormat();
        QCOMPARE(right.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
        QCOMPARE(right.leftMargin(), 96.0);
        QCOMPARE(right.rightMargin(), 48.0);
        QCOMPARE(right.topMargin(), 0.0); // \pard dropped the spacing of the paragraph before
        const QTextBlockFormat justified = document->findBlockByNumber(2).blockFormat();
        QCOMPARE(justified.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignJustify);
        QCOMPARE(justified.textIndent(), -24.0);
        QCOMPARE(justified.leftMargin(), 48.0);
        const QTextBlockFormat left = document->findBlockByNumber(3).blockFormat();
        QCOMPARE(left.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
        QCOMPARE(left.leftMargin(), 0.0);
        QCOMPARE(left.textIndent(), 0.0);

        // Indents into the page margin would put text left of the pane, out of sight.
        const auto outdented = Read(R"({\rtf1\li-720\ri-720 a\par\li240\fi-720 b\par})");
        // -720 twips would be -48 pixels on either side; both margins are held at 0.
        const QTextBlockFormat negative = outdented->findBlockByNumber(0).blockFormat();
        QCOMPARE(negative.leftMargin(), 0.0);
        QCOMPARE(negative.rightMargin(), 0.0);
        // \li240 is 16 pixels and \fi-720 is -48, which would start the first line at -32. The
        // indent is limited to -16, so the line starts at 0 and the left margin stays as written.
        const QTextBlockFormat hanging = outdented->findBlockByNumber(1).blockFormat();
        QCOMPARE(hanging.leftMargin(), 16.0);
        QCOMPARE(hanging.textIndent(), -16.0);
    }

    void tabStops_data() {
        QTest::addColumn<QString>("rtf");
        QTest::addColumn<double>("x"); // where the text after the tab starts, pixels
        // RTF measures tab stops from the left margin, 15 twips a pixel.
        QTest::newRow("tab stop") << R"({\rtf1\tx480 X\tab Y})" << 32.0;
        // The indent is 960 / 15 = 64 pixels, so the stop at 480 twips (32 pixels) already lies
        // behind the text. The tab goes on to 1440 / 15 = 96.
        QTest::newRow("tab stop past the indent")
            << R"({\rtf1\li960\tx480\tx1440 X\tab Y})" << 96.0;
        // The first line starts at 480 - 240 = 240 twips, or 16 pixels. With no \tx given, the tab
        // stops at the left indent, 480 / 15 = 32, well before the default stop at 48.
        QTest::newRow("hanging indent is a tab stop") << R"({\rtf1\fi-240\li480 X\tab Y})" << 32.0;
        // The explicit stop and the indent fall on the same place, and the tab must still end
        // there instead of moving on to a later stop.
        QTest::newRow("bullet tab to the indent")
            << R"({\rtf1\fi-240\li480\tx480 X\tab Y})" << 32.0;
        QTest::newRow("default tab stops every half inch") << R"({\rtf1 X\tab Y})" << 48.0;
        // 360 / 15 = 24 pixels, in place of the 720 twips (48 pixels) that apply without \deftab.
        QTest::newRow("deftab") << R"({\rtf1\deftab360 X\tab Y})" << 24.0;
    }

    void tabStops() {
        QFETCH(QString, rtf);
        QFETCH(double, x);
        const auto document = Read(rtf.toUtf8());
        document->setDocumentMargin(0);
        document->setTextWidth(500);
        // Called for its effect, not its value: it finishes the layout, so that the block has a
        // line to ask for below.
        document->documentLayout()->documentSize();
        const QTextBlock block = document->firstBlock();
        const QTextLine line = block.layout()->lineAt(0);
        // indexOf gives the cursor position in front of Y, so the result is the edge where the tab
        // ends, whatever the width of the letters.
        QCOMPARE(line.cursorToX(block.text().indexOf(QLatin1Char('Y'))), x);
    }

    void picture_data() {
        QTest::addColumn<QString>("fixture");
        // The size in the image format is separate from the size of the stored image: the PNG has
        // 2 x 2 pixels but is shown at 600 / 15 = 40 by 300 / 15 = 20.
        QTest::addColumn<QSizeF>("shownSize");
        QTest::addColumn<QSize>("pixels");
        QTest::addColumn<QColor>("topLeft");
        // picwgoal600 x pichgoal300 twips; without a goal the picture keeps its pixel size.
        QTest::newRow("png in hex")
            << "picture_png_hex.rtf" << QSizeF(40, 20) << QSize(2, 2) << QColor(255, 0, 0);
        QTest::newRow("jpeg after bin")
            << "picture_jpeg_bin.rtf" << QSizeF(8, 4) << QSize(8, 4) << QColor(0, 0, 200);
    }

    void picture() {
        QFETCH(QString, fixture);
        QFETCH(QSizeF, shownSize);
        QFETCH(QSize, pixels);
        QFETCH(QColor, topLeft);
        const auto document = Read(Fixture(fixture));
        // In plain text U+FFFC stands for an inline object, so this also checks that the picture
        // sits between the right words.
        QCOMPARE(Text(*document), QStringLiteral("Before \uFFFC after."));
        const QList<QTextImageFormat> images = Images(*document);
        // Returns on a mismatch, which keeps images[0] below from reaching into an empty list.
        QCOMPARE(images.size(), 1);
        QCOMPARE(QSizeF(images[0].width(), images[0].height()), shownSize);
        // The format holds only a name; the pixels are a document resource stored under that name
        // as its URL. If the two do not match, the image is null and the size check fails.
        const QImage image =
            document->resource(QTextDocument::ImageResource, QUrl(images[0].name()))
                .value<QImage>();
        QCOMPARE(image.size(), pixels);
        const QColor pixel = image.pixelColor(0, 0);
        // JPEG is lossy: a few steps either way.
        QVERIFY2(qAbs(pixel.red() - topLeft.red()) <= 4 &&
                     qAbs(pixel.green() - topLeft.green()) <= 4 &&
                     qAbs(pixel.blue() - topLeft.blue()) <= 4,
                 qPrintable(pixel.name()));
    }

    void picturesShareOneBudget() {
        // Three pictures of 16 M pixels each (1 bit deep, small to store): the first two fit
        // into a document's 32 M-pixel budget, the third is left out.
        QImage mono(4000, 4000, QImage::Format_Mono);
        // A new QImage has undefined contents. One uniform value makes the PNG valid to repeat and
        // tiny, although it unpacks to 4000 x 4000 pixels.
        mono.fill(0);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(mono.save(&buffer, "PNG"));
        // Picture data without \bin is written as hex digits, hence toHex().
        const QByteArray picture = "{\\pict\\pngblip " + png.toHex() + "}";
        const auto document = Read("{\\rtf1 " + picture + picture + picture + "}");
        // The copies are identical and have nothing between them, and Images counts fragments. Two
        // entries therefore also mean that each picture kept has a format of its own.
        QCOMPARE(Images(*document).size(), 2);
    }

    void hostileInput_data() {
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<QString>("survivor"); // text that must still come through
        QTest::newRow("truncated in a group") << QByteArray(R"({\rtf1 {\b bold)") << "bold";
        QTest::newRow("truncated in a control word")
            << QByteArray(R"({\rtf1 text\par\fs)") << "text";
        QTest::newRow("truncated in a hex escape") << QByteArray(R"({\rtf1 text\')") << "text";
        QTest::newRow("truncated in a picture")
            << QByteArray(R"({\rtf1 text{\pict\pngblip 89504e470d0a1a0a0000)") << "text";
        QTest::newRow("lone backslash at the end") << QByteArray("{\\rtf1 text\\") << "text";
        // The first four braces close groups that were never opened. They must neither underflow
        // the group stack nor end the document before it begins.
        QTest::newRow("closing braces first") << QByteArray(R"(}}}}{\rtf1 text}}}})") << "text";
        QTest::newRow("unclosed groups") << QByteArray(R"({\rtf1{{{{ text)") << "text";
        QTest::newRow("huge numbers")
            << QByteArray(
                   R"({\rtf1 {\fs999999999999999999999\li-99999999999\sa99999999\uc99999 a}text)"
                   R"(\u-99999 ?\cf2147483647\f-2147483648 after})")
            << "text\uFFFDafter";
        QTest::newRow("u beyond Unicode") << QByteArray(R"({\rtf1 \u99999999?x})") << "\uFFFDx";
        // The count is far beyond the input and beyond 32 bits as well. The payload can only be
        // what is left, and the text before it stays.
        QTest::newRow("bin longer than the input")
            << QByteArray(R"({\rtf1 text\bin99999999999 }{)") << "text";
        // A negative count skips nothing, so the text behind it is read as usual.
        QTest::newRow("negative bin") << QByteArray(R"({\rtf1 text\bin-5 more})") << "more";
        QTest::newRow("ten thousand nested groups")
            << QByteArray(10000, '{') + "deep" + QByteArray(10000, '}') + " after"
            << "deep";
        QTest::newRow("ten thousand unclosed groups") << QByteArray(10000, '{') + "deep"
                                                      << "deep";
        // Braces have to be counted even while a destination is skipped, or its end would be
        // missed and "after" would vanish with it. The depth of 100000 would also be hard on a
        // reader that recursed for each group.
        QTest::newRow("deep nesting inside a skipped destination")
            << QByteArray(R"({\rtf1{\*\x )") + QByteArray(100000, '{') + QByteArray(100000, '}') +
                   "} after}"
            << "after";
        QTest::newRow("long control word")
            << QByteArray("{\\rtf1 \\") + QByteArray(100000, 'x') + " after}"
            << "after";
        QTest::newRow("picture with absurd goal")
            << QByteArray(
                   R"({\rtf1 {\pict\pngblip\picwgoal2147483647\pichgoal-5\picscalex99999 00}after})")
            << "after";
        // The explicit length is needed because the NUL would otherwise end the array: 14 bytes
        // from the opening to the closing brace. The literal is split before c, since \x7fc would
        // be read as one longer hex escape.
        QTest::newRow("NUL and control bytes") << QByteArray("{\\rtf1 a\0b\x01\x7f"
                                                             "c}",
                                                             14)
                                               << "abc";
        // The quote in the instruction is never closed, so the group's end has to finish it;
        // otherwise the link target would run on into the text.
        QTest::newRow("field without result")
            << QByteArray("{\\rtf1 {\\field{\\*\\fldinst HYPERLINK \"x}}after}") << "after";
        // The font name has 5000 letters and no closing semicolon, and its charset number is far
        // out of range. Text in that font must still be read.
        QTest::newRow("endless font table entry")
            << QByteArray(R"({\rtf1{\fonttbl{\f0\fcharset2147483647 )") + QByteArray(5000, 'A') +
                   R"(}}\f0 after})"
            << "after";
        QTest::newRow("empty") << QByteArray() << "";
    }

    void hostileInput() {
        QFETCH(QByteArray, rtf);
        QFETCH(QString, survivor);
        const auto document = Read(rtf);
        // Looks only for the surviving part, because what else the reader makes of broken input is
        // left open. The whole text is printed on failure.
        QVERIFY2(Text(*document).contains(survivor), qPrintable(Text(*document)));
    }

    void randomBytes() {
        // Fixed seeds: the same junk on every run. One alphabet is all bytes, the other is RTF's
        // own punctuation and words, which reaches deeper into the reader.
        const QByteArray alphabet = "{}\\\\\\'*0123456789abcdef -u bin par pict fonttbl field ;";
        // Odd seeds draw from all 256 byte values and even seeds from the alphabet, ten runs each.
        // The alphabet holds three backslashes, so control words start more often than with an
        // even choice.
        for (quint32 seed = 1; seed <= 20; ++seed) {
            QRandomGenerator random(seed);
            QByteArray junk(16 * 1024, Qt::Uninitialized);
            for (char& c : junk)
                c = seed % 2 ? char(random.bounded(256))
                             : alphabet[random.bounded(int(alphabet.size()))];
            // The header makes the junk count as RTF; without it, input can be taken as plain
            // text. Nothing is compared, so a failure shows as a crash, a hang or a sanitizer
            // report.
            Read("{\\rtf1 " + junk);
        }
    }

    void everyPrefixOfAFixture() {
        // Truncation at every byte: each prefix reads, and the whole file reads completely.
        for (const QString& name :
             {QStringLiteral("hyperlink.rtf"), QStringLiteral("picture_png_hex.rtf"),
              QStringLiteral("unicode_uc.rtf"), QStringLiteral("bin_payload.rtf")}) {
            const QByteArray rtf = Fixture(name);
            // Starts with the empty prefix and stops one byte short of the file. The total work
            // grows with the square of the file size, so fixtures listed here should stay small.
            for (qsizetype size = 0; size < rtf.size(); ++size)
                Read(rtf.left(size));
        }
        // A truncated read may lose the picture, so the count is checked on the complete file
        // only.
        QCOMPARE(Images(*Read(Fixture(QStringLiteral("picture_png_hex.rtf")))).size(), 1);
    }

    void fuzzFindings() {
        // Inputs the fuzzer once found faults with; each must read without a sanitizer report.
        const QDir dir(QStringLiteral(VANTOR_TEST_DATA "/rtf/fuzz-findings"));
        const QStringList files = dir.entryList(QDir::Files);
        // entryList() is also empty when the folder does not exist, so that case is skipped too
        // and not reported as a failure.
        if (files.isEmpty()) QSKIP("no fuzz findings recorded");
        for (const QString& name : files) {
            QFile file(dir.filePath(name));
            QVERIFY(file.open(QIODevice::ReadOnly));
            Read(file.readAll());
        }
    }
};

// Supplies main() with the application object that fonts and text layout rely on. The .moc file
// has to be included because the Q_OBJECT class is declared in a .cpp file, not in a header.
QTEST_MAIN(RtfReaderTest)
#include "test_rtf_reader.moc"
