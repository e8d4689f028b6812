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
void setCircle(SimulationState& s, double inclDeg, double nodeDeg, double viewDeg) {
    s.DiagInclDeg = inclDeg;
    s.DiagIncl = inclDeg * s.Pi / 180;
    s.DiagNodeDeg = nodeDeg;
    s.DiagNode = nodeDeg * s.Pi / 180;
    s.DiagViewDeg = viewDeg;
    s.DiagView = viewDeg * s.Pi / 180;
}

// Projects the in-plane angle DiagAngleDeg of the current circle.
void projectAt(SimulationState& s, double angleDeg) {
    s.DiagAngleDeg = angleDeg;
    s.DiagAngle = angleDeg * s.Pi / 180;
    s.ProjRadius = kSphereRadius;
    XYProjectionD(s);
}

// Plots the current circle for in-plane angles from..to (degrees, both ends included) in the
// current ForeColor. Both halves are plotted; only the colours tell near from far.
void plotArc(SimulationState& s, DrawingSurface& d, double fromDeg, double toDeg, double stepDeg) {
    // The steps (1, 0.5) are exact in binary, so the accumulated counter hits toDeg exactly.
    for (double a = fromDeg; a <= toDeg; a += stepDeg) {
        projectAt(s, a);
        d.PSet(s.ProjX, s.ProjY);
    }
}

void sampleCircle(SimulationState& s, DrawingSurface& d, double inclDeg, double nodeDeg,
                  double viewDeg, double fromDeg, double toDeg, double stepDeg) {
    setCircle(s, inclDeg, nodeDeg, viewDeg);
    plotArc(s, d, fromDeg, toDeg, stepDeg);
}

void lineFromFields(const SimulationState& s, DrawingSurface& d, Colour colour = -1) {
    d.Line(s.LineX1, s.LineY1, s.LineX2, s.LineY2, colour);
}

// A celestial pole at the fixed angle alphaDeg in the ecliptic frame: a dim line from the
// centre to the sphere, a bright one on to 120 units, and its caption.
void drawCelestialPole(SimulationState& s, DrawingSurface& d, double alphaDeg, double labelSign,
                       const QString& caption) {
    const double alpha = alphaDeg * s.Pi / 180;
    const double sinView = std::sin(s.DiagView);
    s.LineX1 = 100 * std::cos(alpha);
    s.LineX2 = 120 * std::cos(alpha);
    s.LineY1 = 100 * std::sin(alpha) * sinView;
    s.LineY2 = 120 * std::sin(alpha) * sinView;
    d.ForeColor = kRim;
    d.Line(0, 0, s.LineX1, -s.LineY1);
    d.ForeColor = kLabel;
    d.Line(s.LineX1, -s.LineY1, s.LineX2, -s.LineY2);
    d.printAt(s.LineX2 - 45, -s.LineY2 + 6 + labelSign * 6 * sinView, caption);
}

} // namespace

