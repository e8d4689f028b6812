// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/sim_time.h"
#include "support/controls.h"
#include "support/window.h"
#include "ui/main_window.h"
#include "ui/picture_box.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <memory>

using namespace support;

namespace {

// Every label and text box whose text shows a non-number ("nan", "-nan", "inf"). The typed
// text itself is left out: the ARGP readout and the axis Calculate repeat it verbatim.
QStringList nonNumberTexts(const MainWindow& w, const QString& typed = QString()) {
    // A letter on either side rules a match out, so "-nan" and "= inf" are caught while a word
    // such as "info" is not. The pattern is static and so compiled once, as this runs many times
    // per row.
    static const QRegularExpression bad(QStringLiteral("(^|[^a-z])(nan|inf)([^a-z]|$)"),
                                        QRegularExpression::CaseInsensitiveOption);
    QStringList found;
    auto check = [&](const QWidget* widget, QString text) {
        // The typed text gives way to a space, not to nothing, so that the characters around it
        // cannot join into a new word. An empty string must not reach replace(): Qt would insert
        // the space around each character, and "nan" would become " n a n " and go unnoticed.
        if (!typed.isEmpty()) text.replace(typed, QStringLiteral(" "));
        if (bad.match(text).hasMatch()) found << widget->objectName() + ": " + text;
    };
    for (const QLabel* l : w.findChildren<QLabel*>())
        check(l, l->text());
    for (const QLineEdit* t : w.findChildren<QLineEdit*>())
        check(t, t->text());
    return found;
}

// The readouts that do not depend on the globe's rotation (longitude and planet time do).
QStringList readouts(const MainWindow& w) {
    QStringList texts;
    // Indices 14 and 15 are left out and 16 is added below. The order of the list is fixed, so two
    // results can be compared whole.
    for (int i = 0; i <= 13; ++i)
        texts << outputLabel(w, i)->text();
    texts << outputLabel(w, 16)->text() << control<QLabel>(w, "lblPE")->text()
          << control<QLabel>(w, "lblKE")->text() << control<QLabel>(w, "lblTE")->text();
    return texts;
}

} // namespace

// The orbit parameter sliders and Calculate buttons.
class OrbitControlsTest : public QObject {
    Q_OBJECT
private slots:
    // The apsis pair keeps periapsis <= apoapsis, pushing the other bar (nested handler).
    void apsisBarsPushEachOther() {
        auto w = startedWindow();
        // The starting position matters here: 40 lies above 32, so the periapsis bar has to take
        // the other one along. With a start above 40 nothing would be pushed.
        QCOMPARE(control<QScrollBar>(w, "sclApo")->value(), 32);
        control<QScrollBar>(w, "sclPeri")->setValue(40);
        QCOMPARE(control<QScrollBar>(w, "sclApo")->value(), 40);
        // A bar step is 100 in the box, so 40 reads "4000". The apoapsis box has to follow too,
        // although only its bar was moved by code.
        QCOMPARE(control<QLineEdit>(w, "txtPeri")->text(), QStringLiteral("4000"));
        QCOMPARE(control<QLineEdit>(w, "txtApo")->text(), QStringLiteral("4000"));
        QCOMPARE(w->state().ShapeInputMode, QStringLiteral("Apsis"));
        // Equal apsides give (ra - rp) / (ra + rp) = 0. The tolerance allows for rounding on the
        // way.
        QVERIFY_NEAR(w->state().Eccentricity, 0, 1e-6); // circular

        // Apoapsis into its negative range: 0, and the periapsis lowered with it.
        control<QScrollBar>(w, "sclPeri")->setValue(6);
        // The periapsis stands at 6, so once the apoapsis settles at 0 the pair would be out of
        // order unless the periapsis dropped as well.
        control<QScrollBar>(w, "sclApo")->setValue(-5);
        QCOMPARE(control<QScrollBar>(w, "sclApo")->value(), 0);
        QCOMPARE(control<QScrollBar>(w, "sclPeri")->value(), 0);
        QCOMPARE(control<QLineEdit>(w, "txtApo")->text(), QStringLiteral("0"));
        QCOMPARE(control<QLineEdit>(w, "txtPeri")->text(), QStringLiteral("0"));

        // The same floor from the other side: the periapsis bar has a negative range of its own,
        // and -7 must settle at 0 without dragging the apoapsis below it.
        control<QScrollBar>(w, "sclPeri")->setValue(-7);
        QCOMPARE(control<QScrollBar>(w, "sclPeri")->value(), 0);
    }

