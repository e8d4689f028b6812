// SPDX-License-Identifier: GPL-3.0-or-later
// The Reference Frames diagrams measured on picDemo's image, and the view slider.
#include "model/planet_catalogue.h"
#include "support/controls.h"
#include "support/demo_image.h"
#include "support/test_support.h"
#include "ui/main_window.h"
#include "ui/picture_box.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>

using namespace demo;

using namespace support;

namespace {

const QRgb kRim = rgb(63, 63, 63);
const QRgb kLabel = rgb(191, 191, 191);
const QRgb kEclipticNear = rgb(255, 255, 127);
const QRgb kEclipticFar = rgb(159, 159, 0);
const QRgb kEquatorNear = rgb(127, 127, 255);
const QRgb kEquatorFar = rgb(63, 63, 191);
const QRgb kWhite = rgb(255, 255, 255);

// Opens the tutorial on page 20 and sets the view slider (which redraws).
void openAtView(MainWindow& w, int view) {
    w.mnSatelliteTracking_Click();
    control<QScrollBar>(w, "sclViewD")->setValue(view);
    QCOMPARE(control<QLineEdit>(w, "txtViewD")->text(), QString::number(view));
}

int countInColumn(const QImage& img, int col, int rowFrom, int rowTo, QRgb c) {
    int n = 0;
    for (int r = rowFrom; r <= rowTo; ++r)
        n += is(img, col, r, c);
    return n;
}

// The pixels of the ecliptic's two colours, without its label (right of x = 101.5, near y = 0;
// the label's leading space keeps its letters clear of the circle).
QList<QPointF> eclipticPoints(const QImage& img) {
    QList<QPointF> pts;
    for (QRgb c : {kEclipticNear, kEclipticFar})
        forEach(img, c, [&](int px, int py) {
            const double x = userX(px), y = userY(py);
            if (x > 101.5 && y > -12 && y < 14) return;
            pts << QPointF(x, y);
        });
    return pts;
}

// Whether the pixel row of user height y has a pixel of colour c within 1.5 of user x.
bool hasNear(const QImage& img, double x, double y, QRgb c) {
    const int py = static_cast<int>(std::floor(150 - y));
    for (int px = static_cast<int>(std::floor(x + 200 - 1.5)); px <= x + 200 + 1.5; ++px)
        if (is(img, px, py, c)) return true;
    return false;
}

} // namespace

class ReferenceFramesTest : public QObject {
    Q_OBJECT
private slots:
    // View 0 looks straight down on the ecliptic: the equinox line runs from y −100 to 100, the
    // ecliptic is a full circle of radius 100 with its near half below, and the pole lines lie
    // on the horizontal axis, north to the right out to 120·cos 66.6°, south to the left.
    void celestialSphereFromAbove() {
        MainWindow w;
        openAtView(w, 0);
        const QImage img = control<PictureBox>(w, "picDemo")->image();

        // Equinox line: the column x = 0 is the line's grey from the top of the sphere to the
        // bottom (the rows round the centre hold the south pole's caption).
        QVERIFY(countInColumn(img, 200, 51, 139, kRim) >= 87);
        QVERIFY(countInColumn(img, 200, 161, 249, kRim) >= 87);

        const QList<QPointF> ecl = eclipticPoints(img);
        QVERIFY(ecl.size() > 400);
        QList<int> bins(72, 0);
        for (const QPointF& p : ecl) {
            const double r = std::hypot(p.x(), p.y());
            QVERIFY2(r > 98.5 && r < 101.5, qPrintable(QString::number(r)));
            const double a = std::atan2(p.y(), p.x()) * 180 / kPi + 360;
            ++bins[static_cast<int>(a / 5) % 72];
        }
        QVERIFY2(!bins.contains(0), "the ecliptic has a gap"); // a full circle
        forEach(img, kEclipticNear, [&](int px, int py) {
            if (userX(px) <= 101.5) QVERIFY(userY(py) < 1);
        });
        forEach(img, kEclipticFar, [&](int, int py) { QVERIFY(userY(py) > -1); });

        // Bright outer parts of the pole lines, from 100 to 120 units along 66.6° and −113.4°.
        for (int px = 241; px <= 247; ++px)
            QVERIFY2(is(img, px, 150, kLabel), "north pole line");
        for (int px = 153; px <= 159; ++px)
            QVERIFY2(is(img, px, 150, kLabel), "south pole line");
    }

