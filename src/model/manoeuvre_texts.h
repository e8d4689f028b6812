// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/manoeuvre.h"

#include <QString>
#include <QStringList>

// The texts of the manoeuvre window's readouts.

// The orbit after a burn, seven lines: periapsis and apoapsis altitudes, eccentricity,
// inclination, period, the burn's size and the orbit's energy ("Periapsis = 600 km" …
// "Energy = -27.8 MJ/kg"). An escape orbit says so in the first line, with the planet's name
// and the speed left at infinity, and has no apoapsis or period; one that meets the planet
// says "Impact" there.
QStringList burnReadoutTexts(const BurnResult& burn, const QString& planetName);

// The transfer's five lines: "Δv1 = 2.344 km/s", "Δv2 = 1.437 km/s", "Total = 3.781 km/s",
// "Transfer time = 5.32 h" and the far apsis's altitude ("Transfer apoapsis = 35786 km", or
// "Transfer periapsis = …" to a lower target).
QStringList hohmannTexts(const HohmannTransfer& t, double planetRadius);
// Why there is no transfer from an orbit of eccentricity e: it is not circular.
QString hohmannNeedsCircleText(double e);

// "Δv = 3.914 km/s": a plane change's cost.
QString planeChangeText(double dv);
// The plane change done with the transfer's second burn against the two burns apart.
QString combinedPlaneChangeText(double combined, double dv2, double apart);