    // Qt Test calls the _data function first and then runs the test of the same name once per row.
    // "settles" is where the bar stands after its handler has run, which can differ from the value
    // that was set.
    void eccentricityBar_data() {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("settles");
        QTest::addColumn<QString>("text");
        // The bar counts hundredths, so 100 would be an eccentricity of 1, which is no ellipse.
        // The handler moves it to 99 and the box shows 0.99.
        QTest::newRow("100 jumps to 99") << 100 << 99 << "0.99";
        QTest::newRow("35") << 35 << 35 << "0.35";
        QTest::newRow("negative") << -5 << -5 << "-0.05";
        // Negative positions are kept here, unlike on the apsis bars, and trailing zeros are
        // dropped: -20 / 100 reads "-0.2", not "-0.20".
        QTest::newRow("lowest") << -20 << -20 << "-0.2";
    }
    void eccentricityBar() {
        QFETCH(int, value);
        QFETCH(int, settles);
        QFETCH(QString, text);
        auto w = startedWindow();
        control<QScrollBar>(w, "sclE")->setValue(value);
        QCOMPARE(control<QScrollBar>(w, "sclE")->value(), settles);
        QCOMPARE(control<QLineEdit>(w, "txtE")->text(), text);
        QCOMPARE(w->state().ShapeInputMode, QStringLiteral("E"));
        // Back to 0: plain "0", no decimals.
        control<QScrollBar>(w, "sclE")->setValue(0);
        QCOMPARE(control<QLineEdit>(w, "txtE")->text(), QStringLiteral("0"));
    }

    void periapsisEBar() {
        auto w = startedWindow();
        // This bar clamps its negative range to 0 like the other periapsis bar, but it belongs to
        // the eccentricity group, so moving it selects "E" and not "Apsis".
        control<QScrollBar>(w, "sclPeriE")->setValue(-3);
        QCOMPARE(control<QScrollBar>(w, "sclPeriE")->value(), 0);
        control<QScrollBar>(w, "sclPeriE")->setValue(358);
        // 358 steps of 100 make 35800.
        QCOMPARE(control<QLineEdit>(w, "txtPeriE")->text(), QStringLiteral("35800"));
        QCOMPARE(w->state().ShapeInputMode, QStringLiteral("E"));
    }

    // The axis pair keeps minor <= major, and its negative range clamps to 0.
    void axisBars() {
        auto w = startedWindow();
        // The major axis goes far up first, so that the minor axis can be set to 120 below without
        // pushing it.
        control<QScrollBar>(w, "sclSMajAxis")->setValue(1000);
        QCOMPARE(control<QLineEdit>(w, "txtSMajAxis")->text(), QStringLiteral("100000"));
        QCOMPARE(w->state().ShapeInputMode, QStringLiteral("Axis"));
        control<QScrollBar>(w, "sclSMinAxis")->setValue(120);
        // A major axis of 100 would fall below the minor axis at 120, so the minor bar is pulled
        // down to 100 and its box to 10000.
        control<QScrollBar>(w, "sclSMajAxis")->setValue(100);
        QCOMPARE(control<QScrollBar>(w, "sclSMinAxis")->value(), 100);
        QCOMPARE(control<QLineEdit>(w, "txtSMinAxis")->text(), QStringLiteral("10000"));
        // Now the other direction: a minor axis of 150 is above the major axis at 100 and lifts it
        // to 150.
        control<QScrollBar>(w, "sclSMinAxis")->setValue(150);
        QCOMPARE(control<QScrollBar>(w, "sclSMajAxis")->value(), 150);
        QCOMPARE(control<QLineEdit>(w, "txtSMajAxis")->text(), QStringLiteral("15000"));

        control<QScrollBar>(w, "sclSMinAxis")->setValue(-50);
        QCOMPARE(control<QScrollBar>(w, "sclSMinAxis")->value(), 0);
        QCOMPARE(control<QLineEdit>(w, "txtSMinAxis")->text(), QStringLiteral("0"));
        // The minor bar is at 0 from the step before, so the check on it below shows that clamping
        // the major axis leaves it there.
        control<QScrollBar>(w, "sclSMajAxis")->setValue(-200);
        QCOMPARE(control<QScrollBar>(w, "sclSMajAxis")->value(), 0);
        QCOMPARE(control<QScrollBar>(w, "sclSMinAxis")->value(), 0);
        QCOMPARE(control<QLineEdit>(w, "txtSMajAxis")->text(), QStringLiteral("0"));
    }

