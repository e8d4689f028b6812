#include "render/orbit_projection.h"

#include "render/projection.h"

#include <cmath>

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

void projectViewPoint(SimulationState& s, const Vector3& v, double viewValue) {
    s.ViewAngleDeg = -viewValue;
    s.ViewAngle = s.ViewAngleDeg * s.Pi / 180;
    const double c = std::cos(s.ViewAngle), sn = std::sin(s.ViewAngle);
    s.ProjX2 = v.x;
    s.ProjY2 = v.y;
    s.ProjZ2 = v.z;
    s.ProjR2 = std::sqrt(v.x * v.x + v.y * v.y);
    s.ProjX = v.x;
    s.ProjY = v.y * c - v.z * sn;
    s.ProjDepth = v.y * sn + v.z * c;
    s.ProjScreenDist = std::sqrt(s.ProjX * s.ProjX + s.ProjY * s.ProjY);
}
