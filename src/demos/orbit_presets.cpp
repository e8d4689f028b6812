// The geosynchronous and Molniya presets: textbook orbits put into the ordinary orbit view.

#include "demos/demo_setup.h"
#include "model/display_mode.h"
#include "model/number_text.h"
#include "model/planet_scenes.h"
#include "model/readout_texts.h"
#include "ui/link_label.h"
#include "ui/main_window.h"
#include "ui/picture_box.h"
#include "ui/rich_text_pane.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTimer>

#include <cmath>
#include <optional>

namespace {

// Geosynchronous: 35 800 km circular, equatorial (no periapsis, so the ARGP stays as it is).
// Molniya: 600 km × 39 700 km, RAAN 15°, inclination 63.4° (the slider stands at 63, the text
// box says 63.4) and ARGP 270°: the periapsis at the orbit's southernmost point, the apoapsis
// over the north.
constexpr DemoOrbit kGeo{8, 0, 0, 0, 358, 358};
constexpr DemoOrbit kMolniya{9, 63, 15, 60, 6, 397};
constexpr int kMolniyaArgp = 270;

// Puts a preset orbit into the ordinary view: the item's mark (the other demonstrations' marks
// cleared), the slider values row by row with their handlers updating the text boxes, one
// drawing, and the preset's notes in the help pane. An ARGP, when given, is set the same way.
void applyPreset(MainWindow& w, const QString& mode, QAction* item, const DemoOrbit& orbit,
                 const QString& inclinationText, const QString& document,
                 std::optional<int> argp = std::nullopt) {
    SimulationState& s = w.state();
    s.DisplayMode = mode;
    startDemoOrbit(w, item, orbit, inclinationText);
    if (argp) {
        // Held back like the other sliders: the one drawing comes below.
        s.RedrawEnabled = 0;
        w.sclARGP->setValue(*argp);
        s.RedrawEnabled = 1;
    }
    w.tmrES2->stop();
    w.tmrSunSynch->stop();
    w.orbitsSurface().Cls();
    w.DrawPlanet();
    w.DrawOrbit();
    w.picOrbits->update();
    w.txtHelp->LoadFile(document);
    s.PlanetCenterX = 0;
    s.PlanetCenterY = 0;
}

// The tail both presets run, also when a second click has restored the default orbit.
void startPresetPlayback(MainWindow& w) {
    w.btnPlay_Click();
    w.lblReturnToTutorial->setVisible(true);
    w.lblOutput[10]->setToolTip(trueAnomalyToolTip());
}

// The altitudes of a planet's own preset into their boxes, exact to the km (the sliders stand at
// the nearest 100 km), and the orbit drawn from them.
void typeAltitudes(MainWindow& w, const SceneOrbit& o) {
    SimulationState& s = w.state();
    s.RedrawEnabled = 0;
    w.txtPeri->setText(plainText(std::round(o.periapsisAlt)));
    w.txtApo->setText(plainText(std::round(o.apoapsisAlt)));
    s.RedrawEnabled = 1;
    w.orbitsSurface().Cls();
    w.DrawPlanet();
    w.DrawOrbit();
    w.picOrbits->update();
}

int hundredsOfKm(double km) {
    return static_cast<int>(std::lround(km / 100));
}

} // namespace

void MainWindow::mnGeo_Click() {
    const PlanetRow& planet = selectedPlanetRow(st_);
    const SceneOrbit orbit = synchronousOrbit(planet);
    if (mnGeo->isChecked()) {
        mnGeo->setChecked(false);
        ResetOrbit();
    } else if (!orbit.possible) {
        // Nothing changes; the help pane says why.
        txtHelp->showNotice(orbit.whyNot);
        return;
    } else if (isEarth(planet)) {
        applyPreset(*this, QString(displayMode::Geo), mnGeo, kGeo, QString(),
                    QStringLiteral("GeoOrbit.rtf"));
    } else {
        DemoOrbit own = kGeo;
        own.peri = own.apo = hundredsOfKm(orbit.periapsisAlt);
        applyPreset(*this, QString(displayMode::Geo), mnGeo, own, QString(),
                    QStringLiteral("GeoOrbit.rtf"));
        typeAltitudes(*this, orbit);
    }
    st_.SatAngleDeg = 0;
    startPresetPlayback(*this);
}

void MainWindow::mnMoly_Click() {
    const PlanetRow& planet = selectedPlanetRow(st_);
    const SceneOrbit orbit = molniyaOrbit(planet);
    if (mnMoly->isChecked()) {
        mnMoly->setChecked(false);
        ResetOrbit();
    } else if (!orbit.possible) {
        txtHelp->showNotice(orbit.whyNot);
        return;
    } else {
        // The satellite continues from wherever it was: the drawings of the preset sweep
        // SatAngleDeg, so keep it aside.
        const double satAngle = st_.SatAngleDeg;
        DemoOrbit own = kMolniya;
        if (!isEarth(planet)) own.apo = hundredsOfKm(orbit.apoapsisAlt);
        applyPreset(*this, QString(displayMode::Moly), mnMoly, own, QStringLiteral("63.4"),
                    QStringLiteral("Molniya.rtf"), kMolniyaArgp);
        if (!isEarth(planet)) typeAltitudes(*this, orbit);
        st_.SatAngleDeg = satAngle;
    }
    startPresetPlayback(*this);
}
