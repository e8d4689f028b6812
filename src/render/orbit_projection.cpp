#include "render/orbit_projection.h"

#include "render/projection.h"

void XYProjection(SimulationState& s, double viewValue) {
    s.ViewAngleDeg = -viewValue;
    s.ViewAngle = s.ViewAngleDeg * s.Pi / 180;
    projectPoint(s, s.ProjRadius, s.ProjAngle, s.Incl, s.Raan, s.ViewAngle);
}

void XYProjection2(SimulationState& s) {
    projectPoint(s, s.ProjRadius, s.GlobeAngle, s.GlobeIncl, s.GlobeNode, s.GlobeView);
}

void XYProjectionTilted(SimulationState& s, double viewValue, double cosIncl, double sinIncl) {
    s.ViewAngleDeg = -viewValue;
    s.ViewAngle = s.ViewAngleDeg * s.Pi / 180;
    projectPointTilted(s, s.ProjRadius, s.ProjAngle, cosIncl, sinIncl, s.Raan, s.ViewAngle);
}

void XYProjection2Tilted(SimulationState& s, double cosIncl, double sinIncl) {
    projectPointTilted(s, s.ProjRadius, s.GlobeAngle, cosIncl, sinIncl, s.GlobeNode, s.GlobeView);
}
