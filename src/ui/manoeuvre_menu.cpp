// SPDX-License-Identifier: GPL-3.0-or-later
// The Orbit menu: Manoeuvre… opens the manoeuvre window.

#include "ui/main_window.h"
#include "ui/manoeuvre_window.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

// Puts the Orbit menu into the menu bar and opens one manoeuvre window from it; mnMovies must
// exist by then, because the new menu is inserted before that entry.
void MainWindow::buildOrbitMenu() {
    // After View, before Demos.
    mnOrbit = new QMenu(QStringLiteral("&Orbit"), this);
    mnOrbit->setObjectName(QStringLiteral("mnOrbit"));
    mnOrbit->menuAction()->setObjectName(QStringLiteral("mnOrbitMenu"));
    menuBar()->insertMenu(mnMovies->menuAction(), mnOrbit);
    mnManoeuvre = mnOrbit->addAction(QStringLiteral("&Manoeuvre\u2026"));
    mnManoeuvre->setObjectName(QStringLiteral("mnManoeuvre"));
    connect(mnManoeuvre, &QAction::triggered, this, &MainWindow::mnManoeuvre_Click);
}

void MainWindow::mnManoeuvre_Click() {
    auto* window = qobject_cast<ManoeuvreWindow*>(frmManoeuvre.data());
    // Made at the first call and reused later; the QPointer turns null if the window is destroyed,
    // and a new one is then made.
    if (!window) {
        window = new ManoeuvreWindow(this);
        frmManoeuvre = window;
    }
    window->open();
}
