#pragma once

#include "model/coastlines.h"
#include "model/ground_track.h"

#include <QColor>
#include <QImage>
#include <QRectF>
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
// Retained drawing: the grid, labels and land are drawn once into a background layer (again
// only on a new size or planet), the track into a layer of its own (again only when the track
// changes); a paint composes the two with the night side and the two points, which move with
// every step.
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

    // Paints the whole picture at (0, 0) in logical pixels.
    void paint(QPainter& p, const Moving& moving);
    // The picture as an image of the logical size (for tests and screenshots).
    QImage render(const Moving& moving);

    // How often each layer has been drawn.
    int backgroundDraws() const { return backgroundDraws_; }
    int trackDraws() const { return trackDraws_; }

private:
    QImage newLayer() const;
    void drawBackground();
    void drawTrackLayer();

    QSize size_{1, 1};
    qreal dpr_ = 1;
    const std::vector<CoastRing>* land_ = nullptr;
    std::vector<GroundPoint> track_;
    QImage background_, trackLayer_;
    bool backgroundValid_ = false, trackValid_ = false;
    int backgroundDraws_ = 0, trackDraws_ = 0;
};
