#pragma once

#include "model/orbit.h"
#include "model/simulation_state.h"
#include "model/step_pacing.h"
#include "ui/orbit_view_layers.h"

#include <QAccessible>
#include <QMainWindow>
#include <QPointer>

#include <functional>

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
class DrawingSurface;
class TypedValues;
class QImage;
class ScaledLayout;
class OrbitOverlay;
class LessonController;

// The main window "Vantor". Construction builds every control and runs Form_Load; the first
// activation runs Form_Activate. Every control's objectName is its name ("sclPeri",
// "lblOutput(9)", "mnEarth", "tmrSat"), and every event handler is a public slot, so that tests
// can find controls with findChild and invoke handlers by name.
//
// The handlers and routines are spread over the files of their subsystems (orbit view, orbit
// controls, satellite playback, planet selection, demonstrations, tutorials, help windows).
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    SimulationState& state() { return st_; }

    // The orbit as applied (the boxes' applied values and the shape last computed), with the
    // planet it goes round; not an ellipse while the typed shape is not one.
    Orbit currentOrbit() const;
    // The satellite's true anomaly on currentOrbit(), degrees.
    double satelliteTrueAnomalyDeg() const;
    // Takes orbit o with the satellite at true anomaly ν (ui/apply_orbit.cpp): the boxes of the
    // current shape row, inclination, node and ARGP get o's values to 13 significant digits
    // (the axis row then counts whole km, as always), their sliders follow quietly, the
    // satellite stands at ν, and the view is drawn again; the clock and the globe stay. An
    // orbit that is not an ellipse changes nothing.
    void applyOrbit(const Orbit& o, double trueAnomalyDeg);
    // Orbit > Manoeuvre… (ui/manoeuvre_menu.cpp): the manoeuvre window, created on demand.
    QMenu* mnOrbit = nullptr;
    QAction* mnManoeuvre = nullptr;
    QPointer<QWidget> frmManoeuvre;
    void buildOrbitMenu();
    // What features draw over the orbit view (made at the first call; its mapping follows the
    // view at every simulationUpdated).
    OrbitOverlay* orbitOverlay();
    // Lesson files and the undo history of the set-up (ui/lesson_controller.h).
    LessonController* lessons() { return lessons_; }

signals:
    // Something the windows beside the main window show has changed: the orbit, the planet,
    // the view or the satellite's place. Emitted once per turn of the event loop however many
    // changes it held; listeners compare what they show with currentOrbit() and the satellite.
    void simulationUpdated();

public:
    // --- Routines (no arguments, no result; they talk through the state and the controls) ---
    // Orbit view (ui/orbit_view.cpp).
    void RedrawOrbitView(); // clear picOrbits; DrawPlanet or RotatingPlanet; DrawOrbit
    void DrawOrbit();
    void RotatingPlanet();
    void DrawPlanet();
    void BarePlanet();
    void PrintValues();
    void ResetOutputLabels();
    // The ten motion readouts (velocity … latitude and the three energies) as "N/A": all that
    // ResetOutputLabels writes but the planet time, which goes on where the orbit is invalid.
    void showMotionNotAvailable();
    // Satellite motion (ui/satellite_playback.cpp), reset and planet choice
    // (ui/planet_selection.cpp).
    void SatControl();
    void ResetOrbit();
    void SelectPlanet(int row); // the Planet menu's shared click behaviour for a catalogue row
    // Demonstrations (demos/earth_sun_demo.cpp).
    void PlanetPosition();
    void PlanetStep(int direction); // Advance (+1) and Reverse (-1) in "ES2" and "SunSynch"
    // Tutorials (tutorial/diagram_primitives.cpp, reference_frames.cpp, time_standards.cpp).
    void HideTutorialControls();
    void Demo0();
    void Demo1();
    void Demo2();
    void Demo31();
    void Demo32();
    // The range slider of page 31 (0…365 solar days, at 60) and of page 32 (the clock's GMT
    // offset, −24…24 hours), with its box.
    void showSolarDayRange();
    void showTimeZoneRange();

    // The ground-track window: the main window hands it the orbit and the satellite after
    // every drawing and step (once per turn of the event loop); updateGroundTrack does it now.
    void groundTrackChanged();
    void updateGroundTrack();

    // Satellite pacing. The step timer is scheduled by deadlines on this clock (milliseconds;
    // the steady clock unless a test sets its own, nullptr restores it).
    void setPacingClock(std::function<double()> nowMs);
    // Starts tmrSat for the step from the satellite's place, counted from now.
    void startSatTimer();
    // Degrees the next tick of tmrSat moves the satellite: 1, more only where a degree would
    // last less than the floor of one step per 10 ms.
    int comingStepDegrees() const { return comingStepDegrees_; }

    // Retained drawing of the orbit view (on by default): a satellite step redraws the globe's
    // box only while nothing else in the picture changed. Off, every step redraws it all.
    void setRetainedDrawing(bool on);
    // Satellite steps drawn over the retained layers so far.
    int retainedSteps() const { return retainedSteps_; }

    // The drawing surface named by DrawTarget.
    DrawingSurface& drawTarget();
    DrawingSurface& orbitsSurface();
    DrawingSurface& demoSurface();

