// SPDX-License-Identifier: GPL-3.0-or-later
// The geosynchronous and Molniya presets: textbook orbits put into the ordinary orbit view.

#include "demos/demos.h"
#include "model/display_mode.h"
#include "model/number_text.h"
#include "model/planet_scenes.h"
#include "model/readout_texts.h"
#include "model/simulation_state.h"
#include "ui/link_label.h"
#include "ui/picture_box.h"
#include "ui/rich_text_pane.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTimer>

#include <cmath>

namespace {

// Geosynchronous: 35 800 km circular, equatorial (no periapsis, so the ARGP stays as it is).
// Molniya: 600 km × 39 700 km, RAAN 15°, inclination 63.4° (the slider stands at 63, the text
// box says 63.4) and ARGP 270°: the periapsis at the orbit's southernmost point, the apoapsis
// over the north.
constexpr Demos::DemoOrbit kGeo{8, 0, 0, 0, 358, 358};
constexpr Demos::DemoOrbit kMolniya{9, 63, 15, 60, 6, 397};
constexpr int kMolniyaArgp = 270;

} // namespace

// Puts a preset orbit into the ordinary view: the item's mark (the other demonstrations' marks
// cleared), the slider values row by row with their handlers updating the text boxes, one
// drawing, and the preset's notes in the help pane. An ARGP, when given, is set the same way.
void Demos::applyPreset(const QString& mode, QAction* item, const DemoOrbit& orbit,
                        const QString& inclinationText, const QString& document,
                        std::optional<int> argp) {
    SimulationState& s = *h_.state;
    s.DisplayMode = mode;
    startDemoOrbit(item, orbit, inclinationText);
    if (argp) {
        // Held back like the other sliders: the one drawing comes below.
        s.RedrawEnabled = 0;
        h_.sclARGP->setValue(*argp);
        s.RedrawEnabled = 1;
    }
    h_.tmrES2->stop();
    h_.tmrSunSynch->stop();
    h_.picOrbits->surface().Cls();
    h_.DrawPlanet();
    h_.DrawOrbit();
    h_.picOrbits->update();
    h_.txtHelp->LoadFile(document);
    s.PlanetCenterX = 0;
    s.PlanetCenterY = 0;
}

// The tail both presets run, also when a second click has restored the default orbit.
void Demos::startPresetPlayback() {
    h_.play();
    h_.lblReturnToTutorial->setVisible(true);
    h_.dayReadout->setToolTip(trueAnomalyToolTip());
}

// The altitudes of a planet's own preset into their boxes, exact to the km (the sliders stand at
// the nearest 100 km), and the orbit drawn from them.
void Demos::typeAltitudes(double periapsisAlt, double apoapsisAlt) {
    SimulationState& s = *h_.state;
    s.RedrawEnabled = 0;
    h_.txtPeri->setText(plainText(std::round(periapsisAlt)));
    h_.txtApo->setText(plainText(std::round(apoapsisAlt)));
    s.RedrawEnabled = 1;
    h_.picOrbits->surface().Cls();
    h_.DrawPlanet();
    h_.DrawOrbit();
    h_.picOrbits->update();
}

namespace {

int hundredsOfKm(double km) {
    return static_cast<int>(std::lround(km / 100));
}

} // namespace

void Demos::mnGeo_Click() {
    const PlanetRow& planet = selectedPlanetRow(*h_.state);
    const SceneOrbit orbit = synchronousOrbit(planet);
    if (h_.mnGeo->isChecked()) {
        h_.mnGeo->setChecked(false);
        h_.ResetOrbit();
    } else if (!orbit.possible) {
        // Nothing changes; the help pane says why.
        h_.txtHelp->showNotice(orbit.whyNot);
        return;
    } else if (isEarth(planet)) {
        applyPreset(QString(displayMode::Geo), h_.mnGeo, kGeo, QString(),
                    QStringLiteral("GeoOrbit.rtf"));
        showBanner(QString());
    } else {
        DemoOrbit own = kGeo;
        own.peri = own.apo = hundredsOfKm(orbit.periapsisAlt);
        applyPreset(QString(displayMode::Geo), h_.mnGeo, own, QString(),
                    QStringLiteral("GeoOrbit.rtf"));
        typeAltitudes(orbit.periapsisAlt, orbit.apoapsisAlt);
        showBanner(synchronousTitle(planet));
    }
    h_.state->SatAngleDeg = 0;
    startPresetPlayback();
}

void Demos::mnMoly_Click() {
    const PlanetRow& planet = selectedPlanetRow(*h_.state);
    const SceneOrbit orbit = molniyaOrbit(planet);
    if (h_.mnMoly->isChecked()) {
        h_.mnMoly->setChecked(false);
        h_.ResetOrbit();
    } else if (!orbit.possible) {
        h_.txtHelp->showNotice(orbit.whyNot);
        return;
    } else {
        // The satellite continues from wherever it was: the drawings of the preset sweep
        // SatAngleDeg, so keep it aside.
        const double satAngle = h_.state->SatAngleDeg;
        DemoOrbit own = kMolniya;
        if (!isEarth(planet)) own.apo = hundredsOfKm(orbit.apoapsisAlt);
        applyPreset(QString(displayMode::Moly), h_.mnMoly, own, QStringLiteral("63.4"),
                    QStringLiteral("Molniya.rtf"), kMolniyaArgp);
        if (!isEarth(planet)) typeAltitudes(orbit.periapsisAlt, orbit.apoapsisAlt);
        showBanner(isEarth(planet) ? QString() : molniyaTitle(planet));
        h_.state->SatAngleDeg = satAngle;
    }
    startPresetPlayback();
}
