// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/kepler_views.h"

#include "render/kepler_overlay_drawing.h"
#include "ui/main_window.h"
#include "ui/orbit_overlay.h"
#include "ui/plots_window.h"
#include "ui/rich_text_pane.h"
#include "ui/secondary_window.h"
#include "ui/user_guide_window.h"

#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QSignalBlocker>
#include <QSpinBox>

#include <algorithm>
#include <cmath>

// Adds the equal-area, plots and pinned-orbit entries to the View menu and keeps what they show in
// step with the simulation. Each simulationUpdated signal, and each handler that changes sectors
// or pins, ends up in refresh(), which compares the current orbit, planet and true anomaly with
// those of its last run and repaints only what differs. The overlay layers are created on first
// need by ensureLayers(), and their painters read this object's members, so refresh() must store
// new values there. The plots window is fed from the same data and sends its sector count and pin
// removals back here.
KeplerViews::KeplerViews(MainWindow* window) : QObject(window), window_(window) {
    setObjectName(QStringLiteral("keplerViews"));
    QMenu* view = window->menu("mnView");
    view->addSeparator();
    auto item = [&](const char* name, const QString& caption, void (KeplerViews::*handler)()) {
        QAction* a = view->addAction(caption);
        a->setObjectName(QString::fromLatin1(name));
        // As the main window's entries: a checkable entry's handler decides its mark, so put
        // it back as it was before the click.
        connect(a, &QAction::triggered, this, [this, a, handler](bool checked) {
            if (a->isCheckable()) {
                const QSignalBlocker block(a);
                a->setChecked(!checked);
            }
            (this->*handler)();
        });
        return a;
    };
    mnEqualAreas =
        item("mnEqualAreas", QStringLiteral("Equal Areas"), &KeplerViews::mnEqualAreas_Click);
    // The shared click handler asks isCheckable() at the time of the click, so setting it after
    // the connection is early enough.
    mnEqualAreas->setCheckable(true);
    mnPlots = item("mnPlots", QStringLiteral("Plots"), &KeplerViews::mnPlots_Click);
    mnPinOrbit = item("mnPinOrbit", QStringLiteral("Pin Orbit"), &KeplerViews::mnPinOrbit_Click);
    mnPinOrbit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    mnClearPins =
        item("mnClearPins", QStringLiteral("Clear Pinned Orbits"), &KeplerViews::mnClearPins_Click);
    mnClearPins->setEnabled(false);
    connect(window, &MainWindow::simulationUpdated, this, &KeplerViews::refresh);
    window->installEventFilter(this);
}

PlotsWindow* KeplerViews::plotsWindow() const {
    return plots_.data();
}

bool KeplerViews::eventFilter(QObject* watched, QEvent* event) {
    // The plots window goes with the main window.
    if (watched == window_ && event->type() == QEvent::Close && plots_) plots_->close();
    // False lets the event go on to the main window, which still closes as usual.
    return false;
}

void KeplerViews::ensureLayers() {
    // The three layers are created together, so the first index answers for all of them and a
    // repeated call adds no second set.
    if (sectorLayer_ >= 0) return;
    OrbitOverlay* overlay = window_->orbitOverlay();
    // The painters capture `this` and read the members when they paint, so new sectors or pins
    // need a repaint of the layer but never a new layer.
    sectorLayer_ = overlay->addLayer([this](QPainter& p, const ViewMapping& m) {
        paintEqualAreaSectors(p, m, sectorOrbit_, sectors_);
    });
    sweepLayer_ = overlay->addLayer(
        [this](QPainter& p, const ViewMapping& m) {
            paintSweepingSector(p, m, sectorOrbit_, sectors_, sweeping_, nuDeg_);
        },
        true);
    pinLayer_ = overlay->addLayer([this](QPainter& p, const ViewMapping& m) {
        paintPinnedRings(p, m, pins_.all(), planet_);
    });
}

void KeplerViews::mnEqualAreas_Click() {
    // The click's own toggle has already been undone, so the opposite of the present mark is the
    // state asked for.
    const bool on = !mnEqualAreas->isChecked();
    {
        const QSignalBlocker block(mnEqualAreas);
        mnEqualAreas->setChecked(on);
    }
    ensureLayers();
    // Brings the sectors and the angle up to date before the layers are shown with them.
    refresh();
    OrbitOverlay* overlay = window_->orbitOverlay();
    overlay->setLayerShown(sectorLayer_, on);
    overlay->setLayerShown(sweepLayer_, on);
}

void KeplerViews::mnPlots_Click() {
    if (!plots_) {
        plots_ = new PlotsWindow(window_);
        plots_->setAttribute(Qt::WA_DeleteOnClose);
        {
            // The window is deleted on closing while the count lives on here, so a new window's
            // spin box takes it over, with its signals blocked.
            const QSignalBlocker block(plots_->txtSectors);
            plots_->txtSectors->setValue(sectorCount_);
        }
        connect(plots_, &PlotsWindow::sectorCountChanged, this, &KeplerViews::setSectorCount);
        connect(plots_, &PlotsWindow::pinRemovalAsked, this, &KeplerViews::removePin);
        connect(plots_, &PlotsWindow::helpAsked, this, &KeplerViews::showHelp);
    }
    refresh();
    if (plots_->isMinimized()) plots_->setWindowState(plots_->windowState() & ~Qt::WindowMinimized);
    if (!plots_->isVisible()) secondaryWindow::fitOnScreen(plots_);
    plots_->show();
    plots_->raise();
    plots_->activateWindow();
}

