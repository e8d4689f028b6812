// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/orbit.h"

#include <QPointer>
#include <QWidget>

#include <functional>

struct SimulationState;
class QAction;

// What View > Ground Track, Go To and Markers may read and call on the main window.
struct GroundTrackHost {
    SimulationState* state = nullptr;
    QWidget* window = nullptr; // the main window, parent of the ground-track window
    QAction* mnMarkers = nullptr;
    std::function<Orbit()> currentOrbit;
    std::function<void()> SatControl, RedrawOrbitView;
    std::function<void()> updateNow; // the windows beside the main one brought up to date
};

// The ground-track window fed from the orbit view, the satellite's jumps to the points of its
// orbit, and the orbit's labelled marks.
class GroundTrack {
public:
    explicit GroundTrack(GroundTrackHost host) : h_(std::move(host)) {}

    void mnGroundTrack_Click();
    void mnGoPeriapsis_Click();
    void mnGoApoapsis_Click();
    void mnGoNode_Click();
    void mnMarkers_Click();
    // Hands the open ground-track window the orbit and the satellite as they are now.
    void showFrame();
    // "frmGroundTrack" while it is open, else nullptr.
    QWidget* window() const { return frmGroundTrack_; }

private:
    void goToOrbitAngle(double satAngleDeg);

    GroundTrackHost h_;
    QPointer<QWidget> frmGroundTrack_;
};
