// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The ground-track window's line: the satellite's longitude as the map's axis gives it (−180 …
// 180, east or west) with the readout's figure (0 … 360 east) beside it, and the latitude north
// or south: "Lon = 62° W (298°)", "Lat = 26° N". 0° and 180° take no letter. A value that is
// not finite reads "Lon = N/A", "Lat = N/A".
QString mapLongitudeText(double lonDeg);
QString mapLatitudeText(double latDeg);
