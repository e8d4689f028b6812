// SPDX-License-Identifier: GPL-3.0-or-later
// View > Style in the window (an exclusive choice, back to Classic pixel for pixel, kept in a
// lesson) and View > Fit Orbit (the orbit fills 80 % of the view's shorter side; the zoom box
// and slider follow; the orbit is unchanged; F works unless a box has the focus).

#include "model/lesson_file.h"
#include "render/view_mapping.h"
#include "support/window.h"
#include "ui/lesson_controller.h"
#include "ui/picture_box.h"
#include "ui/typed_values.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>

#include <algorithm>
#include <cmath>

using namespace support;

namespace {

template <class T> T* find(const MainWindow& w, const char* name) {
    return w.findChild<T*>(QLatin1String(name));
}

QImage orbitView(const MainWindow& w) {
    return find<PictureBox>(w, "picOrbits")->surface().image().copy();
}

// The orbit's farthest reach from the planet's centre, across or up the view, logical pixels.
double orbitReach(MainWindow& w) {
    const ViewMapping m(w.state(), find<PictureBox>(w, "picOrbits")->surface(),
                        find<QLineEdit>(w, "txtView")->text().toDouble());
    const Orbit o = w.currentOrbit();
    double reach = 0;
    for (int deg = 0; deg < 360; ++deg) {
        const QPointF p = m.toPixels(o.positionAt(deg)) - m.planetCentre();
        reach = std::max({reach, std::abs(p.x()), std::abs(p.y())});
    }
    return reach;
}

void type(MainWindow& w, QLineEdit* box, const QString& text) {
    w.typedValues().applyAsTyped(box, text);
}

} // namespace

class ViewStyleTest : public QObject {
    Q_OBJECT
private slots:
    void stylesAreOneChoiceAndClassicComesBack();
    void stepsKeepTheStyle();
    void lessonKeepsTheStyle();
    void fitOrbitFillsTheView_data();
    void fitOrbitFillsTheView();
    void fitOrbitKey();
};

void ViewStyleTest::stylesAreOneChoiceAndClassicComesBack() {
    auto w = startedWindow();
    const QImage classic = orbitView(*w);
    QVERIFY(find<QAction>(*w, "mnStyleClassic")->isChecked());
    find<QAction>(*w, "mnStyleSmooth")->trigger();
    QVERIFY(find<QAction>(*w, "mnStyleSmooth")->isChecked() &&
            !find<QAction>(*w, "mnStyleClassic")->isChecked());
    const QImage smooth = orbitView(*w);
    QVERIFY(smooth != classic);
    find<QAction>(*w, "mnStyleProjector")->trigger();
    QVERIFY(find<QAction>(*w, "mnStyleProjector")->isChecked() &&
            !find<QAction>(*w, "mnStyleSmooth")->isChecked());
    QCOMPARE(orbitView(*w).pixelColor(2, 2), QColor(Qt::white));
    QCOMPARE(find<QLabel>(*w, "lblSat")->palette().color(QPalette::Window),
             QColor(190, 0, 0)); // seen on white
    find<QAction>(*w, "mnStyleClassic")->trigger();
    QVERIFY(find<QAction>(*w, "mnStyleClassic")->isChecked() &&
            !find<QAction>(*w, "mnStyleProjector")->isChecked());
    QCOMPARE(orbitView(*w), classic);
    QCOMPARE(find<QLabel>(*w, "lblSat")->palette().color(QPalette::Window), QColor(Qt::white));
}

// While the satellite steps the styled picture stays (the classic drawing never shows through),
// and a redraw after the steps gives the same picture as the steps left.
void ViewStyleTest::stepsKeepTheStyle() {
    auto w = startedWindow();
    find<QAction>(*w, "mnStyleSmooth")->trigger();
    w->state().SpeedFactor = 50; // the globe turns visibly
    for (int i = 0; i < 30; ++i)
        w->tmrSat_Timer();
    const QImage stepped = orbitView(*w);
    QCOMPARE(stepped.pixelColor(2, 2), QColor(4, 8, 20));
    w->RotatingPlanet();
    const QImage redrawn = orbitView(*w);
    int differing = 0;
    for (int y = 0; y < stepped.height(); ++y)
        for (int x = 0; x < stepped.width(); ++x)
            differing += stepped.pixel(x, y) != redrawn.pixel(x, y);
    // The globe may lag less than a device pixel at its rim behind the full frame.
    QVERIFY2(differing < stepped.width() * stepped.height() / 100,
             qPrintable(QString::number(differing)));
}

