#pragma once

#include "model/simulation_state.h"

// XYProjection for orbit points. Step 0 sets the view tilt from the view box: ViewAngleDeg =
// −viewValue (the leading number of txtView's text), ViewAngle in radians; then the point at
// ProjRadius (display units) and in-plane angle ProjAngle is turned by Incl, Raan and ViewAngle.
// Writes ProjX0 … ProjScreenDist (ProjR2, ProjZ2 included); the caller adds the planet centre.
void XYProjection(SimulationState& s, double viewValue);

// XYProjection with cos(Incl) and sin(Incl) given, for sweeps over one plane; the same results.
void XYProjectionTilted(SimulationState& s, double viewValue, double cosIncl, double sinIncl);

// XYProjection2 for the circles of the globe: ProjRadius at GlobeAngle, turned by GlobeIncl,
// GlobeNode and GlobeView. Leaves ViewAngleDeg and ViewAngle alone.
void XYProjection2(SimulationState& s);

// XYProjection2 with cos(GlobeIncl) and sin(GlobeIncl) given; the same results.
void XYProjection2Tilted(SimulationState& s, double cosIncl, double sinIncl);
