// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/orbit.h"
#include "render/view_mapping.h"

#include <QColor>

class QPainter;

// What the manoeuvre window draws over the orbit view: a planned orbit or a part of it, in the
// burn colour, through the view's mapping (logical pixels). The planet's disc hides what lies
// behind it, as it hides the ring's dots.

// The colour of burns, planned orbits and transfer coasts.
inline const QColor kBurnColour(255, 160, 40);

// The arc of o from true anomaly fromNu to toNu (toNu > fromNu; a whole ring is 0 to 360), as
// a line, dashed or solid, in the burn colour.
void paintOrbitArc(QPainter& p, const ViewMapping& m, const Orbit& o, double fromNuDeg,
                   double toNuDeg, bool dashed);

// The letters P and A beside the periapsis and the apoapsis of o; none on a circle.
void paintApsisMarks(QPainter& p, const ViewMapping& m, const Orbit& o);

// A small ring round the point of o at ν: where a burn is made.
void paintBurnPoint(QPainter& p, const ViewMapping& m, const Orbit& o, double nuDeg);
