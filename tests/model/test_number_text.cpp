// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/number_text.h"

#include <QTest>

#include <limits>

// The number texts every caption and readout goes through.
class NumberTextTest : public QObject {
    Q_OBJECT
private slots:
    // The value keeps at most 15 significant digits, drops trailing zeros and is written without
    // an exponent.
    void plainText_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << 6371.0 << "6371";
        QTest::newRow("two decimals") << 23.45 << "23.45";
        QTest::newRow("one decimal") << 1.5 << "1.5";
        QTest::newRow("zero") << 0.0 << "0";
        // −0.0 carries a sign bit that a plain conversion could print as "-0".
        QTest::newRow("negative zero") << -0.0 << "0";
        QTest::newRow("negative fraction") << -0.05 << "-0.05";
        QTest::newRow("slider hundredths") << 99 / 100.0 << "0.99";
        QTest::newRow("zoom tenths") << 15 * 0.1 << "1.5";
        QTest::newRow("large whole") << 100000.0 << "100000";
        QTest::newRow("15 significant digits") << 1.0 / 3.0 << "0.333333333333333";
        // The sum is stored as 0.30000000000000004; cutting it to 15 digits hides the binary
        // error.
        QTest::newRow("rounds at 15 digits") << 0.1 + 0.2 << "0.3";
        QTest::newRow("tiny, no exponent") << 1e-7 << "0.0000001";
        QTest::newRow("huge, no exponent") << 1e20 << "100000000000000000000";
        QTest::newRow("not finite") << std::numeric_limits<double>::infinity() << "N/A";
        QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << "N/A";
    }
    void plainText() {
        QFETCH(double, value);
        QFETCH(QString, text);
        // The leading :: is needed: inside the class the slot of the same name hides the free
        // function.
        QCOMPARE(::plainText(value), text);
    }

    // Zeros before the point in the pattern set the least number of integer digits, zeros after it
    // the exact number of decimals.
    void formatNumber_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("text");
        // 7486 s is 124.77 minutes, which rounds to 125.
        QTest::newRow("period minutes") << 7486.0 / 60 << "0"
                                        << "125";
        QTest::newRow("period hours") << 7486.0 / 3600 << "0.00"
                                      << "2.08";
        QTest::newRow("half up") << 2.5 << "0"
                                 << "3";
        QTest::newRow("half away from zero") << -2.5 << "0"
                                             << "-3";
        // The double nearest 2.675 lies slightly below it, so rounding the binary value would give
        // 2.67. The half is judged on the digits as written.
        QTest::newRow("decimal half judged on shortest form") << 2.675 << "0.00"
                                                              << "2.68";
        QTest::newRow("1.005") << 1.005 << "0.00"
                               << "1.01";
        QTest::newRow("pads decimals") << 0.157 << "0.000"
                                       << "0.157";
        QTest::newRow("pads zeros") << 3.0 << "0.0"
                                    << "3.0";
        QTest::newRow("leading zero before point") << 0.04 << "0.0"
                                                   << "0.0";
        // The sign is decided after rounding, otherwise this would read "-0.0".
        QTest::newRow("rounds to zero: no minus") << -0.04 << "0.0"
                                                  << "0.0";
        QTest::newRow("negative zero") << -0.0 << "0"
                                       << "0";
        // Rounding the last nine carries through the point and adds an integer digit.
        QTest::newRow("carry through nines") << 9.996 << "0.00"
                                             << "10.00";
        QTest::newRow("two-digit hours") << 5.0 << "00"
                                         << "05";
        QTest::newRow("two-digit keeps more") << 123.0 << "00"
                                              << "123";
        QTest::newRow("no thousands separator") << 1234567.0 << "0"
                                                << "1234567";
        QTest::newRow("negative energy") << -29.53 << "0.0"
                                         << "-29.5";
        QTest::newRow("not finite") << std::numeric_limits<double>::infinity() << "0"
                                    << "N/A";
    }
    void formatNumber() {
        QFETCH(double, value);
        QFETCH(QString, pattern);
        QFETCH(QString, text);
        // The temporary byte array lives until the end of the full expression, so the pointer
        // stays valid during the call. Keeping that pointer in a variable first would leave it
        // dangling.
        QCOMPARE(::formatNumber(value, pattern.toLatin1().constData()), text);
    }

    // A number that is not negative gets a space where the minus would stand, and each text ends
    // in a space.
    void unformattedNumber() {
        QCOMPARE(::unformattedNumber(60), QStringLiteral(" 60 "));
        QCOMPARE(::unformattedNumber(0), QStringLiteral(" 0 "));
        QCOMPARE(::unformattedNumber(-4), QStringLiteral("-4 "));
    }

    // cintEven sends halves to the even neighbour, so 2.5 gives 2 but 3.5 gives 4.
    void integerConversions() {
        QCOMPARE(cintEven(2.5), 2);
        QCOMPARE(cintEven(3.5), 4);
        QCOMPARE(cintEven(-2.5), -2);
        QCOMPARE(cintEven(30.0 * 0.5), 15);
        // A plain cast of a value outside the int range is undefined in C++; both conversions stop
        // at the nearest int limit instead.
        QCOMPARE(cintEven(1e300), std::numeric_limits<int>::max());
        QCOMPARE(cintEven(std::numeric_limits<double>::quiet_NaN()), 0);
        // Goes down, not toward zero: a cast would give −12.
        QCOMPARE(floorInt(-12.3), -13);
        QCOMPARE(floorInt(12.9), 12);
        QCOMPARE(floorInt(-1e300), std::numeric_limits<int>::min());
    }
};

QTEST_APPLESS_MAIN(NumberTextTest)
#include "test_number_text.moc"
