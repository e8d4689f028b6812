#include "render/orbit_drawing.h"

#include "model/colour.h"
#include "model/display_mode.h"
#include "model/eclipse_time.h"
#include "model/readout_texts.h"
#include "model/satellite_motion.h"
#include "model/sky_position.h"
#include "render/drawing_surface.h"
#include "render/orbit_projection.h"
#include "render/vector_state.h"

#include <cmath>

namespace {

constexpr Colour kShadowDot = RGB(127, 127, 127);
constexpr Colour kSunlitDot = RGB(255, 255, 255);

} // namespace

bool drawOrbit(SimulationState& s, DrawingSurface& orbits, const OrbitEntries& in) {
    resetVectorUpperState();
    const bool ellipse = applyOrbitShape(s, in.shape);
    const double a = s.SemiMajorAxis;
    const double e = s.Eccentricity;

    s.SemiMajorDraw = s.KmScale * a;
    s.PlanetDrawRadius = s.KmScale * s.PlanetRadius;

    // Orientation: the plane from the elements, exactly (model/sky_position.h). In the
    // sun-synchronous scene the node turns with the planet's path angle, keeping the plane's
    // face to the sun.
    const bool sunSynch = s.DisplayMode == displayMode::SunSynch;
    const bool earthSun = s.DisplayMode == displayMode::ES2;
    const double node = sunSynch ? in.rot + s.PlanetOrbitAngleDeg : in.rot;
    s.InclDeg = in.incl;
    s.Incl = s.InclDeg * s.Pi / 180;
    s.RaanDeg = in.rot;
    s.Raan = node * s.Pi / 180;
    s.ViewAngleDeg = -in.view;
    s.ViewAngle = s.ViewAngleDeg * s.Pi / 180;
    s.ApoAngleDeg = in.argp + 90;
    const double psi = s.ApoAngleDeg * s.Pi / 180;

    // In the sun-centred scenes the sun sits at the view's centre, so the shadow points away
    // from it along the planet's path angle; in the orbit view it points along +X. The Earth-Sun
    // scene keeps the node reduced by the path angle in RaanDeg (the RAAN readout adds it back).
    const double sunward = isSunCentredMode(s.DisplayMode) ? s.PlanetOrbitAngleDeg : 0;
    if (earthSun) s.RaanDeg -= s.PlanetOrbitAngleDeg;

    s.SatAngleDeg = 361;
    if (!ellipse) {
        s.EclipseSec = kNotAvailable;
        return false;
    }

    // The ring: 361 dots, grey in the shadow cylinder, white in sunlight, none behind the disc.
    const ShadowCylinder shadow(sunward, s.PlanetDrawRadius);
    const OrbitPlane plane(in.incl, node, s.PlanetTilt);
    for (int deg = 0; deg <= 360; ++deg) {
        s.ProjAngle = deg * s.Pi / 180;
        s.ProjRadius = s.SemiMajorDraw * (1 - e * e) / (1 - e * std::cos(s.ProjAngle - psi));
        const Vector3 v = plane.viewPoint(deg + 90, s.ProjRadius);
        projectViewPoint(s, v, in.view);
        orbits.ForeColor = shadow.contains(v) ? kShadowDot : kSunlitDot;
        if (s.ProjScreenDist > s.PlanetDrawRadius || s.ProjDepth > 0)
            orbits.PSet(s.PlanetCenterX + s.ProjX, s.PlanetCenterY + s.ProjY);
    }
    // The pace at the last sample, as a step there would set it.
    s.SecondsPerDegree =
        keplerSecondsPerDegree(s.ProjRadius / s.KmScale, a, s.SemiMinorAxis, s.PeriodSec);
    s.AngularRateDeg = 1 / s.SecondsPerDegree;

    s.EclipseSec = eclipseSeconds(shapeOrbit(s, in.incl, node, in.argp), s.PlanetTilt, sunward);
    return true;
}
