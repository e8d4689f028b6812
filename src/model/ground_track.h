// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/orbit.h"

#include <QByteArray>

#include <vector>

// The ground track: the points of the planet's surface straight below the satellite, from the
// exact orbital elements and the planet's rotation, for the current and the next revolutions.
// The sub-satellite point at in-plane angle theta with the globe at rotation angle rot is
//     Lon = RA - 90 - rot,   Lat = Dec   (model/sky_position.h, u = theta + 90),
// and while the satellite moves on the globe turns by 360 degrees per rotation period, so each
// revolution lies west of the one before by the planet's turn during one period.

// A point of the map: east longitude -180 <= lonDeg < 180, latitude -90 <= latDeg <= 90.
struct GroundPoint {
    double lonDeg = 0;
    double latDeg = 0;
};

// Longitude 0 … 360 as the map shows it, -180 <= value < 180.
double mapLongitudeDeg(double lonDeg);

// The point below the satellite at in-plane angle satAngleDeg, the globe at planetRotDeg.
GroundPoint subSatellitePoint(double satAngleDeg, double inclDeg, double raanDeg,
                              double planetRotDeg);

// The track samples the orbit every kTrackStepDeg of in-plane angle from the satellite's
// angle on, each at its exact orbit time through Kepler's equation: sample k * kTrackSamples
// is k revolutions later at the same point of the orbit.
inline constexpr double kTrackStepDeg = 0.5;
inline constexpr int kTrackSamples = 720; // per revolution

// The track of `revolutions` revolutions from the satellite at in-plane angle satAngleDeg with
// the globe at planetRotDeg, turning once in planetDayHours (the sidereal day):
// revolutions * kTrackSamples + 1 points, the first the satellite's own point. Empty when the
// orbit is not an ellipse.
std::vector<GroundPoint> groundTrack(const Orbit& orbit, double planetDayHours, double satAngleDeg,
                                     double planetRotDeg, int revolutions = 3);

// The point below the sun at right ascension sunRaDeg and declination sunDecDeg, the globe at
// planetRotDeg: Lon = RA - 90 - rot, Lat = Dec.
GroundPoint subSolarPoint(double planetRotDeg, double sunRaDeg, double sunDecDeg);
// The same at the December solstice of the start: the sun at RA 270 and declination -tilt, so
// Lon = 180 - rot and Lat = -tilt.
GroundPoint subSolarPoint(double planetRotDeg, double tiltDeg);

// Latitude of the day/night boundary (the sun on the horizon) at map longitude lonDeg:
// tan(lat) = -cos(lon - sunLon) / tan(sunLat). The night lies north of it when the sun is south
// of the equator, else south of it. A sun over the equator counts as a hair south: the boundary
// is then the two meridians 90 degrees from it (90 on the day side, -90 on the night side).
double terminatorLatitudeDeg(double lonDeg, const GroundPoint& subSolar);

// Whether the point lies on the night side: the sun below its horizon.
bool isNight(const GroundPoint& p, const GroundPoint& subSolar);

// The track laid from the satellite at in-plane angle satAngleDeg as CSV for a worksheet:
// "revolution,time_s,lon_deg,lat_deg", one row per point (revolution 1, 2, 3), the time counted
// from the satellite's point (the first row) by the exact orbit time; the C locale's point.
QByteArray groundTrackCsv(const Orbit& orbit, double satAngleDeg,
                          const std::vector<GroundPoint>& track);
