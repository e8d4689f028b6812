// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/manoeuvre.h"

#include <QWidget>

#include <functional>
#include <optional>

class MainWindow;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class TypedValues;

// The manoeuvre window "frmManoeuvre" (Orbit > Manoeuvre…): a burn at the satellite's point,
// previewed over the orbit view and applied with btnBurn; Hohmann's transfer to a target
// altitude, flown with btnFlyTransfer; a plane change at the next node, flown with
// btnPlaneChange. A non-modal window of its own (a child of the main window in the object
// tree), closed with the main window, by Escape and by Ctrl+W; F1 opens its help document.
//
// It follows the main window's simulationUpdated: the readouts and the preview are of the
// orbit and the satellite's place now. A flown burn waits for the satellite to reach its point
// (the transfer's far apsis, the node) and is made there at the exact Kepler time: the globe
// then stands where the orbit time since the flight began has turned it, whatever the steps'
// own count of time.
class ManoeuvreWindow : public QWidget {
    Q_OBJECT
public:
    explicit ManoeuvreWindow(MainWindow* main);

    // Brings the window up beside the main window, within the screen.
    void open();

    // The burn the boxes give at the satellite's point now.
    BurnDv burnDv() const;
    // The burn as previewed (what btnBurn would apply); empty without an ellipse to burn from.
    const std::optional<BurnResult>& preview() const { return preview_; }
    // Whether a flown burn waits for its point.
    bool flying() const { return planned_.has_value(); }
    // Seconds of orbit time from the start of the last flight to its burn at the far apsis or
    // the node (the exact Kepler time the burn was made at).
    double lastFlightSeconds() const { return lastFlightSeconds_; }

    QScrollBar* sclDvPrograde = nullptr;
    QLineEdit* txtDvPrograde = nullptr;
    QScrollBar* sclDvNormal = nullptr;
    QLineEdit* txtDvNormal = nullptr;
    QScrollBar* sclDvRadial = nullptr;
    QLineEdit* txtDvRadial = nullptr;
    QLabel* lblBurn[7] = {};
    QPushButton* btnBurn = nullptr;
    QLineEdit* txtTargetAlt = nullptr;
    QLabel* lblHohmann[5] = {};
    QPushButton* btnFlyTransfer = nullptr;
    QLineEdit* txtPlaneChange = nullptr;
    QLabel* lblPlaneChange[2] = {};
    QPushButton* btnPlaneChange = nullptr;

public slots:
    void btnBurn_Click();
    void btnFlyTransfer_Click();
    void btnPlaneChange_Click();
    // Reads the main window's orbit and satellite again: readouts, buttons, preview, and a
    // flown burn whose point the satellite has reached.
    void refresh();

protected:
    void hideEvent(QHideEvent* event) override;

private:
    // A burn flown to: made when the satellite has swept from startNu to targetNu on `orbit`
    // (anomalies continuous: the sweep is counted step by step).
    struct Planned {
        Orbit orbit;
        double startNu = 0, targetNu = 0;
        double sweptNu = 0, lastNu = 0;
        double startRotDeg = 0;
        double startTimeSec = 0; // the simulated clock when the plan began
        // The orbit after the burn at targetNu, and the satellite's anomaly on it there.
        std::function<StateOrbit(const Orbit&, double nuDeg)> burn;
        Orbit drawnAfter;                        // the orbit the burn leads to, drawn while flying
        std::optional<HohmannTransfer> transfer; // the transfer flown, for its readouts
    };
    void addBurnRow(class QGridLayout* grid, int row, const QString& caption, const char* name,
                    QScrollBar** slider, QLineEdit** box);
    void planBurn(double targetNuDeg, std::function<StateOrbit(const Orbit&, double)> burn,
                  const Orbit& drawnAfter);
    void followPlannedBurn();
    void zoomOutToFit(double radiusKm);
    void paintOverlay(class QPainter& p, const class ViewMapping& m) const;
    bool orbitMode() const;
    bool satTimerRunning() const;

    MainWindow* main_;
    TypedValues* typed_;
    int layer_ = -1;
    std::optional<BurnResult> preview_;
    std::optional<HohmannTransfer> transfer_;
    std::optional<Planned> planned_;
    bool placed_ = false; // placed beside the main window once
    double lastFlightSeconds_ = 0;
};
