#pragma once

#include "model/orbit_shape.h"
#include "model/simulation_state.h"

class DrawingSurface;

// The numbers of the orbit text boxes that the orbit drawing reads (leading number of each).
struct OrbitEntries {
    ShapeEntries shape;
    double incl = 0; // txtIncl, degrees
    double rot = 0;  // txtRot (RAAN), degrees
    double view = 0; // txtView, degrees
    double argp = 0; // txtARGP, degrees
};

// The shadow test: the sun lies far off towards −X, so the shadow is the cylinder of the
// planet's drawn radius behind the planet along +X. The view tilt turns the picture about X,
// so ProjY² + ProjDepth² is the same for every tilt.
inline bool inPlanetShadow(const SimulationState& s) {
    return s.ProjX > 0 &&
           s.ProjY * s.ProjY + s.ProjDepth * s.ProjDepth < s.PlanetDrawRadius * s.PlanetDrawRadius;
}

// DrawOrbit's work without the readouts: the shape from the group named by ShapeInputMode,
// the period, the orientation from the elements (model/sky_position.h: InclDeg and RaanDeg the
// box values, Raan the node drawn, which in "SunSynch" includes the planet's path angle; in
// "ES2" RaanDeg is left reduced by the path angle), the ring of 361 dots on `orbits` (grey in
// the shadow, white in sunlight, none behind the disc) and EclipseSec (model/eclipse_time.h).
// SatAngleDeg is left at 361; SecondsPerDegree and AngularRateDeg hold the last sample's
// values. Entries that describe no ellipse draw nothing and leave EclipseSec (and the shape
// values they cannot give) at kNotAvailable. Returns whether a ring was drawn.
bool drawOrbit(SimulationState& s, DrawingSurface& orbits, const OrbitEntries& entries);
