// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/planet_catalogue.h"

#include <QString>

#include <optional>

// The orbits of the Demos menu's scenes for whichever planet is selected: the synchronous orbit,
// the Molniya-type orbit, the sun-synchronous orbit and the seasons scene's day counter. The
// Earth keeps the textbook values its scenes have always shown; every other planet gets the
// orbit its own day, year and oblateness give, or, where no such orbit can exist, a sentence
// for the help pane saying why.

// Radius (km, from the planet's centre) of the circular orbit whose period is T seconds:
// a = (μ T² / 4π²)^(1/3).
double circularRadiusForPeriod(double mu, double periodSec);

// Radius of the planet's Hill sphere, a_p (μ / 3 μ_sun)^(1/3), km: beyond it the sun's pull
// takes a satellite away from the planet.
double hillRadiusKm(double distanceAu, double mu);

// cos i of the circular orbit of radius a (km) whose node turns 360° in yearDays through the
// planet's J2: cos i = −(2/3) (2π / year) a^(7/2) / (J2 R² √μ). Beyond ±1 no inclination does it.
double sunSynchronousCosIncl(double a, double mu, double radiusKm, double j2, double yearDays);

// One scene's orbit. Where `possible` is false nothing else is meaningful and `whyNot` is the
// sentence for the help pane.
struct SceneOrbit {
    bool possible = false;
    double periodSec = 0;
    double semiMajorAxis = 0;  // km
    double periapsisAlt = 0;   // km above the surface
    double apoapsisAlt = 0;    // km above the surface
    double apoapsisRadius = 0; // km from the centre
    double inclDeg = 0;
    double argpDeg = 0;
    QString whyNot;
};

// The synchronous orbit: circular, equatorial, period one sidereal day. On the Earth the
// geosynchronous preset's 35 800 km.
SceneOrbit synchronousOrbit(const PlanetRow& planet);

// The Molniya-type orbit: period half the sidereal day, inclination 63.4°, ARGP 270°, periapsis
// 600 km up. On the Earth the preset's 600 km × 39 700 km.
SceneOrbit molniyaOrbit(const PlanetRow& planet);

// The sun-synchronous scene's circular orbit 800 km up, inclined so that J2 turns its node once
// per the planet's year (sunYearDays). The Earth's scene keeps its 98°; `exactInclDeg` is the
// inclination the formula gives (the Earth's 98.59°).
struct SunSynchScene {
    bool possible = false;
    double altitudeKm = 800;
    double inclDeg = 0;
    double exactInclDeg = 0;
    QString whyNot;
};
SunSynchScene sunSynchronousScene(const PlanetRow& planet);
inline constexpr double kSunSynchAltitudeKm = 800;

// The seasons scenes' year for their day counter: the Earth's 365.24 days, else the planet's
// sunYearDays.
double seasonsCounterYearDays(const PlanetRow& planet);

// The day counter at the planet's angle round the sun: floor(angle · year / 360), the product
// taken first.
int seasonsDay(double planetOrbitAngleDeg, double counterYearDays);

// How far the planet has turned about its axis in the seasons scene since day 0, degrees
// (positive counter-clockwise seen from its north pole; negative for a retrograde planet), at
// its angle round the sun: the days of the counter's year over its sidereal day, in [0, 360)
// or (−360, 0]. A step of the scene is half a degree of the path (Mercury 0.12 days, the Earth
// 0.51): only Mercury (0.75° a step) and Venus (0.46° a step, backwards) turn slowly enough to
// be seen turning; for a planet that turns more than kSeasonsSpinLimitDeg a step the turn
// would only flicker, so its grid stays fixed and this gives nullopt.
inline constexpr double kSeasonsSpinLimitDeg = 15;
std::optional<double> seasonsSpinDeg(const PlanetRow& planet, double planetOrbitAngleDeg);

// Titles of the scenes for the planet: "Geosynchronous Orbit" on the Earth, "Synchronous Orbit of
// Mars" elsewhere; "Molniya Orbit" / "Molniya-Type Orbit of Mars"; "Earth-Sun Orbit" /
// "Mars-Sun Orbit".
QString synchronousTitle(const PlanetRow& planet);
QString molniyaTitle(const PlanetRow& planet);
QString seasonsTitle(const PlanetRow& planet);

// The seasons scene's caption: "Mars-Sun Orbit:  Tilt = 25.19 deg, Distance = 1.5237 AU".
QString seasonsCaption(const PlanetRow& planet);

bool isEarth(const PlanetRow& planet);
