// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/simulation_state.h"

class DrawingSurface;

// The planet scene of the orbit view. R is PlanetDrawRadius (50 display units), t PlanetTilt.

// The shaded disc: the whole disc in PlanetNightColor, then the half facing the sun in
// PlanetDayColor; ForeColor is left at (191, 191, 191). In "ES2" and "SunSynch" the sun sits
// at the view's centre and the day half turns with PlanetOrbitAngle; elsewhere the sun lies to
// the left and the day half is the left half.
void barePlanet(const SimulationState& s, DrawingSurface& target);

// Centres of the ordinary scene: in "ES1", "Geo" and "Moly" the sun at the left edge
// (−ScaleWidth/2, 0) and the planet at the origin; in "ES2" and "SunSynch" the sun at the
// origin and the planet where the demonstration put it.
// (The others keep the centres the state holds.)
struct SceneCentres {
    double sunX = 0, sunY = 0, planetX = 0, planetY = 0;
};
SceneCentres rotatingSceneCentres(const SimulationState& s, const DrawingSurface& orbits);

// The four reference lines across the view (through the sun and the planet centre), the sun
// disc of radius R at (sunX, sunY) when drawSun, and the sun–planet line. ForeColor is left at
// (191, 191, 191).
void drawSunAndReferenceLines(const SimulationState& s, DrawingSurface& orbits, bool drawSun,
                              double sunX, double sunY);

// The same picture of a sun-centred scene (the sun at SunCenterX, SunCenterY) in two parts,
// the first drawn once and kept while the planet travels: the sun's two reference lines and
// the sun; then over it the planet's two lines, which the sun hides where they cross it, and
// the sun–planet line. Each leaves ForeColor at (191, 191, 191) and the fill as the whole does.
void drawSunBackground(const SimulationState& s, DrawingSurface& orbits);
void drawPlanetLinesOverSun(const SimulationState& s, DrawingSurface& orbits);

// Which pole markers lie on the far side (drawn before the disc, which hides their inner part)
// and which on the near side (drawn last), for the view value v in degrees. At ±90 and ±270
// each marker is drawn twice.
struct PoleMarkerOrder {
    bool northBefore = false, southBefore = false;
    bool northAfter = false, southAfter = false;
};
PoleMarkerOrder poleMarkerOrder(double viewValue);

// A pole marker's line, display units: from the disc's edge to 20 units beyond it along the
// projected axis (side +1 north, -1 south). The axis leans towards +X at the December solstice
// and swings with the view's turn d: (sin t cos d, -sin t sin d, cos t) before the view tilt.
struct PoleLine {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
PoleLine poleLine(const SimulationState& s, double viewValue, double side);

// One marker: a white line 20 units long outwards from the disc's edge along the projected
// axis, then its letter ("N" or "S") in white; ForeColor is left at (191, 191, 191).
void drawNorthMarker(const SimulationState& s, DrawingSurface& orbits, double viewValue);
void drawSouthMarker(const SimulationState& s, DrawingSurface& orbits, double viewValue);
void drawFarSideMarkers(const SimulationState& s, DrawingSurface& orbits, double viewValue);
void drawNearSideMarkers(const SimulationState& s, DrawingSurface& orbits, double viewValue);

// The turning grid of RotatingPlanet: the equator and the first meridian in (127, 127, 127),
// the second meridian in (191, 191, 191), front half only, with the globe where it stands.
void drawTurningGrid(const SimulationState& s, DrawingSurface& orbits);
// Its two parts: the equator, which does not turn, and the two meridians at PlanetRotDeg.
void drawTurningEquator(const SimulationState& s, DrawingSurface& orbits);
void drawTurningMeridians(const SimulationState& s, DrawingSurface& orbits);

// The fixed grid of DrawPlanet in (159, 159, 159): the equator and two meridians through
// XYProjection, each swept over the in-plane angles 0 … 360 (the described sweep leaves
// SatAngleDeg at 361: the window sets it so). Leaves ForeColor at (191, 191, 191).
void drawFixedGrid(const SimulationState& s, DrawingSurface& orbits, double viewValue);
// The grid of a planet seen turning (the seasons scene's slow planets): the fixed grid's
// equator, and its two meridians turned by spinDeg about the planet's axis, counter-clockwise
// seen from its north pole; the one that starts through the frame's ±X axis is drawn in
// (191, 191, 191) so that the turn and its sense can be followed. Leaves ForeColor at
// (191, 191, 191).
void drawSpinningGrid(const SimulationState& s, DrawingSurface& orbits, double viewValue,
                      double spinDeg);
