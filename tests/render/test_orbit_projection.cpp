// XYProjection and XYProjection2: the edge cases of the three-rotation projection.
#include "render/orbit_projection.h"
#include "support/test_support.h"

#include <QtTest>

#include <cmath>

using namespace support;

namespace {

SimulationState state(double r, double theta, double inclDeg, double raanDeg) {
    SimulationState s;
    s.Pi = 4 * std::atan(1.0);
    s.ProjRadius = r;
    s.ProjAngle = theta;
    s.Incl = inclDeg * kPi / 180;
    s.Raan = raanDeg * kPi / 180;
    return s;
}

} // namespace

class OrbitProjectionTest : public QObject {
    Q_OBJECT
private slots:
    void zeroRadiusIsTheCentre();
    void untiltedIsThePlane();
    void negativeTiltSeenEdgeOnIsBelow();
    void viewValueSetsTheViewAngle();
    void globeProjectionLeavesTheViewAlone();
    void tiltedSweepGivesTheSameResults();
};

void OrbitProjectionTest::zeroRadiusIsTheCentre() {
    SimulationState s = state(0, 1.0, 30, 40);
    XYProjection(s, 60);
    QCOMPARE(s.ProjX, 0.0);
    QCOMPARE(s.ProjY, 0.0);
    QCOMPARE(s.ProjDepth, 0.0);
    QCOMPARE(s.ProjScreenDist, 0.0);
}

void OrbitProjectionTest::untiltedIsThePlane() {
    for (double theta : {0.0, 0.5, 2.0, -1.2, kPi}) {
        SimulationState s = state(50, theta, 0, 0);
        XYProjection(s, 0);
        QVERIFY_NEAR(s.ProjX, 50 * std::cos(theta), 1e-9);
        QVERIFY_NEAR(s.ProjY, 50 * std::sin(theta), 1e-9);
        QVERIFY_NEAR(s.ProjDepth, 0, 1e-9);
        QVERIFY_NEAR(s.ProjScreenDist, 50, 1e-9);
        QVERIFY_NEAR(s.ProjR2, 50, 1e-9);
        QVERIFY_NEAR(s.ProjZ2, 0, 1e-9);
    }
}

void OrbitProjectionTest::negativeTiltSeenEdgeOnIsBelow() {
    // θ = 0, node 0, tilt −30°: the point lies at negative Z; seen with view value 90 (+Z up
    // the screen) it is drawn below the centre, at the plane through the centre (depth 0).
    SimulationState s = state(50, 0, -30, 0);
    XYProjection(s, 90);
    QVERIFY_NEAR(s.ProjPsi, -kPi / 2, 1e-9);
    QVERIFY_NEAR(s.ProjZ2, -25, 1e-9);
    QVERIFY_NEAR(s.ProjY, -25, 1e-9);
    QVERIFY_NEAR(s.ProjX, 50 * std::cos(kPi / 6), 1e-9);
    QVERIFY(std::fabs(s.ProjDepth) < 1e-9);
    QCOMPARE(s.ViewAngleDeg, -90.0);
}

void OrbitProjectionTest::viewValueSetsTheViewAngle() {
    // The view value is the leading number of the box: a text without one reads as 0.
    SimulationState s = state(50, kPi / 2, 0, 0);
    s.ViewAngleDeg = 33;
    XYProjection(s, 0);
    QCOMPARE(s.ViewAngleDeg, -0.0);
    QVERIFY_NEAR(s.ProjY, 50, 1e-9);
    XYProjection(s, 60); // the +Y point tilts away from the viewer: depth 50·sin(−60°)
    QVERIFY_NEAR(s.ViewAngle, -kPi / 3, 1e-9);
    QVERIFY_NEAR(s.ProjY, 25, 1e-9);
    QVERIFY_NEAR(s.ProjDepth, -50 * std::sin(kPi / 3), 1e-9);
}

void OrbitProjectionTest::globeProjectionLeavesTheViewAlone() {
    SimulationState s = state(50, 0, 0, 0);
    s.ViewAngleDeg = -60;
    s.ViewAngle = -kPi / 3;
    s.GlobeAngle = kPi / 2;
    s.GlobeIncl = 0;
    s.GlobeNode = 0;
    s.GlobeView = -kPi / 2; // +Z up the screen
    XYProjection2(s);
    QCOMPARE(s.ViewAngleDeg, -60.0);
    QVERIFY_NEAR(s.ProjX, 0, 1e-9);
    QVERIFY_NEAR(s.ProjY, 0, 1e-9);
    QVERIFY_NEAR(s.ProjDepth, -50, 1e-9);
}

void OrbitProjectionTest::tiltedSweepGivesTheSameResults() {
    for (int deg = 0; deg <= 360; deg += 7) {
        SimulationState a = state(57.3, deg * kPi / 180, 36.55, 40), b = a;
        XYProjection(a, 60);
        XYProjectionTilted(b, 60, std::cos(b.Incl), std::sin(b.Incl));
        QCOMPARE(a.ProjX, b.ProjX);
        QCOMPARE(a.ProjY, b.ProjY);
        QCOMPARE(a.ProjDepth, b.ProjDepth);
        QCOMPARE(a.ProjR2, b.ProjR2);
    }
}

QTEST_GUILESS_MAIN(OrbitProjectionTest)
#include "test_orbit_projection.moc"
