#pragma once

#include "model/colour.h"
#include "model/simulation_state.h"

#include <array>

// One row of the planet catalogue, selected through the Planet menu.
struct PlanetRow {
    const char* menuItem; // object name of the Planet menu entry
    const char* name;
    double mu;       // km^3/s^2
    int radius;      // km
    double tilt;     // degrees
    double dayHours; // rotation period; negative for a planet that turns retrograde (Venus)
    Colour dayColor;
    Colour nightColor;
};

inline constexpr std::array<PlanetRow, 5> kPlanetCatalogue{{
    {"mnMercury", "Mercury", 22032, 2440, 0, 1412.047, RGB(223, 127, 127), RGB(127, 63, 0)},
    {"mnVenus", "Venus", 324859, 6051, 2.6, -5815.719, RGB(191, 255, 127), RGB(63, 79, 0)},
    {"mnEarth", "Earth", 398600, 6371, 23.45, 23.933, RGB(127, 127, 255), RGB(31, 31, 159)},
    {"mnMars", "Mars", 42828, 3391, 25.19, 24.65099, RGB(255, 127, 127), RGB(127, 0, 0)},
    {"mnJupiter", "Jupiter", 126686534, 69911, 3.12, 9.92, RGB(255, 191, 127), RGB(159, 95, 31)},
}};

inline constexpr int kEarthRow = 2;

// Copies the row into the planet fields, in the order of the catalogue's columns.
void applyPlanetRow(SimulationState& s, const PlanetRow& row);

// "Earth:  Radius = 6371 km, Tilt = 23.45 deg, Day = 23.9 hours"; a retrograde planet's day
// ends in "hours, retrograde".
QString planetBanner(const SimulationState& s);
