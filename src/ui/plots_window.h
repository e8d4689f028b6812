// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/kepler_laws.h"

#include <QImage>
#include <QList>
#include <QRectF>
#include <QString>
#include <QWidget>

#include <array>
#include <vector>

class ChartStill;
class QBarSeries;
class QChart;
class QChartView;
class QLabel;
class QLineSeries;
class QPushButton;
class QSpinBox;
class QStandardItemModel;
class QTableView;
class QValueAxis;

// The plots window "frmPlots" (View > Plots), a window of its own beside the main window:
// distance and speed against time over one revolution from periapsis, the three specific
// energies against the same time axis with three live bars beside them, T² against a³ for the
// pinned orbits with the line 4π²/μ of each planet that has pins, and the tables of the
// equal-area sectors and of the pins.
//
// The curves and tables are laid out again only when the orbit, the planet, the sector count or
// the pins change; a step of the satellite moves the cursors and the bars, nothing else.
class PlotsWindow : public QWidget {
    Q_OBJECT
public:
    explicit PlotsWindow(QWidget* parent = nullptr);

    // Shows the orbit with the satellite at true anomaly nuDeg, its sectors and the pins, as
    // the main window has them after each change.
    void showFrame(const Orbit& orbit, const QString& planet, double nuDeg,
                   const std::vector<SweptSector>& sectors, const std::vector<PinnedOrbit>& pins);

    // How often the curves (and the sector table) were laid out; how often the cursors moved.
    int curveLayouts() const { return curveLayouts_; }
    int cursorMoves() const { return cursorMoves_; }
    // How often the charts' pictures were made again from the charts.
    int picturesMade() const;

    // The views of the four charts (distance and speed, energies, bars, third law).
    QList<QWidget*> chartViews() const;
    // The four charts side by side as shown, at twice the window's pixels.
    QImage chartsImage() const;
    // Why the last save failed; empty after a success.
    QString lastFileError() const { return lastFileError_; }

    QSpinBox* txtSectors = nullptr;
    QTableView* tblSectors = nullptr;
    QTableView* tblPinned = nullptr;
    QPushButton* btnPlotPng = nullptr;
    QPushButton* btnPlotCsv = nullptr;
    QChartView* chartMotion = nullptr;
    QChartView* chartEnergy = nullptr;
    QChartView* chartBars = nullptr;
    QChartView* chartThirdLaw = nullptr;

public slots:
    // The data of the present orbit as CSV (the header and 361 rows, true anomaly 0 … 360) and
    // the charts as a PNG at 2×; no dialog, false with the reason in lastFileError().
    bool savePlotData(const QString& fileName);
    bool savePlotImage(const QString& fileName);
    void btnPlotCsv_Click();
    void btnPlotPng_Click();

signals:
    void sectorCountChanged(int count);
    // Delete in the pins' table: the row of the pin to remove.
    void pinRemovalAsked(int row);
    // F1: the help on Kepler's laws.
    void helpAsked();

private:
    void layOutCurves(const std::vector<SweptSector>& sectors);
    void layOutPins(const std::vector<PinnedOrbit>& pins);
    void moveCursors(double nuDeg);
    void invalidatePictures();
    // Where the marks are drawn, in the viewport pixels of their chart views.
    QRect cursorRect(QChartView* view, QLineSeries* series) const;
    std::array<QRectF, 3> barRects() const;
    QRect barsRect() const;
    void paintCursor(QPainter& p, QChartView* view, QLineSeries* series) const;
    void paintBars(QPainter& p) const;
    void fillSectorTable(const std::vector<SweptSector>& sectors);
    bool samePins(const std::vector<PinnedOrbit>& pins) const;

    QWidget* charts_ = nullptr; // the four chart views, what the image shows
    QChart* thirdLaw_ = nullptr;
    QLineSeries* r_ = nullptr;
    QLineSeries* v_ = nullptr;
    QLineSeries* ke_ = nullptr;
    QLineSeries* pe_ = nullptr;
    QLineSeries* total_ = nullptr;
    QValueAxis* timeMotion_ = nullptr;
    QValueAxis* timeEnergy_ = nullptr;
    QValueAxis* rAxis_ = nullptr;
    QValueAxis* vAxis_ = nullptr;
    QValueAxis* energyAxis_ = nullptr;
    QValueAxis* barAxis_ = nullptr;
    QValueAxis* axisCubed_ = nullptr;
    QValueAxis* periodSquared_ = nullptr;
    QBarSeries* bars_ = nullptr;
    // The charts as kept pictures with the cursors and the live bars over them.
    ChartStill* motionStill_ = nullptr;
    ChartStill* energyStill_ = nullptr;
    ChartStill* barsStill_ = nullptr;
    QStandardItemModel* sectorModel_ = nullptr;
    QStandardItemModel* pinModel_ = nullptr;

    bool laidOut_ = false;
    Orbit orbit_;
    QString planet_;
    int sectorCount_ = 0;
    std::vector<PinnedOrbit> pins_;
    bool pinsLaidOut_ = false;
    double cursorNuDeg_ = -1;
    bool cursorShown_ = false;
    OrbitSample now_; // the satellite's state the marks show
    int curveLayouts_ = 0;
    int cursorMoves_ = 0;
    QString lastFileError_;
    void reportToMainWindow(bool saved);
};
