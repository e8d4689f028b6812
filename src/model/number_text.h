// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Number texts used by every caption, text box and readout.

// Plain text form: the shortest decimal form with at most 15 significant digits, no trailing
// zeros, no decimal point for whole values, a leading minus for negatives (6371, 23.45, -0.05).
// Never uses an exponent. A value that is not finite gives "N/A".
QString plainText(double value);

// Format patterns "0", "0.0", "0.00", "0.000" and "00": that many decimals, at least as many
// digits before the point as the pattern has zeros there; halves rounded away from zero, judged
// on the value's shortest decimal form (2.675 gives "2.68"); no thousands separators; a value
// that rounds to zero carries no minus sign. A value that is not finite gives "N/A".
QString formatNumber(double value, const char* pattern);
// The same into `out`, which has room for kNumberTextRoom characters; returns the length.
constexpr int kNumberTextRoom = 400; // "-", 309 integer digits of the largest double, decimals
int writeNumber(char* out, double value, const char* pattern);

// The text a number prints as when printed unformatted on a drawing surface: its plain form
// with a leading space when not negative and one trailing space (" 60 ", "-4 ").
QString unformattedNumber(double value);

// Converting to an integer: halves go to the even neighbour (2.5 -> 2, 3.5 -> 4). Values outside
// the int range clamp to it; NaN gives 0.
int cintEven(double value);

// Round down to a whole number ("Int" and "floor"), clamped to the int range; NaN gives 0.
int floorInt(double value);
