#pragma once

#include "model/simulation_state.h"
#include "render/drawing_surface.h"

#include <QImage>
#include <QRect>
#include <QString>

#include <array>
#include <vector>

// What the orbit view's picture depends on besides the turning globe: while none of it
// changes, a satellite step redraws only the globe's box.
struct OrbitViewKey {
    std::array<QString, 10> entries; // the values applied to the orbit text boxes
    QString mode, shapeInput, planet;
    std::array<double, 16> numbers{};
    bool operator==(const OrbitViewKey&) const = default;
};

// The retained drawing of the orbit view in "ES1", "Geo" and "Moly": the picture up to the
// globe's equator (everything that lies under the turning meridians), the operations drawn
// after the meridians (the ring and the near-side pole markers) compiled to the pixels they
// write, and the state a full frame leaves behind.
struct OrbitViewLayers {
    bool valid = false;
    OrbitViewKey key;
    QImage base;
    DrawingSurface::Compiled frontPixels;
    QRect globeBox;        // logical pixels: the disc and a margin
    quint64 writes = 0;    // the surface's write count after the frame
    SimulationState after; // the state at the end of the last full frame
    Colour foreColor = 0;
    double currentX = 0, currentY = 0;
    QRect arrowBox; // logical pixels: the velocity arrow drawn over the layers (View > Markers)
};
