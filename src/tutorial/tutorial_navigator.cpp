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
    w.txtHelp->LoadFile(file); // a missing document leaves the pane as it was
    w.state().TutorialHelpFile = file;
}

void showPage(MainWindow& w, int page) {
    SimulationState& s = w.state();
    switch (page) {
    case 20:
        setViewControlsVisible(w, true);
        s.DemoName = QString(demoPage::Demo0);
        s.DrawTarget = DrawSurfaceId::picDemo;
        w.Demo0();
        s.DrawTarget = DrawSurfaceId::picOrbits;
        loadPage(w, QStringLiteral("Help(20).rtf"));
        break;
    case 21:
        setViewControlsVisible(w, false);
        s.DemoName = QString(demoPage::Demo1);
        w.Demo1();
        loadPage(w, QStringLiteral("Help(21).rtf"));
        break;
    case 22:
        setViewControlsVisible(w, true);
        s.DemoName = QString(demoPage::Demo2);
        w.Demo2();
        loadPage(w, QStringLiteral("Help(22).rtf"));
        break;
    case 23:
        // Demo2 draws its prime-meridian variant for this name.
        setViewControlsVisible(w, true);
        s.DemoName = QString(demoPage::Demo3);
        w.Demo2();
        loadPage(w, QStringLiteral("Help(23).rtf"));
        break;
    case 31:
        w.HideTutorialControls();
        s.DemoName = QString(demoPage::Demo31);
        s.DrawTarget = DrawSurfaceId::picDemo;
        w.Demo31();
        s.DrawTarget = DrawSurfaceId::picOrbits;
        loadPage(w, QStringLiteral("Help(31).rtf"));
        // Set after the diagram: a change of value runs sclRange_Change, which records the
        // new value and redraws, so the page ends at 60 solar days.
        w.sclRange->setMaximum(365);
        w.sclRange->setMinimum(0);
        w.sclRange->setValue(60);
        w.sclRange->setSingleStep(1);
        w.sclRange->setPageStep(5);
        w.txtRange->setText(plainText(w.sclRange->value()));
        break;
    case 32:
        w.HideTutorialControls();
        w.tmrTime->start();
        w.sclRange->setVisible(true);
        w.txtRange->setVisible(true);
        w.lblRange->setVisible(true);
        s.DemoName = QString(demoPage::Demo32);
        s.DrawTarget = DrawSurfaceId::picDemo;
        w.Demo32();
        s.DrawTarget = DrawSurfaceId::picOrbits;
        loadPage(w, QStringLiteral("Help(32).rtf"));
        // The offset goes back to −4 hours; the clock shows it at its next tick.
        w.sclRange->setMaximum(24);
        w.sclRange->setMinimum(-24);
        w.sclRange->setValue(-4);
        w.sclRange->setPageStep(1);
        w.sclRange->setSingleStep(1);
        w.txtRange->setText(plainText(w.sclRange->value()));
        break;
    default:
        break;
    }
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
