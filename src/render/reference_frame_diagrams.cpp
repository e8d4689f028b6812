// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/reference_frame_diagrams.h"
#include "model/display_mode.h"

#include "model/number_text.h"
#include "render/diagram_projection.h"

#include <cmath>

namespace {

constexpr Colour kRim = RGB(63, 63, 63);
constexpr Colour kEquatorNear = RGB(127, 127, 255);
constexpr Colour kEquatorFar = RGB(63, 63, 191);
constexpr Colour kEclipticNear = RGB(255, 255, 127);
constexpr Colour kEclipticFar = RGB(159, 159, 0);
constexpr Colour kLabel = RGB(191, 191, 191);
constexpr Colour kWhite = RGB(255, 255, 255);
constexpr Colour kDeepBlue = RGB(0, 0, 127);

// Every point of the sphere diagrams lies on a circle of radius 100 display units.
constexpr double kSphereRadius = 100;

// Sets the plane of the circle to sample: tilt, turn and view tilt, in degrees.
void setCircle(DiagramWork& w, double inclDeg, double nodeDeg, double viewDeg) {
    w.DiagInclDeg = inclDeg;
    w.DiagIncl = inclDeg * SimulationState::Pi / 180;
    w.DiagNodeDeg = nodeDeg;
    w.DiagNode = nodeDeg * SimulationState::Pi / 180;
    w.DiagViewDeg = viewDeg;
    w.DiagView = viewDeg * SimulationState::Pi / 180;
}

// Projects the in-plane angle DiagAngleDeg of the current circle.
void projectAt(DiagramWork& w, double angleDeg) {
    w.DiagAngleDeg = angleDeg;
    w.DiagAngle = angleDeg * SimulationState::Pi / 180;
    w.ProjRadius = kSphereRadius;
    XYProjectionD(w);
}

// Plots the current circle for in-plane angles from..to (degrees, both ends included) in the
// current ForeColor. Both halves are plotted; only the colours tell near from far.
void plotArc(DiagramWork& w, DrawingSurface& d, double fromDeg, double toDeg, double stepDeg) {
    // The steps (1, 0.5) are exact in binary, so the accumulated counter hits toDeg exactly.
    for (double a = fromDeg; a <= toDeg; a += stepDeg) {
        projectAt(w, a);
        d.PSet(w.ProjX, w.ProjY);
    }
}

void sampleCircle(DiagramWork& w, DrawingSurface& d, double inclDeg, double nodeDeg, double viewDeg,
                  double fromDeg, double toDeg, double stepDeg) {
    setCircle(w, inclDeg, nodeDeg, viewDeg);
    plotArc(w, d, fromDeg, toDeg, stepDeg);
}

void lineFromFields(const DiagramWork& w, DrawingSurface& d, Colour colour = -1) {
    d.Line(w.LineX1, w.LineY1, w.LineX2, w.LineY2, colour);
}

// A celestial pole at the fixed angle alphaDeg in the ecliptic frame: a dim line from the
// centre to the sphere, a bright one on to 120 units, and its caption.
void drawCelestialPole(DiagramWork& w, DrawingSurface& d, double alphaDeg, double labelSign,
                       const QString& caption) {
    const double alpha = alphaDeg * SimulationState::Pi / 180;
    const double sinView = std::sin(w.DiagView);
    w.LineX1 = 100 * std::cos(alpha);
    w.LineX2 = 120 * std::cos(alpha);
    w.LineY1 = 100 * std::sin(alpha) * sinView;
    w.LineY2 = 120 * std::sin(alpha) * sinView;
    d.ForeColor = kRim;
    d.Line(0, 0, w.LineX1, -w.LineY1);
    d.ForeColor = kLabel;
    d.Line(w.LineX1, -w.LineY1, w.LineX2, -w.LineY2);
    d.printAt(w.LineX2 - 45, -w.LineY2 + 6 + labelSign * 6 * sinView, caption);
}

} // namespace