void drawBarePlanetD(SimulationState& s, DrawingSurface& d) {
    const double R = s.PlanetDrawRadius;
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

void drawShadedSphere(const SimulationState& s, DrawingSurface& d) {
    d.FillStyle = 1;
    for (int r = 0; r <= 100; ++r) {
        const double k = std::pow(std::sin(r * s.Pi / 200), 4);
        d.ForeColor = RGB(cintEven(31 * k), cintEven(31 * k), cintEven(79 * k));
        d.Circle(0, 0, r);
    }
    d.ForeColor = kRim;
    d.Circle(0, 0, kSphereRadius);
}

void drawCelestialSphere(SimulationState& s, DrawingSurface& d, double viewDeg) {
    const double V = viewDeg;
    const double eps = s.PlanetTilt; // degrees
    const double epsRad = eps * s.Pi / 180;
    d.Cls();
    s.ProjRadius = kSphereRadius;
    s.DiagViewDeg = V;
    s.DiagView = V * s.Pi / 180;

    drawShadedSphere(s, d); // leaves ForeColor at the rim's grey

    // Equinox line, and the equator's diameter at right angles to it (view still +V here).
    s.LineX1 = s.LineX2 = 0;
    s.LineY1 = -100 * std::cos(s.DiagView);
    s.LineY2 = 100 * std::cos(s.DiagView);
    lineFromFields(s, d);
    s.LineX1 = -100 * std::cos(-epsRad);
    s.LineX2 = 100 * std::cos(-epsRad);
    s.LineY1 = -100 * std::sin(-epsRad) * std::sin(s.DiagView);
    s.LineY2 = 100 * std::sin(-epsRad) * std::sin(s.DiagView);
    lineFromFields(s, d);

    // The colures: through the poles and the equinoxes, and through the two pairs of poles.
    d.ForeColor = kRim;
    sampleCircle(s, d, 90 - eps, 0, -V, 0, 360, 1);
    d.ForeColor = kRim;
    // The tilt uses the turn of this circle (Pi/2), so it is 90 degrees up to rounding.
    sampleCircle(s, d, 90 - eps * std::cos(s.Pi / 2), 90, -V, 0, 360, 1);

    // Celestial equator: near half, label, far half.
    d.ForeColor = kEquatorNear;
    sampleCircle(s, d, -eps, 0, -V, 180, 360, 0.5);
    s.LineX1 = -100 * std::cos(-epsRad);
    s.LineX2 = 100 * std::cos(-epsRad);
    s.LineY1 = 100 * std::sin(-epsRad) * std::sin(s.DiagView);
    s.LineY2 = -100 * std::sin(-epsRad) * std::sin(s.DiagView);
    d.printAt(s.LineX2, s.LineY2 + 8, QStringLiteral(" Celestial Equator"));
    d.ForeColor = kEquatorFar;
    plotArc(s, d, 0, 180, 0.5);

    // Ecliptic: near half, label, far half.
    d.ForeColor = kEclipticNear;
    sampleCircle(s, d, 0, 0, -V, 180, 360, 0.5);
    s.LineX1 = -100;
    s.LineX2 = 100;
    s.LineY1 = s.LineY2 = 0;
    d.printAt(s.LineX2, s.LineY2 + 8, QStringLiteral(" Ecliptic"));
    d.ForeColor = kEclipticFar;
    plotArc(s, d, 0, 180, 0.5);

    // The celestial poles lean 23.4 degrees from the ecliptic's pole whatever the planet.
    drawCelestialPole(s, d, 66.6, -1, QStringLiteral("North Celestial Pole"));
    drawCelestialPole(s, d, -113.4, +1, QStringLiteral("South Celestial Pole"));
}

void drawPlanetFromPole(SimulationState& s, DrawingSurface& d) {
    d.Cls();
    d.FillStyle = 0;
    s.PlanetDrawRadius = 60;
    const double R = s.PlanetDrawRadius;
    s.SunCenterX = -d.ScaleWidth() / 2;
    s.SunCenterY = 0;
    s.PlanetCenterX = 0;
    s.PlanetCenterY = 0;
    s.ViewAngleDeg = 0;
    s.ViewAngle = 0;

    // Cross lines through the sun (at the left edge) and the planet; far ends are clipped.
    constexpr Colour kCross = RGB(95, 95, 95);
    d.Line(d.ScaleLeft(), s.SunCenterY, d.ScaleWidth(), s.SunCenterY, kCross);
    d.Line(s.SunCenterX, d.ScaleTop(), s.SunCenterX, d.ScaleHeight(), kCross);
    d.Line(s.PlanetCenterX, d.ScaleTop(), s.PlanetCenterX, d.ScaleHeight(), kCross);
    d.Line(d.ScaleLeft(), s.PlanetCenterY, d.ScaleWidth(), s.PlanetCenterY, kCross);

    drawBarePlanetD(s, d);

    // The near half of the great circle through the pole and the X axis, seen edge-on from
    // above the pole: a dotted vertical diameter.
    constexpr Colour kAxis = RGB(159, 159, 159);
    d.ForeColor = kAxis;
    s.Diag0InclDeg = 90;
    s.Diag0Incl = s.Diag0InclDeg * s.Pi / 180;
    s.Diag0NodeDeg = 0;
    s.Diag0Node = 0;
    s.ProjRadius = R;
    for (int a = 0; a <= 360; ++a) {
        s.DiagAngleDeg = a;
        s.DiagAngle = s.DiagAngleDeg * s.Pi / 180;
        XYProjectionD0(s);
        if (s.ProjDepth > 0) d.PSet(s.ProjX + s.PlanetCenterX, s.ProjY + s.PlanetCenterY);
    }
    d.Line(-R, 0, R, 0, kAxis);

    d.ForeColor = kWhite;
    d.printAt(-6, -R - 24, QStringLiteral("VE"));
    d.Line(0, -R, 0, -R - 10);
    d.printAt(-3, -R - 12, QStringLiteral("X"));
    d.Line(R, 0, R + 10, 0);
    d.printAt(R + 12, 6, QStringLiteral("Y"));
    d.printAt(-3, 6, QStringLiteral("Z (N)"));
}

void drawPointCoordinates(SimulationState& s, DrawingSurface& d, double viewDeg,
                          const QString& demoName) {
    const double V = viewDeg;
    d.Cls();
    s.ProjRadius = kSphereRadius;
    s.DiagViewDeg = V;
    s.DiagView = V * s.Pi / 180;

    drawShadedSphere(s, d);

    // Two fixed diameters, not projected.
    s.LineX1 = s.LineX2 = 0;
    s.LineY1 = -100;
    s.LineY2 = 100;
    lineFromFields(s, d, kRim);
    s.LineX1 = -100;
    s.LineX2 = 100;
    s.LineY1 = s.LineY2 = 0;
    lineFromFields(s, d, kRim);

    // Meridians through the frame's Y and X axes.
    d.ForeColor = kRim;
    sampleCircle(s, d, 90, 0, -V, 0, 360, 1);
    sampleCircle(s, d, 90, 90, -V, 0, 360, 1);

    // Equator: near half, label, far half.
    d.ForeColor = kEquatorNear;
    sampleCircle(s, d, 0, 0, -V, 180, 360, 0.5);
    s.LineX2 = 100;
    s.LineY2 = 0;
    d.printAt(s.LineX2, s.LineY2 + 8, QStringLiteral(" Celestial Equator"));
    d.ForeColor = kEquatorFar;
    plotArc(s, d, 0, 180, 0.5);

    const bool raDec = demoName == demoPage::Demo2;
    const bool lonLat = demoName == demoPage::Demo3;
    const double sinView = std::sin(s.DiagView); // view −V from here on

    // Poles.
    s.LineX1 = s.LineX2 = 0;
    s.LineY1 = 100 * sinView;
    s.LineY2 = 120 * sinView;
    d.ForeColor = kRim;
    d.Line(0, 0, 0, -s.LineY1);
    d.ForeColor = kLabel;
    d.Line(0, -s.LineY1, 0, -s.LineY2);
    d.printAt(s.LineX2 - 4, -s.LineY2 + 6 - 6 * sinView, QStringLiteral("N"));
    s.LineY1 = -100 * sinView;
    s.LineY2 = -120 * sinView;
    d.ForeColor = kRim;
    d.Line(0, 0, 0, -s.LineY1);
    d.ForeColor = kLabel;
    d.Line(0, -s.LineY1, 0, -s.LineY2);
    d.printAt(s.LineX2 - 2, -s.LineY2 + 6 + 6 * sinView, QStringLiteral("S"));

    // The origin direction: the near point of the equator, the frame's −Y axis.
    s.LineY1 = 100 * std::cos(s.DiagView);
    s.LineY2 = 120 * std::cos(s.DiagView);
    s.LineX1 = s.LineX2 = 0;
    d.ForeColor = kLabel;
    d.Line(0, -s.LineY1, 0, -s.LineY2);
    if (raDec || lonLat)
        d.printAt(s.LineX2 - 6, -s.LineY2 + 6 + 6 * sinView,
                  raDec ? QStringLiteral("VE") : QStringLiteral("PM"));

    // The point, 60 degrees above the equator and 60 degrees round from the origin direction.
    setCircle(s, 90, 60, -V);
    d.ForeColor = kWhite;
    projectAt(s, 330);
    d.FillStyle = 0; // filled with whatever fill colour the surface holds
    d.Circle(s.ProjX, s.ProjY, 2);
    d.FillStyle = 1;
    d.ForeColor = kRim;
    d.Line(0, 0, s.ProjX, s.ProjY);

    // The point's meridian from the equator up to the point, with spokes filling the angle.
    d.ForeColor = kWhite;
    plotArc(s, d, 270, 330, 0.5);
    d.ForeColor = kRim;
    for (int a = 270; a <= 330; a += 5) {
        projectAt(s, a);
        d.Line(0, 0, s.ProjX, s.ProjY, kRim);
    }
    d.ForeColor = kLabel;
    d.Line(0, 0, s.ProjX, s.ProjY);
    d.printAt(s.ProjX / 2, s.ProjY / 2, QStringLiteral("R"));
    d.ForeColor = kLabel;
    if (raDec || lonLat)
        d.printAt(s.ProjX + 2, s.ProjY + 12, raDec ? QStringLiteral("Dec") : QStringLiteral("Lat"));

    // Along the equator from the origin direction to the foot of the point's meridian.
    d.ForeColor = kWhite;
    sampleCircle(s, d, 0, 0, -V, 270, 330, 0.5);
    d.ForeColor = kRim;
    for (int a = 270; a <= 330; a += 5) {
        projectAt(s, a);
        d.Line(0, 0, s.ProjX, s.ProjY, kRim);
    }
    d.ForeColor = kLabel;
    if (raDec || lonLat)
        d.printAt(s.ProjX + 2, s.ProjY + 2, raDec ? QStringLiteral("RA") : QStringLiteral("Lon"));
    d.ForeColor = RGB(127, 127, 127);
    d.Line(0, 0, s.ProjX, s.ProjY);
}
