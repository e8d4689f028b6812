// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/orbit_markers.h"

#include "model/colour.h"
#include "model/kepler_time.h"
#include "model/orbit_shape.h"
#include "model/satellite_motion.h"
#include "model/sim_time.h"
#include "model/sky_position.h"
#include "render/drawing_surface.h"
#include "render/orbit_projection.h"

#include <cmath>

namespace {

constexpr Colour kApsisMark = RGB(255, 191, 63);
constexpr Colour kNodeMark = RGB(63, 223, 255);
constexpr Colour kArrow = RGB(127, 255, 127);

struct ViewPoint {
    double x = 0, y = 0, depth = 0;
    bool visible = false; // not behind the planet's disc
};

// The ring's point at in-plane angle thetaDeg, placed as drawOrbit places its dots (the window
// keeps the plane's inclination and node it drew in InclDeg and RaanDeg).
ViewPoint ringPoint(const SimulationState& s, double thetaDeg, double viewValue) {
    const double e = s.Eccentricity, psi = s.ApoAngleDeg * s.Pi / 180;
    const double angle = thetaDeg * s.Pi / 180;
    const double radius = s.SemiMajorDraw * (1 - e * e) / (1 - e * std::cos(angle - psi));
    const SkyPosition sky =
        skyPosition(thetaDeg + 90, s.InclDeg, s.RaanDeg, orbitViewFrame(s), radius);
    const ProjectedPoint p = projectViewPoint(sky.view, viewValue);
    return {p.ProjX, p.ProjY, p.ProjDepth,
            p.ProjScreenDist > s.PlanetDrawRadius || p.ProjDepth > 0};
}

// Display units per logical pixel across.
double unitsPerPixel(const DrawingSurface& d) {
    return std::fabs(d.ScaleWidth()) / std::max(1, d.Width());
}

// A dot of 3 x 3 pixels (three short lines: lines and text are what a retained picture can
// replay) with its label beside it.
void mark(const SimulationState& s, DrawingSurface& d, double thetaDeg, double viewValue,
          Colour colour, const QString& label) {
    const ViewPoint p = ringPoint(s, thetaDeg, viewValue);
    if (!p.visible) return;
    const double u = unitsPerPixel(d), up = d.ScaleHeight() < 0 ? u : -u;
    const double x = s.PlanetCenterX + p.x, y = s.PlanetCenterY + p.y;
    for (int row = -1; row <= 1; ++row)
        d.Line(x - u, y + row * up, x + 1.5 * u, y + row * up, colour);
    d.ForeColor = colour;
    d.printAt(x + 4 * u, y + 4 * up, label);
}

} // namespace

void drawOrbitMarkers(const SimulationState& s, DrawingSurface& d, double viewValue) {
    if (!orbitIsEllipse(s)) return;
    const Colour fore = d.ForeColor;
    if (s.Eccentricity != 0) {
        const double peri = periapsisAngleDeg(s.Eccentricity, s.ApoAngleDeg);
        mark(s, d, peri, viewValue, kApsisMark, QStringLiteral("P"));
        mark(s, d, peri + 180, viewValue, kApsisMark, QStringLiteral("A"));
    }
    mark(s, d, 270, viewValue, kNodeMark, QStringLiteral("AN"));
    d.ForeColor = fore;
}

VelocityArrow velocityArrow(const SimulationState& s, double viewValue) {
    VelocityArrow arrow;
    if (s.SatelliteShown != 1 || !orbitIsEllipse(s)) return arrow;
    const double theta = s.SatAngleDeg;
    const double r = orbitRadiusKm(s.SemiMajorAxis, s.Eccentricity, theta, s.ApoAngleDeg);
    const double v = visVivaSpeed(s.PlanetMu, r, s.SemiMajorAxis);
    const ViewPoint at = ringPoint(s, theta, viewValue);
    if (!std::isfinite(v) || !at.visible) return arrow;
    // The direction of motion in space: the ring's tangent, from the points just before and
    // after (the in-plane angle grows with time).
    const ViewPoint before = ringPoint(s, theta - 0.05, viewValue);
    const ViewPoint after = ringPoint(s, theta + 0.05, viewValue);
    const double dx = after.x - before.x, dy = after.y - before.y;
    const double dz = after.depth - before.depth;
    const double norm = std::sqrt(dx * dx + dy * dy + dz * dz);
    if (!(norm > 0)) return arrow;
    arrow.lengthInSpace = kArrowPerKmS * v;
    const double k = arrow.lengthInSpace / norm;
    arrow.fromX = s.PlanetCenterX + at.x;
    arrow.fromY = s.PlanetCenterY + at.y;
    arrow.toX = arrow.fromX + k * dx;
    arrow.toY = arrow.fromY + k * dy;
    arrow.drawn = true;
    return arrow;
}

void drawArrow(DrawingSurface& d, const VelocityArrow& arrow) {
    if (!arrow.drawn) return;
    d.Line(arrow.fromX, arrow.fromY, arrow.toX, arrow.toY, kArrow);
    // The head: two strokes of 5 pixels, 25 degrees either side of the shaft.
    const double sx = arrow.toX - arrow.fromX, sy = arrow.toY - arrow.fromY;
    const double shaft = std::hypot(sx, sy);
    if (shaft > 0) {
        const double head = 5 * unitsPerPixel(d), c = std::cos(0.436), sn = std::sin(0.436);
        const double ux = -sx / shaft * head, uy = -sy / shaft * head;
        d.Line(arrow.toX, arrow.toY, arrow.toX + ux * c - uy * sn, arrow.toY + ux * sn + uy * c,
               kArrow);
        d.Line(arrow.toX, arrow.toY, arrow.toX + ux * c + uy * sn, arrow.toY - ux * sn + uy * c,
               kArrow);
    }
}

VelocityArrow drawVelocityArrow(const SimulationState& s, DrawingSurface& d, double viewValue) {
    const VelocityArrow arrow = velocityArrow(s, viewValue);
    drawArrow(d, arrow);
    return arrow;
}