    // Angle bars: the limits each applies, and the fields they set.
    void angleBars_data() {
        // Three kinds of limit are covered. Inclination stops at 180 either way. The node and ARGP
        // bars keep a full turn of 360 and go to 0 beyond it. The view bar goes to 0 at 360
        // already, so 359 is its last position.
        QTest::addColumn<QString>("bar");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("settles");
        QTest::newRow("incl 180") << "sclIncl" << 180 << 180;
        QTest::newRow("incl 200 stops at 180") << "sclIncl" << 200 << 180;
        QTest::newRow("incl -200 stops at -180") << "sclIncl" << -200 << -180;
        QTest::newRow("raan 360 stays") << "sclRot" << 360 << 360;
        QTest::newRow("raan -360 stays") << "sclRot" << -360 << -360;
        // Going past the end restarts at 0 and does not wrap by the remainder: 361 gives 0, not 1,
        // and 400 on the ARGP bar gives 0, not 40.
        QTest::newRow("raan 361 jumps to 0") << "sclRot" << 361 << 0;
        QTest::newRow("raan -361 jumps to 0") << "sclRot" << -361 << 0;
        QTest::newRow("argp 360 stays") << "sclARGP" << 360 << 360;
        QTest::newRow("argp 400 jumps to 0") << "sclARGP" << 400 << 0;
        QTest::newRow("argp -361 jumps to 0") << "sclARGP" << -361 << 0;
        QTest::newRow("view 359 stays") << "sclView" << 359 << 359;
        QTest::newRow("view -359 stays") << "sclView" << -359 << -359;
        QTest::newRow("view 360 jumps to 0") << "sclView" << 360 << 0;
        QTest::newRow("view -360 jumps to 0") << "sclView" << -360 << 0;
    }
    void angleBars() {
        QFETCH(QString, bar);
        QFETCH(int, value);
        QFETCH(int, settles);
        auto w = startedWindow();
        SimulationState& s = w->state();
        s.RedrawEnabled = 0; // the orbit drawing would recompute the fields from the boxes
        auto* b = w->findChild<QScrollBar*>(bar);
        // Bar and box share the name after the three-letter prefix: "sclIncl" loses "scl" and
        // becomes "txtIncl". A new row works only if its controls follow this pattern.
        auto* box = w->findChild<QLineEdit*>(QStringLiteral("txt") + bar.mid(3));
        // A failed QVERIFY returns from the test, so a misspelt name in a row is reported here and
        // the null pointer is not used below.
        QVERIFY(b && box);
        b->setValue(value);
        QCOMPARE(b->value(), settles);
        QCOMPARE(box->text(), QString::number(settles));
        // Degrees are whole numbers and compare exactly, radians need a tolerance. The ARGP rows
        // have no branch here and end with the bar and its box.
        if (bar == "sclIncl") {
            QCOMPARE(s.InclDeg, double(settles));
            QVERIFY_NEAR(s.Incl, settles * s.Pi / 180, 1e-6);
        } else if (bar == "sclRot") {
            QCOMPARE(s.RaanDeg, double(settles));
            QVERIFY_NEAR(s.Raan, settles * s.Pi / 180, 1e-6);
        } else if (bar == "sclView") {
            // The view angle is stored with the opposite sign of the bar: 359 gives -359, for the
            // globe as well. Where the bar settles at 0 the expected value is -0.0, which compares
            // equal to 0.
            QCOMPARE(s.ViewAngleDeg, -double(settles));
            QCOMPARE(s.GlobeViewDeg, -double(settles));
            QVERIFY_NEAR(s.ViewAngle, -settles * s.Pi / 180, 1e-6);
        }
    }

