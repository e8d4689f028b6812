// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/orbit.h"
#include "model/simulation_state.h"
#include "render/view_mapping.h"

#include <QImage>
#include <QPainter>
#include <QRect>
#include <QString>

#include <optional>

class DrawingSurface;

// How the orbit view is drawn: the classic dotted picture, or an antialiased one on black
// (Smooth) or on white for a projector (Projector).
enum class ViewStyle { Classic, Smooth, Projector };

// "Classic", "Smooth", "Projector": the names kept in the settings and in lessons.
QString viewStyleName(ViewStyle style);
std::optional<ViewStyle> viewStyleFromName(const QString& name);

// The parts of the picture whose lines or text can be left out (for measuring what lies under
// them); a part left out keeps its light casing in Projector.
namespace smoothInk {
inline constexpr unsigned kReference = 1, kSunLine = 2, kSunOutline = 4, kFarRing = 8,
                          kNearRing = 16, kShadow = 32, kGrid = 64, kCoast = 128, kLabels = 256,
                          kAll = 511;
}

// The orbit view in the Smooth and Projector styles, for "ES1", "Geo" and "Moly": the
// reference lines, the sun with a glow, a shaded globe (day towards the sun on the left, a soft
// terminator) with its turning grid and, on the Earth, the coastlines of its front side; the
// ring a continuous line, dimmer behind the planet's plane of the sky, grey in the shadow; the
// pole letters with a halo. Everything goes through the view's mapping, so it lies where the
// classic picture puts it.
//
// Retained drawing: what lies behind the globe and what lies in front of it are kept as
// images; a satellite step draws only the globe's box again, and only once the globe has
// turned at least a device pixel at its rim since it was drawn.
class SmoothView {
public:
    void setStyle(ViewStyle style) {
        style_ = style;
        valid_ = false;
    }
    ViewStyle style() const { return style_; }
    // The parts whose ink is drawn (smoothInk); all by default.
    void setInk(unsigned mask) {
        ink_ = mask;
        valid_ = false;
    }

    // The whole view into the surface's image. `ring`: the orbit is an ellipse to draw.
    void draw(DrawingSurface& orbits, const SimulationState& s, const Orbit& orbit, bool ring,
              double viewValue);
    // After a satellite step: the globe at s.PlanetRotDeg. Returns the logical pixels drawn
    // again (empty when the globe has not turned a device pixel, or nothing is kept).
    QRect step(DrawingSurface& orbits, const SimulationState& s);

    bool valid() const { return valid_; }
    // Full redraws and globe redraws so far.
    int globeDraws() const { return globeDraws_; }

private:
    void drawGlobe(QPainter& p, const SimulationState& s, qreal dpr) const;
    void shadeGlobe(const SimulationState& s, qreal dpr);

    ViewStyle style_ = ViewStyle::Classic;
    unsigned ink_ = smoothInk::kAll;
    bool valid_ = false;
    ViewMapping map_;
    QImage back_;  // everything behind the globe
    QImage front_; // the near side of the ring and the near pole marker, on transparent
    QImage shade_; // the shaded disc, premultiplied, its box's device pixels
    QRect globeBox_;
    double drawnRotDeg_ = 0;
    int globeDraws_ = 0;
};
