// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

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
    std::array<double, 17> numbers{};
    bool operator==(const OrbitViewKey&) const = default;
};

// The retained drawing of the orbit view in "ES1", "Geo" and "Moly": the globe's box as it is
// under the turning meridians, the device pixels drawn there after the meridians (the ring and
// the near-side pole markers) as they were written, and what a full frame leaves behind. Only
// a full frame that a satellite step draws keeps them: the next step follows it.
struct OrbitViewLayers {
    bool stepping = false; // a step draws the full frame: it keeps the layers
    bool valid = false;
    OrbitViewKey key;
    QImage globeBase;               // the globe's box before its meridians, device pixels
    quint32 globeMark = 0;          // the surface's mark when the globe's box last held it
    DrawingSurface::Retained front; // the ring and the near-side markers
    QRect globeBox;                 // logical pixels: the disc and a margin
    quint64 writes = 0;             // the surface's write count after the frame
    // The pace the frame's orbit drawing leaves (its last ring sample).
    double secondsPerDegree = 0, angularRateDeg = 0;
    Colour foreColor = 0;
    double currentX = 0, currentY = 0;
    // The velocity arrow drawn over the layers (View > Markers): its box, logical pixels, and
    // the picture under it.
    QRect arrowBox;
    QImage underArrow;
};

// The sun-centred scenes ("ES2", "SunSynch") draw the whole frame at each step, but only what
// moves is repainted: the planet's two reference lines, the sun–planet line and the box of
// what is drawn after them (the planet, its markers and its orbit), where they were and where
// they are. The sun, its two lines and the background stay while the key holds.
struct SunSceneRepaint {
    bool stepping = false; // inside a step: DrawPlanet and DrawOrbit leave the repaint to it
    quint32 mark = 0;      // the surface's mark after the sun and the reference lines
    bool valid = false;
    quint64 writes = 0;          // the surface's write count after the last step
    std::array<double, 9> key{}; // the mapping, pixel ratios, background and the sun's radius
    std::vector<QRect> moving;   // logical pixels, as the last step drew them
};
