// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/planet_scenes.h"

#include "model/number_text.h"
#include "model/orbit_shape.h"

#include <cmath>
#include <numbers>
#include <string_view>

namespace {

// Works out example orbits and season motion for any catalogue planet. The Earth gets fixed round
// figures, while other planets' orbits are derived from their rotation, gravity and oblateness.
// The synchronous and Molniya builders first fill an orbit, then pass it through withinHill, which
// marks it possible or words the refusal. The sun-synchronous scene is refused instead when no
// inclination can work. The titles and captions at the end take their wording from the same planet
// row.
constexpr double kPi = std::numbers::pi;
constexpr double kMolniyaInclDeg = 63.4;
constexpr double kMolniyaArgpDeg = 270;
constexpr double kMolniyaPeriapsisAlt = 600;

// A whole number of km with its digit groups apart ("1 536 551"), no-break spaces between.
QString groupedKm(double km) {
    const QString digits = QString::number(std::llround(km));
    QString out;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        // The gap goes where the digits still to come are a multiple of three: 1536551 breaks
        // before its second and fifth digits. The test on i keeps a gap from leading a number such
        // as 384400.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += QChar(0x00A0);
        out += digits[i];
    }
    return out + QStringLiteral(" km");
}

QString name(const PlanetRow& planet) {
    return QString::fromLatin1(planet.name);
}

// The orbit as possible where its farthest point (apoapsisRadius) lies within the planet's
// Hill sphere; beyond it the sentence for the help pane, naming the orbit (`what`) and the
// distance measured (`measured`: "its radius", "its apoapsis").
SceneOrbit withinHill(SceneOrbit o, const PlanetRow& planet, const QString& what,
                      const QString& measured) {
    const double hill = hillRadiusKm(planet.distanceAu, planet.mu);
    // An orbit that just touches the limit is possible. A refused orbit keeps its computed
    // elements, so callers have to look at the flag.
    o.possible = o.apoapsisRadius <= hill;
    if (!o.possible)
        o.whyNot =
            QStringLiteral("A %1 of %2 would lie beyond the reach of its gravity: %3, %4 from "
                           "its centre, is farther out than the %5 up to which %2 can hold a "
                           "satellite against the pull of the sun, so the orbit is left as it was.")
                .arg(what, name(planet), measured, groupedKm(o.apoapsisRadius), groupedKm(hill));
    return o;
}

double periodOfDay(const PlanetRow& planet) {
    // The sign of dayHours only tells the direction of turning. Venus, at -5832.443 hours, gives a
    // period of 20996794.8 seconds.
    return std::fabs(planet.dayHours) * 3600;
}

} // namespace

bool isEarth(const PlanetRow& planet) {
    // Compares the characters of the names, so a copy of the Earth's row is recognised too.
    return std::string_view(planet.name) == kPlanetCatalogue[kEarthRow].name;
}

double circularRadiusForPeriod(double mu, double periodSec) {
    // Kepler's third law solved for the radius, the inverse of orbitalPeriodSec.
    return std::cbrt(mu * periodSec * periodSec / (4 * kPi * kPi));
}

double hillRadiusKm(double distanceAu, double mu) {
    // The usual Hill sphere estimate for a circular path round the sun, about 1.5 million km for
    // the Earth.
    return distanceAu * kAuKm * std::cbrt(mu / (3 * kSunMu));
}

double sunSynchronousCosIncl(double a, double mu, double radiusKm, double j2, double yearDays) {
    const double nodeRate = 2 * kPi / (yearDays * 86400);
    // The oblateness turns the node at a rate proportional to the cosine of the inclination; this
    // solves for one eastward turn a year. The minus sign makes the orbit retrograde, above 90
    // degrees. A result beyond -1 means that no inclination turns the plane fast enough.
    return -(2.0 / 3.0) * nodeRate * std::pow(a, 3.5) / (j2 * radiusKm * radiusKm * std::sqrt(mu));
}

SceneOrbit synchronousOrbit(const PlanetRow& planet) {
    SceneOrbit o;
    if (isEarth(planet)) {
        // The period follows from the rounded altitude here: a radius of 42171 km gives about
        // 86185 seconds, close to the sidereal day.
        o.periapsisAlt = o.apoapsisAlt = 35800;
        o.semiMajorAxis = o.apoapsisRadius = planet.radius + o.periapsisAlt;
        o.periodSec = orbitalPeriodSec(o.semiMajorAxis, planet.mu);
    } else {
        o.periodSec = periodOfDay(planet);
        // For Venus the radius comes to about 1.54 million km against a Hill radius of about 1.01
        // million, so withinHill refuses it.
        o.semiMajorAxis = o.apoapsisRadius = circularRadiusForPeriod(planet.mu, o.periodSec);
        o.periapsisAlt = o.apoapsisAlt = o.semiMajorAxis - planet.radius;
    }
    return withinHill(o, planet, QStringLiteral("synchronous orbit"), QStringLiteral("its radius"));
}

