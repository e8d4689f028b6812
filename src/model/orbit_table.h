// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/orbit.h"

#include <QByteArray>
#include <QString>

#include <functional>

// The orbit table a worksheet needs (File > Export Orbit Table…): one revolution from the
// periapsis, 361 rows at true anomaly 0, 1, … 360 degrees, each with its time, place, speed,
// sky position, the point below it, the clock, whether it is in the shadow and its energies.
// UTF-8, the C locale's point, a header with units.

inline constexpr char kOrbitTableHeader[] =
    "time_s,true_anomaly_deg,r_km,altitude_km,v_km_s,ra_deg,dec_deg,lat_deg,lon_deg,gmt,"
    "in_shadow,ke_mj_kg,pe_mj_kg,total_mj_kg";

// What the table needs beside the orbit: the planet's tilt, where the globe stands at the row's
// time (degrees), the clock's text then ("hh:mm") and whether a point lies in the shadow. Times
// are seconds since the periapsis of the table's revolution.
struct OrbitTableClock {
    double tiltDeg = 0;
    std::function<double(double seconds)> planetRotDeg;
    std::function<QString(double seconds)> gmt;
    std::function<bool(const SkyPosition& sky)> inShadow;
};

// Empty when the orbit is not an ellipse.
QByteArray orbitTableCsv(const Orbit& orbit, const OrbitTableClock& clock);
