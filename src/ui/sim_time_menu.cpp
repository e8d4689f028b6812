// SPDX-License-Identifier: GPL-3.0-or-later
// View > Date and Time: the simulated clock set to a day and a time of day.

#include "model/display_mode.h"
#include "model/sim_time.h"
#include "ui/main_window.h"
#include "ui/secondary_window.h"
#include "ui/sim_time_window.h"

#include <QAction>
#include <QMenu>

void MainWindow::buildSimTimeMenu() {
    mnSimTime = mnView->addAction(QStringLiteral("&Date and Time\u2026"));
    mnSimTime->setObjectName(QStringLiteral("mnSimTime"));
}

void MainWindow::mnSimTime_Click() {
    auto* window = qobject_cast<SimTimeWindow*>(frmSimTime.data());
    if (!window) {
        window = new SimTimeWindow(this);
        connect(window, &SimTimeWindow::timeApplied, this, &MainWindow::applySimTime);
        frmSimTime = window;
    }
    window->showTime(st_.SimTimeSec);
    if (window->isMinimized()) window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    if (!window->isVisible()) secondaryWindow::fitOnScreen(window);
    window->show();
    window->raise();
    window->activateWindow();
}

void MainWindow::applySimTime(double simTimeSec) {
    setSimTime(st_, simTimeSec);
    const double satAngle = st_.SatAngleDeg; // the drawing sweeps it; the satellite stays
    RedrawOrbitView();
    st_.SatAngleDeg = satAngle;
    groundTrackChanged();
}
