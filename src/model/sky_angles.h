#pragma once

// Right ascension, declination and the longitude under a satellite from its orbital elements.

// An angle brought into 0 <= value < 360 (no negative zero; non-finite stays non-finite).
double wrapDegrees(double deg);

struct RaDec {
    double raDeg = 0;  // 0 <= value < 360
    double decDeg = 0; // -90 <= value <= 90
};

// At argument of latitude u (from the ascending node in the direction of motion; the orbit
// view's in-plane angle is u - 90) on an orbit of inclination i and node raan:
//     RA = raan + atan2(cos i sin u, cos u),   Dec = asin(sin i sin u).
RaDec skyRaDec(double argLatDeg, double inclDeg, double raanDeg);

// East longitude under the satellite: RA - 90 - the globe's rotation angle, wrapped into
// 0 <= value < 360. At rotation 0 (planet time 00:00) the point opposite the sun (RA 90 at the
// December solstice) has longitude 0.
double longitudeUnder(double raDeg, double planetRotDeg);

// Whether the satellite at argument of latitude u and distance r (km) lies in the planet's
// shadow as the orbit view has it: the sun far off towards -X of the view frame, the planet at
// its December solstice with its north pole leaning towards +X by the tilt,
//     X = y cos(tilt) + z sin(tilt),   Y = -x,   Z = -y sin(tilt) + z cos(tilt)
// from the equatorial position (x, y, z); in the shadow when X > 0 and Y^2 + Z^2 < R^2.
bool inOrbitViewShadow(double argLatDeg, double inclDeg, double raanDeg, double tiltDeg, double r,
                       double planetRadius);