void ViewStyleTest::lessonKeepsTheStyle() {
    auto w = startedWindow();
    find<QAction>(*w, "mnStyleProjector")->trigger();
    const Lesson l = w->lessons()->capture();
    QCOMPARE(l.style.value_or(QString()), QStringLiteral("Projector"));
    auto fresh = startedWindow();
    fresh->lessons()->apply(l);
    QVERIFY(find<QAction>(*fresh, "mnStyleProjector")->isChecked());
    QCOMPARE(orbitView(*fresh), orbitView(*w));
}

void ViewStyleTest::fitOrbitFillsTheView_data() {
    QTest::addColumn<QString>("peri");
    QTest::addColumn<QString>("apo");
    QTest::addColumn<QString>("view");
    QTest::newRow("round, from above") << "9000"
                                       << "9000"
                                       << "0";
    QTest::newRow("eccentric, tilted") << "3000"
                                       << "20000"
                                       << "60";
    QTest::newRow("edge on") << "5000"
                             << "30000"
                             << "90";
    // 4.5: beyond the slider's 2, which stays at its end while the box holds the zoom.
    QTest::newRow("low, beyond the slider's range") << "300"
                                                    << "400"
                                                    << "0";
}

void ViewStyleTest::fitOrbitFillsTheView() {
    QFETCH(QString, peri);
    QFETCH(QString, apo);
    QFETCH(QString, view);
    auto w = startedWindow();
    type(*w, find<QLineEdit>(*w, "txtPeri"), peri);
    type(*w, find<QLineEdit>(*w, "txtApo"), apo);
    w->btnApsisCalculate_Click();
    type(*w, find<QLineEdit>(*w, "txtView"), view);
    const Orbit before = w->currentOrbit();
    find<QAction>(*w, "mnFitOrbit")->trigger();
    QCOMPARE(w->currentOrbit(), before);
    const double zoom = find<QLineEdit>(*w, "txtZoom")->text().toDouble();
    QCOMPARE(find<QScrollBar>(*w, "sclZoom")->value(),
             std::min(20, static_cast<int>(std::lround(zoom * 10))));
    QCOMPARE(w->state().ZoomFactor, zoom);
    // 80 % of the shorter side (600) is a reach of 240 from the centre, to the zoom's rounding.
    QVERIFY2(std::abs(orbitReach(*w) - 240) < 240 * 0.01 / zoom + 1,
             qPrintable(QStringLiteral("%1 at %2").arg(orbitReach(*w)).arg(zoom)));
}

// F fits the orbit from anywhere but a box, where it is typed.
void ViewStyleTest::fitOrbitKey() {
    auto w = startedWindow();
    w->show();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    type(*w, find<QLineEdit>(*w, "txtPeri"), QStringLiteral("9000"));
    type(*w, find<QLineEdit>(*w, "txtApo"), QStringLiteral("9000"));
    w->btnApsisCalculate_Click();
    const QString zoom = find<QLineEdit>(*w, "txtZoom")->text();
    find<QLineEdit>(*w, "txtIncl")->setFocus();
    QTest::keyClick(find<QLineEdit>(*w, "txtIncl"), Qt::Key_F);
    QCOMPARE(find<QLineEdit>(*w, "txtZoom")->text(), zoom);
    QVERIFY(find<QLineEdit>(*w, "txtIncl")->text().endsWith(QLatin1Char('f')));
    find<QScrollBar>(*w, "sclIncl")->setFocus();
    QTest::keyClick(find<QScrollBar>(*w, "sclIncl"), Qt::Key_F);
    QVERIFY(find<QLineEdit>(*w, "txtZoom")->text() != zoom);
}

QTEST_MAIN(ViewStyleTest)
#include "test_view_style.moc"
