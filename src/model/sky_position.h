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

// The orbit plane in the view frame, for sweeps over many points of one orbit: the view-frame
// position at argument of latitude u and distance r is r (cos u P + sin u Q), the same as
// skyPosition(u, ...).view, with the plane's trigonometry done once.
class OrbitPlane {
public:
    OrbitPlane(double inclDeg, double raanDeg, double tiltDeg);
    Vector3 viewPoint(double argLatDeg, double r) const;
    // The same from cos u and sin u, for sweeps that turn u by a fixed step.
    Vector3 viewPoint(double cosU, double sinU, double r) const;

private:
    Vector3 p_, q_; // the view-frame directions of the node (u = 0) and of u = 90
};

// skyPosition's view-frame position for the whole-degree points u = 0, 1, ..., 360 of one
// circle, with the circle's trigonometry and the sines and cosines of the degrees done once:
// the same arithmetic, so the same values to the last bit (a sweep through OrbitPlane rounds
// differently).
class SkyCircle {
public:
    SkyCircle(double inclDeg, double raanDeg, double tiltDeg);
    // The point at argument of latitude `deg` (0 <= deg <= 360) and distance r.
    Vector3 viewPointAtDegree(int deg, double r) const {
        const double cu = kDegrees.cosine[deg], su = kDegrees.sine[deg];
        // skyPosition's expressions, operation for operation.
        const double ux = cn_ * cu - sn_ * su * ci_, uy = sn_ * cu + cn_ * su * ci_, uz = su * si_;
        return {r * (uy * ct_ + uz * st_), -r * ux, r * (-uy * st_ + uz * ct_)};
    }

    // cos and sin of deg * pi / 180 for deg = 0 ... 360, as skyPosition computes them.
    struct DegreeTable {
        double cosine[361], sine[361];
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
