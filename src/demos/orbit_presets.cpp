// The geosynchronous and Molniya presets: textbook orbits put into the ordinary orbit view.

#include "render/picture_box.h"
#include "ui/link_label.h"
#include "ui/main_window.h"
#include "ui/rich_text_pane.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTimer>

namespace {

struct Preset {
    int zoom, incl, raan, view, peri, apo; // slider values
};

// Geosynchronous: 35 800 km circular, equatorial. Molniya: 600 km × 39 700 km, RAAN 15°,
// inclination 63.4° (the slider stands at 63, the text box says 63.4).
constexpr Preset kGeo{8, 0, 0, 0, 358, 358};
constexpr Preset kMolniya{9, 63, 15, 60, 6, 397};

const QString kAnomalyToolTip =
    QStringLiteral("The angle between the periapsis and the current position of the satellite.");

} // namespace

void MainWindow::mnGeo_Click() {
    if (mnGeo->isChecked()) {
        mnGeo->setChecked(false);
        ResetOrbit();
    } else {
        st_.DisplayMode = QStringLiteral("Geo");
        mnGeo->setChecked(true);
        mnSunSynch->setChecked(false);
        mnES2->setChecked(false);
        mnMoly->setChecked(false);
        st_.RedrawEnabled = 0;
        sclZoom->setValue(kGeo.zoom);
        sclIncl->setValue(kGeo.incl);
        sclRot->setValue(kGeo.raan);
        sclView->setValue(kGeo.view);
        sclPeri->setValue(kGeo.peri);
        sclApo->setValue(kGeo.apo);
        st_.RedrawEnabled = 1;
        tmrES2->stop();
        tmrSunSynch->stop();
        orbitsSurface().Cls();
        DrawPlanet();
        DrawOrbit();
        picOrbits->update();
        txtHelp->LoadFile(QStringLiteral("GeoOrbit.rtf"));
        st_.PlanetCenterX = 0;
        st_.PlanetCenterY = 0;
    }
    st_.SatAngleDeg = 0;
    btnPlay_Click();
    lblReturnToTutorial->setVisible(true);
    lblOutput[10]->setToolTip(kAnomalyToolTip);
}

void MainWindow::mnMoly_Click() {
    // On the preset the satellite continues from wherever it was: the drawings below sweep
    // SatAngleDeg, so keep it aside.
    const double satAngle = st_.SatAngleDeg;
    if (mnMoly->isChecked()) {
        mnMoly->setChecked(false);
        ResetOrbit();
    } else {
        st_.DisplayMode = QStringLiteral("Moly");
        mnMoly->setChecked(true);
        mnSunSynch->setChecked(false);
        mnGeo->setChecked(false);
        mnES2->setChecked(false);
        st_.RedrawEnabled = 0;
        sclZoom->setValue(kMolniya.zoom);
        sclIncl->setValue(kMolniya.incl);
        txtIncl->setText(QStringLiteral("63.4"));
        sclRot->setValue(kMolniya.raan);
        sclView->setValue(kMolniya.view);
        sclPeri->setValue(kMolniya.peri);
        sclApo->setValue(kMolniya.apo);
        st_.RedrawEnabled = 1;
        tmrES2->stop();
        tmrSunSynch->stop();
        orbitsSurface().Cls();
        DrawPlanet();
        DrawOrbit();
        picOrbits->update();
        txtHelp->LoadFile(QStringLiteral("Molniya.rtf"));
        st_.PlanetCenterX = 0;
        st_.PlanetCenterY = 0;
        st_.SatAngleDeg = satAngle;
    }
    btnPlay_Click();
    lblReturnToTutorial->setVisible(true);
    lblOutput[10]->setToolTip(kAnomalyToolTip);
}
