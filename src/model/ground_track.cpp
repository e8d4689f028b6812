// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/ground_track.h"

#include "model/kepler_time.h"
#include "model/sky_position.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Turns orbit elements and the globe's rotation into map points, and tells day from night at a
// point. groundTrack steps the satellite round the orbit, finds the time of each step, turns the
// globe by that time and gives both to subSatellitePoint. groundTrackCsv works the times out again
// from the start angle, so it needs the same orbit and angle the track was laid with. No state is
// kept between calls.
constexpr double kDegree = std::numbers::pi / 180;

} // namespace

double mapLongitudeDeg(double lonDeg) {
    const double lon = wrapDegrees(lonDeg);
    // The range is half-open: 190 becomes -170, and 180 itself becomes -180.
    return lon >= 180 ? lon - 360 : lon;
}

GroundPoint subSatellitePoint(double satAngleDeg, double inclDeg, double raanDeg,
                              double planetRotDeg) {
    // RA and Dec do not depend on the tilt: it only turns the view frame.
    const SkyPosition sky = skyPosition(satAngleDeg + 90, inclDeg, raanDeg, ViewFrame(0, 0), 1);
    return {mapLongitudeDeg(longitudeUnder(sky.raDeg, planetRotDeg)), sky.decDeg};
}

std::vector<GroundPoint> groundTrack(const Orbit& o, double planetDayHours, double satAngleDeg,
                                     double planetRotDeg, int revolutions) {
    std::vector<GroundPoint> track;
    if (!o.isEllipse() || revolutions < 1 || !std::isfinite(satAngleDeg) ||
        !std::isfinite(planetRotDeg))
        return track;
    const double period = o.periodSec(), nu0 = o.trueAnomalyFromInPlane(satAngleDeg);
    const int n = revolutions * kTrackSamples;
    track.reserve(n + 1);
    for (int k = 0; k <= n; ++k) {
        // Sample 725 is step 5 of revolution 1: theta is 2.5 degrees past the start and the time
        // is one period plus dt. Since theta repeats in each revolution, only the globe's turn
        // moves the track.
        const int rev = k / kTrackSamples, step = k % kTrackSamples;
        const double theta = satAngleDeg + step * kTrackStepDeg;
        // Time since the start: whole revolutions plus the time within this one.
        const double dt = step == 0 ? 0 : o.timeBetween(nu0, nu0 + step * kTrackStepDeg);
        const double rot = planetRotDeg + planetTurnDeg(rev * period + dt, planetDayHours);
        track.push_back(subSatellitePoint(theta, o.inclDeg, o.raanDeg, rot));
    }
    return track;
}

GroundPoint subSolarPoint(double planetRotDeg, double sunRaDeg, double sunDecDeg) {
    return {mapLongitudeDeg(longitudeUnder(sunRaDeg, planetRotDeg)), sunDecDeg};
}

GroundPoint subSolarPoint(double planetRotDeg, double tiltDeg) {
    // With the globe at rotation 0 the longitude is 270 - 90 = 180, which the map shows as -180.
    return subSolarPoint(planetRotDeg, 270, -tiltDeg);
}

double terminatorLatitudeDeg(double lonDeg, const GroundPoint& sun) {
    const double c = std::cos((lonDeg - sun.lonDeg) * kDegree);
    // Keeps the tangent below from being zero, where a point 90 degrees from the sun would give 0
    // / 0. With the sun at latitude 0 and the same longitude, c is 1 and the result is about 90.
    const double sunLat = sun.latDeg > 0 ? sun.latDeg : std::fmin(sun.latDeg, -1e-9);
    return std::atan(-c / std::tan(sunLat * kDegree)) / kDegree;
}

bool isNight(const GroundPoint& p, const GroundPoint& sun) {
    const double lat = p.latDeg * kDegree, sunLat = sun.latDeg * kDegree;
    // The sum is the sine of the sun's height above the point's horizon: 1 right below the sun, -1
    // on the opposite side. Exactly 0, the boundary itself, counts as day.
    return std::sin(lat) * std::sin(sunLat) +
               std::cos(lat) * std::cos(sunLat) * std::cos((p.lonDeg - sun.lonDeg) * kDegree) <
           0;
}

QByteArray groundTrackCsv(const Orbit& orbit, double satAngleDeg,
                          const std::vector<GroundPoint>& track) {
    QByteArray csv("revolution,time_s,lon_deg,lat_deg\n");
    const double nu0 = orbit.trueAnomalyFromInPlane(satAngleDeg);
    for (std::size_t k = 0; k < track.size(); ++k) {
        // Sample k lies k steps of in-plane angle, so of true anomaly, past the satellite.
        const double t = orbit.timeBetween(nu0, nu0 + double(k) * kTrackStepDeg);
        // The closing point would open a revolution of its own: with 2161 points, k = 2160 gives 4
        // and is held at 3, while k = 720 already counts as revolution 2.
        const int revolution = std::min<int>(static_cast<int>(k / kTrackSamples) + 1,
                                             static_cast<int>((track.size() - 1) / kTrackSamples));
        csv += QByteArray::number(revolution) + ',' + QByteArray::number(t, 'g', 12) + ',' +
               QByteArray::number(track[k].lonDeg, 'g', 10) + ',' +
               QByteArray::number(track[k].latDeg, 'g', 10) + '\n';
    }
    return csv;
}
