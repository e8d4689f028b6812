// The geosynchronous and Molniya presets: textbook orbits put into the ordinary orbit view.

#include "demos/demo_setup.h"
#include "model/display_mode.h"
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

} // namespace

void MainWindow::mnGeo_Click() {
    if (mnGeo->isChecked()) {
        mnGeo->setChecked(false);
        ResetOrbit();
    } else {
        applyPreset(*this, QString(displayMode::Geo), mnGeo, kGeo, QString(),
                    QStringLiteral("GeoOrbit.rtf"));
    }
    st_.SatAngleDeg = 0;
    startPresetPlayback(*this);
}

void MainWindow::mnMoly_Click() {
    if (mnMoly->isChecked()) {
        mnMoly->setChecked(false);
        ResetOrbit();
    } else {
        // The satellite continues from wherever it was: the drawings of the preset sweep
        // SatAngleDeg, so keep it aside.
        const double satAngle = st_.SatAngleDeg;
        applyPreset(*this, QString(displayMode::Moly), mnMoly, kMolniya, QStringLiteral("63.4"),
                    QStringLiteral("Molniya.rtf"), kMolniyaArgp);
        st_.SatAngleDeg = satAngle;
    }
    startPresetPlayback(*this);
}
