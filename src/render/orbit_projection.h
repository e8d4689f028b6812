#pragma once

#include "model/simulation_state.h"

// XYProjection for orbit points. Step 0 sets the view tilt from the view box: ViewAngleDeg =
// −viewValue (the leading number of txtView's text), ViewAngle in radians; then the point at
// ProjRadius (display units) and in-plane angle ProjAngle is turned by Incl, Raan and ViewAngle.
// Writes ProjX0 … ProjScreenDist (ProjR2, ProjZ2 included); the caller adds the planet centre.
void XYProjection(SimulationState& s, double viewValue);

// XYProjection2 for the circles of the globe: ProjRadius at GlobeAngle, turned by GlobeIncl,
// GlobeNode and GlobeView. Leaves ViewAngleDeg and ViewAngle alone.
void XYProjection2(SimulationState& s);