    // Orientation and view keep the satellite's place; shape bars let it start over at 0.
    void satelliteAngleKeptOrNot_data() {
        // "kept" tells whether SatAngleDeg survives the redraw that moving the bar sets off.
        QTest::addColumn<QString>("bar");
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("kept");
        QTest::newRow("inclination") << "sclIncl" << 45 << true;
        QTest::newRow("raan") << "sclRot" << 30 << true;
        QTest::newRow("argp") << "sclARGP" << 100 << true;
        QTest::newRow("view") << "sclView" << 20 << true;
        QTest::newRow("periapsis") << "sclPeri" << 10 << false;
        QTest::newRow("apoapsis") << "sclApo" << 50 << false;
        QTest::newRow("eccentricity") << "sclE" << 30 << false;
        QTest::newRow("semi-major") << "sclSMajAxis" << 120 << false;
        QTest::newRow("zoom") << "sclZoom" << 10 << false;
    }
    void satelliteAngleKeptOrNot() {
        QFETCH(QString, bar);
        QFETCH(int, value);
        QFETCH(bool, kept);
        auto w = startedWindow();
        SimulationState& s = w->state();
        // 100 is just a recognisable angle, different from the 0 and 361 that a restart passes
        // through.
        s.SatAngleDeg = 100;
        w->findChild<QScrollBar*>(bar)->setValue(value);
        if (kept) {
            QCOMPARE(s.SatAngleDeg, 100.0);
            // The tick handler is called directly, so the test need not wait for the timer. One
            // tick moves the satellite on by one degree, from 100 to 101.
            w->tmrSat_Timer();
            QCOMPARE(s.SatAngleDeg, 101.0);
        } else {
            // 361 is past the end of a turn, so the next tick starts over at 0 and does not count
            // on to 362. A change to the sweep's end value has to keep that restart.
            QCOMPARE(s.SatAngleDeg, 361.0); // left by the orbit drawing's sweep
            w->tmrSat_Timer();
            QCOMPARE(s.SatAngleDeg, 0.0);
        }
    }

    // While code moves several bars in a row nothing is redrawn, except by the zoom bar.
    void noRedrawWhileDisabled() {
        auto w = startedWindow();
        SimulationState& s = w->state();
        s.RedrawEnabled = 0;
        s.SatAngleDeg = 100;
        // With redrawing off, the handlers still write their boxes (10 becomes "1000" below); only
        // the drawing is held back.
        control<QScrollBar>(w, "sclPeri")->setValue(10);
        control<QScrollBar>(w, "sclIncl")->setValue(30);
        // The angle serves as the evidence: had the orbit been drawn for the periapsis bar, its
        // sweep would have left 361 here.
        QCOMPARE(s.SatAngleDeg, 100.0);
        QCOMPARE(control<QLineEdit>(w, "txtPeri")->text(), QStringLiteral("1000"));
        control<QScrollBar>(w, "sclZoom")->setValue(10);
        QCOMPARE(s.SatAngleDeg, 361.0);
    }

    // The bar counts tenths of the zoom factor, and the visible half span is 400 by 300 divided by
    // that factor: position 20 is zoom 2 and shows 200 by 150.
    void zoomSetsTheSpan_data() {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("halfWidth");
        QTest::addColumn<double>("halfHeight");
        QTest::newRow("zoom 1") << 10 << "1" << 400.0 << 300.0;
        QTest::newRow("zoom 2") << 20 << "2" << 200.0 << 150.0;
        QTest::newRow("zoom 0.5") << 5 << "0.5" << 800.0 << 600.0;
    }
    void zoomSetsTheSpan() {
        QFETCH(int, value);
        QFETCH(QString, text);
        QFETCH(double, halfWidth);
        QFETCH(double, halfHeight);
        auto w = startedWindow();
        control<QScrollBar>(w, "sclZoom")->setValue(value);
        QVERIFY_NEAR(w->state().ZoomFactor, value / 10.0, 1e-6);
        QCOMPARE(control<QLineEdit>(w, "txtZoom")->text(), text);
        const DrawingSurface& v = w->orbitsSurface();
        QVERIFY_NEAR(v.ScaleLeft(), -halfWidth, 1e-3);
        QVERIFY_NEAR(v.ScaleLeft() + v.ScaleWidth(), halfWidth, 1e-3);
        // The vertical axis points up: the top edge is positive and ScaleHeight negative. At zoom
        // 1 the top is 300 and the height -600, which puts the bottom edge at -300.
        QVERIFY_NEAR(v.ScaleTop(), halfHeight, 1e-3);
        QVERIFY_NEAR(v.ScaleTop() + v.ScaleHeight(), -halfHeight, 1e-3);
    }

