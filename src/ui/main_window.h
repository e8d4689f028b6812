#pragma once

#include "model/orbit.h"
#include "model/simulation_state.h"
#include "render/smooth_view.h"
#include "ui/main_window_controls.h"
#include "ui/orbit_view_layers.h"
#include "ui/value_rows.h"

#include <QAccessible>
#include <QMainWindow>

#include <functional>
#include <memory>

class DrawingSurface;
class Demos;
class GroundTrack;
class LessonController;
class OrbitOverlay;
class Playback;
class QImage;
class ScaledLayout;
class Tutorials;
class TypedValues;

// The main window "Vantor": construction runs Form_Load, the first activation Form_Activate.
// Controls are found by objectName ("sclPeri", "lblOutput(9)"), handlers invoked by name. The
// Demos, Tutorials, Playback and GroundTrack controllers run their subsystems with what they may
// read and call (ui/controllers.cpp); the window's handlers forward to them.
class MainWindow : public QMainWindow, private MainWindowControls {
    Q_OBJECT
    // Why the last file the window wrote was not saved; empty after a success.
    Q_PROPERTY(QString lastFileError READ lastFileError)
public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    SimulationState& state() { return st_; }
    Orbit currentOrbit() const;             // as applied, with its planet (maybe not an ellipse)
    double satelliteTrueAnomalyDeg() const; // on currentOrbit(), degrees
    OrbitOverlay* orbitOverlay();           // drawn over the orbit view, made at the first call
    LessonController* lessons() { return lessons_; }   // lesson files and the set-up's undo
    QWidget* openWindow(const char* objectName) const; // "frmAbout", … while open, else nullptr
    // A menu by objectName ("mnView", "mnSpeed", …), else nullptr; addMenu adds one before Help.
    QMenu* menu(const char* objectName) const;
    QMenu* addMenu(const char* objectName, const QString& title);
    // A box's last valid applied value (typing waits for Enter, Calculate or the focus leaving).
    double typedValue(const QLineEdit* box) const;
    QString typedText(const QLineEdit* box) const;
    TypedValues& typedValues() { return *typed_; }
    // Applies what waits in the box (whether anything did) and moves its slider, not its handler.
    bool applyTypedBox(QLineEdit* box);
    // Takes orbit o, the satellite at true anomaly ν (ui/apply_orbit.cpp); clock and globe stay.
    void applyOrbit(const Orbit& o, double trueAnomalyDeg);

signals:
    // Orbit, planet, view or satellite changed (once per turn of the event loop at most).
    void simulationUpdated();

public:
    void RedrawOrbitView(); // clear picOrbits; DrawPlanet or RotatingPlanet; DrawOrbit
    // The satellite's step computed again where it stands, taking no time: the readouts and the
    // marker follow a change of the orbit, the planet or the time (also while paused). Every
    // redraw of the orbit view asks for one, run by the queued updateGroundTrack once the
    // handler that drew has returned.
    void refreshSatelliteInPlace();
    void requestSatelliteRefresh(); // asks for one after the running handler
    // Puts the simulated clock to `simTimeSec` (View > Date and Time): the globe and the sun
    // with it, the view and the readouts drawn again.
    void applySimTime(double simTimeSec);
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
    // Pacing: the step timer's clock in ms (nullptr: steady), tmrSat started, its next step.
    void setPacingClock(std::function<double()> nowMs);
    void startSatTimer();
    int comingStepDegrees() const;
    // Retained drawing (on by default): a step redraws the globe's box while nothing else moved.
    void setRetainedDrawing(bool on);
    int retainedSteps() const { return retainedSteps_; } // steps drawn over the layers
    DrawingSurface& orbitsSurface();
    DrawingSurface& demoSurface();
    // The views File saves and copies, at the window's pixel density (false: why in *error).
    enum class SavedView { Orbits, Diagram };
    QImage viewImage(SavedView view) const;
    // Writes the view through the safe-save helper, in the format of its name; false (with
    // the reason in *error and lastFileError) when nothing was saved.
    bool saveViewAs(const QString& fileName, SavedView view, QString* error = nullptr);
    QString lastFileError() const { return lastFileError_; }
    void describeViews(); // the views' descriptions for assistive technology
    // The window at one scale (0.55 … 4): --scale, else 1 where the design fits, else the most.
    double windowScale() const;
    void setWindowScale(double s);
    double startWindowScale() const;
    // View > Style (ui/view_style.cpp): ticks the style's entry, keeps it in the settings and
    // draws the orbit view in it.
    ViewStyle viewStyle() const { return smooth_.style(); }
    void setViewStyle(ViewStyle style);
    // View > Fit Orbit's zoom: the whole orbit, or the planet if it is larger, fills 80 % of
    // the orbit view's shorter side; NaN when there is nothing to fit.
    double fittingZoom() const;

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
    // Saves the orbit view as shown, without a dialog, in the format of the name
    // (ui/view_file.h); false with the reason in lastFileError when nothing was saved.
    bool saveView(const QString& fileName);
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
    void redrawKeepingSatellite();
    void zoomTo(double factor);
    void groundTrackChanged(); // simulationUpdated queued, updateGroundTrack emits it
    void updateGroundTrack();
    void stepRotatingPlanet(); // the globe's box over the retained layers while they hold
    OrbitViewKey orbitViewKey() const;
    QRect movingArrowBox() const; // View > Markers' velocity arrow, logical pixels
    QRect drawMovingArrow();
    SimulationState st_;
    TypedValues* typed_ = nullptr;
    QString lastFileError_;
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
    // The Smooth and Projector styles' drawing over the classic frame, and whether a
    // RotatingPlanet is under way (its DrawOrbit leaves the styled drawing to it).
    SmoothView smooth_;
    bool inRotatingPlanet_ = false;
    QAction* mnStyleClassic = nullptr;
    QAction* mnStyleSmooth = nullptr;
    QAction* mnStyleProjector = nullptr;
    QAction* mnFitOrbit = nullptr;
    void buildStyleMenus(); // View: Style (Classic, Smooth, Projector), Fit Orbit
    bool drawStyledView();  // false where the classic frame stands
    int retainedSteps_ = 0;
    bool refreshingInPlace_ = false;       // SatControl recomputes the step without pacing it
    bool satelliteRefreshPending_ = false; // a refreshSatelliteInPlace is queued
    bool groundTrackPending_ = false;      // an update of the windows beside is queued
    std::unique_ptr<QAccessible::ActivationObserver> describer_; // keyboard_access.cpp
};
