// SPDX-License-Identifier: GPL-3.0-or-later
#include "rtf/rtf_reader.h"
#include "support/hostile_rtf.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QStringEncoder>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>

#include <memory>

// Checks both sides of the RTF reader's limits: hostile input must be cut at the expected limit
// and say so, while ordinary documents must come through whole. Each test passes bytes to
// rtf::readRtf with a fresh QTextDocument, then judges the returned ReadResult, the filled
// document or both. Slots ending in _data build rows that the test of the same name picks up with
// QFETCH, and the metatype declared here lets rtf::Limit travel in such a row. Further tests cover
// byte order marks, long words and link tool tips.
Q_DECLARE_METATYPE(rtf::Limit)

namespace {

// qFatal ends the run, so an unreadable file can never pass as an empty document.
QByteArray ReadFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) qFatal("cannot read %s", qPrintable(path));
    return file.readAll();
}

// Steps back over empty paragraphs at the end, which would otherwise hide the notice. If no block
// has text, the walk ends on an invalid block and the result is an empty string.
QString LastParagraph(const QTextDocument& document) {
    QTextBlock block = document.lastBlock();
    while (block.isValid() && block.text().isEmpty())
        block = block.previous();
    return block.text();
}

// Every document of a folder (and its subfolders) reads whole, without the notice.
void VerifyReadWhole(const QString& folder) {
    QDirIterator it(folder, {QStringLiteral("*.rtf")}, QDir::Files, QDirIterator::Subdirectories);
    int documents = 0;
    while (it.hasNext()) {
        const QString path = it.next();
        QTextDocument document;
        const rtf::ReadResult result = rtf::readRtf(ReadFile(path), document);
        // A failed check returns from this helper only: the test is marked as failed, yet the
        // caller goes on to its next folder.
        QVERIFY2(result.complete(), qPrintable(path));
        QVERIFY2(!document.toPlainText().contains(rtf::cutNotice()), qPrintable(path));
        ++documents;
    }
    // Without this count a missing or empty folder would pass, as the loop would check nothing.
    QVERIFY2(documents > 0, qPrintable(folder));
}

} // namespace

class RtfLimitsTest : public QObject {
    Q_OBJECT

private slots:
    void hostileDocumentStopsAtItsLimit_data() {
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<rtf::Limit>("limit");
        for (const support::HostileDocument& d : support::hostileDocuments())
            QTest::newRow(d.name) << d.make() << d.limit;
    }

    void hostileDocumentStopsAtItsLimit() {
        QFETCH(QByteArray, rtf);
        QFETCH(rtf::Limit, limit);
        QTextDocument document;
        const rtf::ReadResult result = rtf::readRtf(rtf, document);
        QCOMPARE(result.cut, limit);
        // Checks both directions: a cut document ends with the notice, and a complete one does
        // not.
        QCOMPARE(LastParagraph(document) == rtf::cutNotice(), !result.complete());
        // Laid out in the narrowest pane, the document stays far below the height where Qt's
        // layout stops finishing (2^23 pixels).
        document.setTextWidth(100);
        // documentSize() finishes the layout first, so the height covers the whole document.
        const double height = document.documentLayout()->documentSize().height();
        QVERIFY2(height < rtf::limits::kMaxHeightPixels, qPrintable(QString::number(height)));
    }

    void longWordGetsBreakOpportunities() {
        const QString word(10000, QLatin1Char('w'));
        QTextDocument document;
        QVERIFY(rtf::readRtf(support::rtfBody(word.toLatin1()), document).complete());
        const QString shown = document.toPlainText();
        QCOMPARE(QString(shown).remove(QChar(0x200B)), word);
        for (const QString& piece : shown.split(QChar(0x200B)))
            QVERIFY(piece.size() <= rtf::limits::kMaxWordLength);
        // Integer division rounds down, so this is a lower bound: with a limit of 300, 10000
        // letters give 33 - 1 = 32, though 34 pieces need 33 breaks.
        QVERIFY(shown.count(QChar(0x200B)) >= word.size() / rtf::limits::kMaxWordLength - 1);
    }

