// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/eclipse_time.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr double kPi = std::numbers::pi;

} // namespace

ShadowCylinder::ShadowCylinder(double sunwardTurnDeg, double planetRadius)
    : cos_(std::cos(sunwardTurnDeg * kPi / 180)), sin_(std::sin(sunwardTurnDeg * kPi / 180)),
      radius2_(planetRadius * planetRadius) {}

namespace {

// The samples of one orbit shape in its plane: for each, r cos u and r sin u (u = theta + 90)
// and r^2. They do not depend on the plane's place or the sun, so the last shape's are kept: a
// scene whose plane or sun turns at each step only places them and tests them.
struct ShapeSamples {
    double a = 0, e = 0, argpDeg = 0;
    std::vector<double> c, s, r2;
};

const ShapeSamples& shapeSamples(const Orbit& o, int perDegree) {
    const int count = 360 * perDegree;
    static thread_local ShapeSamples kept;
    if (static_cast<int>(kept.c.size()) == count && kept.a == o.a && kept.e == o.e &&
        kept.argpDeg == o.argpDeg)
        return kept;
    kept.a = o.a, kept.e = o.e, kept.argpDeg = o.argpDeg;
    kept.c.resize(count), kept.s.resize(count), kept.r2.resize(count);
    const double e = o.e;
    // The sample angles advance by a fixed step, so their cosines and sines are turned on by
    // one rotation per sample (drift over a revolution: about 1e-13): theta for the radius,
    // u = theta + 90 for the position.
    const double step = kPi / 180 / perDegree;
    const double cosStep = std::cos(step), sinStep = std::sin(step);
    const double start = 0.5 * step, apo = (o.argpDeg + 90) * kPi / 180;
    double cosA = std::cos(start - apo), sinA = std::sin(start - apo); // theta - apoAngle
    double cosU = -std::sin(start), sinU = std::cos(start);            // theta + 90
    const double p = o.a * (1 - e * e);
    for (int k = 0; k < count; ++k) {
        const double r = p / (1 - e * cosA);
        kept.c[k] = r * cosU;
        kept.s[k] = r * sinU;
        kept.r2[k] = r * r;
        const double nextCosA = cosA * cosStep - sinA * sinStep;
        sinA = sinA * cosStep + cosA * sinStep;
        cosA = nextCosA;
        const double nextCosU = cosU * cosStep - sinU * sinStep;
        sinU = sinU * cosStep + cosU * sinStep;
        cosU = nextCosU;
    }
    return kept;
}

} // namespace

double eclipseSeconds(const Orbit& o, const ViewFrame& frame, double sunwardTurnDeg) {
    if (!o.isEllipse()) return std::nan("");
    constexpr int kSamplesPerDegree = 10;
    constexpr int kSamples = 360 * kSamplesPerDegree;
    const ShadowCylinder shadow(sunwardTurnDeg, o.planetRadius);
    const OrbitPlane plane(o.inclDeg, o.raanDeg, frame);
    const ShapeSamples& samples = shapeSamples(o, kSamplesPerDegree);
    const double perDegree = o.periodSec() / (360 * o.a * o.semiMinorAxis());
    double sum = 0;
    for (int k = 0; k < kSamples; ++k)
        if (shadow.contains(plane.atInPlane(samples.c[k], samples.s[k])))
            sum += samples.r2[k] * perDegree / kSamplesPerDegree;
    return sum;
}
