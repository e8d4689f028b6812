// SPDX-License-Identifier: GPL-3.0-or-later
// The three rows of the Orbit Shape group after one of them calculates: the other rows show the
// orbit drawn, as its readouts give it, without running their handlers.
#include "model/number_text.h"
#include "support/controls.h"
#include "support/window.h"
#include "ui/main_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <cmath>

using namespace support;

namespace {

struct BoxReadout {
    const char* box;
    const char* slider;
    double stepsPerUnit;
    const char* readout; // the readout's caption, with its pattern
    const char* pattern;
    const char* unit;
};

// Each box, its slider and the readout that gives the same value.
const BoxReadout kRows[] = {
    {"txtPeri", "sclPeri", 0.01, "Periapsis = ", "0", " Km"},
    {"txtApo", "sclApo", 0.01, "Apoapsis = ", "0", " Km"},
    {"txtPeriE", "sclPeriE", 0.01, "Periapsis = ", "0", " Km"},
    {"txtE", "sclE", 100, "Eccentricity = ", "0.000", ""},
    {"txtSMajAxis", "sclSMajAxis", 0.01, "Semi-Major Axis = ", "0", " Km"},
    {"txtSMinAxis", "sclSMinAxis", 0.01, "Semi-Minor Axis = ", "0", " Km"},
};

QStringList labelTexts(const MainWindow& w) {
    QStringList texts;
    for (const QLabel* l : w.findChildren<QLabel*>())
        texts << l->text();
    return texts;
}

} // namespace

class ShapeRowsTest : public QObject {
    Q_OBJECT
private slots:
    void otherRowsFollow_data() {
        QTest::addColumn<QStringList>("typed");    // box, text, box, text
        QTest::addColumn<QString>("calculate");    // a button, or a box to press Enter in
        QTest::addColumn<QString>("mode");         // the row that calculated
        QTest::addColumn<QStringList>("expected"); // box, text, …; the other boxes unchanged
        // Hand-worked with the Earth's radius of 6371 km: a = (800 + 6371) / 0.7 = 10244.29,
        // b = a √0.91 = 9772.43, apoapsis a (1 + 0.3) − 6371 = 6946.57.
        QTest::newRow("eccentricity row, Enter")
            << QStringList{"txtPeriE", "800", "txtE", "0.3"} << "txtE"
            << "E" << QStringList{"txtPeri",     "800",   "txtApo",      "6947",
                                  "txtSMajAxis", "10244", "txtSMinAxis", "9772"};
        // a = 600 + 6371 + 1300 = 8271, b = √(8271² − 1300²) = 8168.20, e = 1300 / 8271.
        QTest::newRow("apsis row, Calculate")
            << QStringList{"txtPeri", "600", "txtApo", "3200"} << "btnApsisCalculate"
            << "Apsis" << QStringList{"txtPeriE",    "600",  "txtE",        "0.157",
                                      "txtSMajAxis", "8271", "txtSMinAxis", "8168"};
        // c = √(12000² − 11500²) = 3427.83: periapsis 12000 − c − 6371, apoapsis 12000 + c − 6371.
        QTest::newRow("axis row, Calculate")
            << QStringList{"txtSMajAxis", "12000", "txtSMinAxis", "11500"} << "btnAxisCalculate"
            << "Axis" << QStringList{"txtPeri",  "2201", "txtApo", "9057",
                                     "txtPeriE", "2201", "txtE",   "0.286"};
        // c = 4123.11: the periapsis lies 1494 km under the surface, which no apsis or
        // eccentricity box accepts; those rows keep what they hold.
        QTest::newRow("axis row, periapsis under the surface")
            << QStringList{"txtSMajAxis", "9000", "txtSMinAxis", "8000"} << "btnAxisCalculate"
            << "Axis" << QStringList{};
    }
    void otherRowsFollow() {
        QFETCH(QStringList, typed);
        QFETCH(QString, calculate);
        QFETCH(QString, mode);
        QFETCH(QStringList, expected);
        auto w = startedWindow();
        QHash<QString, QString> before;
        for (const BoxReadout& r : kRows)
            before[r.box] = control<QLineEdit>(w, r.box)->text();
        for (int i = 0; i < typed.size(); i += 2) {
            typeInto(control<QLineEdit>(w, typed[i].toLatin1()), typed[i + 1]);
            before[typed[i]] = typed[i + 1];
        }
        if (calculate.startsWith(u"btn"))
            control<QPushButton>(w, calculate.toLatin1())->click();
        else
            QTest::keyClick(control<QLineEdit>(w, calculate.toLatin1()), Qt::Key_Return);

        QCOMPARE(w->state().ShapeInputMode, mode); // no other row's handler ran
        QHash<QString, QString> want = before;
        for (int i = 0; i < expected.size(); i += 2)
            want[expected[i]] = expected[i + 1];
        const QStringList labels = labelTexts(*w);
        for (const BoxReadout& r : kRows) {
            const auto* box = control<QLineEdit>(w, r.box);
            QCOMPARE(box->text(), want[r.box]);
            if (!expected.contains(QString::fromLatin1(r.box))) continue;
            // The box agrees with its readout, and its slider with the box.
            const QString readout = QLatin1String(r.readout) +
                                    formatNumber(box->text().toDouble(), r.pattern) +
                                    QLatin1String(r.unit);
            QVERIFY2(labels.contains(readout), qPrintable(readout));
            QCOMPARE(control<QScrollBar>(w, r.slider)->value(),
                     qRound(box->text().toDouble() * r.stepsPerUnit));
        }
        // Calculating again from any row keeps the orbit, to the rounding of the boxes (whole km,
        // the eccentricity's thousandths).
        const double a = w->state().SemiMajorAxis;
        for (const char* button : {"btnApsisCalculate", "btnECalculate", "btnAxisCalculate"}) {
            if (expected.isEmpty()) break;
            control<QPushButton>(w, button)->click();
            QVERIFY2(std::fabs(w->state().SemiMajorAxis - a) < a * 1e-3, button);
        }
    }

    // A box whose typed text was rejected keeps it, and so does the rest of its row; the
    // third row follows.
    void rejectedTextStays() {
        auto w = startedWindow();
        auto* apo = control<QLineEdit>(w, "txtApo");
        auto* peri = control<QLineEdit>(w, "txtPeri");
        const QString periBefore = peri->text();
        typeInto(apo, QStringLiteral("3200 km?"));
        QTest::keyClick(apo, Qt::Key_Return);
        QVERIFY(apo->property("invalid").toBool());
        typeInto(control<QLineEdit>(w, "txtE"), QStringLiteral("0.3"));
        QTest::keyClick(control<QLineEdit>(w, "txtE"), Qt::Key_Return);
        QCOMPARE(apo->text(), QStringLiteral("3200 km?"));
        QVERIFY(apo->property("invalid").toBool());
        QCOMPARE(peri->text(), periBefore);
        QVERIFY(control<QLineEdit>(w, "txtSMajAxis")->text() != QStringLiteral("8000"));
    }
};

QTEST_MAIN(ShapeRowsTest)
#include "test_shape_rows.moc"
