// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/orbit.h"

#include <QString>

#include <vector>

// What the equal-area view, the plots and the pinned orbits show of an orbit: Kepler's second
// law as sectors swept in equal times, distance, speed and energy against time, and the third
// law's T²/a³ of orbits kept for comparison. Plain values from an Orbit; units as there (km, s,
// degrees; energies in km²/s² = MJ/kg).

// One of N sectors from the planet's centre, each swept in period / N. The first starts at the
// periapsis (the ARGP direction for a circle).
struct SweptSector {
    double fromNuDeg = 0;   // true anomaly where the sector starts
    double toNuDeg = 0;     // where it ends (may read 360 for the last)
    double startSec = 0;    // time since periapsis at its start
    double durationSec = 0; // the Kepler time from fromNuDeg to toNuDeg
    double areaKm2 = 0;     // ½ ∫ r² dν over the sector, by the geometry of the ellipse
};

inline constexpr int kMinSectors = 2;
inline constexpr int kMaxSectors = 24;
inline constexpr int kDefaultSectors = 8;

// N equal-time sectors (N clamped to 2 … 24); empty for an orbit that is not an ellipse. The
// areas are integrated from the ellipse's shape, not taken from the times, so that their
// equality is something the table shows, not assumes.
std::vector<SweptSector> equalTimeSectors(const Orbit& orbit, int count);

// The sector the satellite at true anomaly nuDeg is sweeping: its index, -1 without sectors.
int sectorAt(const std::vector<SweptSector>& sectors, double nuDeg);

// The area swept from fromNuDeg to toNuDeg (toNuDeg >= fromNuDeg, at most one revolution),
// ½ ∫ r² dν by Simpson's rule.
double sweptAreaKm2(const Orbit& orbit, double fromNuDeg, double toNuDeg);

// The satellite's state at one point of the orbit: a row of the plots and their CSV.
struct OrbitSample {
    double timeSec = 0; // since periapsis
    double nuDeg = 0;
    double rKm = 0;
    double altitudeKm = 0;
    double vKmS = 0;
    double kineticMJkg = 0;   // v²/2
    double potentialMJkg = 0; // −μ/r
    double totalMJkg = 0;     // their sum, −μ/2a on an ellipse
};

OrbitSample sampleAtTrueAnomaly(const Orbit& orbit, double nuDeg);

// The 361 rows of the CSV: true anomaly 0, 1, … 360 degrees (the last at time = period).
std::vector<OrbitSample> samplesByTrueAnomaly(const Orbit& orbit);
// count + 1 rows evenly spaced in time over one revolution from periapsis (t = k T / count),
// for the curves against time; empty for an orbit that is not an ellipse.
std::vector<OrbitSample> samplesByTime(const Orbit& orbit, int count);

// The CSV of samplesByTrueAnomaly: the header line and 361 rows, numbers with the C locale's
// point, '\n' line ends.
QByteArray orbitSamplesCsv(const Orbit& orbit);
inline constexpr char kOrbitCsvHeader[] =
    "time_s,true_anomaly_deg,r_km,altitude_km,v_km_s,ke_mj_kg,pe_mj_kg,total_mj_kg";

// An orbit kept for comparison: it keeps its planet and the number it was given.
struct PinnedOrbit {
    int number = 0; // 1 … kMaxPins, also the pin's colour
    QString planet;
    Orbit orbit;

    // T² / a³, s²/km³: 4π²/μ by Kepler's third law.
    double periodSquaredOverAxisCubed() const;
};

inline constexpr int kMaxPins = 6;

// The pinned orbits in the order they were pinned. A new pin takes the smallest number no pin
// has, so that the colours of the pins shown stay apart.
class PinnedOrbits {
public:
    // Keeps the orbit; false (and nothing kept) when it is not an ellipse or six are pinned.
    bool pin(const Orbit& orbit, const QString& planet);
    // Removes the pin at `row` of the list; false for a row that is not there.
    bool removeAt(int row);
    void clear() { pins_.clear(); }

    const std::vector<PinnedOrbit>& all() const { return pins_; }
    int size() const { return static_cast<int>(pins_.size()); }
    bool full() const { return size() >= kMaxPins; }

private:
    std::vector<PinnedOrbit> pins_;
};
