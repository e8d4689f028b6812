// SPDX-License-Identifier: GPL-3.0-or-later
// XYProjection and XYProjection2: the edge cases of the three-rotation projection.
#include "render/orbit_projection.h"
#include "support/test_support.h"

#include <QtTest>

#include <cmath>

using namespace support;

namespace {

// The orbit point at radius r and in-plane angle theta (radians) of a plane tilted by inclDeg
// with its node at raanDeg, seen with the view box at viewValue.
ProjectedPoint orbitPoint(double r, double theta, double inclDeg, double raanDeg,
                          double viewValue) {
    return XYProjection(r, theta, inclDeg * kPi / 180, raanDeg * kPi / 180, viewValue);
}

} // namespace

class OrbitProjectionTest : public QObject {
    Q_OBJECT
private slots:
    void zeroRadiusIsTheCentre();
    void untiltedIsThePlane();
    void negativeTiltSeenEdgeOnIsBelow();
    void viewValueSetsTheViewAngle();
    void globeProjectionHasNoViewStep();
    void tiltedSweepGivesTheSameResults();
};

void OrbitProjectionTest::zeroRadiusIsTheCentre() {
    const ProjectedPoint p = orbitPoint(0, 1.0, 30, 40, 60);
    QCOMPARE(p.ProjX, 0.0);
    QCOMPARE(p.ProjY, 0.0);
    QCOMPARE(p.ProjDepth, 0.0);
    QCOMPARE(p.ProjScreenDist, 0.0);
}

void OrbitProjectionTest::untiltedIsThePlane() {
    for (double theta : {0.0, 0.5, 2.0, -1.2, kPi}) {
        const ProjectedPoint p = orbitPoint(50, theta, 0, 0, 0);
        QVERIFY_NEAR(p.ProjX, 50 * std::cos(theta), 1e-9);
        QVERIFY_NEAR(p.ProjY, 50 * std::sin(theta), 1e-9);
        QVERIFY_NEAR(p.ProjDepth, 0, 1e-9);
        QVERIFY_NEAR(p.ProjScreenDist, 50, 1e-9);
        QVERIFY_NEAR(p.ProjR2, 50, 1e-9);
        QVERIFY_NEAR(p.ProjZ2, 0, 1e-9);
    }
}

void OrbitProjectionTest::negativeTiltSeenEdgeOnIsBelow() {
    // θ = 0, node 0, tilt −30°: the point lies at negative Z; seen with view value 90 (+Z up
    // the screen) it is drawn below the centre, at the plane through the centre (depth 0).
    const ProjectedPoint p = orbitPoint(50, 0, -30, 0, 90);
    QVERIFY_NEAR(p.ProjPsi, -kPi / 2, 1e-9);
    QVERIFY_NEAR(p.ProjZ2, -25, 1e-9);
    QVERIFY_NEAR(p.ProjY, -25, 1e-9);
    QVERIFY_NEAR(p.ProjX, 50 * std::cos(kPi / 6), 1e-9);
    QVERIFY(std::fabs(p.ProjDepth) < 1e-9);
    QCOMPARE(viewAngleDeg(90), -90.0);
}

void OrbitProjectionTest::viewValueSetsTheViewAngle() {
    // The view tilt is minus the box's value.
    QCOMPARE(viewAngleDeg(0), -0.0);
    QVERIFY_NEAR(orbitPoint(50, kPi / 2, 0, 0, 0).ProjY, 50, 1e-9);
    const ProjectedPoint p = orbitPoint(50, kPi / 2, 0, 0, 60);
    // The +Y point tilts away from the viewer: depth 50·sin(−60°).
    QVERIFY_NEAR(viewAngle(60), -kPi / 3, 1e-9);
    QVERIFY_NEAR(p.ProjY, 25, 1e-9);
    QVERIFY_NEAR(p.ProjDepth, -50 * std::sin(kPi / 3), 1e-9);
}

void OrbitProjectionTest::globeProjectionHasNoViewStep() {
    // The globe's own view angle: −π/2 puts +Z up the screen.
    const ProjectedPoint p = XYProjection2(50, kPi / 2, 0, 0, -kPi / 2);
    QVERIFY_NEAR(p.ProjX, 0, 1e-9);
    QVERIFY_NEAR(p.ProjY, 0, 1e-9);
    QVERIFY_NEAR(p.ProjDepth, -50, 1e-9);
}

void OrbitProjectionTest::tiltedSweepGivesTheSameResults() {
    const double incl = 36.55 * kPi / 180, raan = 40 * kPi / 180;
    for (int deg = 0; deg <= 360; deg += 7) {
        const ProjectedPoint a = XYProjection(57.3, deg * kPi / 180, incl, raan, 60);
        const ProjectedPoint b =
            XYProjectionTilted(57.3, deg * kPi / 180, std::cos(incl), std::sin(incl), raan, 60);
        QCOMPARE(a.ProjX, b.ProjX);
        QCOMPARE(a.ProjY, b.ProjY);
        QCOMPARE(a.ProjDepth, b.ProjDepth);
        QCOMPARE(a.ProjR2, b.ProjR2);
    }
}

QTEST_GUILESS_MAIN(OrbitProjectionTest)
#include "test_orbit_projection.moc"
