// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/simulation_state.h"
#include "render/drawing_surface.h"

#include <QDateTime>

// The diagrams of the Time Standards tutorial: a view from above the plane of the Earth's
// orbit, the Sun (radius 30) at the centre of the tutorial surface and the Earth (radius 30)
// on an orbit of radius 100.

// The equator and one meridian of a globe of radius 30 centred on (cx, cy), in ForeColor,
// seen from above the orbit plane: only the half of each circle that faces the viewer is
// plotted. nu is the meridian's node angle in radians; the tilt is PlanetTilt.
void drawGlobeEquator(const SimulationState& s, DrawingSurface& d, double cx, double cy);
void drawGlobeMeridian(const SimulationState& s, DrawingSurface& d, double cx, double cy,
                       double nu);

// A half disc of radius 30 at (cx, cy) drawn as one or two filled pies, for a half that is
// centred on the direction angle + Pi. caseNo picks the split that keeps the arc angles within
// ±2π: 1 for an angle in the first quarter, 2 between a quarter and three quarters of a turn,
// 3 beyond that. Outline and fill in `colour` (the surface's fill colour is set to it).
void drawHalfDisc(DrawingSurface& d, double cx, double cy, double angle, int caseNo, Colour colour);

// The split drawHalfDisc needs: for the day side of the solar-day diagram's second Earth at
// theta radians round the orbit, and for the clock's night side at alphaDeg degrees.
int daySideCase(double theta, double pi);
int nightSideCase(double alphaDeg);

// The clock's Earth: degrees past the Winter marker, 360/365.25 degrees a day.
double clockOrbitAngleDeg(double daysSinceSolstice);

// Page 31: the first Earth at (100, 0), the second after SolarDays solar days, and the line
// "Solar Days = n    Sidereal Days = n·366.25/365.25" for the number n from the slider's box.
// Clears the surface first.
void drawSolarDays(const SimulationState& s, DrawingSurface& d, double textDays);

// Page 32, one tick of the clock: GMT and local time, the season markers, and the Earth placed
// on its orbit by the date and turned by the time of day. Reads GmtOffset. Clears the
// surface first.
void drawClockFace(const SimulationState& s, DrawingSurface& d, const QDateTime& local);
