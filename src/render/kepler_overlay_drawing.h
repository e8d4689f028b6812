// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/kepler_laws.h"
#include "render/view_mapping.h"

#include <QColor>
#include <QRectF>

#include <vector>

class QPainter;

// What the equal-area view and the pinned orbits draw over the orbit view, through its mapping,
// in the surface's logical pixels.
//
// A sector is the part of the orbit plane between two radii from the planet's centre and the
// ring. Inside the planet's radius the plane is within the globe, so that part is never drawn;
// outside it, the half of the plane in front of the planet covers the globe and the half behind
// is hidden where the globe's disc lies over it, as the ring's dots are.

// The two alternating shades of the sectors (translucent sky blue and orange, which stay apart
// for colour-blind readers) and the stronger shade of the sector being swept.
QColor sectorShade(int index);
QColor sweepingShade(int index);

// Every sector in its shade, the radii between them, and each one's time ("936 s") just outside
// the ring at its middle.
void paintEqualAreaSectors(QPainter& p, const ViewMapping& m, const Orbit& orbit,
                           const std::vector<SweptSector>& sectors);

// The sector with this index swept from its start up to the satellite at nuDeg.
void paintSweepingSector(QPainter& p, const ViewMapping& m, const Orbit& orbit,
                         const std::vector<SweptSector>& sectors, int index, double nuDeg);

// The box, in logical pixels, that holds the plane between the planet's centre and the ring
// from fromNuDeg to toNuDeg (toNuDeg >= fromNuDeg): what a change of the swept part repaints.
QRectF sweepBox(const ViewMapping& m, const Orbit& orbit, double fromNuDeg, double toNuDeg);

// The colour of pin number 1 … 6 (the Okabe–Ito palette without its black and dark blue, which
// vanish on the black view).
QColor pinColour(int number);

// The pins of `planet` as dashed rings in their colours, each with its number beside its
// apoapsis; pins of other planets are not drawn.
void paintPinnedRings(QPainter& p, const ViewMapping& m, const std::vector<PinnedOrbit>& pins,
                      const QString& planet);
