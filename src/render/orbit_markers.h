// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/simulation_state.h"

class DrawingSurface;

// The orbit's labelled marks (View > Markers): "P" at the periapsis and "A" at the apoapsis
// (none on a circle), "AN" at the ascending node, each a small dot on the ring with its
// letter beside it, hidden behind the planet's disc like the ring's dots. Drawn on the orbit
// just drawn (drawOrbit leaves the plane in InclDeg and RaanDeg), after it, with the static
// orbit.
void drawOrbitMarkers(const SimulationState& s, DrawingSurface& orbits, double viewValue);

// The satellite's velocity arrow, a separate step after the markers since it moves with the
// satellite: from the satellite along its direction of motion, kArrowPerKmS display units
// long per km/s of vis-viva speed in space (the picture shows it foreshortened as the view
// tilt turns it), with a small head. Nothing when the satellite is hidden, not an ellipse or
// behind the planet's disc.
inline constexpr double kArrowPerKmS = 6;

struct VelocityArrow {
    bool drawn = false;
    double fromX = 0, fromY = 0, toX = 0, toY = 0; // user coordinates of the orbit view
    double lengthInSpace = 0;                      // display units, kArrowPerKmS * speed
};

// The arrow's place (drawn = false where there is none), and the arrow drawn: kept apart so
// that a retained picture can clear the old arrow's box before drawing the new one.
VelocityArrow velocityArrow(const SimulationState& s, double viewValue);
void drawArrow(DrawingSurface& orbits, const VelocityArrow& arrow);
VelocityArrow drawVelocityArrow(const SimulationState& s, DrawingSurface& orbits, double viewValue);
