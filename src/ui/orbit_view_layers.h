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

// The sun-centred scenes ("ES2", "SunSynch") keep the picture of what stays while the planet
// travels: the cleared view, the sun's two reference lines and the sun. A step puts it back
// where the last step drew and draws only what moves over it, in the order of the whole frame:
// the planet's two lines (under the sun), the sun–planet line, then the planet, its markers and
// its orbit. Only those places are repainted, where they were and where they are. Anything
// else written to the view, or another mapping, pixel ratio, background or sun, and the next
// step draws the whole frame.
struct SunSceneRepaint {
    bool stepping = false; // inside a step: DrawPlanet and DrawOrbit leave the repaint to it
    bool overKept = false; // and DrawPlanet draws the moving lines only, over the background
    quint32 linesMark = 0; // the surface's mark before the moving lines
    quint32 mark = 0;      // and after them, before the planet
    bool valid = false;
    QImage background;            // the whole view's device pixels under what moves
    quint64 writes = 0;           // the surface's write count after the last step
    std::array<double, 11> key{}; // the mapping, pixel ratios, background colour and the sun
    // Logical pixels, as the last step drew them: the planet's two lines, the sun–planet line
    // in pieces and the box of the planet with its orbit.
    std::vector<QRect> moving;
};
