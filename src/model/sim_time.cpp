// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/sim_time.h"

#include "model/display_mode.h"
#include "model/number_text.h"
#include "model/orbit.h"
#include "model/planet_catalogue.h"
#include "model/sky_position.h"

#include <QRegularExpression>

#include <cmath>
#include <numbers>

namespace {

// Derives the sun's direction, the planet's rotation and the clock texts from simulated seconds.
// setSimTime and advanceSimTime change the time and the rotation together, then call updateSun,
// which recomputes the sun's angles and the view turn from the time, year and tilt held in the
// state. Code that changes one of those three directly must call updateSun afterwards, or the
// sun's angles go stale. The text builders only read the state.
constexpr double kDeg = std::numbers::pi / 180;
constexpr double kDaySec = 86400;

QString hoursMinutes(double hours, double minuteOfHour) {
    return formatNumber(hours, "00") + QStringLiteral(":") + formatNumber(minuteOfHour, "00");
}

} // namespace

double sunLongitudeDeg(double simTimeSec, double yearDays) {
    // A zero, negative or NaN year leaves the sun at 270°, its place at time 0.
    if (!(yearDays > 0)) return 270;
    return wrapDegrees(270 + 360 * (simTimeSec / (yearDays * kDaySec)));
}

double sunRaDeg(double longitudeDeg, double obliquityDeg) {
    const double l = longitudeDeg * kDeg, e = obliquityDeg * kDeg;
    // atan2 keeps the quadrant that a plain arctangent of the ratio would lose: longitude 270°
    // with a tilt below 90° gives −90°, wrapped to 270°.
    return wrapDegrees(std::atan2(std::cos(e) * std::sin(l), std::cos(l)) / kDeg);
}

double sunDecDeg(double longitudeDeg, double obliquityDeg) {
    return std::asin(std::sin(obliquityDeg * kDeg) * std::sin(longitudeDeg * kDeg)) / kDeg;
}

void updateSun(SimulationState& s) {
    // The longitude comes first because the other three values are computed from it.
    s.SunLongitudeDeg = sunLongitudeDeg(s.SimTimeSec, s.PlanetYearDays);
    s.SunRaDeg = sunRaDeg(s.SunLongitudeDeg, s.PlanetTilt);
    s.SunDecDeg = sunDecDeg(s.SunLongitudeDeg, s.PlanetTilt);
    s.ViewTurnDeg = viewTurnDeg(s.SunLongitudeDeg);
}

double viewTurnDeg(double sunLongitudeDeg) {
    const double step = SimulationState::kViewTurnStepDeg;
    // The outer wrap is needed because a difference just under 360° can round up to 360°, which
    // has to read 0.
    return wrapDegrees(std::round(wrapDegrees(sunLongitudeDeg - 270) / step) * step);
}

double orbitViewTurnDeg(const SimulationState& s) {
    return isOrbitMode(s.DisplayMode) ? s.ViewTurnDeg : 0;
}

ViewFrame orbitViewFrame(const SimulationState& s) {
    return ViewFrame(s.PlanetTilt, orbitViewTurnDeg(s));
}

double shadowTurnDeg(const SimulationState& s) {
    return isSunCentredMode(s.DisplayMode) ? s.PlanetOrbitAngleDeg : 0;
}

void advanceSimTime(SimulationState& s, double seconds) {
    // A NaN added to the running time would stay there for good, so the state is left untouched.
    if (!std::isfinite(seconds)) return;
    s.SimTimeSec += seconds;
    if (s.PlanetDayHours != 0)
        s.PlanetRotDeg = wrapDegrees(s.PlanetRotDeg + 360 * seconds / (s.PlanetDayHours * 3600));
    updateSun(s);
}

double advanceSimTimeAlong(SimulationState& s, const Orbit& orbit, double fromNuDeg,
                           double toNuDeg) {
    const double dt = orbit.timeBetween(fromNuDeg, toNuDeg);
    // Returns 0 because the clock has not moved, so the result always equals the time added.
    if (!std::isfinite(dt)) return 0;
    advanceSimTime(s, dt);
    return dt;
}

