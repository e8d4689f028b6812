/*
 * Copies a chosen catalogue row into the simulation state and builds the banner from the state's
 * fields, so the banner follows whatever the state holds.
 */
#include "model/planet_catalogue.h"

#include "model/number_text.h"

#include <cmath>

void applyPlanetRow(SimulationState& s, const PlanetRow& row) {
    s.PlanetName = QString::fromLatin1(row.name);
    s.PlanetMu = row.mu;
    s.PlanetRadius = row.radius;
    s.PlanetTilt = row.tilt;
    s.PlanetDayHours = row.dayHours;
    s.PlanetDayColor = row.dayColor;
    s.PlanetNightColor = row.nightColor;
}

QString planetBanner(const SimulationState& s) {
    // The day's sign becomes words: -5815.719 reads "5815.7 hours, retrograde".
    return s.PlanetName + QStringLiteral(":  Radius = ") + plainText(s.PlanetRadius) +
           QStringLiteral(" km, Tilt = ") + plainText(s.PlanetTilt) +
           QStringLiteral(" deg, Day = ") + formatNumber(std::fabs(s.PlanetDayHours), "0.0") +
           (s.PlanetDayHours < 0 ? QStringLiteral(" hours, retrograde") : QStringLiteral(" hours"));
}