SceneOrbit molniyaOrbit(const PlanetRow& planet) {
    SceneOrbit o;
    o.inclDeg = kMolniyaInclDeg;
    // At 270 degrees the periapsis is the southernmost point of the orbit, which puts the slow
    // apoapsis passage over the north.
    o.argpDeg = kMolniyaArgpDeg;
    o.periapsisAlt = kMolniyaPeriapsisAlt;
    if (isEarth(planet)) {
        o.apoapsisAlt = 39700;
        o.semiMajorAxis = planet.radius + (o.periapsisAlt + o.apoapsisAlt) / 2;
        o.periodSec = orbitalPeriodSec(o.semiMajorAxis, planet.mu);
    } else {
        o.periodSec = periodOfDay(planet) / 2;
        o.semiMajorAxis = circularRadiusForPeriod(planet.mu, o.periodSec);
        // The major axis spans both altitudes and the planet's diameter, so the apoapsis altitude
        // is what remains once the fixed periapsis altitude is taken off.
        o.apoapsisAlt = 2 * o.semiMajorAxis - 2 * planet.radius - o.periapsisAlt;
    }
    o.apoapsisRadius = planet.radius + o.apoapsisAlt;
    return withinHill(o, planet, QStringLiteral("Molniya-type orbit"),
                      QStringLiteral("its apoapsis"));
}

SunSynchScene sunSynchronousScene(const PlanetRow& planet) {
    SunSynchScene s;
    const double a = planet.radius + s.altitudeKm;
    const double c =
        sunSynchronousCosIncl(a, planet.mu, planet.radius, planet.j2, sunYearDays(planet));
    // A NaN cosine fails this test as well, so acos below only gets values from -1 to 1.
    s.possible = std::fabs(c) <= 1;
    if (!s.possible) {
        s.whyNot = QStringLiteral("%1 is too round to turn an orbit that fast: its equatorial "
                                  "bulge is too small to swing the plane of an orbit %2 up once "
                                  "in each %1 year of %3 days at any inclination, so the scene "
                                  "does not start.")
                       .arg(name(planet), groupedKm(s.altitudeKm), plainText(sunYearDays(planet)));
        return s;
    }
    s.exactInclDeg = std::acos(c) * 180 / kPi;
    // The Earth's scene runs at a round 98 degrees, while exactInclDeg keeps the computed angle
    // beside it.
    s.inclDeg = isEarth(planet) ? 98 : s.exactInclDeg;
    return s;
}

double seasonsCounterYearDays(const PlanetRow& planet) {
    return isEarth(planet) ? 365.24 : sunYearDays(planet);
}

int seasonsDay(double planetOrbitAngleDeg, double counterYearDays) {
    // floor keeps the days even across zero: -0.5 degrees is day -1, where a bare cast would give
    // day 0. At 180 degrees and 365.24 days it is day 182.
    return static_cast<int>(std::floor(planetOrbitAngleDeg * counterYearDays / 360));
}

std::optional<double> seasonsSpinDeg(const PlanetRow& planet, double planetOrbitAngleDeg) {
    // Turns of the planet per degree of its path.
    const double turnsPerDeg = seasonsCounterYearDays(planet) * 24 / planet.dayHours / 360;
    // A day length of zero makes the rate infinite and ends here. The limit is set against the
    // turning in half a degree of path, about 183 degrees for the Earth.
    if (!std::isfinite(turnsPerDeg) || std::abs(turnsPerDeg) * 360 * 0.5 > kSeasonsSpinLimitDeg)
        return std::nullopt;
    // fmod keeps the sign, so a retrograde planet gets negative angles as its path angle grows.
    return std::fmod(planetOrbitAngleDeg * turnsPerDeg * 360, 360.0);
}

QString synchronousTitle(const PlanetRow& planet) {
    return isEarth(planet) ? QStringLiteral("Geosynchronous Orbit")
                           : QStringLiteral("Synchronous Orbit of ") + name(planet);
}

QString molniyaTitle(const PlanetRow& planet) {
    return isEarth(planet) ? QStringLiteral("Molniya Orbit")
                           : QStringLiteral("Molniya-Type Orbit of ") + name(planet);
}

QString seasonsTitle(const PlanetRow& planet) {
    return name(planet) + QStringLiteral("-Sun Orbit");
}

QString seasonsCaption(const PlanetRow& planet) {
    // For the Earth this reads "Earth-Sun Orbit:  Tilt = 23.45 deg, Distance = 1 AU".
    return seasonsTitle(planet) + QStringLiteral(":  Tilt = ") + plainText(planet.tilt) +
           QStringLiteral(" deg, Distance = ") + plainText(planet.distanceAu) +
           QStringLiteral(" AU");
}
