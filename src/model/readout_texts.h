// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <limits>

// The texts of the readout labels, built from the values they show. Every builder takes the
// value itself (km, km/s, degrees, seconds, MJ/kg) and returns the whole caption. A value that
// cannot be computed is passed as a non-finite number (kNotAvailable): the builder then returns
// its caption followed by "N/A" ("Velocity = N/A"), so no readout ever shows "nan" or "inf";
// the not-available texts written when no satellite moves are velocityText(kNotAvailable) and
// so on, planetTimeText("GMT", kNotAvailable, 0) for the clock.

inline constexpr double kNotAvailable = std::numeric_limits<double>::quiet_NaN();

// Orbit readouts, lblOutput(0) … lblOutput(8).
QString periodText(double periodSec);                     // "Period =  125 Min  (2.08 Hr)"
QString eclipseText(double eclipseSec, double periodSec); // "Eclipse = 35 Min (28 %)"
QString semiMinorAxisText(double km);                     // "Semi-Minor Axis = 8168 Km"
QString semiMajorAxisText(double km);                     // "Semi-Major Axis = 8271 Km"
QString eccentricityText(double e);                       // "Eccentricity = 0.157"
QString periapsisText(double altitudeKm);                 // "Periapsis = 600 Km"
QString apoapsisText(double altitudeKm);                  // "Apoapsis = 3200 Km"
QString raanText(double raanDeg);                         // "RAAN = 0 Degrees"
QString argpText(const QString& argpBoxText);             // "ARGP = " + text verbatim + " Degrees"

// Motion readouts, lblOutput(9) … lblOutput(16) and the energies.
QString velocityText(double kmPerSec);       // "Velocity = 7.6 km/sec"
QString trueAnomalyText(double deg);         // "True Anomaly = 90 Degrees"
QString altitudeText(double altitudeKm);     // floored (1e-6 km tolerance): "Altitude = -13 km"
QString rightAscensionText(double deg);      // "RA = 12 Deg"; 359.6 reads "RA = 0 Deg"
QString declinationText(double deg);         // "Dec = -4 Deg"
QString longitudeText(double deg);           // "Lon = 100 Deg"; 359.6 reads "Lon = 0 Deg"
QString latitudeText(double deg);            // "Lat = -4 Deg"
QString potentialEnergyText(double mjPerKg); // "Potential = -51.2"
QString kineticEnergyText(double mjPerKg);   // "Kinetic = 28.6"
QString totalEnergyText(double mjPerKg);     // "Total = -22.6"

// Planet-time readout lblOutput(14). The label is "GMT" on Earth, else "Planet Time".
QString timeLabelFor(const QString& planetName);
// m = dayHours · rotDeg / 6 minutes into the planet day: label " = " hh ":" mm ("GMT = 05:07").
// A negative dayHours (retrograde spin, the globe turning back) counts 360 − rotDeg instead.
QString planetTimeText(const QString& timeLabel, double dayHours, double rotDeg);

// The tool tip of lblOutput(10) while it shows the true anomaly (the sun-centred scenes put
// their day counter there with a tip of their own).
inline QString trueAnomalyToolTip() {
    return QStringLiteral(
        "The angle between the periapsis and the current position of the satellite.");
}
