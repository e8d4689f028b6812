// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/simulation_state.h"
#include "render/drawing_surface.h"

#include <QString>

// The diagrams of the Reference Frames tutorial, drawn on the tutorial surface (x −200…200,
// y −150…150, y up, the sphere or planet centred on the origin). They work through the
// diagram's own working values (render/diagram_projection.h) and read the state only.
// viewDeg is the view slider's value V: 0 looks straight down on the fundamental plane,
// 90 along it; every projected point uses the view tilt −V.

// Disc of radius PlanetDrawRadius at the origin, dark blue above and brightening toward the
// bottom, as if lit from below. Needs a solid fill style. Assumes a radius of at least 15.
void drawBarePlanetD(const SimulationState& s, DrawingSurface& d);

// The sphere's background: circles of radius 0…100 brightening from black at the centre to
// RGB(31,31,79) at the rim, then the rim in RGB(63,63,63). Leaves the fill transparent.
void drawShadedSphere(DrawingSurface& d);

// Page 20: the celestial sphere with equator, ecliptic, colures and the celestial poles.
// Clears the surface first.
void drawCelestialSphere(const SimulationState& s, DrawingSurface& d, double viewDeg);

// Page 21: the planet seen from above its north pole with the X, Y, Z axes and the
// vernal-equinox direction. Clears the surface first.
// The page's scene is a view of its own: it returns the planet's drawn radius (60), the sun's
// and the planet's centres and the view tilt (0) it drew with, for the window to keep.
struct PoleScene {
    double PlanetDrawRadius = 60;
    double SunCenterX = 0, SunCenterY = 0, PlanetCenterX = 0, PlanetCenterY = 0;
    double ViewAngleDeg = 0, ViewAngle = 0;
};
PoleScene drawPlanetFromPole(DrawingSurface& d);

// Pages 22 and 23: a point on the sphere with its radius vector and two angular coordinates.
// demoName "Demo2" labels them VE / Dec / RA, "Demo3" PM / Lat / Lon; any other name prints
// none of the three labels. Clears the surface first.
void drawPointCoordinates(DrawingSurface& d, double viewDeg, const QString& demoName);
