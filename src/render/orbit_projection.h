// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/sky_position.h"
#include "render/projection.h"

// XYProjection for orbit points. Step 0 sets the view tilt from the view box: ViewAngleDeg =
// −viewValue (the leading number of txtView's text), ViewAngle = ViewAngleDeg·Pi/180 radians;
// then the point at projRadius (display units) and in-plane angle projAngle (radians) is turned
// by incl, raan and ViewAngle. The caller adds the planet centre.
inline double viewAngleDeg(double viewValue) {
    return -viewValue;
}
double viewAngle(double viewValue);
ProjectedPoint XYProjection(double projRadius, double projAngle, double incl, double raan,
                            double viewValue);

// XYProjection with cos(incl) and sin(incl) given, for sweeps over one plane; the same results.
ProjectedPoint XYProjectionTilted(double projRadius, double projAngle, double cosIncl,
                                  double sinIncl, double raan, double viewValue);

// XYProjection2 for the circles of the globe: projRadius at globeAngle, turned by globeIncl,
// globeNode and globeView (radians); no view step.
ProjectedPoint XYProjection2(double projRadius, double globeAngle, double globeIncl,
                             double globeNode, double globeView);

// A point of the view frame before the view tilt (model/sky_position.h), tilted by the view:
// ProjY = Y cos(ViewAngle) − Z sin(ViewAngle) and ProjDepth = Y sin(ViewAngle) + Z cos(ViewAngle),
// the same turn about X as XYProjection's last step. ProjX2, ProjY2, ProjZ2, ProjR2 hold the
// untilted point; the other intermediates stay 0.
ProjectedPoint projectViewPoint(const Vector3& view, double viewValue);
