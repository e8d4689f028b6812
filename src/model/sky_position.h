#pragma once

// Where a satellite stands on the sky: its position from the orbital elements, in the planet's
// equatorial frame and in the orbit view's frame, with its right ascension and declination.
// One pure function, shared by every view and readout that places a satellite.
//
// Equatorial frame: x towards the vernal equinox, z along the planet's north pole, y 90° east
// of x. View frame (before the view tilt): the sun far off towards -X, Z the pole of the
// planet's orbit, the planet at its December solstice, so its north pole leans towards +X:
//     X = y cos(tilt) + z sin(tilt),   Y = -x,   Z = -y sin(tilt) + z cos(tilt).
// At view value 0 the view frame is the screen: X right, Y up, Z towards the viewer.

struct Vector3 {
    double x = 0, y = 0, z = 0;
};

struct SkyPosition {
    Vector3 equatorial; // same unit as the radius given
    Vector3 view;       // the view frame before the view tilt
    double raDeg = 0;   // right ascension, 0 <= value < 360
    double decDeg = 0;  // declination, -90 <= value <= 90
};

// The satellite at argument of latitude u (the angle in the orbit plane from the ascending
// node, in the direction of motion) on an orbit of inclination i and right ascension of the
// ascending node raan, around a planet whose axis is tilted by tiltDeg against the pole of its
// orbit, at distance r from the planet's centre (any length unit; the vectors carry it):
//     x = r (cos raan cos u - sin raan sin u cos i)
//     y = r (sin raan cos u + cos raan sin u cos i)
//     z = r sin u sin i
//     RA = raan + atan2(cos i sin u, cos u),   Dec = asin(sin i sin u).
// The orbit view's in-plane angle is u - 90 (its ascending node lies at 270).
SkyPosition skyPosition(double argLatDeg, double inclDeg, double raanDeg, double tiltDeg, double r);

// The one rotation behind skyPosition and SkyCircle, from the cosines and sines of u, i, raan
// and the tilt: the unit vector in the equatorial frame, and a vector of it at distance r in
// the view frame.
inline Vector3 unitEquatorial(double cu, double su, double ci, double si, double cn, double sn) {
    return {cn * cu - sn * su * ci, sn * cu + cn * su * ci, su * si};
}
inline Vector3 viewOfEquatorial(const Vector3& u, double ct, double st, double r) {
    return {r * (u.y * ct + u.z * st), -r * u.x, r * (-u.y * st + u.z * ct)};
}

// The orbit plane in the view frame, for the eclipse sum's fine sweep that turns u by a fixed
// step: the view-frame position at argument of latitude u and distance r is
// r (cos u P + sin u Q), skyPosition(u, ...).view up to rounding, from cos u and sin u.
class OrbitPlane {
public:
    OrbitPlane(double inclDeg, double raanDeg, double tiltDeg);
    Vector3 viewPoint(double cosU, double sinU, double r) const;

private:
    Vector3 p_, q_; // the view-frame directions of the node (u = 0) and of u = 90
};

// skyPosition's view-frame position for the whole-degree points u = 0, 1, ..., 450 of one
// circle (the orbit view's in-plane angles 0 … 360 are u = 90 … 450), with the circle's
// trigonometry and the sines and cosines of the degrees done once: the same rotation, so the
// same values to the last bit.
class SkyCircle {
public:
    static constexpr int kLastDegree = 450;
    SkyCircle(double inclDeg, double raanDeg, double tiltDeg);
    // The point at argument of latitude `deg` (0 <= deg <= kLastDegree) and distance r.
    Vector3 viewPointAtDegree(int deg, double r) const {
        return viewOfEquatorial(
            unitEquatorial(kDegrees.cosine[deg], kDegrees.sine[deg], ci_, si_, cn_, sn_), ct_, st_,
            r);
    }

    // cos and sin of deg * pi / 180 for deg = 0 ... kLastDegree, as skyPosition computes them.
    struct DegreeTable {
        double cosine[kLastDegree + 1], sine[kLastDegree + 1];
        DegreeTable();
    };
    static const DegreeTable kDegrees;

private:
    double ci_, si_, cn_, sn_, ct_, st_;
};

// An angle brought into 0 <= value < 360 (no negative zero; non-finite stays non-finite).
double wrapDegrees(double deg);

// East longitude under the satellite: RA - 90 - the globe's rotation angle, wrapped into
// 0 <= value < 360. At rotation 0 (planet time 00:00) the point opposite the sun (RA 90 at the
// December solstice) has longitude 0.
double longitudeUnder(double raDeg, double planetRotDeg);
