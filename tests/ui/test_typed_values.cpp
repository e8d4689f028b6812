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

// What the student types: the box's text replaced key by key, as at the keyboard.
void typeInto(QLineEdit* box, const QString& text) {
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, text);
}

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
        QVERIFY(w->tmrSat->isActive());
        const double apo = s.ApoapsisAlt, a = s.SemiMajorAxis, e = s.Eccentricity;
        const QString period = w->lblOutput[0]->text();
        w->txtApo->selectAll();
        QTest::keyClick(w->txtApo, Qt::Key_Backspace);
        for (QChar c : QStringLiteral("36000")) {
            QTest::keyClick(w->txtApo, c.toLatin1());
            for (int i = 0; i < 3; ++i)
                w->tmrSat_Timer();
            w->RedrawOrbitView();
            QCOMPARE(s.ApoapsisAlt, apo);
            QCOMPARE(s.SemiMajorAxis, a);
            QCOMPARE(s.Eccentricity, e);
            QCOMPARE(w->lblOutput[0]->text(), period);
        }
        QCOMPARE(w->txtApo->text(), QStringLiteral("36000"));
        QVERIFY(w->typedValues().isPending(w->txtApo));

        w->state().ShapeInputMode = QStringLiteral("E");
        QTest::keyClick(w->txtApo, Qt::Key_Return);
        QVERIFY(!w->typedValues().isPending(w->txtApo));
        QCOMPARE(s.ShapeInputMode, QStringLiteral("Apsis"));
        QCOMPARE(s.ApoapsisAlt, 36000.0);
        QCOMPARE(w->sclApo->value(), 360);
        QCOMPARE(w->txtApo->text(), QStringLiteral("36000"));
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
        typeInto(w->txtPeriE, QStringLiteral("600"));
        typeInto(w->txtE, QStringLiteral("0,5"));
        w->btnECalculate->click(); // the row's button applies both boxes
        QVERIFY_NEAR(s.Eccentricity, 0.5, 1e-12);
        QVERIFY_NEAR(s.SemiMajorAxis, (600 + 6371) / 0.5, 1e-6);
        QCOMPARE(w->sclE->value(), 50);

        // A whole number typed and applied does what the slider set to it does.
        auto bySlider = startedWindow();
        bySlider->txtPeriE->setText(QStringLiteral("600"));
        bySlider->sclE->setValue(50);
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
            QCOMPARE(w->lblOutput[i]->text(), bySlider->lblOutput[i]->text());
        QCOMPARE(w->lblOutput[8]->text(), QStringLiteral("ARGP = 100 Degrees"));

        // The axis row keeps minor <= major, and both sliders follow.
        typeInto(w->txtSMinAxis, QStringLiteral("15000"));
        typeInto(w->txtSMajAxis, QStringLiteral("12000"));
        w->btnAxisCalculate->click();
        QCOMPARE(w->txtSMinAxis->text(), QStringLiteral("12000"));
        QCOMPARE(w->sclSMinAxis->value(), 120);
        QCOMPARE(w->sclSMajAxis->value(), 120);

        // Typing into the Zoom box and pressing Enter zooms (and centres the view).
        w->sclLR->setValue(50);
        typeInto(w->txtZoom, QStringLiteral("2"));
        QTest::keyClick(w->txtZoom, Qt::Key_Return);
        QCOMPARE(s.ZoomFactor, 2.0);
        QVERIFY_NEAR(w->orbitsSurface().ScaleLeft(), -200, 1e-3);

        // Leaving a box applies it.
        typeInto(w->txtRot, QStringLiteral("25"));
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(w->txtRot, &out);
        QCOMPARE(s.RaanDeg, 25.0);
        QCOMPARE(w->sclRot->value(), 25);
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
        QPushButton* row = box == u"txtPeriE" || box == u"txtE"             ? w->btnECalculate
                           : box == u"txtSMajAxis" || box == u"txtSMinAxis" ? w->btnAxisCalculate
                                                                            : w->btnApsisCalculate;
        row->click();
        const double a = s.SemiMajorAxis, incl = s.InclDeg;
        const QStringList readouts = {w->lblOutput[0]->text(), w->lblOutput[3]->text()};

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
            for (QPushButton* b : {w->btnApsisCalculate, w->btnECalculate, w->btnAxisCalculate})
                b->click();
        row->click();
        QCOMPARE(s.SemiMajorAxis, a);
        QCOMPARE(s.InclDeg, incl);
        QCOMPARE((QStringList{w->lblOutput[0]->text(), w->lblOutput[3]->text()}), readouts);

        typeInto(edit, valid);
        QTest::keyClick(edit, Qt::Key_Return);
        QVERIFY(!marked(edit));
        QCOMPARE(edit->toolTip(), tipBefore);
        QCOMPARE(edit->accessibleDescription(), descriptionBefore);
    }

    // What the program writes into a box is applied at once, valid or not.
    void programWritesApplyAtOnce() {
        auto w = startedWindow();
        w->txtPeri->setText(QStringLiteral("x"));
        QVERIFY(marked(w->txtPeri));
        QVERIFY(!w->typedValues().isPending(w->txtPeri));
        w->sclPeri->setValue(20);
        QVERIFY(!marked(w->txtPeri));
        QCOMPARE(w->typedValue(w->txtPeri), 2000.0);
        // A program write replaces what waited.
        typeInto(w->txtApo, QStringLiteral("5"));
        QVERIFY(w->typedValues().isPending(w->txtApo));
        w->sclApo->setValue(50);
        QVERIFY(!w->typedValues().isPending(w->txtApo));
        QCOMPARE(w->typedValue(w->txtApo), 5000.0);
    }

    // The largest values the boxes accept still give readouts of at most 12 significant digits,
    // on the planet of the weakest pull.
    void readoutsStayShort() {
        auto w = startedWindow();
        w->mnMercury_Click();
        w->txtPeri->setText(QStringLiteral("1e9"));
        w->txtApo->setText(QStringLiteral("1e9"));
        w->btnApsisCalculate->click();
        w->txtARGP->setText(QStringLiteral("100.123456789012345"));
        w->sclIncl->setValue(30); // redraws; the ARGP readout shows the value applied
        QCOMPARE(w->lblOutput[8]->text(), QStringLiteral("ARGP = 100.123456789 Degrees"));
        w->tmrSat_Timer();
        for (const QLabel* l : w->findChildren<QLabel*>())
            QVERIFY2(mostDigits(l->text()) <= 12, qPrintable(l->objectName() + ": " + l->text()));
    }
};

QTEST_MAIN(TypedValuesTest)
#include "test_typed_values.moc"