    // Pan bars jog the view and spring back; a zoom change re-centres it.
    void panThenZoomRecentres() {
        auto w = startedWindow();
        // The surface is held by reference, so the reads below see the view as it is after each
        // jog, while left and top keep the edges from before.
        DrawingSurface& v = w->orbitsSurface();
        const double left = v.ScaleLeft(), top = v.ScaleTop();
        control<QScrollBar>(w, "sclLR")->setValue(10);
        // The bar returns to 0 after its jog, so its value is a step relative to the present view
        // and not a position. Otherwise a second equal jog would change nothing and emit no
        // signal.
        QCOMPARE(control<QScrollBar>(w, "sclLR")->value(), 0);
        QVERIFY_NEAR(v.ScaleLeft(), left + 10, 1e-3); // the drawing moves left
        control<QScrollBar>(w, "sclUD")->setValue(-1);
        QCOMPARE(control<QScrollBar>(w, "sclUD")->value(), 0);
        QVERIFY_NEAR(v.ScaleTop(), top + 1, 1e-3); // the drawing moves down
        control<QScrollBar>(w, "sclUD")->setValue(10);
        // The jogs add up: 1 up from the first, then 10 down, so the top edge ends 9 below where
        // it began.
        QVERIFY_NEAR(v.ScaleTop(), top - 9, 1e-3);
        // The planet centre is drawn off the middle now, and back in it after a zoom.
        QVERIFY(!near(v.toPixelX(0), 400, 1));
        control<QScrollBar>(w, "sclZoom")->setValue(10);
        // The origin of the display units is the planet's centre, and 400, 300 is the middle of an
        // 800 by 600 picture. The pan of 10 and -9 must be gone completely.
        QVERIFY_NEAR(v.toPixelX(0), 400, 1e-3);
        QVERIFY_NEAR(v.toPixelY(0), 300, 1e-3);
    }

    // Typed axes go to the drawing as they are.
    void axisCalculate() {
        auto w = startedWindow();
        control<QLineEdit>(w, "txtSMinAxis")->setText(QStringLiteral("9000"));
        control<QLineEdit>(w, "txtSMajAxis")->setText(QStringLiteral("12000"));
        // Both boxes are filled before the click because the handler judges them as a pair: 9000
        // does not exceed 12000, so the entry stands and neither box is rewritten.
        control<QPushButton>(w, "btnAxisCalculate")->click();
        QCOMPARE(w->state().ShapeInputMode, QStringLiteral("Axis"));
        QCOMPARE(control<QLineEdit>(w, "txtSMinAxis")->text(), QStringLiteral("9000"));
        QCOMPARE(w->state().SemiMajorAxis, 12000.0);
        QCOMPARE(w->state().SemiMinorAxis, 9000.0);
    }

