// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/planet_drawing.h"

#include "model/colour.h"
#include "model/display_mode.h"
#include "model/sim_time.h"
#include "model/sky_position.h"
#include "render/drawing_surface.h"
#include "render/orbit_projection.h"
#include "render/projection.h"
#include "render/vector_state.h"

#include <array>
#include <cmath>
#include <vector>

namespace {

constexpr Colour kReferenceLine = RGB(95, 95, 95);
constexpr Colour kSunOutline = RGB(127, 127, 0);
constexpr Colour kSunFill = RGB(255, 255, 127);
constexpr Colour kMarker = RGB(255, 255, 255);
constexpr Colour kAfterMarker = RGB(191, 191, 191);
constexpr Colour kGridDark = RGB(127, 127, 127);
constexpr Colour kGridLight = RGB(191, 191, 191);
constexpr Colour kFixedGrid = RGB(159, 159, 159);

// A filled pie from `start` to `end` radians (counter-clockwise) in the current fill.
void pie(DrawingSurface& d, const SimulationState& s, double start, double end, Colour c) {
    d.Circle(s.PlanetCenterX, s.PlanetCenterY, s.PlanetDrawRadius, c, -start, -end);
}

// cos and sin of the globe circles' angles: from 0 in steps of π/180 while not past 2π, the
// step added repeatedly (so the angles are those sums, not k·π/180).
struct GlobeAngles {
    double pi = 0;
    std::vector<double> angle, cosine, sine;
};
const GlobeAngles& globeAngles(double pi) {
    static GlobeAngles table;
    if (table.pi != pi || table.angle.empty()) {
        table = GlobeAngles{pi, {}, {}, {}};
        const double step = pi / 180, end = 2 * pi;
        for (double a = 0; a <= end; a += step) {
            table.angle.push_back(a);
            table.cosine.push_back(std::cos(a));
            table.sine.push_back(std::sin(a));
        }
    }
    return table;
}

// One globe circle: radius r at each angle of the table, turned by the globe angles incl, node
// and view (radians); a dot where the point lies in front of the planet centre.
void globeCircle(const SimulationState& s, DrawingSurface& d, double r, double incl, double node,
                 double view) {
    resetVectorUpperState();
    const double cosIncl = std::cos(incl), sinIncl = std::sin(incl);
    const GlobeAngles& t = globeAngles(s.Pi);
    for (std::size_t k = 0; k < t.angle.size(); ++k) {
        const ProjectedPoint p =
            projectPointTiltedAt(r, t.cosine[k], t.sine[k], cosIncl, sinIncl, node, view);
        if (p.ProjDepth > 0) d.PSet(s.PlanetCenterX + p.ProjX, s.PlanetCenterY + p.ProjY);
    }
}

// The great circle through both poles and right ascensions raDeg and raDeg + 180, turned with
// the globe's axis and the view's turn exactly (model/sky_position.h), a dot in front of the planet
// centre for each of 361 samples at radius r; the view tilt is `view` radians.
void globeMeridian(const SimulationState& s, DrawingSurface& d, double r, double raDeg,
                   double view) {
    resetVectorUpperState();
    const double c = std::cos(view), sn = std::sin(view);
    const SkyCircle circle(90, raDeg, orbitViewFrame(s));
    // The dots in front, gathered and set in one go.
    double xs[361], ys[361];
    std::size_t n = 0;
    const double cx = s.PlanetCenterX, cy = s.PlanetCenterY;
    for (int deg = 0; deg <= 360; ++deg) {
        const Vector3 v = circle.viewPointAtDegree(deg, r);
        const double x = v.x, y = v.y * c - v.z * sn, depth = v.y * sn + v.z * c;
        if (depth > 0) {
            xs[n] = cx + x;
            ys[n] = cy + y;
            ++n;
        }
    }
    d.PSetMany(xs, ys, n);
}

// One circle of the fixed grid: the in-plane angles 0 … 360 through XYProjection with the
// plane's inclination incl and node raan (radians), turned with the view about its Z axis to
// keep the sun at the left.
//
// The circle's dots in front, as offsets from the planet centre, depend on the radius and the
// angles only: the last few circles are kept, so that a scene whose planet travels and whose
// grid does not turn sets the same offsets at each step without projecting them again.
struct FrameCircle {
    double r = 0, incl = 0, raan = 0, view = 0;
    bool used = false;
    std::vector<double> x, y;
};
const FrameCircle& frameCircle(double r, double incl, double raan, double viewValue) {
    static std::array<FrameCircle, 4> kept;
    static std::size_t next = 0;
    for (const FrameCircle& c : kept)
        if (c.used && c.r == r && c.incl == incl && c.raan == raan && c.view == viewValue) return c;
    FrameCircle& c = kept[next];
    next = (next + 1) % kept.size();
    c.used = true;
    c.r = r, c.incl = incl, c.raan = raan, c.view = viewValue;
    c.x.clear();
    c.y.clear();
    const double cosIncl = std::cos(incl), sinIncl = std::sin(incl);
    for (int deg = 0; deg <= 360; ++deg) {
        const ProjectedPoint p = XYProjectionTilted(r, deg * SimulationState::Pi / 180, cosIncl,
                                                    sinIncl, raan, viewValue);
        if (p.ProjDepth > 0) {
            c.x.push_back(p.ProjX);
            c.y.push_back(p.ProjY);
        }
    }
    return c;
}

void orbitFrameCircle(const SimulationState& s, DrawingSurface& d, double incl, double raan,
                      double viewValue) {
    resetVectorUpperState();
    raan -= orbitViewTurnDeg(s) * s.Pi / 180;
    const FrameCircle& c = frameCircle(s.PlanetDrawRadius, incl, raan, viewValue);
    double xs[361], ys[361];
    const std::size_t n = c.x.size();
    for (std::size_t k = 0; k < n; ++k) {
        xs[k] = s.PlanetCenterX + c.x[k];
        ys[k] = s.PlanetCenterY + c.y[k];
    }
    d.PSetMany(xs, ys, n);
}

// A meridian of the fixed grid turned about the planet's axis: the great circle through both
// poles and the equator's direction `along` (the frame before the view's turn about Z), a dot
// in front of the planet centre for each degree of the circle, turned about Z by `node`
// radians as the fixed grid's circles are, then tilted by the view.
void turnedFrameMeridian(const SimulationState& s, DrawingSurface& d, const Vector3& axis,
                         const Vector3& along, double node, double viewValue) {
    resetVectorUpperState();
    const double r = s.PlanetDrawRadius, cn = std::cos(node), sn = std::sin(node);
    double xs[361], ys[361];
    std::size_t n = 0;
    for (int deg = 0; deg <= 360; ++deg) {
        const double a = deg * SimulationState::Pi / 180, c = std::cos(a), sa = std::sin(a);
        const double x = r * (c * along.x + sa * axis.x), y = r * (c * along.y + sa * axis.y);
        const Vector3 v{x * cn - y * sn, x * sn + y * cn, r * (c * along.z + sa * axis.z)};
        const ProjectedPoint p = projectViewPoint(v, viewValue);
        if (p.ProjDepth > 0) {
            xs[n] = s.PlanetCenterX + p.ProjX;
            ys[n] = s.PlanetCenterY + p.ProjY;
            ++n;
        }
    }
    d.PSetMany(xs, ys, n);
}

} // namespace

