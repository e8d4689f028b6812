// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing over the orbit view: the mapping puts a point of the orbit where the view's own ring
// has it, and the overlay costs nothing while no layer is shown.
#include "render/view_mapping.h"
#include "support/controls.h"
#include "support/window.h"
#include "ui/main_window.h"
#include "ui/orbit_overlay.h"
#include "ui/picture_box.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <QTest>

#include <cmath>

using namespace support;

namespace {

// Whether the view has a ring dot (white in sunlight, grey in the shadow) within one logical
// pixel of p.
bool ringDotNear(const QImage& img, QPointF p) {
    // The point is cut to whole pixels and the eight neighbours are tried too, which absorbs the
    // difference between that and the view's own rounding: 100.9 becomes 100 and covers 99 to 101.
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const int x = static_cast<int>(p.x()) + dx, y = static_cast<int>(p.y()) + dy;
            // Points near the edge have neighbours outside the picture, where pixel() has no valid
            // result.
            if (!img.rect().contains(x, y)) continue;
            // The alpha byte is masked off, so only the colour decides. The match is exact: a
            // blended shade would not count as a dot.
            const QRgb c = img.pixel(x, y) & 0xffffff;
            if (c == 0xffffff || c == 0x7f7f7f) return true;
        }
    return false;
}

} // namespace

// Checks the mapping against the picture the view really drew, and the overlay's visibility
// against its layers.
class OrbitOverlayTest : public QObject {
    Q_OBJECT
private slots:
    // The first five columns are bar positions, so zoom 10 is a factor of 1 and 20 a factor of 2.
    void mappingFollowsTheRing_data() {
        QTest::addColumn<int>("view");
        QTest::addColumn<int>("incl");
        QTest::addColumn<int>("zoom");
        QTest::addColumn<int>("node");
        QTest::addColumn<int>("argp");
        QTest::addColumn<double>("day"); // the clock, days since the December solstice
        QTest::newRow("start") << 60 << 60 << 10 << 0 << 270 << 0.0;
        QTest::newRow("turned node and ARGP") << 60 << 60 << 10 << 40 << 200 << 0.0;
        QTest::newRow("face-on, equatorial") << 0 << 0 << 10 << 300 << 30 << 0.0;
        QTest::newRow("edge-on, polar, zoomed") << 90 << 90 << 20 << 120 << 100 << 0.0;
        // 91.31 is a quarter of a 365.24-day year, and 182.62 in the next row is half of it.
        QTest::newRow("March equinox") << 60 << 60 << 10 << 0 << 270 << 91.31;
        QTest::newRow("June solstice, edge-on") << 90 << 60 << 10 << 40 << 200 << 182.62;
        QTest::newRow("day 300, face-on") << 0 << 30 << 10 << 300 << 30 << 300.0;
    }
    void mappingFollowsTheRing() {
        QFETCH(int, view);
        QFETCH(int, incl);
        QFETCH(int, zoom);
        QFETCH(int, node);
        QFETCH(int, argp);
        QFETCH(double, day);
        auto w = startedWindow();
        w->btnPause_Click();
        control<QScrollBar>(w, "sclRot")->setValue(node);
        control<QScrollBar>(w, "sclARGP")->setValue(argp);
        control<QScrollBar>(w, "sclView")->setValue(view);
        control<QScrollBar>(w, "sclIncl")->setValue(incl);
        control<QScrollBar>(w, "sclZoom")->setValue(zoom);
        w->applySimTime(day * 86400);
        QCoreApplication::sendPostedEvents(); // the satellite's refresh after the handler
        // Orbit and mapping are fetched only after the bars and the clock are set, so that they
        // describe the same state as the picture.
        const Orbit o = w->currentOrbit();
        const ViewMapping m(w->state(), w->orbitsSurface(),
                            w->typedValue(control<QLineEdit>(w, "txtView")));
        QVERIFY(m.valid());
        const QImage img = control<PictureBox>(w, "picOrbits")->image();
        int checked = 0;
        for (int nu = 0; nu < 360; nu += 15) {
            const Vector3 p = o.positionAt(nu);
            // Points behind the planet or outside the picture have no dot to find and are passed
            // over.
            if (m.hiddenByPlanet(p)) continue;
            const QPointF px = m.toPixels(p);
            if (!img.rect().contains(px.toPoint())) continue;
            QVERIFY2(
                ringDotNear(img, px),
                qPrintable(QStringLiteral("ν = %1 at %2, %3").arg(nu).arg(px.x()).arg(px.y())));
            ++checked;
        }
        // Steps of 15 degrees give 24 points. At least half must really have been compared, or the
        // test could pass by skipping them all.
        QVERIFY(checked >= 12);
        // The satellite's marker where the mapping puts it: its 5-pixel square is placed 2 display
        // units up and left of the point (2 pixels at zoom 1, more when zoomed).
        const Vector3 sat = o.positionAt(w->state().TrueAnomalyDeg);
        const auto* marker = control<QLabel>(w, "lblSat");
        if (!m.hiddenByPlanet(sat) && !marker->isHidden()) {
            // The middle of a 5-pixel square is 2 pixels in from its corner. At zoom 2 the corner
            // lies 4 pixels up and left, so the middle misses the point by 2 each way, a distance
            // of 2.83, which the limit of 3 just admits.
            const QPointF centre = QPointF(marker->geometry().topLeft()) + QPointF(2, 2);
            const QPointF at = m.toPixels(sat);
            QVERIFY2(std::hypot(centre.x() - at.x(), centre.y() - at.y()) <= 3,
                     qPrintable(QStringLiteral("marker at %1, %2, mapping %3, %4")
                                    .arg(centre.x())
                                    .arg(centre.y())
                                    .arg(at.x())
                                    .arg(at.y())));
        }
    }

    void hiddenUntilALayerIsShown() {
        auto w = startedWindow();
        OrbitOverlay* overlay = w->orbitOverlay();
        QCOMPARE(overlay->parentWidget(),
                 static_cast<QWidget*>(control<PictureBox>(w, "picOrbits")));
        // The overlay lies on top of the picture, so mouse events have to pass through to it.
        QVERIFY(overlay->testAttribute(Qt::WA_TransparentForMouseEvents));
        int painted = 0;
        const int id = overlay->addLayer([&](QPainter&, const ViewMapping&) { ++painted; });
        // Adding a layer is not enough to show the overlay. isHidden() looks at the widget's own
        // flag and does not depend on whether its parent is on screen.
        QVERIFY(overlay->isHidden());
        overlay->setLayerShown(id, true);
        QVERIFY(!overlay->isHidden());
        QImage img(800, 600, QImage::Format_ARGB32_Premultiplied);
        QPainter p(&img);
        // Painting straight into an image calls the layer exactly once, without waiting for a
        // paint event.
        overlay->paintLayers(p);
        QCOMPARE(painted, 1);
        // This was the one layer shown, so the overlay hides again with it.
        overlay->setLayerShown(id, false);
        QVERIFY(overlay->isHidden());
    }
};

QTEST_MAIN(OrbitOverlayTest)
#include "test_orbit_overlay.moc"
