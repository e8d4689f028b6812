// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QLineEdit;
class TypedValues;
struct ShapeEntries;

// The boxes of the shape rows that one another's entries check.
struct ShapeEntryBoxes {
    QLineEdit* peri;
    QLineEdit* apo;
    QLineEdit* e;
    QLineEdit* semiMinor;
    QLineEdit* semiMajor;
};

// Marks the shape boxes whose entries, each in range, together describe no orbit
// (model/shape_entry_checks.h): both boxes of the apsis or the axis row, the eccentricity box.
// Every row is checked, the one in use or not, as each box shows its own value's problem.
void markShapeEntries(TypedValues& typed, const ShapeEntryBoxes& boxes,
                      const ShapeEntries& entries);
