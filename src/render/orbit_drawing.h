// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/orbit_shape.h"
#include "model/readout_texts.h"
#include "model/simulation_state.h"
#include "render/projection.h"

class DrawingSurface;

// The numbers of the orbit text boxes that the orbit drawing reads (leading number of each).
struct OrbitEntries {
    ShapeEntries shape;
    double incl = 0; // txtIncl, degrees
    double rot = 0;  // txtRot (RAAN), degrees
    double view = 0; // txtView, degrees
    double argp = 0; // txtARGP, degrees
};

// The in-plane angle at which the orbit's and the fixed grid's sweeps end: DrawOrbit and
// DrawPlanet leave SatAngleDeg there.
inline constexpr double kSweepEndDeg = 361;

// What drawing the orbit computes for the window to keep: the orientation drawn
// (model/sky_position.h: InclDeg and RaanDeg the box values, Raan the node drawn, which in
// "SunSynch" includes the planet's path angle; in "ES2" RaanDeg is reduced by the path angle),
// the view tilt, the scale of the drawing, the time in the shadow (model/eclipse_time.h), and
// the pace at the ring's last sample, as a step there would set it.
struct DrawnOrbit {
    bool drawn = false; // a ring was drawn: the shape is an ellipse
    double InclDeg = 0, Incl = 0, RaanDeg = 0, Raan = 0;
    double ViewAngleDeg = 0, ViewAngle = 0;
    double ApoAngleDeg = 0;
    double SemiMajorDraw = 0, PlanetDrawRadius = 0;
    double SatAngleDeg = kSweepEndDeg;
    double EclipseSec = kNotAvailable;
    double SecondsPerDegree = kNotAvailable, AngularRateDeg = kNotAvailable; // when drawn
};

// DrawOrbit's drawing, on the shape the state holds (applyOrbitShape): the ring of 361 dots on
// `orbits` (grey in the shadow, white in sunlight, none behind the disc) of the orbit with the
// entries' orientation. Entries that describe no ellipse draw nothing (drawn = false).
DrawnOrbit drawOrbit(const SimulationState& s, DrawingSurface& orbits, const OrbitEntries& entries);
