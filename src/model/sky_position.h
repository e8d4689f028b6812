// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where a satellite stands on the sky: its position from the orbital elements, in the planet's
// equatorial frame and in the orbit view's frame, with its right ascension and declination.
// One pure function, shared by every view and readout that places a satellite.
//
// Equatorial frame: x towards the vernal equinox, z along the planet's north pole, y 90° east
// of x. View frame (before the view tilt): the sun far off towards -X, Z the pole of the
// planet's orbit, the planet at its December solstice, so its north pole leans towards +X:
//     X = y cos(tilt) + z sin(tilt),   Y = -x,   Z = -y sin(tilt) + z cos(tilt).
// As the days go by the whole frame is turned about Z so that the mean sun stays towards -X
// (ViewFrame below). At view value 0 the view frame is the screen: X right, Y up, Z towards the
// viewer.

struct Vector3 {
    double x = 0, y = 0, z = 0;
};

// The one turn from the planet's equatorial frame into the view frame: the axis tilted by
// tiltDeg as above (the frame of the December solstice), then the whole scene turned about Z,
// the pole of the planet's orbit, by sunTurnDeg = the mean sun's ecliptic longitude − 270, in the
// sense that keeps the sun towards -X: X' = X cos d + Y sin d, Y' = -X sin d + Y cos d. At turn
// 0 it is the frame above to the last bit; after a quarter of the year the planet's north pole
// leans towards -Y.
class ViewFrame {
public:
    ViewFrame(double tiltDeg, double sunTurnDeg);
    // A unit vector of the equatorial frame at distance r in the view frame.
    Vector3 toView(const Vector3& unit, double r) const {
        const double x = r * (unit.y * ct_ + unit.z * st_), y = -r * unit.x;
        return {x * cd_ + y * sd_, y * cd_ - x * sd_, r * (-unit.y * st_ + unit.z * ct_)};
    }
    friend bool operator==(const ViewFrame&, const ViewFrame&) = default;

private:
    double ct_ = 1, st_ = 0, cd_ = 1, sd_ = 0;
};

struct SkyPosition {
    Vector3 equatorial; // same unit as the radius given
    Vector3 view;       // the view frame before the view tilt
    double raDeg = 0;   // right ascension, 0 <= value < 360
    double decDeg = 0;  // declination, -90 <= value <= 90
};

// The satellite at argument of latitude u (the angle in the orbit plane from the ascending
// node, in the direction of motion) on an orbit of inclination i and right ascension of the
// ascending node raan, in the view frame `frame` (the planet's tilt and the sun's turn), at
// distance r from the planet's centre (any length unit; the vectors carry it):
//     x = r (cos raan cos u - sin raan sin u cos i)
//     y = r (sin raan cos u + cos raan sin u cos i)
//     z = r sin u sin i
//     RA = raan + atan2(cos i sin u, cos u),   Dec = asin(sin i sin u).
// The orbit view's in-plane angle is u - 90 (its ascending node lies at 270).
SkyPosition skyPosition(double argLatDeg, double inclDeg, double raanDeg, const ViewFrame& frame,
                        double r);

// The rotation behind skyPosition and SkyCircle, from the cosines and sines of u, i and raan:
// the unit vector in the equatorial frame (ViewFrame::toView takes it into the view frame).
inline Vector3 unitEquatorial(double cu, double su, double ci, double si, double cn, double sn) {
    return {cn * cu - sn * su * ci, sn * cu + cn * su * ci, su * si};
}

// The orbit plane in the view frame, for the eclipse sum's fine sweep that turns u by a fixed
// step: the view-frame position at argument of latitude u and distance r is
// r (cos u P + sin u Q), skyPosition(u, ...).view up to rounding, from cos u and sin u.
class OrbitPlane {
public:
    OrbitPlane(double inclDeg, double raanDeg, const ViewFrame& frame);
    Vector3 viewPoint(double cosU, double sinU, double r) const {
        return atInPlane(r * cosU, r * sinU);
    }
    // The point c along the node and s a quarter turn on (c = r cos u, s = r sin u).
    Vector3 atInPlane(double c, double s) const {
        return {c * p_.x + s * q_.x, c * p_.y + s * q_.y, c * p_.z + s * q_.z};
    }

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
    SkyCircle(double inclDeg, double raanDeg, const ViewFrame& frame);
    // The point at argument of latitude `deg` (0 <= deg <= kLastDegree) and distance r.
    Vector3 viewPointAtDegree(int deg, double r) const {
        return frame_.toView(
            unitEquatorial(kDegrees.cosine[deg], kDegrees.sine[deg], ci_, si_, cn_, sn_), r);
    }

    // cos and sin of deg * pi / 180 for deg = 0 ... kLastDegree, as skyPosition computes them.
    struct DegreeTable {
        double cosine[kLastDegree + 1], sine[kLastDegree + 1];
        DegreeTable();
    };
    static const DegreeTable kDegrees;

private:
    double ci_, si_, cn_, sn_;
    ViewFrame frame_;
};

// An angle brought into 0 <= value < 360 (no negative zero; non-finite stays non-finite).
double wrapDegrees(double deg);

// East longitude under the satellite: RA - 90 - the globe's rotation angle, wrapped into
// 0 <= value < 360. At rotation 0 (planet time 00:00) the point opposite the sun (RA 90 at the
// December solstice) has longitude 0.
double longitudeUnder(double raDeg, double planetRotDeg);
