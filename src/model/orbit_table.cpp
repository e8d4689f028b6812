// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/orbit_table.h"

#include "model/kepler_laws.h"
#include "model/sky_position.h"

#include <QByteArray>

namespace {

// Writes one revolution of an orbit as comma-separated text, a row per degree of true anomaly.
// Each row's time from sampleAtTrueAnomaly drives the globe angle and the clock text, and its sky
// position drives the longitude and the shadow flag. Numbers carry 12 significant digits.
QByteArray number(double v) {
    return QByteArray::number(v, 'g', 12);
}

} // namespace

QByteArray orbitTableCsv(const Orbit& orbit, const OrbitTableClock& clock) {
    if (!orbit.isEllipse()) return {};
    QByteArray csv = QByteArray(kOrbitTableHeader) + '\n';
    for (int nu = 0; nu <= 360; ++nu) {
        const OrbitSample s = sampleAtTrueAnomaly(orbit, nu);
        const SkyPosition sky = orbit.skyAt(nu, ViewFrame(clock.tiltDeg, 0));
        // Calling an empty std::function throws, so each callback is tested first; absent ones
        // give angle 0, no shadow and an empty field.
        const double rot = clock.planetRotDeg ? clock.planetRotDeg(s.timeSec) : 0;
        const double lon = longitudeUnder(sky.raDeg, rot);
        const bool shadow = clock.inShadow && clock.inShadow(sky);
        const QByteArray gmt = clock.gmt ? clock.gmt(s.timeSec).toUtf8() : QByteArray();
        csv += number(s.timeSec) + ',' + number(nu) + ',' + number(s.rKm) + ',' +
               number(s.altitudeKm) + ',' + number(s.vKmS) + ',' + number(sky.raDeg) + ',' +
               number(sky.decDeg) + ',' + number(sky.decDeg) + ',' + number(lon) + ',' + gmt + ',' +
               (shadow ? '1' : '0') + ',' + number(s.kineticMJkg) + ',' + number(s.potentialMJkg) +
               ',' + number(s.totalMJkg) + '\n';
    }
    return csv;
}
