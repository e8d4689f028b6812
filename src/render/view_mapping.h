// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/simulation_state.h"
#include "model/sky_position.h"

#include <QPointF>

class DrawingSurface;

// Where a point near the planet appears in the orbit view: the same turns as the ring (the
// planet's tilt and the sun's turn into the view frame, model/sky_position.h, then the view value's
// tilt about the screen's X axis), the view's km scale and the planet's place, mapped to the
// surface's logical pixels. A value: compare two to know whether anything drawn through them moved.
//
// For what is drawn over the view (extra rings, sectors, pins): positions in the planet's
// equatorial frame, km.
class ViewMapping {
public:
    ViewMapping() = default;
    ViewMapping(const SimulationState& s, const DrawingSurface& orbits, double viewValue);

    // False outside the orbit view's own modes (the sun-centred scenes and tutorials draw
    // other pictures there); nothing should be drawn through the mapping then.
    bool valid() const { return valid_; }

    // The point in logical pixels of the surface.
    QPointF toPixels(const Vector3& equatorialKm) const;
    // Towards the viewer (> 0) or away from them, km.
    double depth(const Vector3& equatorialKm) const;
    // Whether the planet's disc hides the point: behind the planet and within its outline.
    bool hiddenByPlanet(const Vector3& equatorialKm) const;

    QPointF planetCentre() const { return {cx_, cy_}; }
    double pixelsPerKm() const { return pxPerKmX_ < 0 ? -pxPerKmX_ : pxPerKmX_; }
    double planetRadiusPixels() const { return planetRadiusKm_ * pixelsPerKm(); }

    friend bool operator==(const ViewMapping&, const ViewMapping&) = default;

private:
    // The view frame before the view's tilt, km.
    Vector3 viewFrame(const Vector3& eq) const;

    bool valid_ = false;
    ViewFrame frame_{0, 0};            // the planet's axial tilt and the sun's turn
    double cosView_ = 1, sinView_ = 0; // the view's tilt, minus the view value
    double planetRadiusKm_ = 0;
    double pxPerKmX_ = 0, pxPerKmY_ = 0; // logical pixels per km (y negative: user y grows up)
    double cx_ = 0, cy_ = 0;             // the planet's centre, logical pixels
};
