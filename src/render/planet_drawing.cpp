#include "render/planet_drawing.h"

#include "model/colour.h"
#include "model/display_mode.h"
#include "model/sky_position.h"
#include "render/drawing_surface.h"
#include "render/orbit_projection.h"
#include "render/projection.h"
#include "render/vector_state.h"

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

// One globe circle: ProjRadius at each GlobeAngle of the table, turned by GlobeIncl, GlobeNode
// and GlobeView; a dot where the point lies in front of the planet centre. GlobeAngle is left
// one step past the last angle, as the loop that adds the step leaves it.
void globeCircle(SimulationState& s, DrawingSurface& d) {
    resetVectorUpperState();
    const double cosIncl = std::cos(s.GlobeIncl), sinIncl = std::sin(s.GlobeIncl);
    const GlobeAngles& t = globeAngles(s.Pi);
    for (std::size_t k = 0; k < t.angle.size(); ++k) {
        s.GlobeAngle = t.angle[k];
        projectPointTiltedAt(s, s.ProjRadius, t.cosine[k], t.sine[k], cosIncl, sinIncl, s.GlobeNode,
                             s.GlobeView);
        if (s.ProjDepth > 0) d.PSet(s.PlanetCenterX + s.ProjX, s.PlanetCenterY + s.ProjY);
    }
    s.GlobeAngle += s.Pi / 180;
}

// The great circle through both poles and right ascensions raDeg and raDeg + 180, turned with
// the globe's axis exactly (model/sky_position.h), a dot in front of the planet centre for each
// of 361 samples; the view tilt is GlobeView.
void globeMeridian(SimulationState& s, DrawingSurface& d, double raDeg) {
    resetVectorUpperState();
    const double c = std::cos(s.GlobeView), sn = std::sin(s.GlobeView);
    const SkyCircle circle(90, raDeg, s.PlanetTilt);
    s.GlobeNode = raDeg * s.Pi / 180;
    s.GlobeInclDeg = 90;
    s.GlobeIncl = s.Pi / 2;
    // The dots in front, gathered and set in one go.
    double xs[361], ys[361];
    std::size_t n = 0;
    const double r = s.ProjRadius, cx = s.PlanetCenterX, cy = s.PlanetCenterY;
    double x = 0, y = 0, depth = 0;
    for (int deg = 0; deg <= 360; ++deg) {
        const Vector3 v = circle.viewPointAtDegree(deg, r);
        x = v.x;
        y = v.y * c - v.z * sn;
        depth = v.y * sn + v.z * c;
        if (depth > 0) {
            xs[n] = cx + x;
            ys[n] = cy + y;
            ++n;
        }
    }
    d.PSetMany(xs, ys, n);
    // The working fields as the last sample leaves them.
    s.GlobeAngle = 360 * s.Pi / 180;
    s.ProjX = x;
    s.ProjY = y;
    s.ProjDepth = depth;
}

