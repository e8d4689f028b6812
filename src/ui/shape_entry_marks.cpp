// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shape_entry_marks.h"

#include "model/orbit_shape.h"
#include "model/shape_entry_checks.h"
#include "ui/main_window.h"
#include "ui/typed_values.h"

#include <QLineEdit>

void markShapeEntries(MainWindow& w, const ShapeEntries& in) {
    TypedValues& typed = w.typedValues();
    const auto mark = [&](const char* box, const QString& problem) {
        if (auto* b = w.findChild<QLineEdit*>(QLatin1String(box)))
            typed.setRelationProblem(b, problem);
    };
    const QString apsis = apsisEntryProblem(in.peri, in.apo);
    mark("txtPeri", apsis);
    mark("txtApo", apsis);
    mark("txtE", eccentricityEntryProblem(in.e));
    const QString axis = axisEntryProblem(in.semiMajor, in.semiMinor);
    mark("txtSMinAxis", axis);
    mark("txtSMajAxis", axis);
}