public slots:
    // Lifecycle (ui/main_window_lifecycle.cpp).
    void Form_Load();
    void Form_Activate();
    void Form_Unload();

    // Satellite motion and playback (ui/satellite_playback.cpp).
    void tmrSat_Timer();
    void btnPlay_Click();
    void btnPause_Click();
    void btnReverse_Click();
    void btnAdvance_Click();

    // Orbit parameter controls (ui/orbit_controls.cpp).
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

    // View menu (ui/orbit_view.cpp).
    void mnViewSatellite_Click();
    void mnOrbitalEnergy_Click();
    void mnGroundTrack_Click();
    void mnGoPeriapsis_Click();
    void mnGoApoapsis_Click();
    void mnGoNode_Click();
    void mnMarkers_Click();
    void mnManoeuvre_Click();

    // View > Speed: one of 0.25, 0.5, 1, 2, 4, 8, 16 (others are ignored); [ and ] step it.
    void setSpeedFactor(double factor);
    void mnSpeedSlower_Click();
    void mnSpeedFaster_Click();

    // Demos menu and their timers (demos/earth_sun_demo.cpp, sun_synch_demo.cpp,
    // orbit_presets.cpp).
    void mnES2_Click();
    void mnSunSynch_Click();
    void mnGeo_Click();
    void mnMoly_Click();
    void tmrES2_Timer();
    void tmrSunSynch_Timer();

    // Tutorials (tutorial/reference_frames.cpp, time_standards.cpp, tutorial_navigator.cpp).
    void mnSatelliteTracking_Click();
    void mnTimeStandards_Click();
    void sclViewD_Change();
    void sclRange_Change();
    void tmrTime_Timer();
    void btnNext2_Click();
    void btnBack2_Click();
    void lblReturnToTutorial_Click();

    // Planet menu (ui/planet_selection.cpp).
    void mnMercury_Click();
    void mnVenus_Click();
    void mnEarth_Click();
    void mnMars_Click();
    void mnJupiter_Click();

    // Help menu (ui/help_windows.cpp).
    void mnUserGuide_Click();
    void mnAbout_Click();

    // --- Keyboard, assistive technology, typed values and the File menu ---
    // (keyboard_access.cpp, typed_value_boxes.cpp, file_menu.cpp)
    void mnSaveViewAs_Click();
    void mnCopyView_Click();
    void mnQuit_Click();
    void lblOrbitalEnergy1_Click();
    void Command1_Click();

public:
    // The value last applied to a box (what the student typed waits for Enter, the box's
    // Calculate button or the box losing focus); a rejected text leaves the last valid value.
    double typedValue(const QLineEdit* box) const;
    QString typedText(const QLineEdit* box) const;
    TypedValues& typedValues() { return *typed_; }
    // Applies what waits in the box and moves its slider to the nearest step of the value
    // applied, without running the slider's handler. Returns whether anything waited.
    bool applyTypedBox(QLineEdit* box);
    // While held (a lesson or an undo restoring every box as saved), a row's Calculate leaves
    // the other shape rows as they are.
    void holdShapeRows(bool hold) { shapeRowsHeld_ += hold ? 1 : -1; }

    // The views the File menu saves and copies: the orbit view or the tutorial diagram, as
    // shown, at the window's pixel density.
    enum class SavedView { Orbits, Diagram };
    QImage viewImage(SavedView view) const;
    // Writes the view as a PNG file; false (with the reason in *error) when it cannot.
    bool saveViewAs(const QString& fileName, SavedView view, QString* error = nullptr);

    // Play and Pause share one place: the one shown keeps the keyboard focus.
    void swapPlaybackButton(QToolButton* hidden, QToolButton* shown);
    // The names and descriptions of the orbit view and the diagram, for assistive technology.
    void describeViews();
    // The tutorial's range box and slider take their name and checks from its caption.
    void nameRangeControls();
    // The GMT offset the clock uses for the slider's value: the machine's exact offset when the
    // slider stands at its whole-hour rounding, else the slider's value.
    double clockGmtOffset(double sliderHours) const;

    QAction* mnSaveViewAs = nullptr;
    QAction* mnCopyView = nullptr;
    QAction* mnQuit = nullptr;

