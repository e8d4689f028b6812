// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPointF>

class QPainter;

// The ground-track map's colours and marks, shared by the map and its legend.
namespace groundTrackPalette {

inline const QColor kOcean(12, 24, 56);
inline const QColor kLand(58, 84, 60);
inline const QColor kCoast(120, 150, 120);
inline const QColor kGrid(70, 80, 110);
inline const QColor kGridMain(110, 120, 150); // the equator and the prime meridian
inline const QColor kLabel(190, 190, 200);
inline const QColor kNight(0, 0, 0, 110);
inline const QColor kSun(255, 220, 60);
// The current revolution bright, the next two fainter.
inline const QColor kTrack[] = {QColor(255, 200, 0), QColor(255, 200, 0, 150),
                                QColor(255, 200, 0, 90)};
inline constexpr double kTrackWidth = 1.6; // logical pixels
inline const QColor kSatellite(255, 255, 255);
inline const QColor kSatelliteInShadow(127, 127, 127);

// The sub-solar point: a disc of radius 5 with eight rays from 7 to 10 logical pixels out.
void paintSun(QPainter& p, QPointF centre);
// The satellite: a disc of radius 5 in `fill` with a dark rim.
void paintSatellite(QPainter& p, QPointF centre, const QColor& fill);

} // namespace groundTrackPalette