void setSimTime(SimulationState& s, double simTimeSec) {
    s.SimTimeSec = simTimeSec;
    // Sets the rotation from time 0 instead of adding to the current angle. Only the fraction of a
    // turn is kept; a day of −24 h after 6 h gives −0.25 turn, wrapped to 270°.
    s.PlanetRotDeg = s.PlanetDayHours != 0
                         ? wrapDegrees(360 * std::fmod(simTimeSec / (s.PlanetDayHours * 3600), 1.0))
                         : 0;
    updateSun(s);
}

double solarDayHours(double dayHours, double yearDays) {
    // The turning rate less the orbital rate is the rate relative to the sun: 23.9345 h with a
    // 365.24-day year gives about 24 h. With a negative day the two rates add up, and fabs makes
    // the length positive.
    return std::fabs(1 / (1 / dayHours - 1 / (yearDays * 24)));
}

double solarDayFraction(double rotDeg, double sunLongitudeDeg, double dayHours) {
    const double hourAngle = 90 + rotDeg - sunLongitudeDeg; // 0 at mean noon
    const double turned = dayHours < 0 ? -hourAngle : hourAngle;
    // The half turn puts midnight at 0 and noon at 0.5. At time 0 the rotation is 0 and the sun at
    // 270°, so the hour angle is −180° and the fraction 0.
    return wrapDegrees(turned + 180) / 360;
}

QString solarTimeText(const QString& timeLabel, double rotDeg, double sunLongitudeDeg,
                      double dayHours, double yearDays) {
    const double dayLength = solarDayHours(dayHours, yearDays);
    const double seconds =
        std::round(solarDayFraction(rotDeg, sunLongitudeDeg, dayHours) * dayLength * 3600);
    if (!std::isfinite(seconds)) return timeLabel + QStringLiteral(" = N/A");
    // A time that rounds up to the day's full length is the next midnight.
    const double minutes = seconds >= std::round(dayLength * 3600) ? 0 : std::floor(seconds / 60);
    // Hours run to the length of the planet's own solar day, so they pass 23 on a slow planet.
    return timeLabel + QStringLiteral(" = ") +
           hoursMinutes(std::floor(minutes / 60), std::fmod(minutes, 60.0));
}

QString solarTimeText(const SimulationState& s) {
    return solarTimeText(s.TimeLabel, s.PlanetRotDeg, s.SunLongitudeDeg, s.PlanetDayHours,
                         s.PlanetYearDays);
}

QString dayAndTimeText(const SimulationState& s) {
    QString time = solarTimeText(s);
    time.replace(QStringLiteral(" = "), QStringLiteral(" "));
    return QStringLiteral("Day ") + QString::number(simDayNumber(s.SimTimeSec)) +
           QStringLiteral("  ") + time;
}

long long simDayNumber(double simTimeSec) {
    // floor, not truncation, puts one second before time 0 in day −1.
    return static_cast<long long>(std::floor(simTimeSec / kDaySec));
}

SimDayClock simDayClock(double simTimeSec) {
    // Rounding to whole minutes before splitting off the day keeps the minute below 1440: 86399 s
    // becomes day 1, minute 0, although simDayNumber still counts it as day 0.
    const double minutes = std::round(simTimeSec / 60);
    const double day = std::floor(minutes / 1440);
    return {static_cast<long long>(day), static_cast<int>(minutes - day * 1440)};
}

double simTimeOf(long long day, int minuteOfDay) {
    return static_cast<double>(day) * kDaySec + minuteOfDay * 60.0;
}

QString timeOfDayText(int minuteOfDay) {
    return hoursMinutes(minuteOfDay / 60, minuteOfDay % 60);
}

bool parseTimeOfDay(const QString& text, int* minuteOfDay) {
    static const QRegularExpression form(QStringLiteral("^\\s*(\\d{1,2}):(\\d{2})\\s*$"));
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch()) return false;
    const int h = m.captured(1).toInt(), min = m.captured(2).toInt();
    // 24:00 is refused, and the output is written only on success, so a caller's value survives
    // bad input.
    if (h > 23 || min > 59) return false;
    *minuteOfDay = h * 60 + min;
    return true;
}

double meanSeasonDay(int quarter) {
    // Rounds to hundredths of a day: a year of 365.24 days gives 91.31 for quarter 1.
    return std::round(kEarthTropicalYearDays * quarter / 4 * 100) / 100;
}