private:
    void buildFileMenu();
    void setUpTypedValues();
    void setUpKeyboardAccess();
    void completeMenuMnemonics();         // for entries added after setUpKeyboardAccess
    void moveSliderToBox(QLineEdit* box); // its handler does not run
    void showOrbitInOtherShapeRows();     // after a row's Calculate: shape_rows.cpp
    void redrawKeepingSatellite();
    void zoomTo(double factor);
    void redrawFrameDiagram();
    TypedValues* typed_ = nullptr;
    int shapeRowsHeld_ = 0;
    // --- end of the keyboard and typed-values block ---

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

public:
    // --- Controls (owned by the window through the object tree) ---
    PictureBox* picOrbits = nullptr;
    PictureBox* picDemo = nullptr;
    RichTextPane* txtHelp = nullptr;
    QLabel* lblPlanet = nullptr;
    QLabel* lblSat = nullptr;

    QLabel* lblView = nullptr;
    QScrollBar* sclView = nullptr;
    QLineEdit* txtView = nullptr;
    QToolButton* btnReverse = nullptr;
    QToolButton* btnPause = nullptr;
    QToolButton* btnPlay = nullptr;
    QToolButton* btnAdvance = nullptr;
    QLabel* lblZoom = nullptr;
    QScrollBar* sclZoom = nullptr;
    QLineEdit* txtZoom = nullptr;
    QScrollBar* sclUD = nullptr;
    QScrollBar* sclLR = nullptr;
    QPushButton* Command1 = nullptr;

    QLabel* lblOrbitShape = nullptr;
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
    QPushButton* btnApsisCalculate = nullptr;
    QPushButton* btnECalculate = nullptr;
    QPushButton* btnAxisCalculate = nullptr;

    QLabel* lblOrbitPosition = nullptr;
    QScrollBar* sclIncl = nullptr;
    QLineEdit* txtIncl = nullptr;
    QLabel* lblIncl = nullptr;
    QScrollBar* sclRot = nullptr;
    QLineEdit* txtRot = nullptr;
    QLabel* lblRot = nullptr;
    QScrollBar* sclARGP = nullptr;
    QLineEdit* txtARGP = nullptr;
    QLabel* lblARGP = nullptr;

    QLabel* Label2 = nullptr;
    QLabel* lblOrbitalEnergy1 = nullptr;
    QLabel* lblPE = nullptr;
    QLabel* lblKE = nullptr;
    QLabel* lblTE = nullptr;
    QLabel* lblOutput[17] = {};

    QScrollBar* sclViewD = nullptr;
    QLineEdit* txtViewD = nullptr;
    QLabel* lblViewD = nullptr;
    QToolButton* btnBack2 = nullptr;
    QToolButton* btnNext2 = nullptr;
    QScrollBar* sclRange = nullptr;
    QLineEdit* txtRange = nullptr;
    QLabel* lblRange = nullptr;
    LinkLabel* lblReturnToTutorial = nullptr;

    QTimer* tmrSat = nullptr;
    QTimer* tmrES2 = nullptr;
    QTimer* tmrSunSynch = nullptr;
    QTimer* tmrTime = nullptr;

    QMenu* mnFile = nullptr;
    QMenu* mnView = nullptr;
    QMenu* mnMovies = nullptr;
    QMenu* mnTutorials = nullptr;
    QMenu* mnPlanet = nullptr;
    QMenu* mnHelp = nullptr;
    QAction* mnViewSatellite = nullptr;
    QAction* mnOrbitalEnergy = nullptr;
    QAction* mnGroundTrack = nullptr;
    QMenu* mnGoTo = nullptr;
    QAction* mnGoPeriapsis = nullptr;
    QAction* mnGoApoapsis = nullptr;
    QAction* mnGoNode = nullptr;
    QAction* mnMarkers = nullptr;

    QMenu* mnSpeed = nullptr;
    QAction* mnSpeedSlower = nullptr;
    QAction* mnSpeedFaster = nullptr;
    QAction* mnES2 = nullptr;
    QAction* mnSunSynch = nullptr;
    QAction* mnGeo = nullptr;
    QAction* mnMoly = nullptr;
    QAction* mnSatelliteTracking = nullptr;
    QAction* mnTimeStandards = nullptr;
    QAction* mnMercury = nullptr;
    QAction* mnVenus = nullptr;
    QAction* mnEarth = nullptr;
    QAction* mnMars = nullptr;
    QAction* mnJupiter = nullptr;
    QAction* mnUserGuide = nullptr;
    QAction* mnSeparator = nullptr;
    QAction* mnAbout = nullptr;

    // The user-guide window and the About box, created on demand and closed with this window.
    QPointer<QWidget> frmUserGuide;
    QPointer<QWidget> frmAbout;
    QPointer<QWidget> frmGroundTrack; // created on demand, closed with this window

    // --- Window scaling (window_scale.cpp): the whole window at one scale s, 1 as designed ---