void KeplerViews::mnPinOrbit_Click() {
    if (!pins_.pin(window_->currentOrbit(), window_->state().PlanetName)) return;
    ensureLayers();
    // Clearing the pins or removing the last one hides this layer, so each new pin shows it again.
    window_->orbitOverlay()->setLayerShown(pinLayer_, true);
    window_->orbitOverlay()->updateLayer(pinLayer_);
    refresh();
    emit pinsChanged();
}

void KeplerViews::mnClearPins_Click() {
    // Read before the clearing, so that pinsChanged is emitted only if there was something to
    // clear.
    const bool had = pins_.size() > 0;
    pins_.clear();
    if (pinLayer_ >= 0) window_->orbitOverlay()->setLayerShown(pinLayer_, false);
    refresh();
    if (had) emit pinsChanged();
}

// Replaces the whole list and emits pinsChanged once at the end rather than once for each pin; an
// empty list hides the layer.
void KeplerViews::setPins(const std::vector<PinnedOrbit>& pins) {
    pins_.clear();
    for (const PinnedOrbit& p : pins)
        pins_.pin(p.orbit, p.planet);
    ensureLayers();
    window_->orbitOverlay()->setLayerShown(pinLayer_, pins_.size() > 0);
    window_->orbitOverlay()->updateLayer(pinLayer_);
    refresh();
    emit pinsChanged();
}

void KeplerViews::removePin(int row) {
    // A row that cannot be removed ends here, with no repaint and no signal.
    if (!pins_.removeAt(row)) return;
    if (pinLayer_ >= 0) {
        window_->orbitOverlay()->updateLayer(pinLayer_);
        if (pins_.size() == 0) window_->orbitOverlay()->setLayerShown(pinLayer_, false);
    }
    refresh();
    emit pinsChanged();
}

void KeplerViews::setSectorCount(int count) {
    const int n = std::clamp(count, kMinSectors, kMaxSectors);
    // Also ends the round trip when the plots window reports a count that is already set.
    if (n == sectorCount_) return;
    sectorCount_ = n;
    if (plots_ && plots_->txtSectors->value() != n) {
        // Blocked, so that showing the clamped count does not come back as another change.
        const QSignalBlocker block(plots_->txtSectors);
        plots_->txtSectors->setValue(n);
    }
    refresh();
}

void KeplerViews::refresh() {
    const Orbit orbit = window_->currentOrbit();
    const QString planet = window_->state().PlanetName;
    const double nu = orbit.isEllipse() ? window_->satelliteTrueAnomalyDeg() : 0;
    const bool planetChanged = planet != planet_;
    orbit_ = orbit;
    planet_ = planet;

    // A new count leaves the orbit equal, so the list's size is compared too: 12 sectors held
    // against a count of 8 forces a new division.
    const bool sectorsChanged =
        !(orbit == sectorOrbit_) || static_cast<int>(sectors_.size()) != sectorCount_;
    if (sectorsChanged) {
        sectorOrbit_ = orbit;
        sectors_ = equalTimeSectors(orbit, sectorCount_);
    }
    const int sweeping = sectorAt(sectors_, nu);
    // Stays null until the layers exist, which keeps the repaints below from using an index that
    // is not set.
    OrbitOverlay* overlay = sectorLayer_ >= 0 ? window_->orbitOverlay() : nullptr;
    if (overlay && overlay->layerShown(sectorLayer_)) {
        if (sectorsChanged) {
            overlay->updateLayer(sectorLayer_);
            overlay->updateLayer(sweepLayer_);
        } else if (sweeping != sweeping_) {
            // Into another sector (N times a revolution): the old swept part goes as well.
            overlay->updateLayer(sweepLayer_);
        } else if (nu != nuDeg_) {
            // Within one sector only the wedge between the two places changes.
            overlay->updateLive(sweepBox(overlay->mapping(), sectorOrbit_, std::min(nu, nuDeg_),
                                         std::max(nu, nuDeg_)));
        }
    }
    // The pin painter is given the current planet, so a change of planet alters the rings though
    // the pins stay the same.
    if (overlay && planetChanged) overlay->updateLayer(pinLayer_);
    // Stored only after the comparisons above; any earlier, old and new would be equal and the
    // moving sector would not be repainted.
    sweeping_ = sweeping;
    nuDeg_ = nu;

    mnClearPins->setEnabled(pins_.size() > 0);
    mnPinOrbit->setEnabled(!pins_.full());
    if (plots_) plots_->showFrame(orbit, planet, nu, sectors_, pins_.all());
}

void KeplerViews::showHelp() {
    // This creates the guide or brings it forward, so it has to run before the lookup by object
    // name below.
    window_->mnUserGuide_Click();
    if (auto* guide = qobject_cast<UserGuideWindow*>(window_->openWindow("frmUserGuide")))
        guide->txtHelp->LoadFile(QStringLiteral("KeplersLaws.rtf"));
}
