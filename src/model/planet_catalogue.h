// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/colour.h"
#include "model/simulation_state.h"

#include <array>

// One row of the planet catalogue, selected through the Planet menu.
//
// Where the figures come from:
// - μ, radius, tilt and colours: the program's own teaching values (the Earth's μ = 398 600 and
//   radius 6371 km are the textbook ones).
// - dayHours, the sidereal rotation period (the planet turns in inertial space): NASA NSSDCA
//   Planetary Fact Sheets and the IAU WGCCRE rotation rates. Mercury 58.6462 d = 1407.509 h;
//   Venus 243.0185 d retrograde = −5832.443 h; Earth 23.9345 h (23 h 56 min 4.1 s); Mars
//   24.6229 h; Jupiter System III 9.925 h.
// - yearDays, the sidereal orbital period, and distanceAu, the semi-major axis of the planet's
//   orbit round the sun: NSSDCA fact sheets (Mercury 87.969 d, 0.3871 AU; Venus 224.701 d,
//   0.7233 AU; Earth 365.256 d, 1 AU; Mars 686.980 d, 1.5237 AU; Jupiter 4332.59 d, 5.2026 AU).
// - j2, the oblateness term of the gravity field: NSSDCA fact sheets (Mercury 5.03e-5 from
//   MESSENGER, Venus 4.458e-6, Earth 1.08263e-3, Mars 1.96045e-3, Jupiter 1.4696e-2).
struct PlanetRow {
    const char* menuItem; // object name of the Planet menu entry
    const char* name;
    double mu;       // km^3/s^2
    int radius;      // km
    double tilt;     // degrees
    double dayHours; // sidereal rotation period; negative for a planet that turns retrograde
    Colour dayColor;
    Colour nightColor;
    double yearDays;   // sidereal year, days of 86 400 s
    double distanceAu; // mean distance from the sun
    double j2;         // oblateness
};

inline constexpr std::array<PlanetRow, 5> kPlanetCatalogue{{
    {"mnMercury", "Mercury", 22032, 2440, 0, 1407.509, RGB(223, 127, 127), RGB(127, 63, 0), 87.969,
     0.3871, 5.03e-5},
    {"mnVenus", "Venus", 324859, 6051, 2.6, -5832.443, RGB(191, 255, 127), RGB(63, 79, 0), 224.701,
     0.7233, 4.458e-6},
    {"mnEarth", "Earth", 398600, 6371, 23.45, 23.9345, RGB(127, 127, 255), RGB(31, 31, 159),
     365.256, 1.0, 1.08263e-3},
    {"mnMars", "Mars", 42828, 3391, 25.19, 24.6229, RGB(255, 127, 127), RGB(127, 0, 0), 686.980,
     1.5237, 1.96045e-3},
    {"mnJupiter", "Jupiter", 126686534, 69911, 3.12, 9.925, RGB(255, 191, 127), RGB(159, 95, 31),
     4332.59, 5.2026, 1.4696e-2},
}};

inline constexpr int kEarthRow = 2;

// The sun's gravitational parameter (km³/s², IERS Conventions 2010 / DE430) and the
// astronomical unit (km, IAU 2012 resolution B2).
inline constexpr double kSunMu = 1.32712440018e11;
inline constexpr double kAuKm = 149597870.7;

// The Earth's mean tropical year, equinox to equinox (days): the year of its seasons and of its
// mean sun.
inline constexpr double kEarthTropicalYearDays = 365.2422;

// The year the planet's mean sun runs on, days: the Earth's tropical year; for the other
// planets their sidereal year (the slow turn of their axes is not in the catalogue).
double sunYearDays(const PlanetRow& row);

// The catalogue row of the planet named `name`, or nullptr.
const PlanetRow* planetRowNamed(const QString& name);
// The row of the selected planet (PlanetName); the Earth's before any is selected.
const PlanetRow& selectedPlanetRow(const SimulationState& s);

// Copies the row into the planet fields, in the order of the catalogue's columns.
void applyPlanetRow(SimulationState& s, const PlanetRow& row);

// "Earth:  Radius = 6371 km, Tilt = 23.45 deg, Day = 23.9 hours"; a retrograde planet's day
// ends in "hours, retrograde".
QString planetBanner(const SimulationState& s);
