// XYProjection and XYProjection2: the edge cases of the three-rotation projection.
#include "render/orbit_projection.h"

#include <QtTest>

#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;

bool near(double a, double b) {
    return std::fabs(a - b) < 1e-9;
}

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

class TestOrbitProjection : public QObject {
    Q_OBJECT
private slots:
    void zeroRadiusIsTheCentre();
    void untiltedIsThePlane();
    void negativeTiltSeenEdgeOnIsBelow();
    void viewValueSetsTheViewAngle();
    void globeProjectionLeavesTheViewAlone();
    void tiltedSweepGivesTheSameResults();
};

void TestOrbitProjection::zeroRadiusIsTheCentre() {
    SimulationState s = state(0, 1.0, 30, 40);
    XYProjection(s, 60);
    QCOMPARE(s.ProjX, 0.0);
    QCOMPARE(s.ProjY, 0.0);
    QCOMPARE(s.ProjDepth, 0.0);
    QCOMPARE(s.ProjScreenDist, 0.0);
}

void TestOrbitProjection::untiltedIsThePlane() {
    for (double theta : {0.0, 0.5, 2.0, -1.2, kPi}) {
        SimulationState s = state(50, theta, 0, 0);
        XYProjection(s, 0);
        QVERIFY(near(s.ProjX, 50 * std::cos(theta)));
        QVERIFY(near(s.ProjY, 50 * std::sin(theta)));
        QVERIFY(near(s.ProjDepth, 0));
        QVERIFY(near(s.ProjScreenDist, 50));
        QVERIFY(near(s.ProjR2, 50));
        QVERIFY(near(s.ProjZ2, 0));
    }
}

void TestOrbitProjection::negativeTiltSeenEdgeOnIsBelow() {
    // θ = 0, node 0, tilt −30°: the point lies at negative Z; seen with view value 90 (+Z up
    // the screen) it is drawn below the centre, at the plane through the centre (depth 0).
    SimulationState s = state(50, 0, -30, 0);
    XYProjection(s, 90);
    QVERIFY(near(s.ProjPsi, -kPi / 2));
    QVERIFY(near(s.ProjZ2, -25));
    QVERIFY(near(s.ProjY, -25));
    QVERIFY(near(s.ProjX, 50 * std::cos(kPi / 6)));
    QVERIFY(std::fabs(s.ProjDepth) < 1e-9);
    QCOMPARE(s.ViewAngleDeg, -90.0);
}

void TestOrbitProjection::viewValueSetsTheViewAngle() {
    // The view value is the leading number of the box: a text without one reads as 0.
    SimulationState s = state(50, kPi / 2, 0, 0);
    s.ViewAngleDeg = 33;
    XYProjection(s, 0);
    QCOMPARE(s.ViewAngleDeg, -0.0);
    QVERIFY(near(s.ProjY, 50));
    XYProjection(s, 60); // the +Y point tilts away from the viewer: depth 50·sin(−60°)
    QVERIFY(near(s.ViewAngle, -kPi / 3));
    QVERIFY(near(s.ProjY, 25));
    QVERIFY(near(s.ProjDepth, -50 * std::sin(kPi / 3)));
}

void TestOrbitProjection::globeProjectionLeavesTheViewAlone() {
    SimulationState s = state(50, 0, 0, 0);
    s.ViewAngleDeg = -60;
    s.ViewAngle = -kPi / 3;
    s.GlobeAngle = kPi / 2;
    s.GlobeIncl = 0;
    s.GlobeNode = 0;
    s.GlobeView = -kPi / 2; // +Z up the screen
    XYProjection2(s);
    QCOMPARE(s.ViewAngleDeg, -60.0);
    QVERIFY(near(s.ProjX, 0));
    QVERIFY(near(s.ProjY, 0));
    QVERIFY(near(s.ProjDepth, -50));
}

void TestOrbitProjection::tiltedSweepGivesTheSameResults() {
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

QTEST_GUILESS_MAIN(TestOrbitProjection)
#include "test_orbit_projection.moc"
