// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/orbit_shape.h"
#include "ui/main_window.h"
#include "ui/orbit_overlay.h"
#include "ui/picture_box.h"
#include "ui/typed_values.h"

#include <QLineEdit>

// Builds the orbit from the simulation state and the angles typed in the window's boxes, anew on
// each request, and creates the overlay on first use.
Orbit MainWindow::currentOrbit() const {
    return shapeOrbit(st_, typedValue(txtIncl), typedValue(txtRot), typedValue(txtARGP));
}

double MainWindow::satelliteTrueAnomalyDeg() const {
    return wrapTrueAnomaly(currentOrbit().trueAnomalyFromInPlane(st_.SatAngleDeg));
}

OrbitOverlay* MainWindow::orbitOverlay() {
    if (!overlay_) {
        overlay_ = new OrbitOverlay(picOrbits);
        auto follow = [this] {
            overlay_->setMapping(ViewMapping(st_, orbitsSurface(), typedValue(txtView)));
        };
        connect(this, &MainWindow::simulationUpdated, overlay_, follow);
        // The signal reports later updates, so the new overlay takes its first mapping here.
        follow();
    }
    return overlay_;
}
