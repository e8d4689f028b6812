// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Entries of a shape group that are each within their box's range but together describe no
// orbit: the group's boxes are marked with the sentence, and the orbit counts as invalid (its
// derived readouts N/A), as for a box that holds no number. Empty when the entries are sound.
// An orbit that dips below the planet's surface is sound: a crash course is a lesson too.
QString apsisEntryProblem(double periAlt, double apoAlt);     // periapsis above apoapsis
QString eccentricityEntryProblem(double e);                   // e below 0
QString axisEntryProblem(double semiMajor, double semiMinor); // semi-minor above semi-major
