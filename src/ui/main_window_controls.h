// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>
#include <QWidget>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QScrollBar;
class QTimer;
class QToolButton;
class LinkLabel;
class PictureBox;
class RichTextPane;

// The main window's controls, owned by the window through the object tree. Each pointer's name
// is its control's objectName ("sclPeri", "mnEarth", "tmrSat"); lblOutput[i] is
// "lblOutput(i)". Code outside the window finds a control by that name.
struct MainWindowControls {
    // Display areas.
    PictureBox* picOrbits = nullptr;
    PictureBox* picDemo = nullptr;
    RichTextPane* txtHelp = nullptr;
    QLabel* lblPlanet = nullptr;
    QLabel* lblSat = nullptr;

    // The thirteen slider rows: a slider, the box showing its value and the caption naming
    // both (see value_rows.h).
    QScrollBar* sclPeri = nullptr;
    QLineEdit* txtPeri = nullptr;
    QLabel* lblPeriapsis = nullptr;
    QScrollBar* sclApo = nullptr;
    QLineEdit* txtApo = nullptr;
    QLabel* lblApoapsis = nullptr;
    QScrollBar* sclPeriE = nullptr;
    QLineEdit* txtPeriE = nullptr;
    QLabel* lblPeriE = nullptr;
    QScrollBar* sclE = nullptr;
    QLineEdit* txtE = nullptr;
    QLabel* lblE = nullptr;
    QScrollBar* sclSMinAxis = nullptr;
    QLineEdit* txtSMinAxis = nullptr;
    QLabel* lblSMin = nullptr;
    QScrollBar* sclSMajAxis = nullptr;
    QLineEdit* txtSMajAxis = nullptr;
    QLabel* lblSMaj = nullptr;
    QScrollBar* sclIncl = nullptr;
    QLineEdit* txtIncl = nullptr;
    QLabel* lblIncl = nullptr;
    QScrollBar* sclRot = nullptr;
    QLineEdit* txtRot = nullptr;
    QLabel* lblRot = nullptr;
    QScrollBar* sclARGP = nullptr;
    QLineEdit* txtARGP = nullptr;
    QLabel* lblARGP = nullptr;
    QScrollBar* sclView = nullptr;
    QLineEdit* txtView = nullptr;
    QLabel* lblView = nullptr;
    QScrollBar* sclZoom = nullptr;
    QLineEdit* txtZoom = nullptr;
    QLabel* lblZoom = nullptr;
    QScrollBar* sclViewD = nullptr;
    QLineEdit* txtViewD = nullptr;
    QLabel* lblViewD = nullptr;
    QScrollBar* sclRange = nullptr;
    QLineEdit* txtRange = nullptr;
    QLabel* lblRange = nullptr;

    // The other controls under the orbit view and of the orbit groups.
    QToolButton* btnReverse = nullptr;
    QToolButton* btnPause = nullptr;
    QToolButton* btnPlay = nullptr;
    QToolButton* btnAdvance = nullptr;
    QScrollBar* sclUD = nullptr;
    QScrollBar* sclLR = nullptr;
    QPushButton* Command1 = nullptr;
    QLabel* lblOrbitShape = nullptr;
    QLabel* lblOrbitPosition = nullptr;
    QPushButton* btnApsisCalculate = nullptr;
    QPushButton* btnECalculate = nullptr;
    QPushButton* btnAxisCalculate = nullptr;

    // Readouts.
    QLabel* Label2 = nullptr;
    QLabel* lblOrbitalEnergy1 = nullptr;
    QLabel* lblPE = nullptr;
    QLabel* lblKE = nullptr;
    QLabel* lblTE = nullptr;
    QLabel* lblOutput[17] = {};

    // Tutorial controls.
    QToolButton* btnBack2 = nullptr;
    QToolButton* btnNext2 = nullptr;
    LinkLabel* lblReturnToTutorial = nullptr;

    QTimer* tmrSat = nullptr;
    QTimer* tmrES2 = nullptr;
    QTimer* tmrSunSynch = nullptr;
    QTimer* tmrTime = nullptr;

    // Menus and their entries.
    QMenu* mnFile = nullptr;
    QAction* mnSaveViewAs = nullptr;
    QAction* mnCopyView = nullptr;
    QAction* mnQuit = nullptr;
    QMenu* mnView = nullptr;
    QAction* mnViewSatellite = nullptr;
    QAction* mnOrbitalEnergy = nullptr;
    QAction* mnGroundTrack = nullptr;
    QAction* mnSimTime = nullptr;
    QMenu* mnGoTo = nullptr;
    QAction* mnGoPeriapsis = nullptr;
    QAction* mnGoApoapsis = nullptr;
    QAction* mnGoNode = nullptr;
    QAction* mnMarkers = nullptr;
    QMenu* mnSpeed = nullptr;
    QAction* mnSpeedSlower = nullptr;
    QAction* mnSpeedFaster = nullptr;
    QMenu* mnWindowSize = nullptr; // View > Window Size: 75 % … 200 %, Fit to Screen
    QAction* mnFitToScreen = nullptr;
    QAction* mnFullScreen = nullptr; // F11
    QMenu* mnMovies = nullptr;
    QAction* mnES2 = nullptr;
    QAction* mnSunSynch = nullptr;
    QAction* mnGeo = nullptr;
    QAction* mnMoly = nullptr;
    QMenu* mnTutorials = nullptr;
    QAction* mnSatelliteTracking = nullptr;
    QAction* mnTimeStandards = nullptr;
    QMenu* mnPlanet = nullptr;
    QAction* mnMercury = nullptr;
    QAction* mnVenus = nullptr;
    QAction* mnEarth = nullptr;
    QAction* mnMars = nullptr;
    QAction* mnJupiter = nullptr;
    QAction* mnStyleClassic = nullptr; // View > Style
    QAction* mnStyleSmooth = nullptr;
    QAction* mnStyleProjector = nullptr;
    QAction* mnFitOrbit = nullptr;
    QMenu* mnOrbit = nullptr; // Orbit > Manoeuvre…
    QAction* mnManoeuvre = nullptr;
    QMenu* mnHelp = nullptr;
    QAction* mnUserGuide = nullptr;
    QAction* mnSeparator = nullptr;
    QAction* mnAbout = nullptr;

    // The windows opened from the menus, created on demand and closed with the main window.
    QPointer<QWidget> frmUserGuide;
    QPointer<QWidget> frmSimTime; // View > Date and Time, created on demand
    QPointer<QWidget> frmAbout;
    QPointer<QWidget> frmManoeuvre;
};
