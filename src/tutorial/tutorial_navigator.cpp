// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/display_mode.h"
#include "model/simulation_state.h"
#include "tutorial/tutorials.h"
#include "ui/link_label.h"
#include "ui/picture_box.h"
#include "ui/rich_text_pane.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>

// The pages of the two tutorials: Next and Back walk them, a page at a time.

namespace {

constexpr int kFirstFramesPage = 20, kLastFramesPage = 23;
constexpr int kFirstTimePage = 31, kLastTimePage = 32;

} // namespace

// Which tutorial controls a page shows under its diagram.
enum class Tutorials::PageControls {
    View,      // the view slider (the other tutorial controls as they are)
    NoView,    // no view slider
    None,      // none of them
    TimeRange, // the range slider, with the clock's timer running
};

struct Tutorials::Page {
    int page;
    PageControls controls;
    QLatin1String demoName;
    void (Tutorials::*diagram)();
    bool drawOnDemo; // the diagram is drawn with DrawTarget set to picDemo for the call
    const char* document;
    void (Tutorials::*afterLoad)(); // slider set-up after the document, or null
};

void Tutorials::setViewControlsVisible(bool visible) {
    h_.sclViewD->setVisible(visible);
    h_.txtViewD->setVisible(visible);
    h_.lblViewD->setVisible(visible);
}

void Tutorials::loadPage(const QString& file) {
    h_.txtHelp->LoadFile(file); // a missing document is said so in the pane
    h_.state->TutorialHelpFile = file;
}

void Tutorials::showControls(PageControls controls) {
    switch (controls) {
    case PageControls::View:
    case PageControls::NoView:
        setViewControlsVisible(controls == PageControls::View);
        break;
    case PageControls::None:
        HideTutorialControls();
        break;
    case PageControls::TimeRange:
        HideTutorialControls();
        h_.tmrTime->start();
        h_.sclRange->setVisible(true);
        h_.txtRange->setVisible(true);
        h_.lblRange->setVisible(true);
        break;
    }
}

void Tutorials::showPage(int page) {
    // Page 23 draws with Demo2, which picks its prime-meridian variant by the name Demo3. The
    // range slider is set after the diagram: a change of value runs sclRange_Change, which
    // records the new value and redraws.
    static const Page kPages[] = {
        {20, PageControls::View, demoPage::Demo0, &Tutorials::Demo0, true, "Help(20).rtf", nullptr},
        {21, PageControls::NoView, demoPage::Demo1, &Tutorials::Demo1, false, "Help(21).rtf",
         nullptr},
        {22, PageControls::View, demoPage::Demo2, &Tutorials::Demo2, false, "Help(22).rtf",
         nullptr},
        {23, PageControls::View, demoPage::Demo3, &Tutorials::Demo2, false, "Help(23).rtf",
         nullptr},
        {31, PageControls::None, demoPage::Demo31, &Tutorials::Demo31, true, "Help(31).rtf",
         &Tutorials::showSolarDayRange},
        {32, PageControls::TimeRange, demoPage::Demo32, &Tutorials::Demo32, true, "Help(32).rtf",
         &Tutorials::showTimeZoneRange},
    };
    const auto it = std::find_if(std::begin(kPages), std::end(kPages),
                                 [page](const Page& p) { return p.page == page; });
    if (it == std::end(kPages)) return;
    SimulationState& s = *h_.state;
    showControls(it->controls);
    s.DemoName = QString(it->demoName);
    if (it->drawOnDemo) s.DrawTarget = DrawSurfaceId::picDemo;
    (this->*(it->diagram))();
    if (it->drawOnDemo) s.DrawTarget = DrawSurfaceId::picOrbits;
    loadPage(QString::fromLatin1(it->document));
    if (it->afterLoad) (this->*(it->afterLoad))();
}

// Next (+1) and Back (−1): each checked tutorial steps its own counter, which stays within its
// pages, so a step past either end shows the same page again.
void Tutorials::stepPages(int delta) {
    SimulationState& s = *h_.state;
    diagram().Cls();
    h_.picDemo->update();
    s.SavedDisplayMode = s.DisplayMode;
    s.DisplayMode = QString(displayMode::Tutorial);
    if (h_.mnSatelliteTracking->isChecked()) {
        h_.tmrTime->stop();
        s.TutorialPage = std::clamp(s.TutorialPage + delta, kFirstFramesPage, kLastFramesPage);
        showPage(s.TutorialPage);
    }
    if (h_.mnTimeStandards->isChecked()) {
        s.TimeTutorialPage = std::clamp(s.TimeTutorialPage + delta, kFirstTimePage, kLastTimePage);
        showPage(s.TimeTutorialPage);
    }
    s.DisplayMode = s.SavedDisplayMode;
}

void Tutorials::lblReturnToTutorial_Click() {
    // The diagram stays as it is and the page counters do not change.
    h_.txtHelp->LoadFile(h_.state->TutorialHelpFile);
    h_.lblReturnToTutorial->setVisible(false);
}