void barePlanet(const SimulationState& s, DrawingSurface& d) {
    const double cx = s.PlanetCenterX, cy = s.PlanetCenterY, r = s.PlanetDrawRadius;
    d.ForeColor = s.PlanetNightColor;
    d.FillColor = s.PlanetNightColor;
    d.Circle(cx, cy, r);
    const Colour day = s.PlanetDayColor;
    d.ForeColor = day;
    d.FillColor = day;
    const double pi = s.Pi;
    if (isSunCentredMode(s.DisplayMode)) {
        // The half from a + π/2 to a + 3π/2, split where it would leave the ±2π arc range.
        // An arc that cannot be drawn is skipped.
        const double a = s.PlanetOrbitAngle;
        if (a >= 0 && a <= pi / 2) {
            pie(d, s, a + pi / 2, a + 3 * pi / 2, day);
        } else if (a > pi / 2 && a < 3 * pi / 2) {
            pie(d, s, a + pi / 2, 2 * pi, day);
            pie(d, s, 0, a - pi / 2, day);
        } else if (a >= 3 * pi / 2) {
            pie(d, s, a - 3 * pi / 2, a - pi / 2, day);
        }
        if (a == 3 * pi / 2) pie(d, s, 0, pi, day);
    } else {
        pie(d, s, pi / 2, 3 * pi / 2, day);
    }
    d.ForeColor = kAfterMarker;
}

SceneCentres rotatingSceneCentres(const SimulationState& s, const DrawingSurface& orbits) {
    SceneCentres c{s.SunCenterX, s.SunCenterY, s.PlanetCenterX, s.PlanetCenterY};
    const QString& m = s.DisplayMode;
    if (isOrbitMode(m)) {
        c = {-orbits.ScaleWidth() / 2, 0, 0, 0};
    } else if (isSunCentredMode(m)) {
        c.sunX = 0;
        c.sunY = 0;
    }
    return c;
}

