// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/manoeuvre_texts.h"

#include "model/number_text.h"

#include <cmath>

namespace {

// Turns computed burns and transfers into the manoeuvre window's text. Figures go through
// formatNumber, which rounds half away from zero and gives "N/A" for a value that is not finite;
// the unit is still appended to that. Captions pass through fromUtf8 because some hold a non-ASCII
// Δ.
QString line(const char* caption, double value, const char* pattern, const char* unit) {
    return QString::fromUtf8(caption) + formatNumber(value, pattern) + QString::fromUtf8(unit);
}

} // namespace

QStringList burnReadoutTexts(const BurnResult& burn, const QString& planetName) {
    const StateOrbit& s = burn.after;
    const Orbit& o = s.orbit;
    QStringList t;
    // Both branches add exactly two entries, so the later readouts keep their positions in the
    // list of seven.
    if (s.escape) {
        t << QStringLiteral("Escape: the satellite leaves the ") + planetName +
                 QStringLiteral(", ") + formatNumber(s.speedAtInfinity, "0.00") +
                 QStringLiteral(" km/s at infinity");
        t << QStringLiteral("Apoapsis = N/A");
    } else {
        t << (burn.impact ? QStringLiteral("Impact")
                          : line("Periapsis = ", o.periapsisAltitude(), "0", " km"));
        t << line("Apoapsis = ", o.apoapsisAltitude(), "0", " km");
    }
    t << line("Eccentricity = ", o.e, "0.000", "");
    t << line("Inclination = ", o.inclDeg, "0.0", " Deg");
    t << (s.escape ? QStringLiteral("Period = N/A")
                   : line("Period = ", o.periodSec() / 60, "0.0", " Min"));
    t << line("\u0394v = ", burn.dv, "0.000", " km/s");
    // No conversion is needed: 1 km²/s² equals 1 MJ/kg.
    t << line("Energy = ", s.energy, "0.0", " MJ/kg");
    return t;
}

QStringList hohmannTexts(const HohmannTransfer& t, double planetRadius) {
    // Four empty strings keep the list at five entries, as for a valid transfer.
    if (!t.valid) return {QStringLiteral("No transfer"), {}, {}, {}, {}};
    // r2 is a radius from the planet's centre, so the last line subtracts planetRadius: 42164 −
    // 6378 gives 35786 km. Equal radii count as raising.
    return {
        line("\u0394v1 = ", t.dv1, "0.000", " km/s"), line("\u0394v2 = ", t.dv2, "0.000", " km/s"),
        line("Total = ", t.total, "0.000", " km/s"),
        line("Transfer time = ", t.timeSec / 3600, "0.00", " h"),
        line(t.raising() ? "Transfer apoapsis = " : "Transfer periapsis = ", t.r2 - planetRadius,
             "0", " km")};
}

QString hohmannNeedsCircleText(double e) {
    return QStringLiteral("A transfer needs a circular start: e = ") + formatNumber(e, "0.000") +
           QStringLiteral(" (at most 0.001)");
}

QString planeChangeText(double dv) {
    return line("\u0394v = ", dv, "0.000", " km/s");
}

QString combinedPlaneChangeText(double combined, double dv2, double apart) {
    // apart is the sum of both burns, so apart − dv2 is the plane change alone. Each figure is
    // rounded separately: 1.4374 and 3.9144 print as 1.437 + 3.914 = 5.352.
    return line("With \u0394v2 at the far apsis: ", combined, "0.000", " km/s (apart ") +
           formatNumber(dv2, "0.000") + QStringLiteral(" + ") + formatNumber(apart - dv2, "0.000") +
           QStringLiteral(" = ") + formatNumber(apart, "0.000") + QStringLiteral(" km/s)");
}
