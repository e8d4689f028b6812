// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/about_box.h"
#include "ui/ground_track.h"
#include "ui/main_window.h"
#include "ui/user_guide_window.h"

// Both windows are top-level windows of their own, created on the first choice of their Help
// entry and deleted when closed; a later choice brings the open one forward or creates it anew.

void MainWindow::mnUserGuide_Click() {
    auto* guide = qobject_cast<UserGuideWindow*>(frmUserGuide.data());
    if (!guide) {
        guide = new UserGuideWindow;
        frmUserGuide = guide;
    }
    guide->openFromHelpMenu();
}

void MainWindow::mnAbout_Click() {
    if (!frmAbout) frmAbout = new AboutBox;
    if (frmAbout->isMinimized())
        frmAbout->setWindowState(frmAbout->windowState() & ~Qt::WindowMinimized);
    frmAbout->show();
    frmAbout->raise();
    frmAbout->activateWindow();
}

QWidget* MainWindow::openWindow(const char* objectName) const {
    for (QWidget* w : {frmUserGuide.data(), frmAbout.data(), groundTrack_->window()})
        if (w && w->objectName() == QLatin1String(objectName)) return w;
    return nullptr;
}
