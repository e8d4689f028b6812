#pragma once

#include "model/simulation_state.h"

// The projections of the tutorial diagrams. They use the three-rotation projection of the
// orbit view (projectPoint) but take their angles from the diagram fields, so the orbit's Incl,
// Raan and ViewAngle are neither read nor written.

// Point at ProjRadius, in-plane angle DiagAngle, tilted by DiagIncl, turned by DiagNode and
// seen with the view tilt DiagView (radians). Writes ProjX0 ... ProjScreenDist.
void XYProjectionD(SimulationState& s);

// The same with Diag0Incl and Diag0Node and a view tilt of 0: the view looks straight down
// the frame's Z axis, so ProjY = rho·cos(ProjPsi) and ProjDepth = rho·sin(ProjPsi).
void XYProjectionD0(SimulationState& s);
