// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/colour.h"

#include <QString>

#include <numbers>

// The surface that the shared planet and diagram routines draw on.
enum class DrawSurfaceId { picOrbits, picDemo };

// The simulation's own values, under their described names. One instance lives as long as the
// main window; the window's handlers write it, and the drawing reads it (the drawing's working
// values live in the render code's own structs). Numeric fields read 0 and texts read empty until
// written. A name ending in Deg holds degrees; the same name without the suffix holds radians.
// Lengths are km unless the name contains Draw or the comment says display units.
struct SimulationState {
    // Planet (copied from the catalogue row on selection).
    QString PlanetName;
    double PlanetMu = 0;       // gravitational parameter, km^3/s^2
    int PlanetRadius = 0;      // mean radius, km
    double PlanetTilt = 0;     // axial tilt, degrees
    double PlanetDayHours = 0; // sidereal rotation period, hours; negative turns retrograde
    Colour PlanetDayColor = 0;
    Colour PlanetNightColor = 0;
    double PlanetYearDays = 0;   // the year of the planet's mean sun, days
    double PlanetDistanceAu = 0; // mean distance from the sun
    double PlanetJ2 = 0;         // oblateness
    double PlanetRotDeg = 0;     // rotation angle of the globe, kept in 0..360
    double KmScale = 0;          // display units per km = 50 / PlanetRadius
    double PlanetDrawRadius = 0; // planet radius in display units (50 for every planet)
    static constexpr double Pi = std::numbers::pi; // the same double as 4 * atan(1), a constant

    // Orbit shape, derived from the shape group named by ShapeInputMode.
    QString ShapeInputMode; // "Apsis", "E" or "Axis"
    double SemiMajorAxis = 0;
    double SemiMinorAxis = 0;
    double Eccentricity = 0;
    double PeriapsisAlt = 0; // altitude above the surface, km
    double ApoapsisAlt = 0;  // altitude above the surface, km
    double PeriodSec = 0;
    double PeriodHours = 0;
    double EclipseSec = 0;    // time per orbit in the planet's shadow, s
    double FocalDistance = 0; // c, km: ellipse centre to planet centre
    double SemiMajorDraw = 0; // a in display units

    // Orbit orientation and view.
    double InclDeg = 0, Incl = 0;
    double RaanDeg = 0, Raan = 0;
    double ApoAngleDeg = 0;                 // argument of periapsis + 90 of the orbit as last drawn
    double ViewAngleDeg = 0, ViewAngle = 0; // minus the value of txtView
    double GlobeViewDeg = 0;
    double ZoomFactor = 0;
    DrawSurfaceId DrawTarget = DrawSurfaceId::picOrbits;
    double PlanetCenterX = 0, PlanetCenterY = 0; // display units
    double SunCenterX = 0, SunCenterY = 0;       // display units

    // Satellite and motion.
    double SatAngleDeg = 0; // in-plane position angle; the ascending node lies at 270 (-90)
    double SatAngleSave = 0;
    int StepDirection = 0; // +1 or -1
    double SpinPerStepDeg = 0;
    double TrueAnomalyDeg = 0;
    double SatVelocity = 0;    // km/s
    double AngularRateDeg = 0; // degrees per second
    double SecondsPerDegree = 0;
    double PotentialEnergy = 0, KineticEnergy = 0, TotalEnergy = 0; // MJ/kg
    double RightAscensionDeg = 0, DeclinationDeg = 0, LongitudeDeg = 0;
    int SatelliteShown = 0;
    double SpeedFactor = 1; // View > Speed: orbit time runs this many times 1x (4 ms per second)

    // Simulated time: seconds since the start (day 0, GMT 00:00 is the December solstice), and
    // the planet's mean sun at that time (ecliptic longitude, right ascension, declination).
    double SimTimeSec = 0;
    double SunLongitudeDeg = 270;
    double SunRaDeg = 270;
    double SunDecDeg = 0;
    // The turn of the orbit view about the pole of the planet's orbit that keeps the sun at the
    // left: SunLongitudeDeg − 270 to the nearest kViewTurnStepDeg (in 0..360), so the ring is
    // drawn again only when the sun has moved on by a step, and the same time always gives the
    // same picture.
    double ViewTurnDeg = 0;
    static constexpr double kViewTurnStepDeg = 0.05;

    // Sun-relative motion (demonstrations).
    double PlanetOrbitAngleDeg = 0;
    double PlanetOrbitAngle = 0;
    double SunDistance = 0; // display units

    // Modes and flags.
    QString DisplayMode; // "ES1", "Geo", "Moly", "ES2", "SunSynch", "Tutorial"
    int RedrawEnabled = 0;
    QString DemoName;
    int TutorialPage = 0;
    int TimeTutorialPage = 0;
    QString TutorialHelpFile;
    QString SavedDisplayMode;
    double GmtOffset = 0; // local time minus GMT, hours
    qint16 SolarDays = 0;
    double DaysSinceSolstice = 0; // of the clock page's last tick

    QString TimeLabel;
};
