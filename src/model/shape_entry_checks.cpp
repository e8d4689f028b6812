// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/shape_entry_checks.h"

// Tests shape entries for contradictions, returning a sentence for the user or an empty string.
// Equal values pass, as a circle needs, and NaN passes because its comparisons are false.
QString apsisEntryProblem(double periAlt, double apoAlt) {
    return periAlt > apoAlt ? QStringLiteral("Periapsis must not exceed apoapsis.") : QString();
}

QString eccentricityEntryProblem(double e) {
    return e < 0 ? QStringLiteral("Eccentricity must be 0 or more.") : QString();
}

QString axisEntryProblem(double semiMajor, double semiMinor) {
    return semiMinor > semiMajor
               ? QStringLiteral("The semi-minor axis must not exceed the semi-major axis.")
               : QString();
}
