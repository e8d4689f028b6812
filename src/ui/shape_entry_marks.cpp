// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shape_entry_marks.h"

#include "model/orbit_shape.h"
#include "model/shape_entry_checks.h"
#include "ui/typed_values.h"

#include <QLineEdit>

void markShapeEntries(TypedValues& typed, const ShapeEntryBoxes& boxes, const ShapeEntries& in) {
    const auto mark = [&](QLineEdit* box, const QString& problem) {
        if (box) typed.setRelationProblem(box, problem);
    };
    // One text serves both boxes of a row, because the check judges the pair. Results are handed
    // on without being tested here, and a null box is skipped.
    const QString apsis = apsisEntryProblem(in.peri, in.apo);
    mark(boxes.peri, apsis);
    mark(boxes.apo, apsis);
    mark(boxes.e, eccentricityEntryProblem(in.e));
    const QString axis = axisEntryProblem(in.semiMajor, in.semiMinor);
    mark(boxes.semiMinor, axis);
    mark(boxes.semiMajor, axis);
}
