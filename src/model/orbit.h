// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/sky_position.h"

// One satellite orbit: the five elements with the planet it goes round, and everything a user of
// an orbit needs from them. A plain value: copy it, compare it, keep it in a lesson or a pin.
//
// Units: lengths in km, speeds in km/s, times in seconds, angles in degrees, μ in km³/s²;
// specific energies in km²/s², which is MJ/kg.
//
// Frames and angles. Positions and velocities are in the planet's equatorial frame (x towards the
// vernal equinox, z along the north pole; model/sky_position.h). The true anomaly ν is counted
// from the periapsis in the direction of motion; the argument of latitude u = ω + ν from the
// ascending node. The orbit view's in-plane angle θ is u − 90 (its ascending node lies at 270),
// so ν = θ + 90 − ω; the "apoapsis angle" of the view is ω + 90.
//
// Anomalies passed to the Kepler-time functions may run past 360 or below 0: ν + 360 k is the same
// point k revolutions later, so a time between two anomalies can span whole revolutions, forward
// (positive) or backward (negative).
struct Orbit {
    double a = 0;       // semi-major axis
    double e = 0;       // eccentricity, 0 <= e < 1 for an ellipse
    double inclDeg = 0; // inclination i
    double raanDeg = 0; // right ascension of the ascending node Ω
    double argpDeg = 0; // argument of periapsis ω
    double mu = 0;      // the planet's gravitational parameter
    double planetRadius = 0;

    // An ellipse that can be drawn and timed: every value finite, a > 0, 0 <= e < 1, μ > 0.
    bool isEllipse() const;

    double semiMinorAxis() const;     // b = a √(1 − e²)
    double semiLatusRectum() const;   // p = a (1 − e²)
    double periapsisRadius() const;   // a (1 − e)
    double apoapsisRadius() const;    // a (1 + e)
    double periapsisAltitude() const; // above the surface
    double apoapsisAltitude() const;
    double periodSec() const;       // 2π √(a³/μ)
    double meanMotion() const;      // radians per second, 2π / period
    double specificEnergy() const;  // −μ / 2a
    double angularMomentum() const; // h = √(μ p), km²/s

    // At true anomaly ν: distance from the planet's centre, speed (vis-viva), and the flight-path
    // angle (velocity above the local horizontal, degrees).
    double radiusAt(double nuDeg) const;
    double speedAt(double nuDeg) const;
    double flightPathAngleDeg(double nuDeg) const;

    // Position and velocity at true anomaly ν, equatorial frame.
    Vector3 positionAt(double nuDeg) const;
    Vector3 velocityAt(double nuDeg) const;

    // The satellite's place on the sky at ν around a planet of axial tilt tiltDeg (its RA, Dec and
    // the orbit view's frame).
    SkyPosition skyAt(double nuDeg, const ViewFrame& frame) const;

    // Argument of latitude u = ω + ν, and back; the view's in-plane angle θ = u − 90, and back.
    double argLatDeg(double nuDeg) const { return argpDeg + nuDeg; }
    double trueAnomalyFromArgLat(double argLatDeg) const { return argLatDeg - argpDeg; }
    double inPlaneAngleDeg(double nuDeg) const { return argpDeg + nuDeg - 90; }
    double trueAnomalyFromInPlane(double thetaDeg) const { return thetaDeg + 90 - argpDeg; }

    // Kepler time. timeSincePeriapsis: the time from the periapsis of this revolution to ν
    // (0 <= result < period for 0 <= ν < 360; ν + 360 k adds k periods). timeBetween: the time
    // from ν0 to ν1, negative when ν1 < ν0. trueAnomalyAfter: the anomaly reached `seconds`
    // after ν0 (negative seconds go back), continuous with ν0: ν0 + the swept angle, so it runs
    // past 360 or below 0 as the time does. NaN for an orbit that is not an ellipse.
    double timeSincePeriapsis(double nuDeg) const;
    double timeBetween(double fromNuDeg, double toNuDeg) const;
    double trueAnomalyAfter(double fromNuDeg, double seconds) const;

    // The eccentric and mean anomalies of ν, radians, in the same revolution as ν.
    double eccentricAnomaly(double nuDeg) const;
    double meanAnomaly(double nuDeg) const;

    friend bool operator==(const Orbit&, const Orbit&) = default;
};

// The true anomaly in 0 <= value < 360.
double wrapTrueAnomaly(double nuDeg);
