// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/readout_texts.h"

#include "model/number_text.h"
#include "model/sky_position.h"

#include <cmath>

namespace {

// Turns plain numbers into the finished captions of the readouts. Most builders hand their
// caption, number pattern and unit to one shared helper, which tests for a non-finite value before
// writing a digit. The period, eclipse, altitude and clock texts test for themselves, because they
// combine, scale or floor their values. No state is kept between calls, so the builders can be
// called in any order.
const QString kNA = QStringLiteral("N/A");

// caption F(value, pattern) unit, or caption "N/A" when the value is not finite.
QString formatted(const char* caption, double value, const char* pattern, const char* unit) {
    // The unit is dropped along with the number, so a NaN speed reads "Velocity = N/A" without
    // "km/sec".
    if (!std::isfinite(value)) return QLatin1String(caption) + kNA;
    // One allocation: a readout is written at every satellite step.
    char number[kNumberTextRoom];
    // The returned length bounds the Latin-1 view below and sizes the reservation, so the text
    // does not depend on a terminator in the buffer.
    const int n = writeNumber(number, value, pattern);
    const QLatin1String head(caption), tail(unit);
    QString text;
    text.reserve(head.size() + n + tail.size());
    text.append(head).append(QLatin1String(number, n)).append(tail);
    return text;
}

// An angle of 0 … 360 that would round to 360 in whole degrees reads 0: a full turn.
double wholeTurnAsZero(double deg) {
    // 359.6 rounds to 360 and becomes 0, while 359.4 is kept and shows as 359. A NaN fails the
    // comparison and passes through, so the caller still writes N/A.
    return std::round(deg) >= 360 ? 0.0 : deg;
}

} // namespace

QString periodText(double periodSec) {
    if (!std::isfinite(periodSec)) return QStringLiteral("Period = N/A");
    return QStringLiteral("Period =  ") + formatNumber(periodSec / 60, "0") +
           QStringLiteral(" Min  (") + formatNumber(periodSec / 3600, "0.00") +
           QStringLiteral(" Hr)");
}

QString eclipseText(double eclipseSec, double periodSec) {
    // Dividing before the checks is harmless in floating point: a zero period gives infinity or
    // NaN, which the test below catches. A negative period would give a finite share, hence the
    // separate test for it. 2100 s of 7500 s gives 35 Min and 28 %.
    const double share = eclipseSec * 100 / periodSec;
    if (!std::isfinite(eclipseSec) || !std::isfinite(periodSec) || !(periodSec > 0) ||
        !std::isfinite(share))
        return QStringLiteral("Eclipse = N/A");
    return QStringLiteral("Eclipse = ") + formatNumber(eclipseSec / 60, "0") +
           QStringLiteral(" Min (") + formatNumber(share, "0") + QStringLiteral(" %)");
}

QString semiMinorAxisText(double km) {
    return formatted("Semi-Minor Axis = ", km, "0", " Km");
}
QString semiMajorAxisText(double km) {
    return formatted("Semi-Major Axis = ", km, "0", " Km");
}
QString eccentricityText(double e) {
    return formatted("Eccentricity = ", e, "0.000", "");
}
QString periapsisText(double altitudeKm) {
    return formatted("Periapsis = ", altitudeKm, "0", " Km");
}
QString apoapsisText(double altitudeKm) {
    return formatted("Apoapsis = ", altitudeKm, "0", " Km");
}
QString raanText(double raanDeg) {
    return formatted("RAAN = ", raanDeg, "0", " Degrees");
}

// Takes the text as it stands, with no number check, so an empty or unparsable entry also appears
// between caption and unit.
QString argpText(const QString& argpBoxText) {
    return QStringLiteral("ARGP = ") + argpBoxText + QStringLiteral(" Degrees");
}

QString velocityText(double kmPerSec) {
    return formatted("Velocity = ", kmPerSec, "0.0", " km/sec");
}
QString trueAnomalyText(double deg) {
    return formatted("True Anomaly = ", deg, "0", " Degrees");
}

QString altitudeText(double altitudeKm) {
    if (!std::isfinite(altitudeKm)) return QStringLiteral("Altitude = N/A");
    // Whole km below, with a micrometre's tolerance: 599.9999999 km from rounding is 600.
    return QStringLiteral("Altitude = ") + plainText(std::floor(altitudeKm + 1e-6)) +
           QStringLiteral(" km");
}

QString rightAscensionText(double deg) {
    return formatted("RA = ", wholeTurnAsZero(deg), "0", " Deg");
}
QString declinationText(double deg) {
    return formatted("Dec = ", deg, "0", " Deg");
}
QString longitudeText(double deg) {
    return formatted("Lon = ", wholeTurnAsZero(deg), "0", " Deg");
}
QString latitudeText(double deg) {
    return formatted("Lat = ", deg, "0", " Deg");
}
QString potentialEnergyText(double mjPerKg) {
    return formatted("Potential = ", mjPerKg, "0.0", "");
}
QString kineticEnergyText(double mjPerKg) {
    return formatted("Kinetic = ", mjPerKg, "0.0", "");
}
QString totalEnergyText(double mjPerKg) {
    return formatted("Total = ", mjPerKg, "0.0", "");
}

QString timeLabelFor(const QString& planetName) {
    return planetName == QLatin1String("Earth") ? QStringLiteral("GMT")
                                                : QStringLiteral("Planet Time");
}

QString planetTimeText(const QString& timeLabel, double dayHours, double rotDeg) {
    // A retrograde planet (negative day) turns backwards: its day has run 360 - rotDeg.
    const double turned = dayHours < 0 ? wrapDegrees(-rotDeg) : rotDeg;
    // rotDeg / 360 of a day of dayHours · 60 minutes reduces to a division by 6. A 24 h day at 90°
    // gives 360 minutes, 06:00; a day of −24 h at 90° counts 270° and gives 18:00.
    const double minutes = std::fabs(dayHours) * turned / 6; // minutes into the planet day
    if (!std::isfinite(minutes)) return timeLabel + QStringLiteral(" = N/A");
    const double hours = std::floor(minutes / 60);
    // Floored before the remainder is taken: 119.7 minutes must read 01:59, whereas 59.7 would be
    // rounded up to 60 by the number format.
    double minuteOfHour = std::fmod(std::floor(minutes), 60.0);
    // fmod keeps the sign of its dividend, while the hours were floored. Adding 60 makes them
    // agree: −30 minutes is hour −1, minute 30.
    if (minuteOfHour < 0) minuteOfHour += 60;
    return timeLabel + QStringLiteral(" = ") + formatNumber(hours, "00") + QStringLiteral(":") +
           formatNumber(minuteOfHour, "00");
}