    // View 90 looks along the ecliptic: it collapses to the horizontal diameter, the equinox
    // line has no length, and the pole lines rise to (r·cos 66.6°, r·sin 66.6°) and fall to
    // the mirror point.
    void celestialSphereEdgeOn() {
        MainWindow w;
        openAtView(w, 90);
        const QImage img = control<PictureBox>(w, "picDemo")->image();

        QCOMPARE(countInColumn(img, 200, 55, 140, kRim), 0);
        QCOMPARE(countInColumn(img, 200, 160, 245, kRim), 0);

        const QList<QPointF> ecl = eclipticPoints(img);
        double minX = 1e9, maxX = -1e9;
        for (const QPointF& p : ecl) {
            QVERIFY(std::fabs(p.y()) < 1.5);
            minX = std::min(minX, p.x());
            maxX = std::max(maxX, p.x());
        }
        QVERIFY(minX < -98 && maxX > 98);

        const double c = std::cos(66.6 * kPi / 180), s = std::sin(66.6 * kPi / 180);
        for (double r = 103; r <= 113; r += 1) {
            QVERIFY2(hasNear(img, r * c, r * s, kLabel),
                     qPrintable(QStringLiteral("north %1").arg(r)));
            QVERIFY2(hasNear(img, -r * c, -r * s, kLabel),
                     qPrintable(QStringLiteral("south %1").arg(r)));
        }
    }

    // Another axial tilt turns the celestial equator (and the colures) but not the poles,
    // which stay at 66.6° and −113.4° whatever the planet.
    void tiltMovesEquatorNotPoles() {
        MainWindow w;
        openAtView(w, 75);
        const QImage earth = control<PictureBox>(w, "picDemo")->image();
        applyPlanetRow(w.state(), kPlanetCatalogue[3]); // Mars, 25.19°
        w.Demo0();
        const QImage mars = control<PictureBox>(w, "picDemo")->image();
        QCOMPARE(mask(mars, kLabel), mask(earth, kLabel));
        QVERIFY(mask(mars, kEquatorNear) != mask(earth, kEquatorNear));
        QVERIFY(mask(mars, kEquatorFar) != mask(earth, kEquatorFar));
        QVERIFY(count(mars, kEquatorNear) > 150);
    }

    void planetFromAbovePole() {
        MainWindow w;
        w.state().DemoName = QStringLiteral("Demo1");
        w.Demo1();
        const QImage img = control<PictureBox>(w, "picDemo")->image();
        QCOMPARE(w.state().PlanetDrawRadius, 60.0);

        // Disc of radius 60: dark blue above y = 15, brightening toward the bottom
        // (sin(70/60)^0.75 = 0.9389 at y = −55: 191·k = 179.3, 128·k + 127 = 247.2).
        QCOMPARE(at(img, 20, 40), rgb(0, 0, 127));
        QCOMPARE(at(img, -30, 30), rgb(0, 0, 127));
        QCOMPARE(at(img, 20, -55), rgb(179, 179, 247));
        QRect blue;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QColor c(img.pixel(x, y));
                if (c.blue() >= 127 && c.blue() > c.red() + 40) blue |= QRect(x, y, 1, 1);
            }
        QVERIFY2(std::abs(blue.left() - 140) <= 1 && std::abs(blue.right() - 260) <= 1 &&
                     std::abs(blue.top() - 90) <= 1 && std::abs(blue.bottom() - 210) <= 1,
                 qPrintable(QStringLiteral("%1 %2 %3 %4")
                                .arg(blue.left())
                                .arg(blue.right())
                                .arg(blue.top())
                                .arg(blue.bottom())));

        // Grey cross lines through the planet and along the left edge (the sun's line).
        for (int px = 5; px <= 135; ++px)
            QVERIFY(is(img, px, 150, rgb(95, 95, 95)));
        for (int py = 5; py <= 85; ++py)
            QVERIFY(is(img, 200, py, rgb(95, 95, 95)));
        for (int py = 5; py <= 295; ++py)
            QVERIFY(is(img, 0, py, rgb(95, 95, 95)));

