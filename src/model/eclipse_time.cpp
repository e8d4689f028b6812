#include "model/eclipse_time.h"

#include "model/orbit_shape.h"
#include "model/satellite_motion.h"
#include "model/sky_position.h"

#include <cmath>

ShadowCylinder::ShadowCylinder(double sunwardTurnDeg, double planetRadius)
    : cos_(std::cos(sunwardTurnDeg * 3.14159265358979323846 / 180)),
      sin_(std::sin(sunwardTurnDeg * 3.14159265358979323846 / 180)),
      radius2_(planetRadius * planetRadius) {}

bool ShadowCylinder::contains(const Vector3& v) const {
    const double x = v.x * cos_ + v.y * sin_, y = -v.x * sin_ + v.y * cos_;
    return x > 0 && y * y + v.z * v.z < radius2_;
}

double eclipseSeconds(const EclipseOrbit& o) {
    const double a = o.semiMajorAxis, b = o.semiMinorAxis, e = o.eccentricity;
    if (!describesEllipse(a, b, e, o.periodSec)) return std::nan("");
    constexpr int kSamplesPerDegree = 10;
    constexpr int kSamples = 360 * kSamplesPerDegree;
    const ShadowCylinder shadow(o.sunwardTurnDeg, o.planetRadius);
    const OrbitPlane plane(o.inclDeg, o.raanDeg, o.tiltDeg);
    double sum = 0;
    for (int k = 0; k < kSamples; ++k) {
        const double theta = (k + 0.5) / kSamplesPerDegree;
        const double r = orbitRadiusKm(a, e, theta, o.apoAngleDeg);
        const Vector3 v = plane.viewPoint(theta + 90, r);
        if (shadow.contains(v))
            sum += keplerSecondsPerDegree(r, a, b, o.periodSec) / kSamplesPerDegree;
    }
    return sum;
}
