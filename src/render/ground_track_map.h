// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/coastlines.h"
#include "model/ground_track.h"

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QRegion>
#include <QSize>

#include <optional>
#include <vector>

class QPainter;

// The land rings of Earth from the embedded resources/coastlines.bin, read once.
const std::vector<CoastRing>& earthCoastlines();

// The equirectangular map of the ground-track window: longitude -180 … 180 east across,
// latitude -90 … 90 up, a grid every 30 degrees with labelled axes, the land of Earth, the
// night side, the track, the sub-solar point and the satellite.
//
// Retained drawing: the grid, labels and land are drawn once (again only on a new size or
// planet) and the track over them (again only when the track changes), both with and without
// the night side's shade, into two opaque layers. The picture shown is the day layer with the
// night layer's pixels in the night band; the band and the sun's mark over it are placed again
// once the sub-solar point has moved a device pixel. A step puts back only the pixels whose
// side of the day/night boundary changed, and says what it changed (those pixels and the old
// and new places of the points that moved), so that a window repaints only that.
class GroundTrackMap {
public:
    // What moves with every step.
    struct Moving {
        std::optional<GroundPoint> subSolar; // with the night side
        std::optional<GroundPoint> satellite;
        QColor satelliteColour;
    };

    // The plot area inside a picture of `size` logical pixels: the largest 2:1 rectangle that
    // leaves room for the axis labels, centred.
    static QRectF plotRect(const QSizeF& size);
    // A map point in the picture's logical pixels.
    static QPointF toPixel(const QRectF& plot, const GroundPoint& p);

    void setSize(const QSize& logical, qreal devicePixelRatio);
    void setLand(const std::vector<CoastRing>* land); // nullptr: the grid only
    void setTrack(const std::vector<GroundPoint>& track);

    // The new places of what moves; returns the logical pixels whose picture may change
    // (everything when a layer is to be drawn again).
    QRegion setMoving(const Moving& moving);
    const Moving& moving() const { return moving_; }

    // Paints `area` (logical pixels) of the picture placed at (0, 0); each point is drawn
    // whole where its box meets the area, so a painter not clipped to the area (a widget's
    // paint event is) should be.
    void paint(QPainter& p, const QRegion& area);
    // The picture as an image of the logical size (for tests and screenshots).
    QImage render(const Moving& moving);

    // How often each layer has been drawn.
    int backgroundDraws() const { return backgroundDraws_; }
    int trackDraws() const { return trackDraws_; }

private:
    QImage newLayer() const;
    void drawBackground();
    void drawLayers();
    // The picture's night band made that of the sub-solar point `sun` (none without one), once
    // it has moved a device pixel; the changed rows are added to `changed` as a few rectangles.
    // Returns whether the band (and with it the sun's mark) was placed again.
    bool placeNight(const std::optional<GroundPoint>& sun, QRegion* changed);
    QRect markBox(const QPointF& centre, double radius) const;
    // A point's mark (the sun's, or the satellite's in `colour`) with its centre at `centre`
    // placed to a quarter of a device pixel: drawn once per colour and quarter-pixel place into
    // a small picture that each paint copies, so that a step draws no antialiased outline.
    void drawMark(QPainter& p, const QPointF& centre, bool sun, const QColor& colour);

    QSize size_{1, 1};
    qreal dpr_ = 1;
    const std::vector<CoastRing>* land_ = nullptr;
    std::vector<GroundPoint> track_;
    QImage background_;  // grid, land and labels
    QImage day_, night_; // background and track, without and with the night's shade
    QImage picture_;     // day_ with night_ in the night band
    QRect plotDevice_;   // the device pixels whose centres lie in the plot
    struct Column {
        int k;    // the whole degree east of -180 at or west of the column's centre
        double t; // the centre's part of the way to the next one
    };
    std::vector<Column> columns_; // per device column of the plot
    std::vector<int> nightFrom_;  // per device column: the band's rows [from, to) in picture_
    std::vector<int> nightTo_;
    bool nightPlaced_ = false;
    std::optional<GroundPoint> nightSun_; // the sub-solar point the band was placed for
    bool backgroundValid_ = false, trackValid_ = false;
    int backgroundDraws_ = 0, trackDraws_ = 0;
    Moving moving_;
    struct Mark {
        bool sun;
        QRgb colour;
        int quarterX, quarterY; // the centre's place within its device pixel, in quarters
        QImage image;
    };
    std::vector<Mark> marks_; // drawn at dpr_
};