public:
    double windowScale() const;
    // Resizes the window to its designed size times s (0.55 … 4), out of full screen.
    void setWindowScale(double s);
    // The scale the window opens at: --scale when given, 1 where the designed window fits the
    // screen (and on the offscreen platform), else the largest that fits.
    double startWindowScale() const;
    QMenu* mnWindowSize = nullptr; // View > Window Size: 75 % … 200 %, Fit to Screen
    QAction* mnFitToScreen = nullptr;
    QAction* mnFullScreen = nullptr; // F11
public slots:
    void mnFitToScreen_Click();
    void mnFullScreen_Click();

private:
    void setUpWindowScaling();
    ScaledLayout* scaledLayout_ = nullptr;
    // --- end of window scaling ---

private:
    void buildControls();
    void buildMenus();
    void connectHandlers();
    void buildGroundTrackMenus(); // View: Ground Track, Go To, Markers
    void goToOrbitAngle(double satAngleDeg);
    void buildSpeedMenu();
    double pacingNowMs() const;
    // Sets tmrSat's interval for the coming step (kInvalidOrbitIntervalMs without an ellipse).
    void scheduleSatStep(bool validOrbit);
    // The degrees and orbit seconds of a step from the satellite's place at the current speed.
    ComingStep comingStepFromHere() const;
    // The globe's turn for the step just made: `oneDegree` for a one-degree step, else the
    // rotation during all the degrees it covered.
    double arrivingSpinDeg(double oneDegree) const;
    // RotatingPlanet for a satellite step: the globe's box over the retained layers when they
    // still hold, else the full RotatingPlanet; then the changed part of the view is updated.
    void stepRotatingPlanet();
    OrbitViewKey orbitViewKey() const;
    // The velocity arrow (View > Markers, orbit modes): its box in logical pixels, empty where
    // none is drawn; drawMovingArrow draws it and returns that box.
    QRect movingArrowBox() const;
    QRect drawMovingArrow();

    SimulationState st_;
    OrbitOverlay* overlay_ = nullptr;
    LessonController* lessons_ = nullptr;
    bool activated_ = false; // the start-up work of Form_Activate runs at the first activation
    StepPacer pacer_;
    bool retainedDrawing_ = true;
    OrbitViewLayers layers_;
    int retainedSteps_ = 0;
    std::function<double()> pacingClock_;
    int comingStepDegrees_ = 1;       // degrees of the step tmrSat makes next
    int arrivingDegrees_ = 1;         // degrees of the step being made
    bool groundTrackPending_ = false; // an update of the ground-track window is queued
    // The views' descriptions are kept up to date while assistive technology listens; when it
    // starts listening they are brought up to date at once.
    struct DescriptionListener : QAccessible::ActivationObserver {
        MainWindow* window = nullptr;
        bool listening = false;
        void accessibilityActiveChanged(bool active) override;
        ~DescriptionListener() override;
    } describer_;
};
