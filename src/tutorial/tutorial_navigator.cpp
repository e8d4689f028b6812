#include "model/display_mode.h"
#include "model/number_text.h"
#include "ui/link_label.h"
#include "ui/main_window.h"
#include "ui/picture_box.h"
#include "ui/rich_text_pane.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>

// The two paged tutorials: Reference Frames, pages 20–23, and Time Standards, pages 31–32.
// A page is a document in txtHelp, a diagram on picDemo and the tutorial controls shown with it.

namespace {

constexpr int kFirstFramesPage = 20, kLastFramesPage = 23;
constexpr int kFirstTimePage = 31, kLastTimePage = 32;

void setViewControlsVisible(MainWindow& w, bool visible) {
    w.sclViewD->setVisible(visible);
    w.txtViewD->setVisible(visible);
    w.lblViewD->setVisible(visible);
}

void loadPage(MainWindow& w, const QString& file) {
    w.txtHelp->LoadFile(file); // a missing document is said so in the pane
    w.state().TutorialHelpFile = file;
}

// Which tutorial controls a page shows under its diagram.
enum class PageControls {
    View,      // the view slider (the other tutorial controls as they are)
    NoView,    // no view slider
    None,      // none of them
    TimeRange, // the range slider, with the clock's timer running
};

struct TutorialPage {
    int page;
    PageControls controls;
    QLatin1String demoName;
    void (MainWindow::*diagram)();
    bool drawOnDemo; // the diagram is drawn with DrawTarget set to picDemo for the call
    const char* document;
    void (MainWindow::*afterLoad)(); // slider set-up after the document, or null
};

// Page 23 draws with Demo2, which picks its prime-meridian variant by the name Demo3. The range
// slider is set after the diagram: a change of value runs sclRange_Change, which records the
// new value and redraws.
const TutorialPage kPages[] = {
    {20, PageControls::View, demoPage::Demo0, &MainWindow::Demo0, true, "Help(20).rtf", nullptr},
    {21, PageControls::NoView, demoPage::Demo1, &MainWindow::Demo1, false, "Help(21).rtf", nullptr},
    {22, PageControls::View, demoPage::Demo2, &MainWindow::Demo2, false, "Help(22).rtf", nullptr},
    {23, PageControls::View, demoPage::Demo3, &MainWindow::Demo2, false, "Help(23).rtf", nullptr},
    {31, PageControls::None, demoPage::Demo31, &MainWindow::Demo31, true, "Help(31).rtf",
     &MainWindow::showSolarDayRange},
    {32, PageControls::TimeRange, demoPage::Demo32, &MainWindow::Demo32, true, "Help(32).rtf",
     &MainWindow::showTimeZoneRange},
};

void showControls(MainWindow& w, PageControls controls) {
    switch (controls) {
    case PageControls::View:
    case PageControls::NoView:
        setViewControlsVisible(w, controls == PageControls::View);
        break;
    case PageControls::None:
        w.HideTutorialControls();
        break;
    case PageControls::TimeRange:
        w.HideTutorialControls();
        w.tmrTime->start();
        w.sclRange->setVisible(true);
        w.txtRange->setVisible(true);
        w.lblRange->setVisible(true);
        break;
    }
}

void showPage(MainWindow& w, int page) {
    const auto it = std::find_if(std::begin(kPages), std::end(kPages),
                                 [page](const TutorialPage& p) { return p.page == page; });
    if (it == std::end(kPages)) return;
    SimulationState& s = w.state();
    showControls(w, it->controls);
    s.DemoName = QString(it->demoName);
    if (it->drawOnDemo) s.DrawTarget = DrawSurfaceId::picDemo;
    (w.*(it->diagram))();
    if (it->drawOnDemo) s.DrawTarget = DrawSurfaceId::picOrbits;
    loadPage(w, QString::fromLatin1(it->document));
    if (it->afterLoad) (w.*(it->afterLoad))();
}

// Next (+1) and Back (−1): each checked tutorial steps its own counter, which stays within its
// pages, so a step past either end shows the same page again.
void stepPages(MainWindow& w, int delta) {
    SimulationState& s = w.state();
    w.demoSurface().Cls();
    w.picDemo->update();
    s.SavedDisplayMode = s.DisplayMode;
    s.DisplayMode = QString(displayMode::Tutorial);
    if (w.mnSatelliteTracking->isChecked()) {
        w.tmrTime->stop();
        s.TutorialPage = std::clamp(s.TutorialPage + delta, kFirstFramesPage, kLastFramesPage);
        showPage(w, s.TutorialPage);
    }
    if (w.mnTimeStandards->isChecked()) {
        s.TimeTutorialPage = std::clamp(s.TimeTutorialPage + delta, kFirstTimePage, kLastTimePage);
        showPage(w, s.TimeTutorialPage);
    }
    s.DisplayMode = s.SavedDisplayMode;
}

} // namespace

void MainWindow::btnNext2_Click() {
    stepPages(*this, +1);
}

void MainWindow::btnBack2_Click() {
    stepPages(*this, -1);
}

void MainWindow::lblReturnToTutorial_Click() {
    // The diagram stays as it is and the page counters do not change.
    txtHelp->LoadFile(st_.TutorialHelpFile);
    lblReturnToTutorial->setVisible(false);
}
