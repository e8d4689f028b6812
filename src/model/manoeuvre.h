// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/orbit.h"

// Manoeuvres: an orbit from a state vector, burns at a point of an orbit, Hohmann transfers and
// plane changes. Units as for Orbit: km, km/s, seconds, degrees, μ in km³/s², specific energies
// in km²/s² (MJ/kg).

// The elements a state vector leaves undefined take these values: the node Ω of an equatorial
// orbit (the orbit view then counts the in-plane angle from it as usual) and the argument of
// periapsis ω of a circular one (the true anomaly is then counted from it). Pass the orbit's
// values before a burn, so that the sliders stay where they stood where the burn gives them no
// meaning.
struct ElementsHint {
    double raanDeg = 0;
    double argpDeg = 0;
};

// Below these an orbit counts as circular (e is then 0 exactly) and as equatorial (sin i).
inline constexpr double kCircularEccentricity = 1e-10;
inline constexpr double kEquatorialSine = 1e-10;

// The orbit a body at position r with velocity v (equatorial frame) follows. For a bound orbit
// (energy < 0) `orbit` is an ellipse with i in 0…180, Ω and ω in 0 <= value < 360, and the body
// stands at true anomaly `trueAnomalyDeg`. For an escape orbit (e >= 1) the elements are those
// of the conic (a <= 0 or infinite: not an ellipse) and `escape` is set.
struct StateOrbit {
    Orbit orbit;
    double trueAnomalyDeg = 0;
    double energy = 0;          // v²/2 − μ/r
    double angularMomentum = 0; // |r × v|, km²/s
    bool escape = false;
    double speedAtInfinity = 0; // √(2 energy) for an escape orbit, km/s
};
StateOrbit orbitFromState(const Vector3& r, const Vector3& v, double mu, double planetRadius,
                          const ElementsHint& hint = {});

// The three directions of a burn at a point: prograde along the velocity, normal along the
// orbit's angular momentum r × v, radial at right angles to both, outward (v̂ × n̂; on a circle
// it points away from the planet). Unit vectors.
struct BurnFrame {
    Vector3 prograde, normal, radial;
};
BurnFrame burnFrame(const Vector3& r, const Vector3& v);

// A burn's components in those directions, km/s.
struct BurnDv {
    double prograde = 0, normal = 0, radial = 0;
    double size() const; // |Δv|
};

// The orbit after a burn at true anomaly ν of an ellipse: the position stays, the velocity
// gains Δv. `impact`: a bound orbit whose periapsis lies inside the planet.
struct BurnResult {
    StateOrbit after;
    Vector3 position, velocity; // just after the burn
    double dv = 0;              // |Δv|
    bool impact = false;
};
BurnResult burnAt(const Orbit& o, double nuDeg, const BurnDv& dv);

// The Δv that takes a body from velocity `from` to `to` at one point, in the burn directions of
// the orbit it leaves (r, from).
BurnDv burnBetween(const Vector3& r, const Vector3& from, const Vector3& to);

// Hohmann's transfer between the circles of radii r1 (start) and r2 (target) round a planet of
// gravitational parameter μ: an ellipse with its apsides at r1 and r2, entered and left with a
// burn along the motion (to a lower target, against it). dv1 and dv2 are sizes, the time is half
// the ellipse's period.
struct HohmannTransfer {
    bool valid = false; // r1, r2 and μ finite and positive
    double dv1 = 0, dv2 = 0, total = 0;
    double timeSec = 0;
    double a = 0, e = 0;     // the transfer ellipse
    double arrivalSpeed = 0; // on the ellipse at r2, before the second burn
    double targetSpeed = 0;  // on the circle at r2
    bool raising() const { return r2 >= r1; }
    double r1 = 0, r2 = 0;
};
HohmannTransfer hohmannTransfer(double r1, double r2, double mu);

// Turning the velocity v by Δi at unchanged speed: 2 v sin(|Δi|/2).
double planeChangeCost(double speed, double angleDeg);
// Turning by Δi while the speed changes from v1 to v2 in the same burn (the law of cosines):
// √(v1² + v2² − 2 v1 v2 cos Δi). The cheapest way to combine a plane change with a burn.
double combinedPlaneChangeCost(double v1, double v2, double angleDeg);

// The true anomaly of the next node (the ascending node at argument of latitude 0 or the
// descending one at 180) from ν on: ν itself at a node, else the first one ahead, continuous with
// ν (ν <= result < ν + 180).
double nextNodeAnomaly(const Orbit& o, double nuDeg);

// A plane change at true anomaly ν: the velocity turned by Δi about the position vector, so that
// the speed, the flight-path angle and with them the orbit's shape stay; positive Δi raises the
// inclination when the point is the ascending node (at the descending node the turn goes the
// other way round the position). The burn has a normal part v_h sin Δi and a retrograde part
// v_h (1 − cos Δi), v_h the velocity's part across the position vector.
struct PlaneChange {
    BurnResult burn;
    BurnDv dv; // in the directions of the orbit left
};
PlaneChange planeChangeAt(const Orbit& o, double nuDeg, double angleDeg);

// Where an orbit whose periapsis lies inside the planet meets the surface after ν, coming down:
// r(ν) = R at ν = 360 − acos((p/R − 1)/e), in the revolution of ν wrapped into 0…360. NaN when
// the orbit does not meet the surface or ν lies below it.
double surfaceHitAnomaly(const Orbit& o, double nuDeg);
