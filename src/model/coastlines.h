// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/ground_track.h"

#include <QByteArray>

#include <vector>

// The land outlines of the ground-track map: closed rings of longitude/latitude points
// (resources/coastlines.bin, written by tools/make_coastlines.py from Natural Earth's 1:110 m
// land). The file: "VCL1", a uint16 ring count, then per ring a uint16 point count and that
// many int16 pairs (longitude x 100, latitude x 100), all little-endian.
using CoastRing = std::vector<GroundPoint>;

// The rings of the file; none when the file is not such a file (wrong header, a count that
// runs past the end, a point off the globe, or bytes left over).
std::vector<CoastRing> parseCoastlines(const QByteArray& data);
