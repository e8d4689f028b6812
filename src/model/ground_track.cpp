/*
 * Turns orbit angles and the globe's rotation into map points, and finds where day and night meet
 * on that map. groundTrack steps the in-plane angle evenly, takes the time of each step from
 * Kepler's equation, turns the globe by that time and hands both to subSatellitePoint. Nothing is
 * kept between calls.
 */
#include "model/ground_track.h"

#include "model/kepler_time.h"
#include "model/sky_position.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double kDegree = std::numbers::pi / 180;

} // namespace

double mapLongitudeDeg(double lonDeg) {
    const double lon = wrapDegrees(lonDeg);
    // 180 becomes -180, so that meridian has one value; 270 becomes -90.
    return lon >= 180 ? lon - 360 : lon;
}

GroundPoint subSatellitePoint(double satAngleDeg, double inclDeg, double raanDeg,
                              double planetRotDeg) {
    // RA and Dec do not depend on the tilt: it only turns the view frame.
    const SkyPosition sky = skyPosition(satAngleDeg + 90, inclDeg, raanDeg, 0, 1);
    return {mapLongitudeDeg(longitudeUnder(sky.raDeg, planetRotDeg)), sky.decDeg};
}

std::vector<GroundPoint> groundTrack(const GroundTrackOrbit& o, double satAngleDeg,
                                     double planetRotDeg, int revolutions) {
    std::vector<GroundPoint> track;
    const double e = o.eccentricity, period = o.periodSec;
    // The negated comparisons also turn away NaN, for which every ordering comparison is false.
    if (!(std::fabs(e) < 1) || !(period > 0) || !std::isfinite(period) || revolutions < 1 ||
        !std::isfinite(satAngleDeg) || !std::isfinite(planetRotDeg))
        return track;
    const double peri = periapsisAngleDeg(e, o.apoAngleDeg);
    const double t0 = secondsSincePeriapsis(satAngleDeg - peri, e, period);
    const int n = revolutions * kTrackSamples;
    track.reserve(n + 1);
    for (int k = 0; k <= n; ++k) {
        const int rev = k / kTrackSamples, step = k % kTrackSamples;
        // The angle starts again with each revolution, so samples 720 apart differ only by the
        // globe's turn.
        const double theta = satAngleDeg + step * kTrackStepDeg;
        // Time since the start: whole revolutions plus the time within this one.
        double dt = secondsSincePeriapsis(theta - peri, e, period) - t0;
        // The time drops to 0 at the periapsis: with t0 = 80 in a period of 100, a sample at 30
        // gives -50, hence 50.
        if (dt < 0) dt += period;
        if (step == 0) dt = 0;
        const double rot = planetRotDeg + planetTurnDeg(rev * period + dt, o.planetDayHours);
        track.push_back(subSatellitePoint(theta, o.inclDeg, o.raanDeg, rot));
    }
    return track;
}

GroundPoint subSolarPoint(double planetRotDeg, double tiltDeg) {
    return {mapLongitudeDeg(longitudeUnder(270, planetRotDeg)), -tiltDeg};
}

double terminatorLatitudeDeg(double lonDeg, const GroundPoint& sun) {
    const double c = std::cos((lonDeg - sun.lonDeg) * kDegree);
    // Keeps the tangent off zero, so a sun over the equator gives a huge quotient and a latitude
    // close to 90 or -90.
    const double sunLat = sun.latDeg > 0 ? sun.latDeg : std::fmin(sun.latDeg, -1e-9);
    return std::atan(-c / std::tan(sunLat * kDegree)) / kDegree;
}

bool isNight(const GroundPoint& p, const GroundPoint& sun) {
    const double lat = p.latDeg * kDegree, sunLat = sun.latDeg * kDegree;
    // This sum is the sine of the sun's altitude at p; exactly 0, the horizon, counts as day.
    return std::sin(lat) * std::sin(sunLat) +
               std::cos(lat) * std::cos(sunLat) * std::cos((p.lonDeg - sun.lonDeg) * kDegree) <
           0;
}