namespace {

void barePlanetD(DrawingSurface& d, double R) {
    for (double r = R; r >= 1; r -= 1) {
        d.ForeColor = kDeepBlue;
        d.FillColor = kDeepBlue;
        d.Circle(0, 0, r, kDeepBlue);
    }
    // Horizontal lines from y = 15 down to the bottom, brightening with sin(|15 − y| / R)^0.75.
    for (double y = 15; y >= -R; y -= 1) {
        const double sn = std::sin(std::fabs((15 - y) / R));
        const double k = std::pow(sn, 0.75);
        const Colour c = RGB(cintEven(191 * k), cintEven(191 * k), cintEven(128 * k + 127));
        const double w = std::pow(R * R - y * y, 0.5);
        d.Line(-w, y, w, y, c);
    }
}

} // namespace

void drawBarePlanetD(const SimulationState& s, DrawingSurface& d) {
    barePlanetD(d, s.PlanetDrawRadius);
}

void drawShadedSphere(DrawingSurface& d) {
    d.FillStyle = 1;
    for (int r = 0; r <= 100; ++r) {
        const double k = std::pow(std::sin(r * SimulationState::Pi / 200), 4);
        d.ForeColor = RGB(cintEven(31 * k), cintEven(31 * k), cintEven(79 * k));
        d.Circle(0, 0, r);
    }
    d.ForeColor = kRim;
    d.Circle(0, 0, kSphereRadius);
}

void drawCelestialSphere(const SimulationState& s, DrawingSurface& d, double viewDeg) {
    DiagramWork w;
    const double V = viewDeg;
    const double eps = s.PlanetTilt; // degrees
    const double epsRad = eps * SimulationState::Pi / 180;
    d.Cls();
    w.ProjRadius = kSphereRadius;
    w.DiagViewDeg = V;
    w.DiagView = V * SimulationState::Pi / 180;

    drawShadedSphere(d); // leaves ForeColor at the rim's grey

    // Equinox line, and the equator's diameter at right angles to it (view still +V here).
    w.LineX1 = w.LineX2 = 0;
    w.LineY1 = -100 * std::cos(w.DiagView);
    w.LineY2 = 100 * std::cos(w.DiagView);
    lineFromFields(w, d);
    w.LineX1 = -100 * std::cos(-epsRad);
    w.LineX2 = 100 * std::cos(-epsRad);
    w.LineY1 = -100 * std::sin(-epsRad) * std::sin(w.DiagView);
    w.LineY2 = 100 * std::sin(-epsRad) * std::sin(w.DiagView);
    lineFromFields(w, d);

    // The colures: through the poles and the equinoxes, and through the two pairs of poles.
    d.ForeColor = kRim;
    sampleCircle(w, d, 90 - eps, 0, -V, 0, 360, 1);
    d.ForeColor = kRim;
    // The tilt uses the turn of this circle (Pi/2), so it is 90 degrees up to rounding.
    sampleCircle(w, d, 90 - eps * std::cos(SimulationState::Pi / 2), 90, -V, 0, 360, 1);

    // Celestial equator: near half, label, far half.
    d.ForeColor = kEquatorNear;
    sampleCircle(w, d, -eps, 0, -V, 180, 360, 0.5);
    w.LineX1 = -100 * std::cos(-epsRad);
    w.LineX2 = 100 * std::cos(-epsRad);
    w.LineY1 = 100 * std::sin(-epsRad) * std::sin(w.DiagView);
    w.LineY2 = -100 * std::sin(-epsRad) * std::sin(w.DiagView);
    d.printAt(w.LineX2, w.LineY2 + 8, QStringLiteral(" Celestial Equator"));
    d.ForeColor = kEquatorFar;
    plotArc(w, d, 0, 180, 0.5);

    // Ecliptic: near half, label, far half.
    d.ForeColor = kEclipticNear;
    sampleCircle(w, d, 0, 0, -V, 180, 360, 0.5);
    w.LineX1 = -100;
    w.LineX2 = 100;
    w.LineY1 = w.LineY2 = 0;
    d.printAt(w.LineX2, w.LineY2 + 8, QStringLiteral(" Ecliptic"));
    d.ForeColor = kEclipticFar;
    plotArc(w, d, 0, 180, 0.5);

    // The celestial poles lean 23.4 degrees from the ecliptic's pole whatever the planet.
    drawCelestialPole(w, d, 66.6, -1, QStringLiteral("North Celestial Pole"));
    drawCelestialPole(w, d, -113.4, +1, QStringLiteral("South Celestial Pole"));
}

