// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/simulation_state.h"
#include "render/smooth_view.h"
#include "ui/orbit_view_layers.h"

#include <QAccessible>
#include <QString>

#include <memory>

class Demos;
class GroundTrack;
class LessonController;
class OrbitOverlay;
class Playback;
class ScaledLayout;
class Tutorials;
class TypedValues;

// What the main window keeps beside its controls: the simulation, the controllers of its
// subsystems and the working state of its drawing and pacing. A private part of MainWindow.
struct MainWindowParts {
    SimulationState st_;
    TypedValues* typed_ = nullptr;
    int shapeRowsHeld_ = 0; // a lesson or undo restores every box: rows are not synced then
    QString lastFileError_;
    int savedViewScale_ = 1; // Save View's size: 800 × 600 times this (1, 2 or 4)
    ScaledLayout* scaledLayout_ = nullptr;
    OrbitOverlay* overlay_ = nullptr;
    LessonController* lessons_ = nullptr;
    std::unique_ptr<Demos> demos_;
    std::unique_ptr<Tutorials> tutorials_;
    std::unique_ptr<Playback> playback_;
    std::unique_ptr<GroundTrack> groundTrack_;
    bool activated_ = false; // Form_Activate's start-up work runs once
    bool retainedDrawing_ = true;
    OrbitViewLayers layers_;
    SunSceneRepaint sunScene_;
    SmoothView smooth_;             // the Smooth and Projector styles over the classic frame
    bool inRotatingPlanet_ = false; // its DrawOrbit leaves the styled drawing to it
    int retainedSteps_ = 0;
    bool refreshingInPlace_ = false;       // SatControl recomputes the step without pacing it
    bool satelliteRefreshPending_ = false; // a refreshSatelliteInPlace is queued
    bool groundTrackPending_ = false;      // an update of the windows beside is queued
    std::unique_ptr<QAccessible::ActivationObserver> describer_; // keyboard_access.cpp
};
