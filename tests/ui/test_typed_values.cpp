// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/controls.h"
#include "support/window.h"
#include "ui/main_window.h"
#include "ui/picture_box.h"
#include "ui/typed_values.h"

#include <QApplication>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <cmath>

using namespace support;

namespace {

bool marked(const QLineEdit* box) {
    return box->property("invalid").toBool() && !box->styleSheet().isEmpty();
}

// The significant digits of a readout's longest number.
int mostDigits(const QString& text) {
    int most = 0, run = 0;
    bool leading = true;
    for (QChar c : text) {
        if (c.isDigit()) {
            if (c != u'0' || !leading) {
                leading = false;
                ++run;
            } else if (!leading) {
                ++run;
            }
        } else if (c != u'.') {
            most = std::max(most, run);
            run = 0;
            leading = true;
        }
    }
    return std::max(most, run);
}

} // namespace

// Typed values wait until applied (Enter, the row's Calculate, leaving the box), are checked,
// and move their slider without running its handler.
class TypedValuesTest : public QObject {
    Q_OBJECT
private slots:
    // Typing 36000 into Apoapsis while the satellite plays: every tick in between keeps the
    // orbit as it was; Enter applies it, calculates the apsis row and moves the slider.
    void typingWaitsForEnter() {
        auto w = startedWindow();
        SimulationState& s = w->state();
        QVERIFY(control<QTimer>(w, "tmrSat")->isActive());
        const double apo = s.ApoapsisAlt, a = s.SemiMajorAxis, e = s.Eccentricity;
        const QString period = outputLabel(w, 0)->text();
        control<QLineEdit>(w, "txtApo")->selectAll();
        QTest::keyClick(control<QLineEdit>(w, "txtApo"), Qt::Key_Backspace);
        for (QChar c : QStringLiteral("36000")) {
            QTest::keyClick(control<QLineEdit>(w, "txtApo"), c.toLatin1());
            for (int i = 0; i < 3; ++i)
                w->tmrSat_Timer();
            w->RedrawOrbitView();
            QCOMPARE(s.ApoapsisAlt, apo);
            QCOMPARE(s.SemiMajorAxis, a);
            QCOMPARE(s.Eccentricity, e);
            QCOMPARE(outputLabel(w, 0)->text(), period);
        }
        QCOMPARE(control<QLineEdit>(w, "txtApo")->text(), QStringLiteral("36000"));
        QVERIFY(w->typedValues().isPending(control<QLineEdit>(w, "txtApo")));

        w->state().ShapeInputMode = QStringLiteral("E");
        QTest::keyClick(control<QLineEdit>(w, "txtApo"), Qt::Key_Return);
        QVERIFY(!w->typedValues().isPending(control<QLineEdit>(w, "txtApo")));
        QCOMPARE(s.ShapeInputMode, QStringLiteral("Apsis"));
        QCOMPARE(s.ApoapsisAlt, 36000.0);
        QCOMPARE(control<QScrollBar>(w, "sclApo")->value(), 360);
        QCOMPARE(control<QLineEdit>(w, "txtApo")->text(), QStringLiteral("36000"));
    }

