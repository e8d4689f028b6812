#include "model/orbit_shape.h"
#include "ui/main_window.h"
#include "ui/orbit_overlay.h"
#include "ui/picture_box.h"
#include "ui/typed_values.h"

#include <QLineEdit>

Orbit MainWindow::currentOrbit() const {
    const SimulationState& s = st_;
    Orbit o;
    o.a = s.SemiMajorAxis;
    o.e = s.Eccentricity;
    o.inclDeg = typedValue(txtIncl);
    o.raanDeg = typedValue(txtRot);
    o.argpDeg = typedValue(txtARGP);
    o.mu = s.PlanetMu;
    o.planetRadius = s.PlanetRadius;
    if (!orbitIsEllipse(s)) {
        o.a = std::nan("");
        return o;
    }
    // A shape whose apoapsis lies below its periapsis has its nearest point opposite the
    // argument of periapsis: the same ellipse with e > 0 and ω turned half a revolution.
    if (o.e < 0) {
        o.e = -o.e;
        o.argpDeg = wrapDegrees(o.argpDeg + 180);
    }
    return o;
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
        follow();
    }
    return overlay_;
}
