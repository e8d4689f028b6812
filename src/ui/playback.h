// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/orbit.h"
#include "model/step_pacing.h"

#include <QString>

#include <functional>

struct SimulationState;
class QLabel;
class QMenu;
class QTimer;
class QToolButton;

// What the satellite's playback may read and call on the main window.
struct PlaybackHost {
    SimulationState* state = nullptr;
    QTimer *tmrSat = nullptr, *tmrES2 = nullptr, *tmrSunSynch = nullptr;
    QLabel* lblSat = nullptr;
    QToolButton *btnPlay = nullptr, *btnPause = nullptr;
    QMenu* mnSpeed = nullptr;
    std::function<Orbit()> currentOrbit;
    std::function<void()> SatControl, groundTrackChanged;
    std::function<void(int)> PlanetStep; // the sun-centred scenes' manual step
    std::function<void(const QString&)> setWindowTitle;
};

// The satellite's playback: the four playback buttons, View > Speed, and the step timer
// tmrSat scheduled by absolute deadlines (4 ms of wall time per second of orbit time at 1x).
class Playback {
public:
    explicit Playback(PlaybackHost host);

    void tmrSat_Timer();
    void btnPlay_Click();
    void btnPause_Click();
    void btnReverse_Click();
    void btnAdvance_Click();
    // One of 0.25, 0.5, 1, 2, 4, 8, 16 (others are ignored); Slower and Faster step it.
    void setSpeedFactor(double factor);
    void mnSpeedSlower_Click();
    void mnSpeedFaster_Click();

    // The step timer is scheduled by deadlines on this clock (milliseconds; the steady clock
    // unless a test sets its own, nullptr restores it).
    void setPacingClock(std::function<double()> nowMs);
    // Starts tmrSat for the step from the satellite's place, counted from now.
    void startSatTimer();
    // Sets tmrSat's interval for the coming step (kInvalidOrbitIntervalMs without an ellipse).
    void scheduleSatStep(bool validOrbit);
    // Degrees the next tick of tmrSat moves the satellite: 1, more only where a degree would
    // last less than the floor of one step per 10 ms.
    int comingStepDegrees() const { return comingStepDegrees_; }
    // Degrees of the step being made (more than 1 where a tick covers several).
    int arrivingDegrees() const { return arrivingDegrees_; }
    // The globe's turn for the step just made: `oneDegree` for a one-degree step, else the
    // rotation during all the degrees it covered.
    double arrivingSpinDeg(double oneDegree) const;

    // Play and Pause share one place: the one shown keeps the keyboard focus.
    static void swapPlaybackButton(QToolButton* hidden, QToolButton* shown);

private:
    double pacingNowMs() const;
    // The degrees and orbit seconds of a step from the satellite's place at the current speed.
    ComingStep comingStepFromHere() const;

    PlaybackHost h_;
    StepPacer pacer_;
    std::function<double()> pacingClock_;
    int comingStepDegrees_ = 1; // degrees of the step tmrSat makes next
    int arrivingDegrees_ = 1;   // degrees of the step being made
};