void drawSunAndReferenceLines(const SimulationState& s, DrawingSurface& d, bool drawSun,
                              double sunX, double sunY) {
    const double left = d.ScaleLeft(), right = d.ScaleLeft() + d.ScaleWidth();
    const double top = d.ScaleTop(), bottom = d.ScaleTop() + d.ScaleHeight();
    d.Line(left, s.SunCenterY, right, s.SunCenterY, kReferenceLine);
    d.Line(s.SunCenterX, top, s.SunCenterX, bottom, kReferenceLine);
    d.Line(s.PlanetCenterX, top, s.PlanetCenterX, bottom, kReferenceLine);
    d.Line(left, s.PlanetCenterY, right, s.PlanetCenterY, kReferenceLine);
    d.ForeColor = kSunFill;
    d.FillColor = kSunFill;
    if (drawSun) d.Circle(sunX, sunY, s.PlanetDrawRadius, kSunOutline);
    d.Line(s.SunCenterX, s.SunCenterY, s.PlanetCenterX, s.PlanetCenterY, kSunFill);
    d.ForeColor = kAfterMarker;
}

void drawSunBackground(const SimulationState& s, DrawingSurface& d) {
    const double left = d.ScaleLeft(), right = d.ScaleLeft() + d.ScaleWidth();
    const double top = d.ScaleTop(), bottom = d.ScaleTop() + d.ScaleHeight();
    d.Line(left, s.SunCenterY, right, s.SunCenterY, kReferenceLine);
    d.Line(s.SunCenterX, top, s.SunCenterX, bottom, kReferenceLine);
    d.ForeColor = kSunFill;
    d.FillColor = kSunFill;
    d.Circle(s.SunCenterX, s.SunCenterY, s.PlanetDrawRadius, kSunOutline);
    d.ForeColor = kAfterMarker;
}

void drawPlanetLinesOverSun(const SimulationState& s, DrawingSurface& d) {
    const double left = d.ScaleLeft(), right = d.ScaleLeft() + d.ScaleWidth();
    const double top = d.ScaleTop(), bottom = d.ScaleTop() + d.ScaleHeight();
    const double px = s.PlanetCenterX, py = s.PlanetCenterY;
    d.Line(px, top, px, bottom, kReferenceLine);
    d.Line(left, py, right, py, kReferenceLine);
    // Where a line crosses the sun's box the sun is drawn again over it, within the line's
    // pixels (outside the disc they keep the line).
    const double cx = d.toPixelX(s.SunCenterX), cy = d.toPixelY(s.SunCenterY);
    const double pr = std::fabs(d.toPixelX(s.SunCenterX + s.PlanetDrawRadius) - cx);
    d.ForeColor = kSunFill;
    d.FillColor = kSunFill;
    if (std::fabs(cx) < 1e6 && std::fabs(cy) < 1e6 && pr < 1e6) { // false for NaN too
        const QRect sun(QPoint(static_cast<int>(std::floor(cx - pr)) - 2,
                               static_cast<int>(std::floor(cy - pr)) - 2),
                        QPoint(static_cast<int>(std::ceil(cx + pr)) + 2,
                               static_cast<int>(std::ceil(cy + pr)) + 2));
        for (const QRect& line :
             {d.pixelRect(px, top, px, bottom, 1), d.pixelRect(left, py, right, py, 1)}) {
            const QRect crossing = line.intersected(sun);
            if (crossing.isEmpty()) continue;
            d.setClip(crossing);
            d.Circle(s.SunCenterX, s.SunCenterY, s.PlanetDrawRadius, kSunOutline);
            d.clearClip();
        }
    }
    d.Line(s.SunCenterX, s.SunCenterY, px, py, kSunFill);
    d.ForeColor = kAfterMarker;
}

PoleMarkerOrder poleMarkerOrder(double v) {
    PoleMarkerOrder o;
    o.northBefore = (v >= 90 && v <= 270) || (v >= -270 && v <= -90);
    o.southBefore = (v >= -90 && v <= 90) || (v >= 270 && v <= 360) || (v >= -360 && v <= -270);
    o.northAfter = o.southBefore;
    o.southAfter = o.northBefore;
    return o;
}

PoleLine poleLine(const SimulationState& s, double v, double side) {
    const double sv = std::sin(v * s.Pi / 180), cv = std::cos(v * s.Pi / 180);
    const double t = s.PlanetTilt * s.Pi / 180, turn = orbitViewTurnDeg(s) * s.Pi / 180;
    const double cd = turn != 0 ? std::cos(turn) : 1, sd = turn != 0 ? std::sin(turn) : 0;
    const double r = s.PlanetDrawRadius, cx = s.PlanetCenterX, cy = s.PlanetCenterY;
    // Across and up the screen per unit of the axis's length.
    const auto across = [&](double len) { return len * std::sin(t) * cd; };
    const auto up = [&](double len) {
        return len * std::cos(t) * sv - len * std::sin(t) * sd * cv;
    };
    return {cx + side * across(r), cy + side * up(r), cx + side * across(r + 20),
            cy + side * up(r + 20)};
}

