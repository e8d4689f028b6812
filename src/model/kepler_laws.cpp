// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/kepler_laws.h"

#include <QByteArray>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Works out the numbers behind Kepler's laws from an Orbit: equal-time sectors, rows of distance,
// speed and energy, and the pinned orbits' T²/a³. equalTimeSectors gets its borders from the
// orbit's time functions but its areas from sweptAreaKm2, which uses the radius alone. The rows
// for the plots and the CSV both come from sampleAtTrueAnomaly. Functions that build lists return
// an empty one for an orbit that is not an ellipse; only PinnedOrbits holds state.
constexpr double kPi = std::numbers::pi;
constexpr double kDegree = kPi / 180;

} // namespace

double sweptAreaKm2(const Orbit& orbit, double fromNuDeg, double toNuDeg) {
    // dA = ½ r² dν. Simpson's rule on an even number of steps, about 0.2° each: r² is smooth,
    // so even at e = 0.99 the error is far below the 0.1 % the table is read to.
    const double span = toNuDeg - fromNuDeg;
    // Written as a negation so that a NaN span also ends here, before it is converted to an
    // integer.
    if (!(span > 0)) return 0;
    // Doubling keeps the count even, as Simpson's rule needs. A 45° span gives 2 * 113 = 226
    // steps; short spans still get 16.
    const int steps = 2 * std::max(8, static_cast<int>(std::ceil(span * 2.5)));
    const double h = span / steps;
    auto f = [&](double nuDeg) {
        const double r = orbit.radiusAt(nuDeg);
        return r * r;
    };
    double sum = f(fromNuDeg) + f(toNuDeg);
    for (int k = 1; k < steps; ++k)
        sum += (k % 2 ? 4 : 2) * f(fromNuDeg + k * h);
    // h is in degrees, so kDegree brings the integral to radians.
    return 0.5 * sum * h * kDegree / 3;
}

std::vector<SweptSector> equalTimeSectors(const Orbit& orbit, int count) {
    std::vector<SweptSector> sectors;
    if (!orbit.isEllipse()) return sectors;
    const int n = std::clamp(count, kMinSectors, kMaxSectors);
    const double period = orbit.periodSec();
    sectors.reserve(static_cast<std::size_t>(n));
    double from = 0;
    for (int k = 0; k < n; ++k) {
        // The last border is set to 360 and not solved for, so the sectors close the revolution
        // exactly.
        const double to = k + 1 == n ? 360.0 : orbit.trueAnomalyAfter(0, period * (k + 1) / n);
        SweptSector s;
        s.fromNuDeg = from;
        s.toNuDeg = to;
        s.startSec = orbit.timeSincePeriapsis(from);
        s.durationSec = orbit.timeBetween(from, to);
        s.areaKm2 = sweptAreaKm2(orbit, from, to);
        sectors.push_back(s);
        // Each sector starts on the very value the last one ended on, which leaves no gap or
        // overlap.
        from = to;
    }
    return sectors;
}

int sectorAt(const std::vector<SweptSector>& sectors, double nuDeg) {
    if (sectors.empty() || !std::isfinite(nuDeg)) return -1;
    const double nu = wrapTrueAnomaly(nuDeg);
    // The first end beyond nu wins, so a satellite exactly on a border belongs to the sector that
    // starts there.
    for (std::size_t k = 0; k < sectors.size(); ++k)
        if (nu < sectors[k].toNuDeg) return static_cast<int>(k);
    return static_cast<int>(sectors.size()) - 1;
}

OrbitSample sampleAtTrueAnomaly(const Orbit& orbit, double nuDeg) {
    OrbitSample s;
    s.nuDeg = nuDeg;
    s.timeSec = orbit.timeSincePeriapsis(nuDeg);
    s.rKm = orbit.radiusAt(nuDeg);
    // Negative where the orbit passes below the planet's surface.
    s.altitudeKm = s.rKm - orbit.planetRadius;
    s.vKmS = orbit.speedAt(nuDeg);
    s.kineticMJkg = s.vKmS * s.vKmS / 2;
    s.potentialMJkg = -orbit.mu / s.rKm;
    s.totalMJkg = s.kineticMJkg + s.potentialMJkg;
    return s;
}

std::vector<OrbitSample> samplesByTrueAnomaly(const Orbit& orbit) {
    std::vector<OrbitSample> rows;
    if (!orbit.isEllipse()) return rows;
    rows.reserve(361);
    for (int nu = 0; nu <= 360; ++nu)
        rows.push_back(sampleAtTrueAnomaly(orbit, nu));
    return rows;
}

std::vector<OrbitSample> samplesByTime(const Orbit& orbit, int count) {
    std::vector<OrbitSample> rows;
    if (!orbit.isEllipse() || count < 1) return rows;
    const double period = orbit.periodSec();
    rows.reserve(static_cast<std::size_t>(count) + 1);
    for (int k = 0; k <= count; ++k) {
        const double t = period * k / count;
        OrbitSample s = sampleAtTrueAnomaly(orbit, k == count ? 360 : orbit.trueAnomalyAfter(0, t));
        // Replaces the time worked back from the solved anomaly, so the rows stay evenly spaced
        // without the solver's rounding.
        s.timeSec = t;
        rows.push_back(s);
    }
    return rows;
}

QByteArray orbitSamplesCsv(const Orbit& orbit) {
    QByteArray out(kOrbitCsvHeader);
    out += '\n';
    // For an orbit that is not an ellipse there are no rows, and the result is the header line
    // alone.
    for (const OrbitSample& s : samplesByTrueAnomaly(orbit)) {
        const double values[] = {s.timeSec, s.nuDeg,       s.rKm,           s.altitudeKm,
                                 s.vKmS,    s.kineticMJkg, s.potentialMJkg, s.totalMJkg};
        bool first = true;
        for (double v : values) {
            if (!first) out += ',';
            first = false;
            out += QByteArray::number(v, 'g', 10);
        }
        out += '\n';
    }
    return out;
}

double PinnedOrbit::periodSquaredOverAxisCubed() const {
    const double t = orbit.periodSec();
    return t * t / (orbit.a * orbit.a * orbit.a);
}

bool PinnedOrbits::pin(const Orbit& orbit, const QString& planet) {
    if (!orbit.isEllipse() || full()) return false;
    // With 1 and 3 in use the new pin gets 2. The search ends within kMaxPins because full() has
    // already turned away a full list.
    int number = 1;
    while (std::any_of(pins_.begin(), pins_.end(),
                       [number](const PinnedOrbit& p) { return p.number == number; }))
        ++number;
    pins_.push_back({number, planet, orbit});
    return true;
}

bool PinnedOrbits::removeAt(int row) {
    // row is the place in the list, not the pin's number; the pins that stay keep their numbers.
    if (row < 0 || row >= size()) return false;
    pins_.erase(pins_.begin() + row);
    return true;
}
