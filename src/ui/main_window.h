// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/orbit.h"
#include "model/simulation_state.h"
#include "ui/main_window_controls.h"
#include "ui/main_window_parts.h"
#include "ui/value_rows.h"

#include <QMainWindow>
#include <functional>

class DrawingSurface;

// The main window "Vantor": construction runs Form_Load, the first activation Form_Activate.
// Controls are found by objectName ("sclPeri", "lblOutput(9)"), handlers invoked by name. The
// Demos, Tutorials, Playback and GroundTrack controllers run their subsystems with what they may
// read and call (ui/controllers.cpp); the window's handlers forward to them.
class MainWindow : public QMainWindow, private MainWindowControls, private MainWindowParts {
    Q_OBJECT
    Q_PROPERTY(QString lastFileError READ lastFileError WRITE setLastFileError) // else empty
    Q_PROPERTY(int savedViewScale READ savedViewScale WRITE setSavedViewScale)  // 1, 2 or 4
public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    SimulationState& state() { return st_; }
    Orbit currentOrbit() const;             // as applied, with its planet (maybe not an ellipse)
    double satelliteTrueAnomalyDeg() const; // on currentOrbit(), degrees
    OrbitOverlay* orbitOverlay();           // drawn over the orbit view, made at the first call
    LessonController* lessons() { return lessons_; }   // lesson files and the set-up's undo
    QWidget* openWindow(const char* objectName) const; // "frmAbout", … while open, else nullptr
    QMenu* menu(const char* objectName) const;         // "mnView", "mnSpeed", …, else nullptr
    QMenu* addMenu(const char* objectName, const QString& title); // a new one before Help
    double typedValue(const QLineEdit* box) const;                // the last valid value applied
    QString typedText(const QLineEdit* box) const;
    TypedValues& typedValues() { return *typed_; }
    bool applyTypedBox(QLineEdit* box); // what waits there, and its slider quietly
    void holdShapeRows(bool hold) { shapeRowsHeld_ += hold ? 1 : -1; } // lessons, undo
    // Takes orbit o, the satellite at true anomaly ν (ui/apply_orbit.cpp); clock and globe stay.
    void applyOrbit(const Orbit& o, double trueAnomalyDeg);

signals:
    void simulationUpdated(); // orbit, planet, view or satellite changed (once per loop turn)

public:
    void RedrawOrbitView(); // clear picOrbits; DrawPlanet or RotatingPlanet; DrawOrbit
    // The step again in place, taking no time (readouts follow every change); a redraw asks.
    void refreshSatelliteInPlace();
    void requestSatelliteRefresh();
    void applySimTime(double simTimeSec); // View > Date and Time: clock, globe and sun there
    void DrawOrbit();
    void RotatingPlanet();
    void DrawPlanet();
    void BarePlanet();
    void PrintValues();
    void ResetOutputLabels();
    void SatControl();
    void ResetOrbit();
    void HideTutorialControls();
    void Demo0();
    void Demo1();
    void Demo2();
    void Demo31();
    void Demo32();
    void setPacingClock(std::function<double()> nowMs); // the step timer's ms (nullptr: steady)
    void startSatTimer();
    int comingStepDegrees() const;
    void setRetainedDrawing(bool on); // on by default: a step redraws only the globe's box
    int retainedSteps() const { return retainedSteps_; } // steps drawn over the layers
    DrawingSurface& orbitsSurface();
    DrawingSurface& demoSurface();
    enum class SavedView { Orbits, Diagram };
    QImage viewImage(SavedView view) const;
    bool saveViewAs(const QString& fileName, SavedView view, QString* error = nullptr);
    QString lastFileError() const { return lastFileError_; }
    void setLastFileError(const QString& reason) { lastFileError_ = reason; }
    int savedViewScale() const { return savedViewScale_; }
    void setSavedViewScale(int scale); // 1, 2 or 4: saveView's 800 × 600 × scale
    void describeViews();              // the views' descriptions for assistive technology
    // The window at one scale (0.55 … 4): --scale, else 1 where the design fits, else the most.
    double windowScale() const;
    void setWindowScale(double s);
    double startWindowScale() const;
    ViewStyle viewStyle() const { return smooth_.style(); } // View > Style (ui/view_style.cpp)
    void setViewStyle(ViewStyle style);
    double fittingZoom() const; // View > Fit Orbit's zoom (NaN: nothing to fit)

public slots:
    void Form_Load();
    void Form_Activate();
    void Form_Unload();
    void tmrSat_Timer();
    void btnPlay_Click();
    void btnPause_Click();
    void btnReverse_Click();
    void btnAdvance_Click();
    void sclPeri_Change();
    void sclApo_Change();
    void sclPeriE_Change();
    void sclE_Change();
    void sclSMajAxis_Change();
    void sclSMinAxis_Change();
    void sclIncl_Change();
    void sclRot_Change();
    void sclARGP_Change();
    void sclView_Change();
    void sclZoom_Change();
    void sclLR_Change();
    void sclUD_Change();
    void btnApsisCalculate_Click();
    void btnECalculate_Click();
    void btnAxisCalculate_Click();
    void mnViewSatellite_Click();
    void mnOrbitalEnergy_Click();
    void mnGroundTrack_Click();
    void mnSimTime_Click(); // View > Date and Time: the window frmSimTime
    void mnGoPeriapsis_Click();
    void mnGoApoapsis_Click();
    void mnGoNode_Click();
    void mnMarkers_Click();
    void setSpeedFactor(double factor); // 0.25, 0.5, 1, 2, 4, 8 or 16; others are ignored
    void mnSpeedSlower_Click();
    void mnSpeedFaster_Click();
    void mnManoeuvre_Click();
    void mnFitToScreen_Click();
    void mnFullScreen_Click();
    void mnES2_Click();
    void mnSunSynch_Click();
    void mnGeo_Click();
    void mnMoly_Click();
    void tmrES2_Timer();
    void tmrSunSynch_Timer();
    void mnSatelliteTracking_Click();
    void mnTimeStandards_Click();
    void sclViewD_Change();
    void sclRange_Change();
    void tmrTime_Timer();
    void btnNext2_Click();
    void btnBack2_Click();
    void lblReturnToTutorial_Click();
    void mnMercury_Click();
    void mnVenus_Click();
    void mnEarth_Click();
    void mnMars_Click();
    void mnJupiter_Click();
    void mnUserGuide_Click();
    void mnAbout_Click();
    void mnSaveViewAs_Click();
    // Without a dialog; false with the reason in lastFileError when nothing was saved or read.
    bool saveView(const QString& fileName);
    bool openLesson(const QString& fileName);
    bool saveLesson(const QString& fileName);
    bool exportOrbitTable(const QString& fileName);
    void mnCopyView_Click();
    void mnQuit_Click();
    void lblOrbitalEnergy1_Click();
    void Command1_Click();
    void mnStyleClassic_Click();
    void mnStyleSmooth_Click();
    void mnStyleProjector_Click();
    void mnFitOrbit_Click();

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    friend const std::array<ValueRow, kValueRowCount>& valueRows();
    void buildControls();
    void buildMenus();
    void buildFileMenu();
    void buildSimTimeMenu(); // View: Date and Time
    void buildSpeedMenu();
    void buildGroundTrackMenus(); // View: Ground Track, Go To, Markers
    void buildOrbitMenu();        // Orbit: Manoeuvre…
    void setUpControllers();
    void setUpTypedValues();
    void setUpKeyboardAccess();
    void setUpWindowScaling();
    void completeMenuMnemonics(); // for entries added after setUpKeyboardAccess
    void connectHandlers();
    void SelectPlanet(int row);    // the Planet menu's shared click behaviour for a catalogue row
    void showMotionNotAvailable(); // ResetOutputLabels but for the planet time
    DrawingSurface& drawTarget();  // the surface named by DrawTarget
    void moveSliderToBox(QLineEdit* box); // its handler does not run
    void showOrbitInOtherShapeRows();     // after a row's Calculate: shape_rows.cpp
    void redrawKeepingSatellite();
    void zoomTo(double factor);
    void groundTrackChanged(); // simulationUpdated queued, updateGroundTrack emits it
    void updateGroundTrack();
    void stepRotatingPlanet(); // the globe's box over the retained layers while they hold
    void drawSunCentredStep(); // a sun-centred scene's frame, repainting only what moves
    OrbitViewKey orbitViewKey() const;
    QRect movingArrowBox() const; // View > Markers' velocity arrow, logical pixels
    QRect drawMovingArrow();
    void buildStyleMenus(); // View: Style (Classic, Smooth, Projector), Fit Orbit
    bool drawStyledView();  // false where the classic frame stands
};