PoleScene drawPlanetFromPole(DrawingSurface& d) {
    DiagramWork w;
    d.Cls();
    d.FillStyle = 0;
    // A scene of its own: the planet of radius 60 at the centre, the sun at the left edge, seen
    // straight down.
    PoleScene scene;
    scene.SunCenterX = -d.ScaleWidth() / 2;
    const double R = scene.PlanetDrawRadius;
    const double sunX = scene.SunCenterX, sunY = scene.SunCenterY;
    const double planetX = scene.PlanetCenterX, planetY = scene.PlanetCenterY;

    // Cross lines through the sun (at the left edge) and the planet; far ends are clipped.
    constexpr Colour kCross = RGB(95, 95, 95);
    d.Line(d.ScaleLeft(), sunY, d.ScaleWidth(), sunY, kCross);
    d.Line(sunX, d.ScaleTop(), sunX, d.ScaleHeight(), kCross);
    d.Line(planetX, d.ScaleTop(), planetX, d.ScaleHeight(), kCross);
    d.Line(d.ScaleLeft(), planetY, d.ScaleWidth(), planetY, kCross);

    barePlanetD(d, R);

    // The near half of the great circle through the pole and the X axis, seen edge-on from
    // above the pole: a dotted vertical diameter.
    constexpr Colour kAxis = RGB(159, 159, 159);
    d.ForeColor = kAxis;
    w.Diag0InclDeg = 90;
    w.Diag0Incl = w.Diag0InclDeg * SimulationState::Pi / 180;
    w.Diag0NodeDeg = 0;
    w.Diag0Node = 0;
    w.ProjRadius = R;
    for (int a = 0; a <= 360; ++a) {
        w.DiagAngleDeg = a;
        w.DiagAngle = w.DiagAngleDeg * SimulationState::Pi / 180;
        XYProjectionD0(w);
        if (w.ProjDepth > 0) d.PSet(w.ProjX + planetX, w.ProjY + planetY);
    }
    d.Line(-R, 0, R, 0, kAxis);

    d.ForeColor = kWhite;
    d.printAt(-6, -R - 24, QStringLiteral("VE"));
    d.Line(0, -R, 0, -R - 10);
    d.printAt(-3, -R - 12, QStringLiteral("X"));
    d.Line(R, 0, R + 10, 0);
    d.printAt(R + 12, 6, QStringLiteral("Y"));
    d.printAt(-3, 6, QStringLiteral("Z (N)"));
    return scene;
}

