// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>
#include <optional>

struct SimulationState;
class LinkLabel;
class PictureBox;
class QAction;
class QLabel;
class QLineEdit;
class QScrollBar;
class QTimer;
class RichTextPane;

// What the demonstrations may read and call on the window they run in: the state, the
// controls a scene sets, and the window's routines a scene runs.
struct DemoHost {
    SimulationState* state = nullptr;
    QAction *mnES2 = nullptr, *mnSunSynch = nullptr, *mnGeo = nullptr, *mnMoly = nullptr;
    QScrollBar *sclZoom = nullptr, *sclIncl = nullptr, *sclRot = nullptr, *sclView = nullptr,
               *sclPeri = nullptr, *sclApo = nullptr, *sclARGP = nullptr;
    QLineEdit *txtIncl = nullptr, *txtPeri = nullptr, *txtApo = nullptr;
    QTimer *tmrSat = nullptr, *tmrES2 = nullptr, *tmrSunSynch = nullptr;
    QLabel* lblSat = nullptr;
    QLabel* dayReadout = nullptr; // lblOutput(10), the true anomaly in the orbit modes
    QLabel* lblPlanet = nullptr;  // the planet banner
    RichTextPane* txtHelp = nullptr;
    LinkLabel* lblReturnToTutorial = nullptr;
    PictureBox* picOrbits = nullptr;
    std::function<void()> ResetOrbit, play, ResetOutputLabels, DrawPlanet, DrawOrbit;
    std::function<void()> drawScene; // the sun-centred frame: cleared, DrawPlanet, DrawOrbit
};

// The Demos menu: the two sun-centred scenes (Earth–Sun, sun-synchronous) with their timers,
// and the geosynchronous and Molniya presets put into the ordinary orbit view. A second click
// on a checked entry restores the default orbit.
class Demos {
public:
    // The slider values a demonstration puts the orbit in: zoom (tenths), inclination, RAAN
    // and view (degrees), periapsis and apoapsis (hundreds of km).
    struct DemoOrbit {
        int zoom, incl, raan, view, peri, apo;
    };

    explicit Demos(DemoHost host) : h_(std::move(host)) {}

    void mnES2_Click();
    void mnSunSynch_Click();
    void mnGeo_Click();
    void mnMoly_Click();
    // The sun-centred scenes' tick: the planet 0.5° on along its path (one year in 720 ticks).
    void tmrES2_Timer() { sunCentredTick(); }
    void tmrSunSynch_Timer() { sunCentredTick(); }
    void PlanetPosition();
    void PlanetStep(int direction); // Advance (+1) and Reverse (-1) in "ES2" and "SunSynch"

private:
    struct SunCentredScene;
    void sunCentredTick();
    void startDemoOrbit(QAction* item, const DemoOrbit& orbit, const QString& inclinationText);
    void startSunCentredScene(const SunCentredScene& scene);
    void applyPreset(const QString& mode, QAction* item, const DemoOrbit& orbit,
                     const QString& inclinationText, const QString& document,
                     std::optional<int> argp = std::nullopt);
    void startPresetPlayback();
    void typeAltitudes(double periapsisAlt, double apoapsisAlt);
    // The planet banner with `title` in place of the planet's name ("Synchronous Orbit of
    // Mars:  Radius = …"); the plain planet banner when the title is empty.
    void showBanner(const QString& title);

    DemoHost h_;
};
