// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/eclipse_time.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;

} // namespace

ShadowCylinder::ShadowCylinder(double sunwardTurnDeg, double planetRadius)
    : cos_(std::cos(sunwardTurnDeg * kPi / 180)), sin_(std::sin(sunwardTurnDeg * kPi / 180)),
      radius2_(planetRadius * planetRadius) {}

bool ShadowCylinder::contains(const Vector3& v) const {
    const double x = v.x * cos_ + v.y * sin_, y = -v.x * sin_ + v.y * cos_;
    return x > 0 && y * y + v.z * v.z < radius2_;
}

double eclipseSeconds(const Orbit& o, const ViewFrame& frame, double sunwardTurnDeg) {
    if (!o.isEllipse()) return std::nan("");
    const double a = o.a, b = o.semiMinorAxis(), e = o.e;
    constexpr int kSamplesPerDegree = 10;
    constexpr int kSamples = 360 * kSamplesPerDegree;
    const ShadowCylinder shadow(sunwardTurnDeg, o.planetRadius);
    const OrbitPlane plane(o.inclDeg, o.raanDeg, frame);
    // The sample angles advance by a fixed step, so their cosines and sines are turned on by
    // one rotation per sample (drift over a revolution: about 1e-13): theta for the radius,
    // u = theta + 90 for the position.
    const double step = kPi / 180 / kSamplesPerDegree;
    const double cosStep = std::cos(step), sinStep = std::sin(step);
    const double start = 0.5 * step, apo = (o.argpDeg + 90) * kPi / 180;
    double cosA = std::cos(start - apo), sinA = std::sin(start - apo); // theta - apoAngle
    double cosU = -std::sin(start), sinU = std::cos(start);            // theta + 90
    const double p = a * (1 - e * e), perDegree = o.periodSec() / (360 * a * b);
    double sum = 0;
    for (int k = 0; k < kSamples; ++k) {
        const double r = p / (1 - e * cosA);
        if (shadow.contains(plane.viewPoint(cosU, sinU, r)))
            sum += r * r * perDegree / kSamplesPerDegree;
        const double nextCosA = cosA * cosStep - sinA * sinStep;
        sinA = sinA * cosStep + cosA * sinStep;
        cosA = nextCosA;
        const double nextCosU = cosU * cosStep - sinU * sinStep;
        sinU = sinU * cosStep + cosU * sinStep;
        cosU = nextCosU;
    }
    return sum;
}
