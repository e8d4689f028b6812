// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/kepler_laws.h"

#include <QObject>
#include <QPointer>

#include <vector>

class MainWindow;
class PlotsWindow;
class QAction;

// Kepler's laws made visible (the "keplerViews" child of the main window): View > Equal Areas
// draws equal-time sectors over the orbit view, View > Plots opens the plots window, View > Pin
// Orbit keeps the present orbit as a numbered ghost ring and View > Clear Pinned Orbits drops
// them all. It follows the main window through simulationUpdated: the sectors are laid out
// again only when the orbit or their count changes; a satellite step repaints the swept part.
class KeplerViews : public QObject {
    Q_OBJECT
public:
    // Adds its entries to the window's View menu.
    explicit KeplerViews(MainWindow* window);

    const PinnedOrbits& pins() const { return pins_; }
    const std::vector<SweptSector>& sectors() const { return sectors_; }
    int sectorCount() const { return sectorCount_; }
    // The plots window while it is open.
    PlotsWindow* plotsWindow() const;

    QAction* mnEqualAreas = nullptr;
    QAction* mnPlots = nullptr;
    QAction* mnPinOrbit = nullptr;
    QAction* mnClearPins = nullptr;

public slots:
    void mnEqualAreas_Click();
    void mnPlots_Click();
    void mnPinOrbit_Click();
    void mnClearPins_Click();
    // 2 … 24 (others are clamped); the plots window's txtSectors sets it.
    void setSectorCount(int count);
    void removePin(int row);
    // Replaces every pin (a lesson's, or an undo of a pin): each orbit with its planet, in order;
    // orbits that are not ellipses and any past the sixth are left out.
    void setPins(const std::vector<PinnedOrbit>& pins);
    // Brings the sectors, the rings and the plots window up to the main window's state.
    void refresh();

signals:
    // A pin was added, removed or the pins replaced.
    void pinsChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ensureLayers();
    void showHelp();

    MainWindow* window_;
    PinnedOrbits pins_;
    int sectorCount_ = kDefaultSectors;
    std::vector<SweptSector> sectors_;
    Orbit sectorOrbit_; // the orbit sectors_ was laid out for
    Orbit orbit_;
    QString planet_;
    double nuDeg_ = 0;
    int sweeping_ = -1; // the sector the satellite sweeps
    int sectorLayer_ = -1, sweepLayer_ = -1, pinLayer_ = -1;
    QPointer<PlotsWindow> plots_;
};
