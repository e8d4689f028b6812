#include "ui/shape_entry_marks.h"

#include "model/orbit_shape.h"
#include "model/shape_entry_checks.h"
#include "ui/main_window.h"
#include "ui/typed_values.h"

void markShapeEntries(MainWindow& w, const ShapeEntries& in) {
    TypedValues& typed = w.typedValues();
    const QString apsis = apsisEntryProblem(in.peri, in.apo);
    typed.setRelationProblem(w.txtPeri, apsis);
    typed.setRelationProblem(w.txtApo, apsis);
    typed.setRelationProblem(w.txtE, eccentricityEntryProblem(in.e));
    const QString axis = axisEntryProblem(in.semiMajor, in.semiMinor);
    typed.setRelationProblem(w.txtSMinAxis, axis);
    typed.setRelationProblem(w.txtSMajAxis, axis);
}
