// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/simulation_state.h"
#include "model/sky_position.h"

#include <QString>

struct Orbit;

// The simulated clock and the planet's mean sun.
//
// SimTimeSec counts seconds of orbit time from the start; day 0, 00:00 at longitude 0 is the
// planet's December solstice. Every step, Go To and demonstration step adds the exact Kepler
// time it covers (Reverse takes it back, also below 0), and the planet turns in inertial space at
// its sidereal rate by that same time, so the clock, the globe and the sun never drift apart.
//
// The mean sun moves uniformly round the ecliptic once per the planet's year (PlanetYearDays; the
// Earth's tropical 365.2422 days): ecliptic longitude λ = 270° + 360° · t / year, so it stands at
// the December solstice at t = 0. Its right ascension and declination follow from the obliquity,
// which is the planet's tilt.

// The mean sun's ecliptic longitude, degrees in 0 <= value < 360.
double sunLongitudeDeg(double simTimeSec, double yearDays);
// Right ascension (0 <= value < 360) and declination of the ecliptic longitude λ:
// α = atan2(cos ε sin λ, cos λ), δ = asin(sin ε sin λ).
double sunRaDeg(double longitudeDeg, double obliquityDeg);
double sunDecDeg(double longitudeDeg, double obliquityDeg);

// SunLongitudeDeg, SunRaDeg and SunDecDeg from SimTimeSec, PlanetYearDays and PlanetTilt, and
// the view's turn ViewTurnDeg from the sun's longitude (viewTurnDeg).
void updateSun(SimulationState& s);

// The orbit view's turn for the sun at ecliptic longitude λ: λ − 270 to the nearest
// kViewTurnStepDeg, in 0 <= value < 360 (0 at the December solstice).
double viewTurnDeg(double sunLongitudeDeg);

// The orbit view's frame (model/sky_position.h): the planet's tilt and the view's turn
// ViewTurnDeg in "ES1", "Geo" and "Moly"; no turn elsewhere (the sun-centred scenes place the
// sun themselves).
ViewFrame orbitViewFrame(const SimulationState& s);
double orbitViewTurnDeg(const SimulationState& s);

// The direction away from the sun in the view's X–Y plane, degrees from +X (ShadowCylinder): 0
// in the orbit view, whose turn keeps the sun towards -X (to within half a kViewTurnStepDeg, the
// ring's dots, the marker and the eclipse readout all taking the sun where the view shows it);
// the planet's path angle in the sun-centred scenes; 0 elsewhere.
double shadowTurnDeg(const SimulationState& s);

// Advances the clock by `seconds` (negative goes back): SimTimeSec, the planet's turn
// PlanetRotDeg (360° per sidereal day, kept in 0..360) and the sun.
void advanceSimTime(SimulationState& s, double seconds);

// The Kepler time of a step from true anomaly fromNuDeg to toNuDeg on `orbit` (negative going
// back), handed to advanceSimTime. Does nothing and returns 0 for an orbit that is not an
// ellipse.
double advanceSimTimeAlong(SimulationState& s, const Orbit& orbit, double fromNuDeg,
                           double toNuDeg);

// Puts the clock to `simTimeSec`: the planet turned from its start value 0 at t = 0, and the sun.
void setSimTime(SimulationState& s, double simTimeSec);

// The planet's mean solar day, hours: one turn relative to the mean sun, |1 / (1/P − 1/Y)| with
// the signed sidereal day P and the year Y. The Earth's: 24 h (86 400.1 s).
double solarDayHours(double dayHours, double yearDays);

// Where in its mean solar day longitude 0 stands, 0 <= value < 1: 0 is mean midnight, 0.5 mean
// noon (the mean sun over longitude 0). The prime meridian faces right ascension 90 + rotDeg
// (Lon = RA − 90 − PlanetRotDeg); the mean sun's right ascension is its mean longitude; the hour
// angle between them, counted the way the planet turns (a retrograde planet's backwards).
double solarDayFraction(double rotDeg, double sunLongitudeDeg, double dayHours);

// "GMT = hh:mm": the time of day at longitude 0, in the planet's own solar day (hours past 24
// on a planet whose solar day is longer), to the nearest second and then the minute reached.
QString solarTimeText(const QString& timeLabel, double rotDeg, double sunLongitudeDeg,
                      double dayHours, double yearDays);
QString solarTimeText(const SimulationState& s);

// The ground-track window's clock: "Day N  GMT hh:mm", N the whole days (floored) and the
// solar time of solarTimeText under the planet's label ("Day 3  Planet Time 10:04").
QString dayAndTimeText(const SimulationState& s);

// The whole days since the December solstice, floored (negative before the start), in days of
// 86 400 s.
long long simDayNumber(double simTimeSec);

// A time as Date and Time shows it: whole days since the December solstice and the time of day,
// to the nearest minute (a time that rounds to 24:00 is the next day's 00:00); and back.
struct SimDayClock {
    long long day = 0;
    int minuteOfDay = 0; // 0 … 1439
};
SimDayClock simDayClock(double simTimeSec);
double simTimeOf(long long day, int minuteOfDay);
QString timeOfDayText(int minuteOfDay); // "hh:mm"

// The minute of the day a "hh:mm" text names (00:00 … 23:59; one or two digits for the hour,
// blanks around allowed), or false.
bool parseTimeOfDay(const QString& text, int* minuteOfDay);

// The days Date and Time accepts, whole numbers only.
inline constexpr long long kSimDayLimit = 100000;

// Days since the December solstice of the mean sun's equinoxes and solstices: March 91.31,
// June 182.62, September 273.93, December 0 (a quarter of the tropical year apart).
double meanSeasonDay(int quarter);
