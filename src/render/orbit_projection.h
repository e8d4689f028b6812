#pragma once

#include "model/simulation_state.h"
#include "model/sky_position.h"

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

// A point of the view frame before the view tilt (model/sky_position.h), tilted by the view:
// ViewAngleDeg = −viewValue, then ProjY = Y cos(ViewAngle) − Z sin(ViewAngle) and ProjDepth =
// Y sin(ViewAngle) + Z cos(ViewAngle), the same turn about X as XYProjection's last step.
// Writes ProjX2, ProjY2, ProjZ2, ProjR2 (the untilted point) and ProjX … ProjScreenDist.
void projectViewPoint(SimulationState& s, const Vector3& view, double viewValue);