void drawPointCoordinates(DrawingSurface& d, double viewDeg, const QString& demoName) {
    DiagramWork w;
    const double V = viewDeg;
    d.Cls();
    w.ProjRadius = kSphereRadius;
    w.DiagViewDeg = V;
    w.DiagView = V * SimulationState::Pi / 180;

    drawShadedSphere(d);

    // Two fixed diameters, not projected.
    w.LineX1 = w.LineX2 = 0;
    w.LineY1 = -100;
    w.LineY2 = 100;
    lineFromFields(w, d, kRim);
    w.LineX1 = -100;
    w.LineX2 = 100;
    w.LineY1 = w.LineY2 = 0;
    lineFromFields(w, d, kRim);

    // Meridians through the frame's Y and X axes.
    d.ForeColor = kRim;
    sampleCircle(w, d, 90, 0, -V, 0, 360, 1);
    sampleCircle(w, d, 90, 90, -V, 0, 360, 1);

    // Equator: near half, label, far half.
    d.ForeColor = kEquatorNear;
    sampleCircle(w, d, 0, 0, -V, 180, 360, 0.5);
    w.LineX2 = 100;
    w.LineY2 = 0;
    d.printAt(w.LineX2, w.LineY2 + 8, QStringLiteral(" Celestial Equator"));
    d.ForeColor = kEquatorFar;
    plotArc(w, d, 0, 180, 0.5);

    const bool raDec = demoName == demoPage::Demo2;
    const bool lonLat = demoName == demoPage::Demo3;
    const double sinView = std::sin(w.DiagView); // view −V from here on

    // Poles.
    w.LineX1 = w.LineX2 = 0;
    w.LineY1 = 100 * sinView;
    w.LineY2 = 120 * sinView;
    d.ForeColor = kRim;
    d.Line(0, 0, 0, -w.LineY1);
    d.ForeColor = kLabel;
    d.Line(0, -w.LineY1, 0, -w.LineY2);
    d.printAt(w.LineX2 - 4, -w.LineY2 + 6 - 6 * sinView, QStringLiteral("N"));
    w.LineY1 = -100 * sinView;
    w.LineY2 = -120 * sinView;
    d.ForeColor = kRim;
    d.Line(0, 0, 0, -w.LineY1);
    d.ForeColor = kLabel;
    d.Line(0, -w.LineY1, 0, -w.LineY2);
    d.printAt(w.LineX2 - 2, -w.LineY2 + 6 + 6 * sinView, QStringLiteral("S"));

    // The origin direction: the near point of the equator, the frame's −Y axis.
    w.LineY1 = 100 * std::cos(w.DiagView);
    w.LineY2 = 120 * std::cos(w.DiagView);
    w.LineX1 = w.LineX2 = 0;
    d.ForeColor = kLabel;
    d.Line(0, -w.LineY1, 0, -w.LineY2);
    if (raDec || lonLat)
        d.printAt(w.LineX2 - 6, -w.LineY2 + 6 + 6 * sinView,
                  raDec ? QStringLiteral("VE") : QStringLiteral("PM"));

    // The point, 60 degrees above the equator and 60 degrees round from the origin direction.
    setCircle(w, 90, 60, -V);
    d.ForeColor = kWhite;
    projectAt(w, 330);
    d.FillStyle = 0; // filled with whatever fill colour the surface holds
    d.Circle(w.ProjX, w.ProjY, 2);
    d.FillStyle = 1;
    d.ForeColor = kRim;
    d.Line(0, 0, w.ProjX, w.ProjY);

    // The point's meridian from the equator up to the point, with spokes filling the angle.
    d.ForeColor = kWhite;
    plotArc(w, d, 270, 330, 0.5);
    d.ForeColor = kRim;
    for (int a = 270; a <= 330; a += 5) {
        projectAt(w, a);
        d.Line(0, 0, w.ProjX, w.ProjY, kRim);
    }
    d.ForeColor = kLabel;
    d.Line(0, 0, w.ProjX, w.ProjY);
    d.printAt(w.ProjX / 2, w.ProjY / 2, QStringLiteral("R"));
    d.ForeColor = kLabel;
    if (raDec || lonLat)
        d.printAt(w.ProjX + 2, w.ProjY + 12, raDec ? QStringLiteral("Dec") : QStringLiteral("Lat"));

    // Along the equator from the origin direction to the foot of the point's meridian.
    d.ForeColor = kWhite;
    sampleCircle(w, d, 0, 0, -V, 270, 330, 0.5);
    d.ForeColor = kRim;
    for (int a = 270; a <= 330; a += 5) {
        projectAt(w, a);
        d.Line(0, 0, w.ProjX, w.ProjY, kRim);
    }
    d.ForeColor = kLabel;
    if (raDec || lonLat)
        d.printAt(w.ProjX + 2, w.ProjY + 2, raDec ? QStringLiteral("RA") : QStringLiteral("Lon"));
    d.ForeColor = RGB(127, 127, 127);
    d.Line(0, 0, w.ProjX, w.ProjY);
}
