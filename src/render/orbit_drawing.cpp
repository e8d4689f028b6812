// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/orbit_drawing.h"

#include "model/colour.h"
#include "model/display_mode.h"
#include "model/eclipse_time.h"
#include "model/satellite_motion.h"
#include "model/sim_time.h"
#include "model/sky_position.h"
#include "render/drawing_surface.h"
#include "render/orbit_projection.h"
#include "render/vector_state.h"

#include <cmath>

namespace {

constexpr Colour kShadowDot = RGB(127, 127, 127);
constexpr Colour kSunlitDot = RGB(255, 255, 255);

} // namespace

DrawnOrbit drawOrbit(const SimulationState& s, DrawingSurface& orbits, const OrbitEntries& in) {
    resetVectorUpperState();
    DrawnOrbit r;
    r.SemiMajorDraw = s.KmScale * s.SemiMajorAxis;
    r.PlanetDrawRadius = s.KmScale * s.PlanetRadius;

    // Orientation: the plane from the elements, exactly (model/sky_position.h). In the
    // sun-synchronous scene the node turns with the planet's path angle, keeping the plane's
    // face to the sun.
    const bool sunSynch = s.DisplayMode == displayMode::SunSynch;
    const bool earthSun = s.DisplayMode == displayMode::ES2;
    const double node = sunSynch ? in.rot + s.PlanetOrbitAngleDeg : in.rot;
    r.InclDeg = in.incl;
    r.Incl = r.InclDeg * s.Pi / 180;
    r.RaanDeg = in.rot;
    r.Raan = node * s.Pi / 180;
    r.ViewAngleDeg = viewAngleDeg(in.view);
    r.ViewAngle = viewAngle(in.view);
    r.ApoAngleDeg = in.argp + 90;

    // In the sun-centred scenes the sun sits at the view's centre, so the shadow points away
    // from it along the planet's path angle; in the orbit view, turned with the sun, it points
    // along +X. The Earth-Sun scene keeps the node reduced by the path angle in RaanDeg
    // (the RAAN readout adds it back).
    const double sunward = shadowTurnDeg(s);
    const ViewFrame frame = orbitViewFrame(s);
    if (earthSun) r.RaanDeg -= s.PlanetOrbitAngleDeg;

    const Orbit orbit = shapeOrbit(s, in.incl, node, in.argp);
    if (!orbit.isEllipse()) return r;

    // The ring: 361 dots, grey in the shadow cylinder, white in sunlight, none behind the disc.
    const double e = orbit.e, semiMajorDraw = s.KmScale * orbit.a;
    const double psi = (orbit.argpDeg + 90) * s.Pi / 180;
    const ShadowCylinder shadow(sunward, r.PlanetDrawRadius);
    const SkyCircle plane(in.incl, node, frame);
    double radius = 0;
    for (int deg = 0; deg <= 360; ++deg) {
        const double angle = deg * s.Pi / 180;
        radius = semiMajorDraw * (1 - e * e) / (1 - e * std::cos(angle - psi));
        const Vector3 v = plane.viewPointAtDegree(deg + 90, radius);
        const ProjectedPoint p = projectViewPoint(v, in.view);
        orbits.ForeColor = shadow.contains(v) ? kShadowDot : kSunlitDot;
        if (p.ProjScreenDist > r.PlanetDrawRadius || p.ProjDepth > 0)
            orbits.PSet(s.PlanetCenterX + p.ProjX, s.PlanetCenterY + p.ProjY);
    }
    r.drawn = true;
    // The pace at the last sample, as a step there would set it.
    r.SecondsPerDegree =
        keplerSecondsPerDegree(radius / s.KmScale, s.SemiMajorAxis, s.SemiMinorAxis, s.PeriodSec);
    r.AngularRateDeg = 1 / r.SecondsPerDegree;
    r.EclipseSec = eclipseSeconds(orbit, frame, sunward);
    return r;
}
