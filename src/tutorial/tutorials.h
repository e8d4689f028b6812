// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/typed_number.h"

#include <QString>

#include <functional>

struct SimulationState;
class DrawingSurface;
class LinkLabel;
class PictureBox;
class QAction;
class QLabel;
class QLineEdit;
class QScrollBar;
class QTimer;
class RichTextPane;

// What the tutorials may read and call on the window they run in: the state, the tutorial's
// own controls, the help pane, and the applied values of its boxes.
struct TutorialHost {
    SimulationState* state = nullptr;
    QAction *mnSatelliteTracking = nullptr, *mnTimeStandards = nullptr;
    QScrollBar* sclViewD = nullptr;
    QLineEdit* txtViewD = nullptr;
    QLabel* lblViewD = nullptr;
    QScrollBar* sclRange = nullptr;
    QLineEdit* txtRange = nullptr;
    QLabel* lblRange = nullptr;
    QTimer* tmrTime = nullptr;
    RichTextPane* txtHelp = nullptr;
    LinkLabel* lblReturnToTutorial = nullptr;
    PictureBox* picDemo = nullptr;
    std::function<double(const QLineEdit*)> typedValue;          // the box's applied value
    std::function<void(QLineEdit*, const ValueRange&)> setRange; // a box's new accepted range
    std::function<void()> describeViews;
};

// The two paged tutorials on the diagram beside the orbit view: Reference Frames, pages 20–23
// (the celestial sphere, the planet from above its pole, right ascension and declination,
// longitude and latitude), and Time Standards, pages 31–32 (solar and sidereal days, a clock
// with its GMT offset). A page is a document in the help pane, a diagram on picDemo and the
// tutorial controls shown with it.
class Tutorials {
public:
    explicit Tutorials(TutorialHost host) : h_(std::move(host)) {}

    void mnSatelliteTracking_Click();
    void mnTimeStandards_Click();
    void sclViewD_Change();
    void sclRange_Change();
    void tmrTime_Timer();
    void btnNext2_Click() { stepPages(+1); }
    void btnBack2_Click() { stepPages(-1); }
    void lblReturnToTutorial_Click();

    void HideTutorialControls();
    void Demo0();
    void Demo1();
    void Demo2();
    void Demo31();
    void Demo32();
    // The reference-frame page's diagram for the view angle last applied.
    void redrawFrameDiagram();
    // The range box's applied value: the clock's GMT offset, or the solar days of page 31.
    void applyRange();

    // What the range box accepts: the clock's GMT offset in hours, or solar days on page 31.
    static constexpr ValueRange kGmtOffsetRange{-24, 24, false, "hours"};
    static constexpr ValueRange kSolarDayRange{0, 365, false, "days"};

    // The GMT offset the clock uses for the slider's value: the machine's exact offset when the
    // slider stands at its whole-hour rounding, else the slider's value.
    static double clockGmtOffset(double sliderHours);

private:
    struct Page;
    enum class PageControls;
    void showRangeControls(const QString& caption, const QString& toolTip);
    // The range slider of page 31 (0…365 solar days, at 60) and of page 32 (the clock's GMT
    // offset, −24…24 hours), with its box.
    void showSolarDayRange();
    void showTimeZoneRange();
    void setViewControlsVisible(bool visible);
    void loadPage(const QString& file);
    void showControls(PageControls controls);
    void showPage(int page);
    void stepPages(int delta);
    DrawingSurface& diagram();

    TutorialHost h_;
};
