// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/view_mapping.h"

#include "model/display_mode.h"
#include "model/sim_time.h"
#include "render/drawing_surface.h"

#include <cmath>
#include <numbers>

namespace {
constexpr double kDegree = std::numbers::pi / 180;
}

ViewMapping::ViewMapping(const SimulationState& s, const DrawingSurface& orbits, double viewValue) {
    // A non-finite view value or a scale not above zero gives an invalid mapping; the fields below
    // are filled regardless.
    valid_ = isOrbitMode(s.DisplayMode) && s.KmScale > 0 && std::isfinite(viewValue);
    const double view = -viewValue * kDegree;
    frame_ = orbitViewFrame(s);
    cosView_ = std::cos(view);
    sinView_ = std::sin(view);
    planetRadiusKm_ = s.PlanetRadius;
    // Subtracting two mapped points cancels the surface's offset and leaves signed pixels per user
    // unit.
    const double unitX = orbits.toPixelX(1) - orbits.toPixelX(0);
    const double unitY = orbits.toPixelY(1) - orbits.toPixelY(0);
    pxPerKmX_ = unitX * s.KmScale;
    pxPerKmY_ = unitY * s.KmScale;
    cx_ = orbits.toPixelX(s.PlanetCenterX);
    cy_ = orbits.toPixelY(s.PlanetCenterY);
}

Vector3 ViewMapping::viewFrame(const Vector3& e) const {
    return frame_.toView(e, 1);
}

QPointF ViewMapping::toPixels(const Vector3& eq) const {
    const Vector3 v = viewFrame(eq);
    // At view value 90, cosView_ is 0 and sinView_ is -1, so y becomes v.z.
    const double x = v.x, y = v.y * cosView_ - v.z * sinView_;
    return {cx_ + x * pxPerKmX_, cy_ + y * pxPerKmY_};
}

double ViewMapping::depth(const Vector3& eq) const {
    const Vector3 v = viewFrame(eq);
    // The third component of the rotation in toPixels; both must keep the same signs.
    return v.y * sinView_ + v.z * cosView_;
}

bool ViewMapping::hiddenByPlanet(const Vector3& eq) const {
    const Vector3 v = viewFrame(eq);
    const double x = v.x, y = v.y * cosView_ - v.z * sinView_;
    // Tested in km, so the pixel scales do not matter; depth 0 counts as hidden.
    return depth(eq) <= 0 && std::hypot(x, y) <= planetRadiusKm_;
}
