#include "render/orbit_drawing.h"
#include "model/display_mode.h"

#include "model/colour.h"
#include "model/readout_texts.h"
#include "model/satellite_motion.h"
#include "render/drawing_surface.h"
#include "render/orbit_projection.h"
#include "render/vector_state.h"

#include <cmath>

namespace {

constexpr Colour kShadowDot = RGB(127, 127, 127);
constexpr Colour kSunlitDot = RGB(255, 255, 255);

// Projects the sample at in-plane angle SatAngleDeg of the ellipse r = a(1 − e²)/(1 − e·cos(θ −
// ψ)), ψ the in-plane angle of the apoapsis (radians).
struct Sweep {
    double e, psi, viewValue, cosIncl, sinIncl;
};

void projectSample(SimulationState& s, int deg, const Sweep& w) {
    s.SatAngleDeg = deg;
    s.ProjAngle = deg * s.Pi / 180;
    s.ProjRadius = s.SemiMajorDraw * (1 - w.e * w.e) / (1 - w.e * std::cos(s.ProjAngle - w.psi));
    XYProjectionTilted(s, w.viewValue, w.cosIncl, w.sinIncl);
}

void drawSample(SimulationState& s, DrawingSurface& orbits) {
    orbits.ForeColor = inPlanetShadow(s) ? kShadowDot : kSunlitDot;
    if (s.ProjScreenDist > s.PlanetDrawRadius || s.ProjDepth > 0)
        orbits.PSet(s.PlanetCenterX + s.ProjX, s.PlanetCenterY + s.ProjY);
}

// Seconds per degree at the current sample (area law), summed into EclipseSec when the sample
// is one of the 360 distinct ones and lies in the shadow.
void timeSample(SimulationState& s, int deg) {
    const double r = s.ProjRadius / s.KmScale; // km
    s.SecondsPerDegree = keplerSecondsPerDegree(r, s.SemiMajorAxis, s.SemiMinorAxis, s.PeriodSec);
    s.AngularRateDeg = 1 / s.SecondsPerDegree;
    if (deg < 360 && inPlanetShadow(s)) s.EclipseSec += s.SecondsPerDegree;
}

} // namespace

bool drawOrbit(SimulationState& s, DrawingSurface& orbits, const OrbitEntries& in) {
    resetVectorUpperState();
    const bool ellipse = applyOrbitShape(s, in.shape);
    const double a = s.SemiMajorAxis;
    const double e = s.Eccentricity;

    s.SemiMajorDraw = s.KmScale * a;
    s.PlanetDrawRadius = s.KmScale * s.PlanetRadius;

    // Orientation. The drawing frame leans with the planet's axis, by the tilt projected on
    // the node direction.
    s.InclDeg = in.incl;
    s.RaanDeg = in.rot;
    s.Raan = s.RaanDeg * s.Pi / 180;
    s.ViewAngleDeg = -in.view;
    const bool sunSynch = s.DisplayMode == displayMode::SunSynch;
    const bool earthSun = s.DisplayMode == displayMode::ES2;
    if (sunSynch) s.Raan += s.PlanetOrbitAngle; // the plane turns with the planet's position
    s.InclDeg -= s.PlanetTilt * std::cos(s.Raan);
    s.Incl = s.InclDeg * s.Pi / 180;
    s.ViewAngle = s.ViewAngleDeg * s.Pi / 180;
    s.ApoAngleDeg = in.argp + 90;
    const double psi = s.ApoAngleDeg * s.Pi / 180;

    // The shadow pass works in the frame whose +X points away from the sun: in "ES2" the node
    // turned back by the planet's orbit angle (RaanDeg keeps that value), in "SunSynch" the
    // turn of the plane undone. Elsewhere both passes share one frame.
    auto shadowFrame = [&] {
        if (earthSun) {
            s.RaanDeg -= s.PlanetOrbitAngleDeg;
            s.Raan = s.RaanDeg * s.Pi / 180;
        } else if (sunSynch) {
            s.Raan = s.RaanDeg * s.Pi / 180;
        }
    };

    if (!ellipse) {
        shadowFrame();
        s.EclipseSec = kNotAvailable;
        s.SatAngleDeg = 361;
        return false;
    }

    s.EclipseSec = 0;
    const Sweep sweep{e, psi, in.view, std::cos(s.Incl), std::sin(s.Incl)};
    if (!earthSun && !sunSynch) {
        // One sweep serves both passes: the frame and every sample are the same.
        for (int deg = 0; deg <= 360; ++deg) {
            projectSample(s, deg, sweep);
            drawSample(s, orbits);
            timeSample(s, deg);
        }
    } else {
        for (int deg = 0; deg <= 360; ++deg) {
            projectSample(s, deg, sweep);
            drawSample(s, orbits);
        }
        shadowFrame();
        for (int deg = 0; deg <= 360; ++deg) {
            projectSample(s, deg, sweep);
            timeSample(s, deg);
        }
    }
    s.SatAngleDeg = 361;
    return true;
}
