#pragma once

#include "model/orbit.h"
#include "model/simulation_state.h"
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
class OrbitOverlay;
class Playback;
class QImage;
class ScaledLayout;
class Tutorials;
class TypedValues;

// The main window "Vantor". Construction builds every control and runs Form_Load; the first
// activation runs Form_Activate. Every control's objectName is its name ("sclPeri",
// "lblOutput(9)", "mnEarth", "tmrSat"): code outside the window finds it with findChild. Every
// event handler is a public slot, so that it can be invoked by name.
//
// The window draws the orbit view and writes the readouts; the Demos, Tutorials, Playback and
// GroundTrack controllers run their subsystems, each with the part of the window it may read
// and call (ui/controllers.cpp), and the window forwards their handlers to them.
class MainWindow : public QMainWindow, private MainWindowControls {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    SimulationState& state() { return st_; }
    // The orbit as applied (the boxes' applied values and the shape last computed), with the
    // planet it goes round; not an ellipse while the typed shape is not one.
    Orbit currentOrbit() const;
    double satelliteTrueAnomalyDeg() const; // on currentOrbit(), degrees
    // What features draw over the orbit view (made at the first call; its mapping follows the
    // view at every simulationUpdated).
    OrbitOverlay* orbitOverlay();
    // A window opened from the menus and still open ("frmUserGuide", "frmAbout",
    // "frmGroundTrack"), else nullptr.
    QWidget* openWindow(const char* objectName) const;
    // A menu or sub-menu by objectName ("mnFile", "mnView", "mnMovies", "mnTutorials",
    // "mnPlanet", "mnHelp", "mnSpeed", "mnGoTo", …) for other windows to add entries to;
    // nullptr if there is none. addMenu puts a new top-level menu before Help, named as the
    // window's own are (its action objectName + "Menu").
    QMenu* menu(const char* objectName) const;
    QMenu* addMenu(const char* objectName, const QString& title);

    // The value last applied to a box (what the student typed waits for Enter, the box's
    // Calculate button or the box losing focus); a rejected text leaves the last valid value.
    double typedValue(const QLineEdit* box) const;
    QString typedText(const QLineEdit* box) const;
    TypedValues& typedValues() { return *typed_; }
    // Applies what waits in the box and moves its slider to the nearest step of the value
    // applied, without running the slider's handler. Returns whether anything waited.
    bool applyTypedBox(QLineEdit* box);

signals:
    // Something the windows beside the main window show has changed: the orbit, the planet,
    // the view or the satellite's place. Emitted once per turn of the event loop however many
    // changes it held; listeners compare what they show with currentOrbit() and the satellite.
    void simulationUpdated();

public:
    // Routines: no arguments, no result; they talk through the state and the controls.
    void RedrawOrbitView(); // clear picOrbits; DrawPlanet or RotatingPlanet; DrawOrbit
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

    // Satellite pacing (Playback): the step timer's clock (milliseconds; the steady clock
    // unless a test sets its own, nullptr restores it), tmrSat started from the satellite's
    // place, and the degrees its next tick moves the satellite (more than 1 only below the
    // floor of one step per 10 ms).
    void setPacingClock(std::function<double()> nowMs);
    void startSatTimer();
    int comingStepDegrees() const;
    // Retained drawing of the orbit view (on by default): a satellite step redraws the globe's
    // box only while nothing else in the picture changed; off, every step redraws it all.
    void setRetainedDrawing(bool on);
    int retainedSteps() const { return retainedSteps_; } // steps drawn over the layers
    DrawingSurface& orbitsSurface();
    DrawingSurface& demoSurface();

    // The views the File menu saves and copies, as shown, at the window's pixel density; a
    // PNG file written, false (with the reason in *error) when it cannot be.
    enum class SavedView { Orbits, Diagram };
    QImage viewImage(SavedView view) const;
    bool saveViewAs(const QString& fileName, SavedView view, QString* error = nullptr);
    // The names and descriptions of the orbit view and the diagram, for assistive technology.
    void describeViews();

    // The whole window at one scale s (0.55 … 4, 1 as designed): the scale it opens at is
    // --scale when given, 1 where the designed window fits the screen, else the largest that
    // fits.
    double windowScale() const;
    void setWindowScale(double s);
    double startWindowScale() const;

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
    void mnGoPeriapsis_Click();
    void mnGoApoapsis_Click();
    void mnGoNode_Click();
    void mnMarkers_Click();
    void setSpeedFactor(double factor); // 0.25, 0.5, 1, 2, 4, 8 or 16; others are ignored
    void mnSpeedSlower_Click();
    void mnSpeedFaster_Click();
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
    void mnCopyView_Click();
    void mnQuit_Click();
    void lblOrbitalEnergy1_Click();
    void Command1_Click();

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    friend const std::array<ValueRow, kValueRowCount>& valueRows();
    void buildControls();
    void buildMenus();
    void buildFileMenu();
    void buildSpeedMenu();
    void buildGroundTrackMenus(); // View: Ground Track, Go To, Markers
    void setUpControllers();
    void setUpTypedValues();
    void setUpKeyboardAccess();
    void setUpWindowScaling();
    void completeMenuMnemonics(); // for entries added after setUpKeyboardAccess
    void connectHandlers();
    void SelectPlanet(int row); // the Planet menu's shared click behaviour for a catalogue row
    // The ten motion readouts as "N/A": all that ResetOutputLabels writes but the planet time.
    void showMotionNotAvailable();
    DrawingSurface& drawTarget();         // the surface named by DrawTarget
    void moveSliderToBox(QLineEdit* box); // its handler does not run
    void redrawKeepingSatellite();
    void zoomTo(double factor);
    // The windows beside the main one are told of changes once per turn of the event loop.
    void groundTrackChanged();
    void updateGroundTrack();
    // RotatingPlanet for a satellite step: the globe's box over the retained layers when they
    // still hold, else the full RotatingPlanet; then the changed part of the view is updated.
    void stepRotatingPlanet();
    OrbitViewKey orbitViewKey() const;
    // The velocity arrow (View > Markers, orbit modes): its box in logical pixels, empty where
    // none is drawn; drawMovingArrow draws it and returns that box.
    QRect movingArrowBox() const;
    QRect drawMovingArrow();

    SimulationState st_;
    TypedValues* typed_ = nullptr;
    ScaledLayout* scaledLayout_ = nullptr;
    OrbitOverlay* overlay_ = nullptr;
    std::unique_ptr<Demos> demos_;
    std::unique_ptr<Tutorials> tutorials_;
    std::unique_ptr<Playback> playback_;
    std::unique_ptr<GroundTrack> groundTrack_;
    bool activated_ = false; // the start-up work of Form_Activate runs at the first activation
    bool retainedDrawing_ = true;
    OrbitViewLayers layers_;
    int retainedSteps_ = 0;
    bool groundTrackPending_ = false; // an update of the windows beside is queued
    // The views' descriptions are kept up to date while assistive technology listens; when it
    // starts listening they are brought up to date at once.
    struct DescriptionListener : QAccessible::ActivationObserver {
        MainWindow* window = nullptr;
        bool listening = false;
        void accessibilityActiveChanged(bool active) override;
        ~DescriptionListener() override;
    } describer_;
};
