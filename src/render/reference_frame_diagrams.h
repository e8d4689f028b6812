#pragma once

#include "model/simulation_state.h"
#include "render/drawing_surface.h"

#include <QString>

// The diagrams of the Reference Frames tutorial, drawn on the tutorial surface (x −200…200,
// y −150…150, y up, the sphere or planet centred on the origin). They work through the
// diagram fields of the state, as the main window's routines do, and leave them as drawn.
// viewDeg is the view slider's value V: 0 looks straight down on the fundamental plane,
// 90 along it; every projected point uses the view tilt −V.

// Disc of radius PlanetDrawRadius at the origin, dark blue above and brightening toward the
// bottom, as if lit from below. Needs a solid fill style. Assumes a radius of at least 15.
void drawBarePlanetD(SimulationState& s, DrawingSurface& d);

// The sphere's background: circles of radius 0…100 brightening from black at the centre to
// RGB(31,31,79) at the rim, then the rim in RGB(63,63,63). Leaves the fill transparent.
void drawShadedSphere(const SimulationState& s, DrawingSurface& d);

// Page 20: the celestial sphere with equator, ecliptic, colures and the celestial poles.
// Clears the surface first.
void drawCelestialSphere(SimulationState& s, DrawingSurface& d, double viewDeg);

// Page 21: the planet seen from above its north pole with the X, Y, Z axes and the
// vernal-equinox direction. Clears the surface first.
void drawPlanetFromPole(SimulationState& s, DrawingSurface& d);

// Pages 22 and 23: a point on the sphere with its radius vector and two angular coordinates.
// demoName "Demo2" labels them VE / Dec / RA, "Demo3" PM / Lat / Lon; any other name prints
// none of the three labels. Clears the surface first.
void drawPointCoordinates(SimulationState& s, DrawingSurface& d, double viewDeg,
                          const QString& demoName);