    // Entries each in range that together are no orbit mark their row's boxes with the red
    // frame and a sentence, the readouts derived from them show N/A, and sound entries bring it
    // all back. The eccentricity's own box alone carries its mark.
    void entriesThatAreNoOrbit_data() {
        // "first" and "second" name the two boxes of one row of controls, with the texts to type
        // into them. "marked" lists the boxes that must carry the mark, which need not be both.
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("firstText");
        QTest::addColumn<QString>("secondText");
        QTest::addColumn<QString>("problem");
        QTest::addColumn<QStringList>("marked");
        QTest::addColumn<QString>("derived"); // a readout that showed a meaningless number
        QTest::newRow("periapsis above apoapsis")
            << "txtPeri"
            << "txtApo"
            << "5000"
            << "300"
            << "Periapsis must not exceed apoapsis." << QStringList{"txtPeri", "txtApo"}
            << "Eccentricity = N/A";
        // The periapsis of 600 is sound by itself, so its box must stay unmarked although the
        // orbit as a whole is refused.
        QTest::newRow("negative eccentricity")
            << "txtPeriE"
            << "txtE"
            << "600"
            << "-0.2"
            << "Eccentricity must be 0 or more." << QStringList{"txtE"} << "Apoapsis = N/A";
        QTest::newRow("semi-minor above semi-major")
            << "txtSMajAxis"
            << "txtSMinAxis"
            << "3000"
            << "50000"
            << "The semi-minor axis must not exceed the semi-major axis."
            << QStringList{"txtSMinAxis", "txtSMajAxis"} << "Periapsis = N/A";
    }
    void entriesThatAreNoOrbit() {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, firstText);
        QFETCH(QString, secondText);
        QFETCH(QString, problem);
        QFETCH(QStringList, marked);
        QFETCH(QString, derived);
        auto w = startedWindow();
        auto* a = w->findChild<QLineEdit*>(first);
        auto* b = w->findChild<QLineEdit*>(second);
        // Only the second box's tip is remembered: it is among the marked boxes in each row, so
        // its tip is the one that gets replaced by the problem text and has to return.
        const QString normalTip = b->toolTip();
        const QString soundA = a->text(), soundB = b->text();
        // The row's Calculate button, as Enter in either box does.
        auto* calculate =
            w->findChild<QPushButton*>(first == QLatin1String("txtPeri")    ? "btnApsisCalculate"
                                       : first == QLatin1String("txtPeriE") ? "btnECalculate"
                                                                            : "btnAxisCalculate");
        // The texts are set one after the other, so the pair may be unsound in between. What
        // counts is the state after the click.
        a->setText(firstText);
        b->setText(secondText);
        calculate->click();
        QCOMPARE(b->text(), secondText); // as typed, not changed to fit
        // Both boxes are checked against the list, so a mark too many fails just as a missing one
        // does. The mark consists of the "invalid" property, a style sheet, the tip and the
        // description for screen readers, and these must agree.
        for (auto* box : {a, b}) {
            const bool mark = marked.contains(box->objectName());
            QCOMPARE(box->property("invalid").toBool(), mark);
            QCOMPARE(box->styleSheet().isEmpty(), !mark);
            if (mark) QCOMPARE(box->toolTip(), problem);
            if (mark) QCOMPARE(box->accessibleDescription(), problem);
        }
        QStringList shown;
        // The readouts are gathered and searched by text, so the rows need not know which label
        // index holds which value.
        for (int i = 0; i <= 16; ++i)
            shown << outputLabel(w, i)->text();
        QVERIFY2(shown.contains(QStringLiteral("Period = N/A")), qPrintable(shown.join('|')));
        QVERIFY2(shown.contains(derived), qPrintable(shown.join('|')));
        // A tick writes readouts of its own, so it must not put a number back into label 9, the
        // velocity, while there is no orbit.
        w->tmrSat_Timer();
        QVERIFY(outputLabel(w, 9)->text().contains(QStringLiteral("N/A")));