// One circle of the fixed grid: SatAngleDeg 0 … 360 through XYProjection.
void orbitFrameCircle(SimulationState& s, DrawingSurface& d, double viewValue) {
    resetVectorUpperState();
    const double cosIncl = std::cos(s.Incl), sinIncl = std::sin(s.Incl);
    for (int deg = 0; deg <= 360; ++deg) {
        s.SatAngleDeg = deg;
        s.ProjAngle = deg * s.Pi / 180;
        XYProjectionTilted(s, viewValue, cosIncl, sinIncl);
        if (s.ProjDepth > 0) d.PSet(s.PlanetCenterX + s.ProjX, s.PlanetCenterY + s.ProjY);
    }
    s.SatAngleDeg = 361;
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

void placeRotatingSceneCentres(SimulationState& s, const DrawingSurface& orbits) {
    const QString& m = s.DisplayMode;
    if (isOrbitMode(m)) {
        s.SunCenterX = -orbits.ScaleWidth() / 2;
        s.SunCenterY = 0;
        s.PlanetCenterX = 0;
        s.PlanetCenterY = 0;
    } else if (isSunCentredMode(m)) {
        s.SunCenterX = 0;
        s.SunCenterY = 0;
    }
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

PoleMarkerOrder poleMarkerOrder(double v) {
    PoleMarkerOrder o;
    o.northBefore = (v >= 90 && v <= 270) || (v >= -270 && v <= -90);
    o.southBefore = (v >= -90 && v <= 90) || (v >= 270 && v <= 360) || (v >= -360 && v <= -270);
    o.northAfter = o.southBefore;
    o.southAfter = o.northBefore;
    return o;
}

namespace {

// One pole marker: side +1 north, -1 south; the letter placed at (dx, 6 + dyPerSin sin v) from
// the line's outer end.
void poleMarker(const SimulationState& s, DrawingSurface& d, double v, double side,
                const QString& letter, double dx, double dyPerSin) {
    const double sv = std::sin(v * s.Pi / 180);
    const double t = s.PlanetTilt * s.Pi / 180;
    const double r = s.PlanetDrawRadius, cx = s.PlanetCenterX, cy = s.PlanetCenterY;
    const double x2 = cx + side * ((r + 20) * std::sin(t));
    const double y2 = cy + side * ((r + 20) * std::cos(t) * sv);
    d.ForeColor = kMarker;
    d.Line(cx + side * (r * std::sin(t)), cy + side * (r * std::cos(t) * sv), x2, y2);
    d.CurrentX = x2 + dx;
    d.CurrentY = y2 + 6 + dyPerSin * sv;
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

void turnPlanet(SimulationState& s) {
    const double rot = s.PlanetRotDeg + s.StepDirection * s.SpinPerStepDeg;
    // A spin that cannot be computed (no ellipse) leaves the globe where it stands.
    if (!std::isfinite(rot)) return;
    s.PlanetRotDeg = wrapDegrees(rot); // a full turn is 0: the clock reads 00:00, not 23:56
}

void drawTurningEquator(SimulationState& s, DrawingSurface& d) {
    const double t = s.PlanetTilt;
    s.ProjRadius = s.PlanetDrawRadius;
    d.ForeColor = kGridDark;
    s.GlobeView = s.GlobeViewDeg * s.Pi / 180;
    s.GlobeInclDeg = -t;
    s.GlobeIncl = s.GlobeInclDeg * s.Pi / 180;
    s.GlobeNode = 0;
    globeCircle(s, d);
}

void drawTurningMeridians(SimulationState& s, DrawingSurface& d) {
    s.ProjRadius = s.PlanetDrawRadius;
    s.GlobeView = s.GlobeViewDeg * s.Pi / 180;
    // The first meridian, then the second a quarter turn on: the one through right ascension
    // 90 + PlanetRotDeg, the prime meridian (longitude 0) and longitude 180.
    d.ForeColor = kGridDark;
    globeMeridian(s, d, s.PlanetRotDeg);
    d.ForeColor = kGridLight;
    globeMeridian(s, d, s.PlanetRotDeg + 90);
}

void drawTurningGrid(SimulationState& s, DrawingSurface& d) {
    drawTurningEquator(s, d);
    drawTurningMeridians(s, d);
}

void drawFixedGrid(SimulationState& s, DrawingSurface& d, double viewValue) {
    const double t = s.PlanetTilt;
    d.ForeColor = kFixedGrid;
    s.ProjRadius = s.PlanetDrawRadius;

    // Equator.
    s.InclDeg = -t;
    s.RaanDeg = 0;
    s.Incl = s.InclDeg * s.Pi / 180;
    s.Raan = s.RaanDeg * s.Pi / 180;
    orbitFrameCircle(s, d, viewValue);

    // Meridian through the poles and the frame's ±Y axis.
    s.InclDeg = 90 - t;
    s.RaanDeg = 0;
    s.Incl = s.InclDeg * s.Pi / 180;
    s.Raan = s.RaanDeg * s.Pi / 180;
    orbitFrameCircle(s, d, viewValue);

    // Meridian through the poles and the frame's ±X axis.
    s.Raan = s.RaanDeg * s.Pi / 180 + s.Pi / 2;
    s.InclDeg = 90 - t * std::cos(s.Raan);
    s.Incl = s.InclDeg * s.Pi / 180;
    orbitFrameCircle(s, d, viewValue);

    d.ForeColor = kAfterMarker;
}