namespace {

// One pole marker: side +1 north, -1 south; the letter placed at (dx, 6 + dyPerSin sin v) from
// the line's outer end.
void poleMarker(const SimulationState& s, DrawingSurface& d, double v, double side,
                const QString& letter, double dx, double dyPerSin) {
    const double sv = std::sin(v * s.Pi / 180);
    const PoleLine line = poleLine(s, v, side);
    d.ForeColor = kMarker;
    d.Line(line.x1, line.y1, line.x2, line.y2);
    d.CurrentX = line.x2 + dx;
    d.CurrentY = line.y2 + 6 + dyPerSin * sv;
    d.Print(letter);
    d.ForeColor = kAfterMarker;
}

} // namespace

void drawNorthMarker(const SimulationState& s, DrawingSurface& d, double v) {
    poleMarker(s, d, v, 1, QStringLiteral("N"), 0, 6);
}

void drawSouthMarker(const SimulationState& s, DrawingSurface& d, double v) {
    poleMarker(s, d, v, -1, QStringLiteral("S"), -8, -8);
}

void drawFarSideMarkers(const SimulationState& s, DrawingSurface& d, double v) {
    const PoleMarkerOrder o = poleMarkerOrder(v);
    if (o.northBefore) drawNorthMarker(s, d, v);
    if (o.southBefore) drawSouthMarker(s, d, v);
}

void drawNearSideMarkers(const SimulationState& s, DrawingSurface& d, double v) {
    const PoleMarkerOrder o = poleMarkerOrder(v);
    if (o.northAfter) drawNorthMarker(s, d, v);
    if (o.southAfter) drawSouthMarker(s, d, v);
}

void drawTurningEquator(const SimulationState& s, DrawingSurface& d) {
    const double t = s.PlanetTilt;
    d.ForeColor = kGridDark;
    const double globeInclDeg = -t;
    globeCircle(s, d, s.PlanetDrawRadius, globeInclDeg * s.Pi / 180,
                -orbitViewTurnDeg(s) * s.Pi / 180, s.GlobeViewDeg * s.Pi / 180);
}

void drawTurningMeridians(const SimulationState& s, DrawingSurface& d) {
    const double view = s.GlobeViewDeg * s.Pi / 180;
    // The first meridian, then the second a quarter turn on: the one through right ascension
    // 90 + PlanetRotDeg, the prime meridian (longitude 0) and longitude 180.
    d.ForeColor = kGridDark;
    globeMeridian(s, d, s.PlanetDrawRadius, s.PlanetRotDeg, view);
    d.ForeColor = kGridLight;
    globeMeridian(s, d, s.PlanetDrawRadius, s.PlanetRotDeg + 90, view);
}

void drawTurningGrid(const SimulationState& s, DrawingSurface& d) {
    drawTurningEquator(s, d);
    drawTurningMeridians(s, d);
}

void drawFixedGrid(const SimulationState& s, DrawingSurface& d, double viewValue) {
    const double t = s.PlanetTilt;
    d.ForeColor = kFixedGrid;
    // Equator.
    orbitFrameCircle(s, d, -t * s.Pi / 180, 0, viewValue);
    // Meridian through the poles and the frame's ±Y axis.
    orbitFrameCircle(s, d, (90 - t) * s.Pi / 180, 0, viewValue);
    // Meridian through the poles and the frame's ±X axis.
    const double raan = s.Pi / 2;
    orbitFrameCircle(s, d, (90 - t * std::cos(raan)) * s.Pi / 180, raan, viewValue);
    d.ForeColor = kAfterMarker;
}

void drawSpinningGrid(const SimulationState& s, DrawingSurface& d, double viewValue,
                      double spinDeg) {
    const double t = s.PlanetTilt;
    d.ForeColor = kFixedGrid;
    orbitFrameCircle(s, d, -t * s.Pi / 180, 0, viewValue);
    // The equator's plane has the axis n = (sin t, 0, cos t) as its normal; the fixed grid's
    // meridians run through its directions e1 = (cos t, 0, −sin t) and e2 = n × e1 = (0, 1, 0).
    // Here both are turned by the spin about n, the one through e1 in the lighter grey.
    const double tr = t * s.Pi / 180, f = spinDeg * s.Pi / 180;
    const Vector3 axis{std::sin(tr), 0, std::cos(tr)};
    const auto along = [&](double a) {
        return Vector3{std::cos(a) * std::cos(tr), std::sin(a), -std::cos(a) * std::sin(tr)};
    };
    const double node = -orbitViewTurnDeg(s) * s.Pi / 180;
    turnedFrameMeridian(s, d, axis, along(f + s.Pi / 2), node, viewValue);
    d.ForeColor = kGridLight;
    turnedFrameMeridian(s, d, axis, along(f), node, viewValue);
    d.ForeColor = kAfterMarker;
}