    // The slider moves to the nearest step and its handler does not run: the box keeps the
    // typed value, which is what the orbit uses.
    void sliderFollowsWithoutItsHandler_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("step");
        QTest::newRow("periapsis") << "txtPeri"
                                   << "1234" << 12;
        QTest::newRow("eccentricity") << "txtE"
                                      << "0,456" << 46;
        QTest::newRow("inclination") << "txtIncl"
                                     << "28.5" << 29;
        QTest::newRow("raan") << "txtRot"
                              << "-40" << -40;
        QTest::newRow("view") << "txtView"
                              << "12" << 12;
        QTest::newRow("zoom") << "txtZoom"
                              << "0.75" << 8;
        QTest::newRow("axis beyond the slider") << "txtSMajAxis"
                                                << "384400" << 1000;
        QTest::newRow("apoapsis") << "txtApo"
                                  << "5049" << 50;
        QTest::newRow("eccentricity row's periapsis") << "txtPeriE"
                                                      << "250" << 3;
        QTest::newRow("semi-minor axis") << "txtSMinAxis"
                                         << "7000" << 70;
        QTest::newRow("argp") << "txtARGP"
                              << "-90" << -90;
        QTest::newRow("diagram view") << "txtViewD"
                                      << "30" << 30;
        QTest::newRow("gmt offset") << "txtRange"
                                    << "5" << 5;
    }

    // A slider's value reaches the model through its box: the applied value, not the slider's
    // steps times their size (13 tenths are 1.3000000000000003).
    void sliderAppliesThroughItsBox() {
        auto w = startedWindow();
        control<QScrollBar>(w, "sclZoom")->setValue(13);
        QCOMPARE(control<QLineEdit>(w, "txtZoom")->text(), QStringLiteral("1.3"));
        QVERIFY(w->state().ZoomFactor == 1.3);            // exactly: QCOMPARE of doubles is fuzzy
        control<QScrollBar>(w, "sclIncl")->setValue(200); // clamped to 180
        QCOMPARE(control<QLineEdit>(w, "txtIncl")->text(), QStringLiteral("180"));
        QCOMPARE(w->state().InclDeg, 180.0);
    }
    void sliderFollowsWithoutItsHandler() {
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(int, step);
        auto w = startedWindow();
        auto* edit = w->findChild<QLineEdit*>(box);
        auto* slider = w->findChild<QScrollBar*>(QStringLiteral("scl") + box.mid(3));
        QVERIFY(edit && slider);
        typeInto(edit, text);
        QTest::keyClick(edit, Qt::Key_Enter);
        QCOMPARE(slider->value(), step);
        QCOMPARE(edit->text(), text);
        QVERIFY(!marked(edit));
    }

    // What applying a box does to the orbit.
    void appliedValuesReachTheOrbit() {
        auto w = startedWindow();
        SimulationState& s = w->state();
        typeInto(control<QLineEdit>(w, "txtPeriE"), QStringLiteral("600"));
        typeInto(control<QLineEdit>(w, "txtE"), QStringLiteral("0,5"));
        control<QPushButton>(w, "btnECalculate")->click(); // the row's button applies both boxes
        QVERIFY_NEAR(s.Eccentricity, 0.5, 1e-12);
        QVERIFY_NEAR(s.SemiMajorAxis, (600 + 6371) / 0.5, 1e-6);
        QCOMPARE(control<QScrollBar>(w, "sclE")->value(), 50);

        // A whole number typed and applied does what the slider set to it does.
        auto bySlider = startedWindow();
        control<QLineEdit>(bySlider, "txtPeriE")->setText(QStringLiteral("600"));
        control<QScrollBar>(bySlider, "sclE")->setValue(50);
        const std::pair<const char*, int> orientation[] = {
            {"Incl", 45}, {"View", 30}, {"ARGP", 100}, {"Rot", 20}};
        for (const auto& [name, value] : orientation) {
            auto* edit = w->findChild<QLineEdit*>(QStringLiteral("txt") + QLatin1String(name));
            typeInto(edit, QString::number(value));
            QTest::keyClick(edit, Qt::Key_Return);
            bySlider->findChild<QScrollBar*>(QStringLiteral("scl") + QLatin1String(name))
                ->setValue(value);
        }
        QCOMPARE(s.InclDeg, bySlider->state().InclDeg);
        QCOMPARE(s.RaanDeg, 20.0);
        QCOMPARE(s.ViewAngleDeg, -30.0);
        for (int i = 0; i <= 8; ++i)
            QCOMPARE(outputLabel(w, i)->text(), outputLabel(bySlider, i)->text());
        QCOMPARE(outputLabel(w, 8)->text(), QStringLiteral("ARGP = 100 Degrees"));

        // The axis row: both sliders follow what was typed.
        typeInto(control<QLineEdit>(w, "txtSMinAxis"), QStringLiteral("11000"));
        typeInto(control<QLineEdit>(w, "txtSMajAxis"), QStringLiteral("12000"));
        control<QPushButton>(w, "btnAxisCalculate")->click();
        QCOMPARE(control<QLineEdit>(w, "txtSMinAxis")->text(), QStringLiteral("11000"));
        QCOMPARE(control<QScrollBar>(w, "sclSMinAxis")->value(), 110);
        QCOMPARE(control<QScrollBar>(w, "sclSMajAxis")->value(), 120);

        // Typing into the Zoom box and pressing Enter zooms (and centres the view).
        control<QScrollBar>(w, "sclLR")->setValue(50);
        typeInto(control<QLineEdit>(w, "txtZoom"), QStringLiteral("2"));
        QTest::keyClick(control<QLineEdit>(w, "txtZoom"), Qt::Key_Return);
        QCOMPARE(s.ZoomFactor, 2.0);
        QVERIFY_NEAR(w->orbitsSurface().ScaleLeft(), -200, 1e-3);

        // Leaving a box applies it.
        typeInto(control<QLineEdit>(w, "txtRot"), QStringLiteral("25"));
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(control<QLineEdit>(w, "txtRot"), &out);
        QCOMPARE(s.RaanDeg, 25.0);
        QCOMPARE(control<QScrollBar>(w, "sclRot")->value(), 25);
    }

    // "abc", a negative altitude or an eccentricity of 1 marks the box, says why in its tool
    // tip and accessible description, and leaves the orbit as it was until the box is valid.
    void rejectedTextsMarkTheBox_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("problem");
        QTest::newRow("not a number") << "txtPeri"
                                      << "abc"
                                      << "\u201cabc\u201d is not a number";
        QTest::newRow("negative altitude") << "txtApo"
                                           << "-300"
                                           << "-300 km is below 0";
        QTest::newRow("parabola") << "txtE"
                                  << "1"
                                  << "1 is not below 1";
        QTest::newRow("empty") << "txtSMajAxis"
                               << ""
                               << "the box is empty";
        QTest::newRow("steep inclination") << "txtIncl"
                                           << "200"
                                           << "200 degrees is above 180";
        QTest::newRow("huge") << "txtPeriE"
                              << "1e308"
                              << "1e+308 km is above 1000000000";
    }
    void rejectedTextsMarkTheBox() {
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(QString, problem);
        auto w = startedWindow();
        SimulationState& s = w->state();
        auto* edit = w->findChild<QLineEdit*>(box);
        const QString valid = edit->text();
        const QString tipBefore = edit->toolTip();
        const QString descriptionBefore = edit->accessibleDescription();
        // The box's own row calculates first (every Calculate shows its orbit in the other
        // rows, but not in a rejected box nor the rest of its row).
        const char* rowButton = box == u"txtPeriE" || box == u"txtE" ? "btnECalculate"
                                : box == u"txtSMajAxis" || box == u"txtSMinAxis"
                                    ? "btnAxisCalculate"
                                    : "btnApsisCalculate";
        QPushButton* row = control<QPushButton>(w, rowButton);
        row->click();
        const double a = s.SemiMajorAxis, incl = s.InclDeg;
        const QStringList readouts = {outputLabel(w, 0)->text(), outputLabel(w, 3)->text()};

        typeInto(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
        QVERIFY(marked(edit));
        QVERIFY2(edit->toolTip().startsWith(QStringLiteral("Expected a number from ")),
                 qPrintable(edit->toolTip()));
        QVERIFY2(edit->toolTip().contains(problem), qPrintable(edit->toolTip()));
        QCOMPARE(edit->accessibleDescription(), edit->toolTip());
        for (int i = 0; i < 5; ++i)
            w->tmrSat_Timer();
        // Every row calculates; a shape box's row was not rewritten by the others (its orbit
        // comes back exactly), and the inclination is read by none.
        if (box != u"txtIncl")
            for (QPushButton* b : {control<QPushButton>(w, "btnApsisCalculate"),
                                   control<QPushButton>(w, "btnECalculate"),
                                   control<QPushButton>(w, "btnAxisCalculate")})
                b->click();
        row->click();
        QCOMPARE(s.SemiMajorAxis, a);
        QCOMPARE(s.InclDeg, incl);
        QCOMPARE((QStringList{outputLabel(w, 0)->text(), outputLabel(w, 3)->text()}), readouts);

        typeInto(edit, valid);
        QTest::keyClick(edit, Qt::Key_Return);
        QVERIFY(!marked(edit));
        QCOMPARE(edit->toolTip(), tipBefore);
        QCOMPARE(edit->accessibleDescription(), descriptionBefore);
    }

    // What the program writes into a box is applied at once, valid or not.
    void programWritesApplyAtOnce() {
        auto w = startedWindow();
        control<QLineEdit>(w, "txtPeri")->setText(QStringLiteral("x"));
        QVERIFY(marked(control<QLineEdit>(w, "txtPeri")));
        QVERIFY(!w->typedValues().isPending(control<QLineEdit>(w, "txtPeri")));
        control<QScrollBar>(w, "sclPeri")->setValue(20);
        QVERIFY(!marked(control<QLineEdit>(w, "txtPeri")));
        QCOMPARE(w->typedValue(control<QLineEdit>(w, "txtPeri")), 2000.0);
        // A program write replaces what waited.
        typeInto(control<QLineEdit>(w, "txtApo"), QStringLiteral("5"));
        QVERIFY(w->typedValues().isPending(control<QLineEdit>(w, "txtApo")));
        control<QScrollBar>(w, "sclApo")->setValue(50);
        QVERIFY(!w->typedValues().isPending(control<QLineEdit>(w, "txtApo")));
        QCOMPARE(w->typedValue(control<QLineEdit>(w, "txtApo")), 5000.0);
    }

    // The largest values the boxes accept still give readouts of at most 12 significant digits,
    // on the planet of the weakest pull.
    void readoutsStayShort() {
        auto w = startedWindow();
        w->mnMercury_Click();
        control<QLineEdit>(w, "txtPeri")->setText(QStringLiteral("1e9"));
        control<QLineEdit>(w, "txtApo")->setText(QStringLiteral("1e9"));
        control<QPushButton>(w, "btnApsisCalculate")->click();
        control<QLineEdit>(w, "txtARGP")->setText(QStringLiteral("100.123456789012345"));
        control<QScrollBar>(w, "sclIncl")
            ->setValue(30); // redraws; the ARGP readout shows the value applied
        QCOMPARE(outputLabel(w, 8)->text(), QStringLiteral("ARGP = 100.123456789 Degrees"));
        w->tmrSat_Timer();
        for (const QLabel* l : w->findChildren<QLabel*>())
            QVERIFY2(mostDigits(l->text()) <= 12, qPrintable(l->objectName() + ": " + l->text()));
    }
};

QTEST_MAIN(TypedValuesTest)
#include "test_typed_values.moc"
