// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/orbit.h"
#include "model/simulation_state.h"

// The orbit's shape from the entries of one shape group: the orbit's size and eccentricity
// with the planet (an Orbit whose orientation the caller sets) and what the readouts show
// beside it. Lengths in km, the period in seconds.
struct ShapeResult {
    Orbit orbit;        // a, e, μ, radius
    double b = 0;       // semi-minor axis
    double c = 0;       // focal distance: ellipse centre to planet centre, a·e
    double periAlt = 0; // periapsis altitude above the surface
    double apoAlt = 0;  // apoapsis altitude above the surface
    double periodSec = 0;
    // The entries describe an ellipse: every value finite, a > 0, b > 0, 0 <= e < 1, a
    // positive period, and the entries sound together (model/shape_entry_checks.h). When false, the
    // values the entries give directly are kept and every derived value is kNotAvailable (NaN).
    bool valid = false;
};

// "Apsis": periapsis and apoapsis altitudes. c = (apo − peri)/2, a = peri + R + c,
// b = sqrt(a² − c²), e = c/a. An apoapsis below the periapsis is no orbit.
ShapeResult shapeFromApsides(double periAlt, double apoAlt, int planetRadius, double mu);
// "E": periapsis altitude and eccentricity. a = (peri + R)/(1 − e), b = a·sqrt(1 − e²),
// c = a·e, apo = a + c − R.
ShapeResult shapeFromPeriapsisAndE(double periAlt, double e, int planetRadius, double mu);
// "Axis": the semi-axes, each truncated down to a whole km. c = sqrt(a² − b²), e = c/a,
// peri = a − c − R, apo = 2a − 2R − peri.
ShapeResult shapeFromAxes(double semiMajor, double semiMinor, int planetRadius, double mu);

// 2π·sqrt(a³/μ), seconds.
double orbitalPeriodSec(double a, double mu);

// Whether a, b, e and the period describe an ellipse that can be drawn and timed.
bool describesEllipse(double a, double b, double e, double periodSec);
// The same for the shape fields of the state (the orbit as last computed).
bool orbitIsEllipse(const SimulationState& s);

// The orbit of the state's shape (as last computed) in the orientation given; a NaN semi-major
// axis when the shape is not an ellipse. A shape whose apoapsis lies below its periapsis
// (e < 0) has its nearest point opposite the argument of periapsis: the same ellipse with
// e > 0 and ω turned half a revolution.
Orbit shapeOrbit(const SimulationState& s, double inclDeg, double raanDeg, double argpDeg);

// The numbers read from the shape text boxes (their leading numbers).
struct ShapeEntries {
    double peri = 0, apo = 0;            // txtPeri, txtApo
    double periE = 0, e = 0;             // txtPeriE, txtE
    double semiMajor = 0, semiMinor = 0; // txtSMajAxis, txtSMinAxis
};

// Writes SemiMajorAxis … ApoapsisAlt, FocalDistance, PeriodSec and PeriodHours from the group
// named by ShapeInputMode. Any other mode leaves those fields as they were. Returns whether the
// state's shape is an ellipse afterwards.
bool applyOrbitShape(SimulationState& s, const ShapeEntries& entries);
