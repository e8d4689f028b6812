// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/planet_catalogue.h"

#include "model/number_text.h"

#include <cmath>
#include <string_view>

// Looks planets up by exact name, copies a row into the simulation state and words the banner from
// that state. An unknown or empty name falls back to the Earth's row here, while planetRowNamed
// reports it as nullptr. applyPlanetRow stores the year from sunYearDays rather than the row's own
// figure.
const PlanetRow& selectedPlanetRow(const SimulationState& s) {
    const PlanetRow* row = planetRowNamed(s.PlanetName);
    return row ? *row : kPlanetCatalogue[kEarthRow];
}

void applyPlanetRow(SimulationState& s, const PlanetRow& row) {
    s.PlanetName = QString::fromLatin1(row.name);
    s.PlanetMu = row.mu;
    s.PlanetRadius = row.radius;
    s.PlanetTilt = row.tilt;
    s.PlanetDayHours = row.dayHours;
    s.PlanetDayColor = row.dayColor;
    s.PlanetNightColor = row.nightColor;
    s.PlanetYearDays = sunYearDays(row);
    s.PlanetDistanceAu = row.distanceAu;
    s.PlanetJ2 = row.j2;
}

double sunYearDays(const PlanetRow& row) {
    // The string_view compares characters, where two plain char pointers would compare addresses.
    // The Earth gets 365.2422 days instead of its row's 365.256.
    return std::string_view(row.name) == kPlanetCatalogue[kEarthRow].name ? kEarthTropicalYearDays
                                                                          : row.yearDays;
}

const PlanetRow* planetRowNamed(const QString& name) {
    for (const PlanetRow& row : kPlanetCatalogue)
        if (name == QLatin1String(row.name)) return &row;
    return nullptr;
}

QString planetBanner(const SimulationState& s) {
    return s.PlanetName + QStringLiteral(":  Radius = ") + plainText(s.PlanetRadius) +
           QStringLiteral(" km, Tilt = ") + plainText(s.PlanetTilt) +
           QStringLiteral(" deg, Day = ") + formatNumber(std::fabs(s.PlanetDayHours), "0.0") +
           (s.PlanetDayHours < 0 ? QStringLiteral(" hours, retrograde") : QStringLiteral(" hours"));
}
