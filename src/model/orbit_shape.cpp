// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/orbit_shape.h"
#include "model/display_mode.h"

#include "model/readout_texts.h"
#include "model/shape_entry_checks.h"

#include <cmath>

namespace {

// Turns one pair of entries, or the fields already in the state, into an ellipse with its planet.
// applyOrbitShape picks a builder by ShapeInputMode; each builder fills every value by plain
// arithmetic, even from impossible entries, and leaves the verdict to finish. finish tests the
// numbers and the entry problem, then blanks what was derived if either fails. The result is
// written to the state, from which shapeOrbit later makes an Orbit with a given orientation.
constexpr double kTwoPi = 6.283185307179586476925286766559;

ShapeResult planetShape(int planetRadius, double mu) {
    ShapeResult sh;
    sh.orbit.mu = mu;
    sh.orbit.planetRadius = planetRadius;
    return sh;
}

// Marks the shape invalid when it is not an ellipse and blanks the values derived from the
// entries (kept: the ones listed by the caller as read directly).
ShapeResult finish(ShapeResult sh, bool keepA, bool keepB, bool keepE, bool keepPeri, bool keepApo,
                   const QString& entryProblem) {
    // The verdict has to come before the blanking below, which overwrites the values it tests. NaN
    // and infinity from a builder's divisions and square roots are caught here.
    sh.valid = entryProblem.isEmpty() &&
               describesEllipse(sh.orbit.a, sh.b, sh.orbit.e, sh.periodSec) &&
               std::isfinite(sh.c) && std::isfinite(sh.periAlt) && std::isfinite(sh.apoAlt);
    if (sh.valid) return sh;
    if (!keepA) sh.orbit.a = kNotAvailable;
    if (!keepB) sh.b = kNotAvailable;
    if (!keepE) sh.orbit.e = kNotAvailable;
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
    // The absolute value lets a negative e through; shapeOrbit folds it into a positive one.
    return std::isfinite(a) && std::isfinite(b) && std::isfinite(e) && std::isfinite(periodSec) &&
           a > 0 && b > 0 && std::fabs(e) < 1 && periodSec > 0;
}

bool orbitIsEllipse(const SimulationState& s) {
    return describesEllipse(s.SemiMajorAxis, s.SemiMinorAxis, s.Eccentricity, s.PeriodSec);
}

Orbit shapeOrbit(const SimulationState& s, double inclDeg, double raanDeg, double argpDeg) {
    Orbit o;
    // The NaN makes Orbit::isEllipse false, so the time functions return NaN for this orbit.
    o.a = orbitIsEllipse(s) ? s.SemiMajorAxis : std::nan("");
    o.e = s.Eccentricity;
    o.inclDeg = inclDeg;
    o.raanDeg = raanDeg;
    o.argpDeg = argpDeg;
    o.mu = s.PlanetMu;
    o.planetRadius = s.PlanetRadius;
    // The semi-major axis is the same either way round. With e = -0.2 and ω = 30 the orbit gets e
    // = 0.2 and ω = 210.
    if (o.e < 0) {
        o.e = -o.e;
        o.argpDeg = wrapDegrees(o.argpDeg + 180);
    }
    return o;
}

ShapeResult shapeFromApsides(double periAlt, double apoAlt, int planetRadius, double mu) {
    ShapeResult sh = planetShape(planetRadius, mu);
    sh.apoAlt = apoAlt;
    sh.periAlt = periAlt;
    sh.c = (apoAlt - periAlt) / 2;
    // For altitudes 600 and 39700 over a radius of 6371, c is 19550, a is 26521 and e about 0.737.
    sh.orbit.a = periAlt + planetRadius + sh.c;
    sh.b = std::sqrt(sh.orbit.a * sh.orbit.a - sh.c * sh.c);
    sh.orbit.e = sh.c / sh.orbit.a;
    sh.periodSec = orbitalPeriodSec(sh.orbit.a, mu);
    return finish(sh, false, false, false, true, true, apsisEntryProblem(periAlt, apoAlt));
}

ShapeResult shapeFromPeriapsisAndE(double periAlt, double e, int planetRadius, double mu) {
    ShapeResult sh = planetShape(planetRadius, mu);
    sh.periAlt = periAlt;
    sh.orbit.e = e;
    // With e = 1 this divides by zero and the infinite result is refused by finish. For altitude
    // 629, e = 0.5 and radius 6371, a is 14000, c is 7000 and the apoapsis altitude 14629.
    sh.orbit.a = (periAlt + planetRadius) / (1 - e);
    sh.b = sh.orbit.a * std::sqrt(1 - e * e);
    sh.c = sh.orbit.a * e;
    sh.apoAlt = sh.orbit.a + sh.c - planetRadius;
    sh.periodSec = orbitalPeriodSec(sh.orbit.a, mu);
    return finish(sh, false, false, true, true, false, eccentricityEntryProblem(e));
}

ShapeResult shapeFromAxes(double semiMajor, double semiMinor, int planetRadius, double mu) {
    ShapeResult sh = planetShape(planetRadius, mu);
    sh.orbit.a = std::floor(semiMajor);
    sh.b = std::floor(semiMinor);
    // A minor axis longer than the major one puts a negative number under the root, and the NaN
    // makes the shape invalid. Axes of 20000 and 16000 give c = 12000 and e = 0.6.
    sh.c = std::sqrt(sh.orbit.a * sh.orbit.a - sh.b * sh.b);
    sh.orbit.e = sh.c / sh.orbit.a;
    sh.periAlt = sh.orbit.a - sh.c - planetRadius;
    sh.apoAlt = 2 * sh.orbit.a - 2 * planetRadius - sh.periAlt;
    sh.periodSec = orbitalPeriodSec(sh.orbit.a, mu);
    // The entry check gets the numbers as entered, while the axes kept in the result are the
    // floored ones.
    return finish(sh, true, true, false, false, false, axisEntryProblem(semiMajor, semiMinor));
}

bool applyOrbitShape(SimulationState& s, const ShapeEntries& in) {
    ShapeResult sh;
    if (s.ShapeInputMode == shapeInput::Axis)
        sh = shapeFromAxes(in.semiMajor, in.semiMinor, s.PlanetRadius, s.PlanetMu);
    else if (s.ShapeInputMode == shapeInput::Apsis)
        sh = shapeFromApsides(in.peri, in.apo, s.PlanetRadius, s.PlanetMu);
    else if (s.ShapeInputMode == shapeInput::E)
        sh = shapeFromPeriapsisAndE(in.periE, in.e, s.PlanetRadius, s.PlanetMu);
    else
        return orbitIsEllipse(s);
    // The fields are written even for an invalid shape. finish has then set the period to NaN, so
    // orbitIsEllipse on the state agrees with the value returned here.
    s.SemiMajorAxis = sh.orbit.a;
    s.SemiMinorAxis = sh.b;
    s.FocalDistance = sh.c;
    s.Eccentricity = sh.orbit.e;
    s.PeriapsisAlt = sh.periAlt;
    s.ApoapsisAlt = sh.apoAlt;
    s.PeriodSec = sh.periodSec;
    s.PeriodHours = sh.periodSec / 3600;
    return sh.valid;
}
