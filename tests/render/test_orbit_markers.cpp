// SPDX-License-Identifier: GPL-3.0-or-later
// The orbit's labelled marks and the velocity arrow, measured on the drawn image.
#include "model/orbit_shape.h"
#include "model/planet_catalogue.h"
#include "model/satellite_motion.h"
#include "render/drawing_surface.h"
#include "render/orbit_drawing.h"
#include "render/orbit_markers.h"
#include "support/test_support.h"

#include <QTest>

#include <cmath>

using namespace support;

namespace {

// Earth in the ordinary view at unit zoom, the default orbit (600 km x 3200 km, ARGP 270: the
// periapsis at in-plane angle 180, the apoapsis at 0) face-on (view 0, inclination 0), so the
// ring lies in the screen's plane.
struct Scene {
    SimulationState s;
    DrawingSurface d{800, 600};
    Scene(double peri = 600, double apo = 3200, double view = 0) {
        applyPlanetRow(s, kPlanetCatalogue[kEarthRow]);
        s.PlanetTilt = 0;
        s.KmScale = 50.0 / s.PlanetRadius;
        s.PlanetDrawRadius = 50;
        s.DisplayMode = QStringLiteral("ES1");
        s.ShapeInputMode = QStringLiteral("Apsis");
        s.SatelliteShown = 1;
        d.setScale(-400, 300, 800, -600);
        d.Cls();
        OrbitEntries in;
        in.shape.peri = peri;
        in.shape.apo = apo;
        in.view = view;
        in.argp = 270;
        applyOrbitShape(s, in.shape);
        const DrawnOrbit o = drawOrbit(s, d, in);
        // The orbit as the window keeps it after drawing: what the marks read.
        s.SemiMajorDraw = o.SemiMajorDraw;
        s.InclDeg = o.InclDeg;
        s.RaanDeg = o.RaanDeg;
        s.ApoAngleDeg = o.ApoAngleDeg;
        s.SatAngleDeg = o.SatAngleDeg;
    }
};

int countColour(const QImage& image, QRgb rgb, const QRect& area) {
    int n = 0;
    for (int y = std::max(0, area.top()); y <= std::min(image.height() - 1, area.bottom()); ++y)
        for (int x = std::max(0, area.left()); x <= std::min(image.width() - 1, area.right()); ++x)
            n += image.pixel(x, y) == rgb;
    return n;
}

QPoint pixelOf(const DrawingSurface& d, double x, double y) {
    return QPoint(int(std::lround(d.toPixelX(x))), int(std::lround(d.toPixelY(y))));
}

} // namespace

class OrbitMarkersTest : public QObject {
    Q_OBJECT
private slots:
    // Face-on, the periapsis lies at r_p = 6971 km (54.7 units) along in-plane angle 180 and
    // the apoapsis at r_a = 9571 km (75.1 units) along 0; their dots are drawn there in the
    // apsis colour, the node's at 270 in its own.
    void marksSitOnTheApsidesAndTheNode() {
        Scene sc;
        const QImage before = sc.d.image().copy();
        drawOrbitMarkers(sc.s, sc.d, 0);
        const QImage& after = sc.d.image();
        QVERIFY(after != before);
        const double rp = 6971 * sc.s.KmScale, ra = 9571 * sc.s.KmScale;
        const QRgb apsis = qRgb(255, 191, 63), node = qRgb(63, 223, 255);
        // In-plane angle 0 is +X on the face-on screen, 90 is +Y.
        for (const auto& [x, y, colour] :
             {std::tuple{-rp, 0.0, apsis}, std::tuple{ra, 0.0, apsis},
              std::tuple{0.0, -sc.s.SemiMajorDraw * (1 - sc.s.Eccentricity * sc.s.Eccentricity),
                         node}}) {
            const QPoint p = pixelOf(sc.d, x, y);
            QVERIFY2(countColour(after, colour, QRect(p - QPoint(3, 3), QSize(7, 7))) > 0,
                     qPrintable(QStringLiteral("%1, %2").arg(x).arg(y)));
        }
        // A circle has no apsides: the node's mark only.
        Scene circle(600, 600);
        drawOrbitMarkers(circle.s, circle.d, 0);
        QCOMPARE(countColour(circle.d.image(), apsis, circle.d.image().rect()), 0);
        QVERIFY(countColour(circle.d.image(), node, circle.d.image().rect()) > 0);
    }

    // The arrow starts at the satellite, points along the motion (at the periapsis of a
    // face-on orbit: straight down the screen, the in-plane angle growing anticlockwise from
    // 180), and its length is kArrowPerKmS display units per km/s: at the periapsis and the
    // apoapsis in the ratio of the vis-viva speeds, r_a / r_p.
    void arrowLengthFollowsTheSpeed() {
        Scene sc;
        sc.s.SatAngleDeg = 180;
        const VelocityArrow atPeri = drawVelocityArrow(sc.s, sc.d, 0);
        QVERIFY(atPeri.drawn);
        const double rp = 6971, ra = 9571, a = (rp + ra) / 2;
        const double vp = visVivaSpeed(Earth::mu, rp, a), va = visVivaSpeed(Earth::mu, ra, a);
        QVERIFY_NEAR(atPeri.fromX, -rp * sc.s.KmScale, 1e-6);
        QVERIFY_NEAR(atPeri.fromY, 0, 1e-6);
        QVERIFY_NEAR(atPeri.toX - atPeri.fromX, 0, 1e-3);
        QVERIFY_NEAR(atPeri.toY - atPeri.fromY, -kArrowPerKmS * vp, 1e-3);
        QVERIFY(countColour(sc.d.image(), qRgb(127, 255, 127), sc.d.image().rect()) > 20);
        sc.s.SatAngleDeg = 0;
        const VelocityArrow atApo = drawVelocityArrow(sc.s, sc.d, 0);
        QVERIFY_NEAR(atApo.toY - atApo.fromY, kArrowPerKmS * va, 1e-3);
        QVERIFY_NEAR(atPeri.lengthInSpace / atApo.lengthInSpace, ra / rp, 1e-9);
        // Seen edge-on (view 90) the arrow at the apsides points at the viewer or away: the
        // picture shows it foreshortened to the in-plane part, here none across the screen.
        Scene edge(600, 3200, 90);
        edge.s.SatAngleDeg = 0;
        const VelocityArrow side = drawVelocityArrow(edge.s, edge.d, 90);
        QVERIFY(side.drawn);
        QVERIFY_NEAR(std::hypot(side.toX - side.fromX, side.toY - side.fromY), 0, 1e-3);
        // A hidden satellite has no arrow.
        sc.s.SatelliteShown = 0;
        QVERIFY(!drawVelocityArrow(sc.s, sc.d, 0).drawn);
    }
};

QTEST_MAIN(OrbitMarkersTest)
#include "test_orbit_markers.moc"
