// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/time_diagrams.h"

#include "model/number_text.h"
#include "render/clock.h"
#include "render/diagram_projection.h"

#include <cmath>

namespace {

constexpr double kEarthRadius = 30;  // display units; the Sun has the same radius
constexpr double kOrbitRadius = 100; // display units
constexpr Colour kSunFill = RGB(255, 255, 127);
constexpr Colour kSunRim = RGB(127, 127, 0);
constexpr Colour kDaySide = RGB(127, 127, 255);
constexpr Colour kNightSide = RGB(31, 31, 159);
constexpr Colour kGlobeLines = RGB(159, 159, 159);
constexpr Colour kSeasonMarker = RGB(63, 63, 63);
constexpr Colour kText = RGB(191, 191, 191);

// 361 points of the current circle (0 … 2π in steps of π/180, the step added repeatedly);
// only the points in front of the picture plane are plotted.
void plotNearHalf(DiagramWork& w, DrawingSurface& d, double cx, double cy) {
    for (w.DiagAngle = 0; w.DiagAngle <= 2 * SimulationState::Pi;
         w.DiagAngle += SimulationState::Pi / 180) {
        XYProjectionD(w);
        if (w.ProjDepth > 0) d.PSet(cx + w.ProjX, cy + w.ProjY);
    }
}

// The Sun at the centre: pale yellow disc with a darker rim.
void drawSun(DrawingSurface& d) {
    d.ForeColor = kSunFill;
    d.FillColor = kSunFill;
    d.FillStyle = 0;
    d.Circle(0, 0, kEarthRadius, kSunRim);
}

} // namespace

void drawGlobeEquator(const SimulationState& s, DrawingSurface& d, double cx, double cy) {
    DiagramWork w;
    w.ProjRadius = kEarthRadius;
    w.DiagIncl = SimulationState::Pi * s.PlanetTilt / 180;
    w.DiagNode = 0;
    w.DiagView = 0;
    plotNearHalf(w, d, cx, cy);
}

void drawGlobeMeridian(const SimulationState& s, DrawingSurface& d, double cx, double cy,
                       double nu) {
    DiagramWork w;
    w.ProjRadius = kEarthRadius;
    w.DiagNode = nu;
    w.DiagInclDeg = 90 + s.PlanetTilt * std::cos(nu);
    w.DiagIncl = SimulationState::Pi * w.DiagInclDeg / 180;
    w.DiagView = 0;
    plotNearHalf(w, d, cx, cy);
}

void drawHalfDisc(DrawingSurface& d, double cx, double cy, double angle, int caseNo,
                  Colour colour) {
    const double pi = SimulationState::Pi;
    d.FillColor = colour;
    // Arc angles are limited to ±2π, so a half that would wrap past a full turn is split.
    if (caseNo == 1) {
        d.Circle(cx, cy, kEarthRadius, colour, -(pi / 2 + angle), -(3 * pi / 2 + angle));
    } else if (caseNo == 2) {
        d.Circle(cx, cy, kEarthRadius, colour, -(angle + pi / 2), -2 * pi);
        d.Circle(cx, cy, kEarthRadius, colour, -2 * pi, pi / 2 - angle);
    } else {
        d.Circle(cx, cy, kEarthRadius, colour, 3 * pi / 2 - angle, pi / 2 - angle);
    }
}

int daySideCase(double theta, double pi) {
    if (theta >= 0 && theta <= pi / 2) return 1;
    if (theta > pi / 2 && theta < 3 * pi / 2) return 2;
    return 3;
}

int nightSideCase(double alphaDeg) {
    if (alphaDeg >= 0 && alphaDeg <= 90) return 1;
    if (alphaDeg > 90 && alphaDeg < 270) return 2;
    return 3;
}

double clockOrbitAngleDeg(double daysSinceSolstice) {
    return daysSinceSolstice * 360 / 365.25;
}

