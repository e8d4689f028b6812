#include "model/orbit_shape.h"
#include "ui/main_window.h"
#include "ui/typed_values.h"

#include <QLineEdit>

Orbit MainWindow::currentOrbit() const {
    return shapeOrbit(st_, typedValue(txtIncl), typedValue(txtRot), typedValue(txtARGP));
}

double MainWindow::satelliteTrueAnomalyDeg() const {
    return wrapTrueAnomaly(currentOrbit().trueAnomalyFromInPlane(st_.SatAngleDeg));
}