        // Sound entries again: the marks go, the box's own tip comes back.
        a->setText(soundA);
        b->setText(soundB);
        calculate->click();
        QCOMPARE(a->property("invalid").toBool(), false);
        QCOMPARE(b->property("invalid").toBool(), false);
        QCOMPARE(b->toolTip(), normalTip);
        QVERIFY(!outputLabel(w, 0)->text().contains(QStringLiteral("N/A")));
    }

    void calculateSelectsItsGroup() {
        auto w = startedWindow();
        SimulationState& s = w->state();
        control<QLineEdit>(w, "txtPeriE")->setText(QStringLiteral("600"));
        control<QLineEdit>(w, "txtE")->setText(QStringLiteral("0.5"));
        control<QPushButton>(w, "btnECalculate")->click();
        QCOMPARE(s.ShapeInputMode, QStringLiteral("E"));
        QVERIFY_NEAR(s.Eccentricity, 0.5, 1e-6);
        // The box holds a height above the surface, so the radius of 6371 is added first: 600 +
        // 6371 = 6971. Dividing by 1 - 0.5 gives a semi-major axis of 13942.
        QVERIFY_NEAR(s.SemiMajorAxis, (600 + 6371) / 0.5, 1e-6);
        // The apsis row now shows the same orbit: 600 and 13942 + 6971 − 6371 km.
        control<QPushButton>(w, "btnApsisCalculate")->click();
        // Changing the group must not change the orbit: the apsis boxes were filled from the E
        // group, and the same 13942 comes out of them.
        QCOMPARE(s.ShapeInputMode, QStringLiteral("Apsis"));
        QVERIFY_NEAR(s.SemiMajorAxis, 13942, 1e-6);
        // The redraw happens whatever RedrawEnabled holds.
        s.RedrawEnabled = 0;
        // Both apsides at 600 make a circle, so the semi-major axis is 6371 + 600 = 6971. Still
        // finding 13942 here would mean that the click had skipped the calculation.
        control<QLineEdit>(w, "txtApo")->setText(QStringLiteral("600"));
        control<QPushButton>(w, "btnApsisCalculate")->click();
        QVERIFY_NEAR(s.SemiMajorAxis, 6971, 1e-6);
    }

    // Anything typed into any box, then every button and bar and a run of ticks: no crash,
    // no "nan" or "inf" anywhere, and valid input brings every readout back.
    void badInput_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        const char* boxes[] = {"txtPeri",     "txtApo",      "txtPeriE", "txtE",
                               "txtSMinAxis", "txtSMajAxis", "txtIncl",  "txtRot",
                               "txtARGP",     "txtView",     "txtZoom"};
        // Crossed with the 11 boxes, these 9 entries make 99 rows: text that is no number, an
        // empty box, a lone sign, values near the limit of a double, and the words that a number
        // parser may accept as nan and infinity.
        const char* entries[] = {"abc", "", "-", "1e308", "-1e308", "99999999", "-5", "nan", "inf"};
        for (const char* box : boxes)
            for (const char* entry : entries)
                QTest::addRow("%s %s", box, entry) << box << entry;
        QTest::newRow("eccentricity -5") << "txtE"
                                         << "-5";
        // At exactly 1 the divisor 1 - e is 0.
        QTest::newRow("eccentricity 1") << "txtE"
                                        << "1";
        // Just below 1 the orbit is still an ellipse, but 1 / (1 - e) is about ten million, which
        // stretches the sizes and times derived from it.
        QTest::newRow("eccentricity 0.9999999") << "txtE"
                                                << "0.9999999";
        QTest::newRow("apoapsis below periapsis") << "txtApo"
                                                  << "100";
        // Counted from the centre this is 6371 - 20000 = -13629, a negative radius.
        QTest::newRow("apoapsis below the centre") << "txtApo"
                                                   << "-20000";
        QTest::newRow("minor above major") << "txtSMinAxis"
                                           << "20000";
        QTest::newRow("major zero") << "txtSMajAxis"
                                    << "0";
    }
    void badInput() {
        QFETCH(QString, box);
        QFETCH(QString, text);
        auto w = startedWindow();
        SimulationState& s = w->state();
        // The two lists run in parallel: valid[i] is the starting text of boxes[i], and the
        // restore loop near the end relies on that.
        QStringList boxes;
        QStringList valid;
        for (const QLineEdit* t : w->findChildren<QLineEdit*>()) {
            boxes << t->objectName();
            valid << t->text();
        }
        const double startTime = s.SimTimeSec;
        // The reference readouts are taken one tick after a fixed angle. The end of the test
        // repeats exactly these steps, since a different satellite angle would alter the readouts.
        s.SatAngleDeg = 100;
        w->tmrSat_Timer();
        const QStringList before = readouts(*w);

        auto* typed = w->findChild<QLineEdit*>(box);
        QVERIFY(typed);
        typed->setText(text);
        // All three groups are tried whichever box was typed into, because a bad entry may surface
        // only after a switch to another group.
        for (QPushButton* b : {control<QPushButton>(w, "btnApsisCalculate"),
                               control<QPushButton>(w, "btnECalculate"),
                               control<QPushButton>(w, "btnAxisCalculate")}) {
            b->click();
            for (int i = 0; i < 40; ++i)
                w->tmrSat_Timer();
            w->btnAdvance_Click();
            w->btnReverse_Click();
            QVERIFY2(nonNumberTexts(*w, text).isEmpty(),
                     qPrintable(nonNumberTexts(*w, text).join(" | ")));
            QVERIFY(control<QTimer>(w, "tmrSat")->isActive());
            // An interval of 0 would make a QTimer fire on each pass of the event loop, so a speed
            // worked out from bad input has to stay within these bounds.
            QVERIFY(control<QTimer>(w, "tmrSat")->interval() >= 1 &&
                    control<QTimer>(w, "tmrSat")->interval() <= 65535);
        }
        // Every bar moved one step and back (this rewrites its box), the typed text again.
        for (QScrollBar* b : w->findChildren<QScrollBar*>()) {
            if (b == control<QScrollBar>(w, "sclViewD") || b == control<QScrollBar>(w, "sclRange"))
                continue;
            const int v = b->value();
            // A scroll bar emits valueChanged only when its value changes, so it is stepped away
            // and back to run its handler.
            b->setValue(v + 1);
            b->setValue(v);
            typed->setText(text);
            w->tmrSat_Timer();
            QVERIFY2(nonNumberTexts(*w, text).isEmpty(),
                     qPrintable(b->objectName() + ": " + nonNumberTexts(*w, text).join(" | ")));
        }

        // The loops above left the boxes rewritten by bars and by the typed text, so the texts
        // saved at the start go back in before anything is calculated.
        for (int i = 0; i < boxes.size(); ++i)
            w->findChild<QLineEdit*>(boxes[i])->setText(valid[i]);
        control<QScrollBar>(w, "sclZoom")->setValue(15);
        // The bars and buttons above also switched the shape group. This click makes the apsis
        // pair the one in force again and recalculates from the restored boxes.
        control<QPushButton>(w, "btnApsisCalculate")->click();
        // The clock back where it started: the eclipse follows the sun, which the run moved on.
        setSimTime(s, startTime);
        s.SatAngleDeg = 100;
        w->tmrSat_Timer();
        QCOMPARE(readouts(*w), before);
    }

    // A long run on an orbit that is no ellipse, then back on a valid one. The eccentricity box
    // rejects a parabola; a semi-major axis of 0 (the slider's floor) is no ellipse.
    void longRunOnANonEllipse() {
        auto w = startedWindow();
        SimulationState& s = w->state();
        control<QLineEdit>(w, "txtE")->setText(QStringLiteral("1"));
        // The mark appears as soon as the text is set, before a Calculate button is pressed.
        QVERIFY(control<QLineEdit>(w, "txtE")->property("invalid").toBool());
        control<QLineEdit>(w, "txtSMajAxis")->setText(QStringLiteral("0"));
        control<QPushButton>(w, "btnAxisCalculate")->click();
        s.SatAngleDeg = 10;
        w->tmrSat_Timer();
        // The position is taken after a first tick, so whatever that tick does to the marker is
        // not mistaken for motion during the run.
        const QPoint marker = control<QLabel>(w, "lblSat")->pos();
        // At one degree a tick this would be more than five full turns, so the end of a turn and
        // its restart are covered as well.
        for (int i = 0; i < 2000; ++i)
            w->tmrSat_Timer();
        QCOMPARE(control<QLabel>(w, "lblSat")->pos(), marker); // left where it was
        QCOMPARE(outputLabel(w, 9)->text(), QStringLiteral("Velocity = N/A"));
        QCOMPARE(outputLabel(w, 10)->text(), QStringLiteral("True Anomaly = N/A"));
        QCOMPARE(control<QLabel>(w, "lblTE")->text(), QStringLiteral("Total = N/A"));
        QVERIFY(control<QTimer>(w, "tmrSat")->isActive());
        // Without an ellipse there is no speed to derive the interval from. The timer stays active
        // at 250 ms, so ticks go on and a later valid orbit is picked up without a restart.
        QCOMPARE(control<QTimer>(w, "tmrSat")->interval(), 250);
        QVERIFY(nonNumberTexts(*w).isEmpty());

        // Moving this bar selects the "E" group and rewrites the refused "1" as 10 / 100 = 0.1, so
        // the shape no longer comes from the zero axis.
        control<QScrollBar>(w, "sclE")->setValue(10); // valid again: motion resumes
        w->tmrSat_Timer();
        QVERIFY(outputLabel(w, 9)->text().startsWith(QStringLiteral("Velocity = ")));
        QVERIFY(!outputLabel(w, 9)->text().contains(QStringLiteral("N/A")));
        QVERIFY(control<QTimer>(w, "tmrSat")->interval() != 250);
    }
};

// The class is declared in a .cpp file, so the moc output has to be included after it for Q_OBJECT
// to link.
QTEST_MAIN(OrbitControlsTest)
#include "test_orbit_controls.moc"
