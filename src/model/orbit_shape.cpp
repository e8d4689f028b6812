#include "model/orbit_shape.h"
#include "model/display_mode.h"

#include "model/readout_texts.h"

#include <cmath>

namespace {

constexpr double kTwoPi = 6.283185307179586476925286766559;

// Marks the shape invalid when it is not an ellipse and blanks the values derived from the
// entries (kept: the ones listed by the caller as read directly).
OrbitShape finish(OrbitShape sh, bool keepA, bool keepB, bool keepE, bool keepPeri, bool keepApo) {
    sh.valid = describesEllipse(sh.a, sh.b, sh.e, sh.periodSec) && std::isfinite(sh.c) &&
               std::isfinite(sh.periAlt) && std::isfinite(sh.apoAlt);
    if (sh.valid) return sh;
    if (!keepA) sh.a = kNotAvailable;
    if (!keepB) sh.b = kNotAvailable;
    if (!keepE) sh.e = kNotAvailable;
    if (!keepPeri) sh.periAlt = kNotAvailable;
    if (!keepApo) sh.apoAlt = kNotAvailable;
    sh.c = kNotAvailable;
    sh.periodSec = kNotAvailable;
    return sh;
}

} // namespace

double orbitalPeriodSec(double a, double mu) {
    return kTwoPi * std::sqrt(a * a * a / mu);
}

bool describesEllipse(double a, double b, double e, double periodSec) {
    return std::isfinite(a) && std::isfinite(b) && std::isfinite(e) && std::isfinite(periodSec) &&
           a > 0 && b > 0 && std::fabs(e) < 1 && periodSec > 0;
}

bool orbitIsEllipse(const SimulationState& s) {
    return describesEllipse(s.SemiMajorAxis, s.SemiMinorAxis, s.Eccentricity, s.PeriodSec);
}

Orbit shapeOrbit(const SimulationState& s, double inclDeg, double raanDeg, double argpDeg) {
    Orbit o;
    o.a = orbitIsEllipse(s) ? s.SemiMajorAxis : std::nan("");
    o.e = s.Eccentricity;
    o.inclDeg = inclDeg;
    o.raanDeg = raanDeg;
    o.argpDeg = argpDeg;
    o.mu = s.PlanetMu;
    o.planetRadius = s.PlanetRadius;
    if (o.e < 0) {
        o.e = -o.e;
        o.argpDeg = wrapDegrees(o.argpDeg + 180);
    }
    return o;
}

OrbitShape shapeFromApsides(double periAlt, double apoAlt, int planetRadius, double mu) {
    OrbitShape sh;
    sh.apoAlt = apoAlt;
    sh.periAlt = periAlt;
    sh.c = (apoAlt - periAlt) / 2;
    sh.a = periAlt + planetRadius + sh.c;
    sh.b = std::sqrt(sh.a * sh.a - sh.c * sh.c);
    sh.e = sh.c / sh.a;
    sh.periodSec = orbitalPeriodSec(sh.a, mu);
    return finish(sh, false, false, false, true, true);
}

OrbitShape shapeFromPeriapsisAndE(double periAlt, double e, int planetRadius, double mu) {
    OrbitShape sh;
    sh.periAlt = periAlt;
    sh.e = e;
    sh.a = (periAlt + planetRadius) / (1 - e);
    sh.b = sh.a * std::sqrt(1 - e * e);
    sh.c = sh.a * e;
    sh.apoAlt = sh.a + sh.c - planetRadius;
    sh.periodSec = orbitalPeriodSec(sh.a, mu);
    return finish(sh, false, false, true, true, false);
}

OrbitShape shapeFromAxes(double semiMajor, double semiMinor, int planetRadius, double mu) {
    OrbitShape sh;
    sh.a = std::floor(semiMajor);
    sh.b = std::floor(semiMinor);
    sh.c = std::sqrt(sh.a * sh.a - sh.b * sh.b);
    sh.e = sh.c / sh.a;
    sh.periAlt = sh.a - sh.c - planetRadius;
    sh.apoAlt = 2 * sh.a - 2 * planetRadius - sh.periAlt;
    sh.periodSec = orbitalPeriodSec(sh.a, mu);
    return finish(sh, true, true, false, false, false);
}

bool applyOrbitShape(SimulationState& s, const ShapeEntries& in) {
    OrbitShape sh;
    if (s.ShapeInputMode == shapeInput::Axis)
        sh = shapeFromAxes(in.semiMajor, in.semiMinor, s.PlanetRadius, s.PlanetMu);
    else if (s.ShapeInputMode == shapeInput::Apsis)
        sh = shapeFromApsides(in.peri, in.apo, s.PlanetRadius, s.PlanetMu);
    else if (s.ShapeInputMode == shapeInput::E)
        sh = shapeFromPeriapsisAndE(in.periE, in.e, s.PlanetRadius, s.PlanetMu);
    else
        return orbitIsEllipse(s);
    s.SemiMajorAxis = sh.a;
    s.SemiMinorAxis = sh.b;
    s.FocalDistance = sh.c;
    s.Eccentricity = sh.e;
    s.PeriapsisAlt = sh.periAlt;
    s.ApoapsisAlt = sh.apoAlt;
    s.PeriodSec = sh.periodSec;
    s.PeriodHours = sh.periodSec / 3600;
    return sh.valid;
}
