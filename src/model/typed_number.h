// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Reading what a student typed into a value box: the whole text must be one decimal number
// within the range the box stands for. A decimal comma counts as a decimal point when the text
// holds no point ("0,5" is 0.5 in every locale).

// The values a box accepts: min <= value <= max, or value < max when the top is open.
struct ValueRange {
    double min = 0;
    double max = 0;
    bool maxOpen = false;
    const char* unit = ""; // "km", "degrees", … for the messages; may be empty
};

struct TypedReading {
    bool valid = false; // a number within the range
    double value = 0;   // the number read; 0 when the text is no number
    QString expected;   // "a number from 0 to 1000000000 km"
    QString problem;    // empty when valid: "“abc” is not a number", "-5 is below 0"
};

// The number the whole text holds (blanks around it allowed), or false when it holds none:
// optional sign, digits with an optional point and fraction, an optional exponent. Never
// infinite: magnitudes beyond the double range are no number either.
bool parseTypedNumber(const QString& text, double* value);

TypedReading readTypedNumber(const QString& text, const ValueRange& range);

// "Expected a number from 0 to 1000000000 km; “abc” is not a number." — the message a
// rejected box carries in its tool tip and accessible description.
QString typedProblemText(const TypedReading& reading);