void drawSolarDays(const SimulationState& s, DrawingSurface& d, double textDays) {
    DiagramWork w;
    const double pi = SimulationState::Pi;
    d.Cls();
    d.ForeColor = kText;
    drawSun(d);

    // The first Earth, its day side towards the Sun on the left.
    d.Line(0, 0, kOrbitRadius, 0, kSunFill);
    d.ForeColor = kNightSide;
    d.FillColor = kNightSide;
    d.Circle(kOrbitRadius, 0, kEarthRadius, kNightSide);
    d.ForeColor = kDaySide;
    drawHalfDisc(d, kOrbitRadius, 0, 0, 1, kDaySide);
    d.ForeColor = kGlobeLines;
    drawGlobeEquator(s, d, kOrbitRadius, 0);
    drawGlobeMeridian(s, d, kOrbitRadius, 0, 0);
    drawGlobeMeridian(s, d, kOrbitRadius, 0, pi / 2);

    // The second Earth after SolarDays solar days of a 365.25-day year.
    const double theta = 2 * pi * s.SolarDays / 365.25;
    const double ex = kOrbitRadius * std::cos(theta), ey = kOrbitRadius * std::sin(theta);
    d.Line(0, 0, ex, ey, kSunFill);
    d.ForeColor = kNightSide;
    d.FillColor = kNightSide;
    d.Circle(ex, ey, kEarthRadius, kNightSide);
    d.ForeColor = kDaySide;
    const int caseNo = daySideCase(theta, pi);
    // The lit half faces the Sun: the day side is centred on theta + Pi.
    drawHalfDisc(d, ex, ey, theta, caseNo, kDaySide);
    d.ForeColor = kGlobeLines;
    drawGlobeEquator(s, d, ex, ey);
    drawGlobeMeridian(s, d, ex, ey, 0);
    drawGlobeMeridian(s, d, ex, ey, pi / 2);

    // A sidereal day is 365.25/366.25 of a solar day: one more turn per year.
    d.ForeColor = kText;
    d.printAt(d.ScaleLeft() + 2, d.ScaleTop() - 2,
              QStringLiteral("Solar Days = ") + unformattedNumber(textDays) +
                  QStringLiteral("    Sidereal Days = ") +
                  formatNumber(textDays * 366.25 / 365.25, "0.00"));
}

void drawClockFace(const SimulationState& s, DrawingSurface& d, const QDateTime& local) {
    DiagramWork w;
    const double pi = SimulationState::Pi;
    d.Cls();
    d.ForeColor = kText;

    const QDateTime gmt = gmtFromLocal(local, s.GmtOffset);
    d.printAt(d.ScaleLeft() + 2, d.ScaleTop() - 2,
              QStringLiteral("GMT:  ") + clockText(gmt) + QStringLiteral("    Local Time:  ") +
                  clockText(local));

    // Season markers, in the order Winter, Summer, Fall, Spring.
    struct Marker {
        double x, y;
        const char* first;
        const char* second;
        double textX, textY; // of the first caption; the second is 12 units lower
    };
    static const Marker kMarkers[4] = {
        {-100, 0, "Winter", "Solstice", -118, 12},
        {100, 0, "Summer", "Solstice", 82, 12},
        {0, 100, "Fall", "Equinox", -18, 112},
        {0, -100, "Spring", "Equinox", -18, -88},
    };
    d.FillStyle = 0;
    d.FillColor = kSeasonMarker;
    for (const Marker& m : kMarkers) {
        d.Line(m.x, m.y, 0, 0, kSeasonMarker);
        d.Circle(m.x, m.y, kEarthRadius, kSeasonMarker);
        d.printAt(m.textX, m.textY, QString::fromLatin1(m.first));
        d.printAt(m.textX, m.textY - 12, QString::fromLatin1(m.second));
    }

    // The Earth's place: it starts at the Winter marker about 10 days before 1 January and
    // moves counter-clockwise by 360/365.25 degrees a day, once round in a year.
    const double alphaDeg = clockOrbitAngleDeg(daysSinceSolstice(local));
    const double A = pi * alphaDeg / 180;
    const double ex = -kOrbitRadius * std::cos(A), ey = -kOrbitRadius * std::sin(A);
    // Spin: the orbital angle plus 15 degrees per hour since local midnight, whole degrees.
    const double sec = secondsSinceMidnight(local);
    const int rho = floorInt(alphaDeg + ((360 * sec) / 24) / 3600);

    d.ForeColor = kSunFill;
    d.FillColor = kSunFill;
    d.Circle(0, 0, kEarthRadius, kSunRim);
    d.Line(0, 0, ex, ey, kSunFill);

    d.ForeColor = kDaySide;
    d.FillColor = kDaySide;
    d.Circle(ex, ey, kEarthRadius, kDaySide);
    // The night side faces away from the Sun: centred on A + Pi.
    const int caseNo = nightSideCase(alphaDeg);
    drawHalfDisc(d, ex, ey, A, caseNo, kNightSide);

    // The meridians turn once a day with GMT.
    const double nu = pi * (rho - 15 * s.GmtOffset) / 180;
    d.ForeColor = kGlobeLines;
    drawGlobeEquator(s, d, ex, ey);
    drawGlobeMeridian(s, d, ex, ey, nu);
    d.ForeColor = RGB(255, 255, 255);
    drawGlobeMeridian(s, d, ex, ey, nu + pi / 2);
}