        // The Y axis across the disc, the dotted X–Z circle seen edge-on, and the white ticks
        // of X (down, toward the vernal equinox) and Y (right).
        for (int px = 142; px <= 190; ++px)
            QVERIFY(is(img, px, 150, rgb(159, 159, 159)));
        QVERIFY(countInColumn(img, 200, 91, 140, rgb(159, 159, 159)) >= 40);
        QVERIFY(countInColumn(img, 200, 160, 209, rgb(159, 159, 159)) >= 40);
        for (int py = 211; py <= 219; ++py)
            QVERIFY(is(img, 200, py, kWhite));
        for (int px = 261; px <= 269; ++px)
            QVERIFY(is(img, px, 150, kWhite));
    }

    void viewSliderStaysWithin0To90_data() {
        QTest::addColumn<int>("set");
        QTest::addColumn<int>("kept");
        QTest::newRow("beyond 90") << 200 << 90;
        QTest::newRow("at 90") << 90 << 90;
        QTest::newRow("within") << 45 << 45;
        QTest::newRow("below 0") << -30 << 0;
        QTest::newRow("far below") << -720 << 0;
    }
    void viewSliderStaysWithin0To90() {
        QFETCH(int, set);
        QFETCH(int, kept);
        MainWindow w;
        w.mnSatelliteTracking_Click();
        control<QScrollBar>(w, "sclViewD")->setValue(set);
        QCOMPARE(control<QScrollBar>(w, "sclViewD")->value(), kept);
        QCOMPARE(control<QLineEdit>(w, "txtViewD")->text(), QString::number(kept));
        // The picture left on screen is the one for the kept value.
        const QImage shown = control<PictureBox>(w, "picDemo")->image();
        w.Demo0();
        QCOMPARE(shown, control<PictureBox>(w, "picDemo")->image());
    }

    // Pages 22 and 23: the point's sphere at view 0 shows the equator face-on and the origin
    // tick from (0, −100) to (0, −120); at view 90 the poles stand straight above and below.
    // The slider redraws the page-23 labels for "Demo3" and only clears for the time pages.
    void pointCoordinates() {
        MainWindow w;
        w.mnSatelliteTracking_Click();
        w.state().DemoName = QStringLiteral("Demo2");
        control<QScrollBar>(w, "sclViewD")->setValue(0);
        QImage img = control<PictureBox>(w, "picDemo")->image();
        int n = 0;
        for (QRgb c : {kEquatorNear, kEquatorFar})
            forEach(img, c, [&](int px, int py) {
                const double x = userX(px), y = userY(py);
                if (x > 101.5 && y > -12 && y < 14) return; // the equator's label
                ++n;
                QVERIFY(std::fabs(std::hypot(x, y) - 100) < 1.5);
            });
        QVERIFY(n > 400);
        for (int py = 251; py <= 269; ++py)
            QVERIFY2(is(img, 200, py, kLabel), "origin tick");

        control<QScrollBar>(w, "sclViewD")->setValue(90);
        img = control<PictureBox>(w, "picDemo")->image();
        for (int py = 31; py <= 49; ++py)
            QVERIFY2(is(img, 200, py, kLabel), "north pole");
        for (int py = 251; py <= 269; ++py)
            QVERIFY2(is(img, 200, py, kLabel), "south pole");

        const QImage raDec = img;
        w.state().DemoName = QStringLiteral("Demo3");
        control<QScrollBar>(w, "sclViewD")->setValue(60);
        control<QScrollBar>(w, "sclViewD")->setValue(90);
        const QImage lonLat = control<PictureBox>(w, "picDemo")->image();
        QVERIFY(lonLat != raDec);
        w.Demo2();
        QCOMPARE(control<PictureBox>(w, "picDemo")->image(), lonLat);

        w.state().DemoName = QStringLiteral("Demo31");
        control<QScrollBar>(w, "sclViewD")->setValue(30);
        QVERIFY(allBlack(control<PictureBox>(w, "picDemo")->image()));
    }

    // The menu opens the tutorial; choosing it again keeps it open on its first page.
    void menuToggles() {
        MainWindow w;
        w.mnSatelliteTracking_Click();
        QVERIFY(control<QAction>(w, "mnSatelliteTracking")->isChecked());
        QVERIFY(!control<QAction>(w, "mnTimeStandards")->isChecked());
        QVERIFY(!control<QScrollBar>(w, "sclViewD")->isHidden());
        QCOMPARE(w.state().TutorialHelpFile, QStringLiteral("Help(20).rtf"));
        const QImage page = control<PictureBox>(w, "picDemo")->image();
        QVERIFY(!allBlack(page));
        w.mnSatelliteTracking_Click();
        QVERIFY(control<QAction>(w, "mnSatelliteTracking")->isChecked());
        QVERIFY(!control<QScrollBar>(w, "sclViewD")->isHidden() &&
                !control<QLineEdit>(w, "txtViewD")->isHidden() &&
                !control<QLabel>(w, "lblViewD")->isHidden());
        QCOMPARE(control<PictureBox>(w, "picDemo")->image(), page);
    }
};

QTEST_MAIN(ReferenceFramesTest)
#include "test_reference_frames.moc"
