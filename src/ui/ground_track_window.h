// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/ground_track.h"
#include "render/ground_track_map.h"

#include <QString>
#include <QWidget>

#include <vector>

class GroundTrackLegend;
class QLabel;

// What the ground-track window shows, as the main window hands it over after each change.
struct GroundTrackFrame {
    bool orbitView = false;  // the ordinary orbit view: sun, night side and satellite shown
    bool orbitValid = false; // the orbit is an ellipse: a track can be laid
    Orbit orbit;             // the orbit of the orbit controls
    double planetDayHours = 0;
    double satAngleDeg = 0;  // the satellite's in-plane angle
    double planetRotDeg = 0; // the globe's rotation angle
    double sunRaDeg = 270;   // the mean sun, for the sub-solar point and the night side
    double sunDecDeg = 0;
    QString clockText; // "Day N  GMT hh:mm"
    bool land = false; // Earth: the coastlines
    bool satelliteShown = true;
    bool satelliteInShadow = false;
    double speedFactor = 1;
};

// The map widget "picGroundTrack": paints the map's layers at its own size, and after a step
// only what the step changed.
class GroundTrackView : public QWidget {
    Q_OBJECT
public:
    explicit GroundTrackView(QWidget* parent = nullptr);
    GroundTrackMap& map() { return map_; }
    // The new places of what moves, repainted where they change the picture.
    void setMoving(const GroundTrackMap::Moving& moving);
    const GroundTrackMap::Moving& moving() const { return map_.moving(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    GroundTrackMap map_;
};

// The ground-track window "frmGroundTrack" (View > Ground Track): an equirectangular map of the
// planet with the track of the current and the next two revolutions, the satellite's point,
// the sub-solar point and the night side, a legend, and a line with the satellite's Lon/Lat
// and the speed. Escape and Ctrl+W close it. A window of its own (a child of the main window in the
// object tree), resizable, closed with the main window; it keeps nothing on disk.
//
// The track is laid from the satellite's position when the orbit, the planet or the mode
// changes, and again when the satellite has left the track's first revolution (a whole
// revolution on, a step back, a jump); between those it stays as drawn while the satellite
// moves along it.
class GroundTrackWindow : public QWidget {
    Q_OBJECT
public:
    explicit GroundTrackWindow(QWidget* parent = nullptr);

    // Shows the frame, redrawing only what changed.
    void showFrame(const GroundTrackFrame& frame);

    const std::vector<GroundPoint>& track() const { return track_; }
    // How often the track has been laid (computed and drawn).
    int trackLayings() const { return layings_; }
    // The picture as the window shows it, at the map's size.
    QImage mapImage();
    // The laid track's three revolutions as CSV (model/ground_track.h), without a dialog;
    // false with the reason in lastError() when nothing was written. The window's context menu
    // and Ctrl+E ask for the file ("Export Track…").
    bool saveTrack(const QString& path);
    QString lastError() const { return lastError_; }

    GroundTrackView* picGroundTrack = nullptr;
    GroundTrackLegend* picGroundTrackLegend = nullptr;
    QLabel* lblGroundTrack = nullptr;

private:
    bool onLaidTrack(const GroundTrackFrame& f) const;

    void exportTrack();
    QString lastError_;
    GroundTrackFrame anchor_; // the frame the track was laid from
    bool hasTrack_ = false;
    std::vector<GroundPoint> track_;
    int layings_ = 0;
};
