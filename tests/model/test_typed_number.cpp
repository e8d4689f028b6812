// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/typed_number.h"

#include <QTest>

// Reading typed box values: whole-text numbers, the decimal comma, ranges and messages.
class TypedNumberTest : public QObject {
    Q_OBJECT
private slots:
    // Each row gives a text, whether it must be accepted, and the number it must yield; the 0.0 in
    // refused rows is only a filler that parse() does not compare.
    void parse_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("number");
        QTest::addColumn<double>("value");
        QTest::newRow("whole") << "800" << true << 800.0;
        QTest::newRow("blanks around") << "  36000 " << true << 36000.0;
        QTest::newRow("decimal point") << "0.5" << true << 0.5;
        QTest::newRow("decimal comma") << "0,5" << true << 0.5;
        // The comma takes the place of the decimal point before the exponent applies: 1.5 × 10³ =
        // 1500.
        QTest::newRow("comma with exponent") << "1,5e3" << true << 1500.0;
        QTest::newRow("leading point") << ".25" << true << 0.25;
        QTest::newRow("trailing point") << "7." << true << 7.0;
        QTest::newRow("signs") << "-12" << true << -12.0;
        QTest::newRow("plus") << "+3" << true << 3.0;
        QTest::newRow("exponent") << "1e308" << true << 1e308;
        // A lone comma is a decimal mark, so a text that also has a point would have two; it is
        // refused, not read as 1000.5.
        QTest::newRow("comma beside a point") << "1,000.5" << false << 0.0;
        QTest::newRow("two commas") << "1,000,000" << false << 0.0;
        QTest::newRow("letters") << "abc" << false << 0.0;
        QTest::newRow("number then letters") << "12abc" << false << 0.0;
        QTest::newRow("empty") << "" << false << 0.0;
        QTest::newRow("sign alone") << "-" << false << 0.0;
        QTest::newRow("nan") << "nan" << false << 0.0;
        QTest::newRow("inf") << "inf" << false << 0.0;
        // The largest double is about 1.8e308, so 1e308 above still fits while this one overflows
        // and must be refused, not turned into infinity.
        QTest::newRow("beyond double") << "1e400" << false << 0.0;
        QTest::newRow("hex") << "0x10" << false << 0.0;
    }
    void parse() {
        QFETCH(QString, text);
        QFETCH(bool, number);
        QFETCH(double, value);
        // No accepted row expects -1, so a call that returns true without storing a number fails
        // the comparison below.
        double read = -1;
        QCOMPARE(parseTypedNumber(text, &read), number);
        if (number) QCOMPARE(read, value);
    }

    // The rows share the range 0 to 100 km and vary the text and whether the top end is open; a
    // valid reading must give an empty message.
    void ranges_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("openTop");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("message");
        QTest::newRow("inside") << "50" << false << true << "";
        QTest::newRow("bottom end") << "0" << false << true << "";
        QTest::newRow("closed top end") << "100" << false << true << "";
        // Same text as the row before: only the open top makes 100 invalid, and it changes the
        // wording from "to 100" to "below 100".
        QTest::newRow("open top end")
            << "100" << true << false
            << "Expected a number from 0 below 100 km; 100 km is not below 100.";
        QTest::newRow("below") << "-5" << false << false
                               << "Expected a number from 0 to 100 km; -5 km is below 0.";
        // 1e308 still parses, so the message is about the range and shows the number as 1e+308,
        // not the typed text in quotes.
        QTest::newRow("above") << "1e308" << false << false
                               << "Expected a number from 0 to 100 km; 1e+308 km is above 100.";
        QTest::newRow("no number") << "abc" << false << false
                                   << "Expected a number from 0 to 100 km; \u201cabc\u201d is not "
                                      "a number.";
        // A single blank counts as an empty box, not as a text to be quoted.
        QTest::newRow("empty") << " " << false << false
                               << "Expected a number from 0 to 100 km; the box is empty.";
        // The quote stops after 40 characters; marks count as characters, and a character
        // outside the first plane (two UTF-16 units) is never cut in half.
        const QString forty = QString(40, u'x');
        QTest::newRow("40 characters, quoted whole")
            << forty << false << false
            << "Expected a number from 0 to 100 km; \u201c" + forty + "\u201d is not a number.";
        QTest::newRow("41 characters") << forty + u'y' << false << false
                                       << "Expected a number from 0 to 100 km; \u201c" + forty +
                                              "\u2026\u201d is not a number.";
        // The base and 39 marks make up the 40 quoted characters, although a reader sees one
        // accented digit; counting visible characters would let all 30001 through.
        QTest::newRow("one base and 30000 combining marks")
            << u'1' + QString(30000, QChar(0x0301)) << false << false
            << "Expected a number from 0 to 100 km; \u201c1" + QString(39, QChar(0x0301)) +
                   "\u2026\u201d is not a number.";
        QTest::newRow("zero-width joiners")
            << QString(100, QChar(0x200D)) << false << false
            << "Expected a number from 0 to 100 km; \u201c" + QString(40, QChar(0x200D)) +
                   "\u2026\u201d is not a number.";
        const QString clef = QString::fromUcs4(U"\U0001D11E");
        // 39 letters and one clef are 40 characters but 41 UTF-16 units, so a cut after 40 units
        // would leave half a pair; the second clef is dropped.
        QTest::newRow("a surrogate pair at the cut")
            << QString(39, u'x') + clef + clef << false << false
            << "Expected a number from 0 to 100 km; \u201c" + QString(39, u'x') + clef +
                   "\u2026\u201d is not a number.";
    }
    void ranges() {
        QFETCH(QString, text);
        QFETCH(bool, openTop);
        QFETCH(bool, valid);
        QFETCH(QString, message);
        const TypedReading r = readTypedNumber(text, ValueRange{0, 100, openTop, "km"});
        QCOMPARE(r.valid, valid);
        // The message is compared for valid rows too, so text left over after a good reading would
        // fail.
        QCOMPARE(typedProblemText(r), message);
    }
};

QTEST_MAIN(TypedNumberTest)
#include "test_typed_number.moc"