    void limitsLeaveOurDocumentsWhole() {
        VerifyReadWhole(QStringLiteral(VANTOR_HELP_DIR));
        VerifyReadWhole(QStringLiteral(VANTOR_TEST_DATA "/rtf"));
        QString corpus = qEnvironmentVariable("VANTOR_RTF_CORPUS");
        if (corpus.isEmpty()) corpus = QStringLiteral(VANTOR_RTF_CORPUS_DIR);
        // The two folders above are already checked by now, so a skip leaves out only the corpus.
        if (!QDir(corpus).exists()) QSKIP("no real-world corpus on this machine");
        VerifyReadWhole(corpus);
    }

    void unicodeTextWithByteOrderMark_data() {
        QTest::addColumn<QByteArray>("bytes");
        const QString rtf = QStringLiteral(
            "{\\rtf1\\ansi Caf\u00E9 \u2603 \U0001F600 {\\b bold} \\u8364? \\'e9t\u00E9}");
        // Makes a new encoder for each call, because an encoder writes the mark only at the start
        // of its stream.
        const auto encoded = [&](QStringConverter::Encoding encoding) {
            QStringEncoder encoder(encoding, QStringConverter::Flag::WriteBom);
            return QByteArray(encoder.encode(rtf));
        };
        QTest::newRow("UTF-8") << encoded(QStringConverter::Utf8);
        QTest::newRow("UTF-16 LE") << encoded(QStringConverter::Utf16LE);
        QTest::newRow("UTF-16 BE") << encoded(QStringConverter::Utf16BE);
        QTest::newRow("UTF-32 LE") << encoded(QStringConverter::Utf32LE);
        QTest::newRow("UTF-32 BE") << encoded(QStringConverter::Utf32BE);
    }

    void unicodeTextWithByteOrderMark() {
        QFETCH(QByteArray, bytes);
        QTextDocument document;
        QVERIFY(rtf::readRtf(bytes, document).complete());
        const QString text = document.toPlainText().trimmed();
        if (QTest::currentDataTag() == QLatin1String("UTF-8")) {
            // The bytes after the mark are read in the document's code page, as without it.
            QVERIFY(text.startsWith(QStringLiteral("Caf\u00C3\u00A9")));
            return;
        }
        QCOMPARE(text, QStringLiteral("Caf\u00E9 \u2603 \U0001F600 bold \u20AC \u00E9t\u00E9"));
        const QTextBlock block = document.firstBlock();
        bool boldFound = false;
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().text() == QLatin1String("bold"))
                boldFound = it.fragment().charFormat().fontWeight() == QFont::Bold;
        QVERIFY(boldFound);
    }

    void linkToolTipShowsTheTargetAsText() {
        const QString target = QStringLiteral("<img src=/dev/zero><b>x</b>");
        QTextDocument document;
        rtf::readRtf("{\\rtf1{\\field{\\*\\fldinst HYPERLINK \"" + target.toLatin1() +
                         "\"}{\\fldrslt here}}}",
                     document);
        const QTextFragment link = document.firstBlock().begin().fragment();
        QCOMPARE(link.charFormat().anchorHref(), target);
        // A tool tip that looks like markup is shown as rich text; this one shows the words.
        const QString tip = link.charFormat().toolTip();
        QCOMPARE(tip, Qt::convertFromPlainText(target)); // checked before it is rendered below
        QVERIFY(Qt::mightBeRichText(tip));
        // Renders the tip as rich text: had the escaping failed, the img tag would become an image
        // fragment and the words would be missing.
        QTextDocument shown;
        shown.setHtml(tip);
        QCOMPARE(shown.toPlainText().trimmed(), target);
        for (QTextBlock block = shown.begin(); block.isValid(); block = block.next())
            for (auto it = block.begin(); !it.atEnd(); ++it)
                QVERIFY(!it.fragment().charFormat().isImageFormat());
    }
};

QTEST_MAIN(RtfLimitsTest)
#include "test_rtf_limits.moc"
