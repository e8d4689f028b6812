#include "ui/ground_track_window.h"

#include "model/kepler_time.h"
#include "model/map_position_text.h"
#include "model/readout_texts.h"
#include "model/sky_position.h"
#include "render/ground_track_palette.h"
#include "ui/ground_track_legend.h"
#include "ui/icons.h"
#include "ui/secondary_window.h"
#include "ui/speed_caption.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include <cmath>

namespace {

bool sameOrbit(const GroundTrackFrame& a, const GroundTrackFrame& b) {
    return a.orbit == b.orbit && a.planetDayHours == b.planetDayHours;
}

} // namespace

GroundTrackView::GroundTrackView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("picGroundTrack"));
    setAccessibleName(QStringLiteral("Ground track map"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(300, 170);
}

void GroundTrackView::paintEvent(QPaintEvent*) {
    map_.setSize(size(), devicePixelRatioF());
    QPainter p(this);
    map_.paint(p, moving);
}

GroundTrackWindow::GroundTrackWindow(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmGroundTrack"));
    setWindowFlag(Qt::Window); // a window of its own, though a child of the main window
    setWindowTitle(QStringLiteral("Ground Track"));
    setWindowIcon(vantorIcon());
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(4);
    picGroundTrack = new GroundTrackView(this);
    layout->addWidget(picGroundTrack, 1);
    picGroundTrackLegend = new GroundTrackLegend(this);
    layout->addWidget(picGroundTrackLegend);
    lblGroundTrack = new QLabel(this);
    lblGroundTrack->setObjectName(QStringLiteral("lblGroundTrack"));
    lblGroundTrack->setTextFormat(Qt::PlainText);
    layout->addWidget(lblGroundTrack);
    resize(760, 460);
    secondaryWindow::addCloseKeys(this);
}

bool GroundTrackWindow::onLaidTrack(const GroundTrackFrame& f) const {
    // Within the first revolution the globe stands where the laid track expects it for the
    // satellite's angle: turned from the start by the orbit time to that angle. The steps
    // turn it by the time of each degree at its end (the area law), which differs from the
    // exact time by at most about half a degree's worth; a whole revolution later, or a step
    // back, the globe is a revolution's turn away.
    const Orbit& o = f.orbit;
    const double dt = forwardOrbitSeconds(o, anchor_.satAngleDeg, f.satAngleDeg);
    if (!std::isfinite(dt)) return false;
    const double expected = anchor_.planetRotDeg + planetTurnDeg(dt, f.planetDayHours);
    const double ae = o.e;
    const double slowestDegreeSec =
        o.periodSec() / 360 * (1 + ae) * (1 + ae) / std::sqrt(1 - ae * ae);
    const double tolerance = std::fabs(planetTurnDeg(slowestDegreeSec, f.planetDayHours)) + 1e-6;
    return std::fabs(std::remainder(f.planetRotDeg - expected, 360.0)) <= tolerance;
}

void GroundTrackWindow::showFrame(const GroundTrackFrame& f) {
    GroundTrackMap& map = picGroundTrack->map();
    map.setLand(f.land ? &earthCoastlines() : nullptr);

    if (!(f.orbitView && f.orbitValid)) {
        if (hasTrack_) {
            track_.clear();
            map.setTrack(track_);
            hasTrack_ = false;
        }
    } else if (!hasTrack_ || !sameOrbit(f, anchor_) || !onLaidTrack(f)) {
        track_ = groundTrack(f.orbit, f.planetDayHours, f.satAngleDeg, f.planetRotDeg);
        map.setTrack(track_);
        hasTrack_ = !track_.empty();
        anchor_ = f;
        ++layings_;
    }

    GroundTrackMap::Moving& m = picGroundTrack->moving;
    m = {};
    QString text;
    if (f.orbitView) {
        m.subSolar = subSolarPoint(f.planetRotDeg, f.planetTiltDeg);
        const GroundPoint sat =
            subSatellitePoint(f.satAngleDeg, f.orbit.inclDeg, f.orbit.raanDeg, f.planetRotDeg);
        if (f.orbitValid && f.satelliteShown) {
            m.satellite = sat;
            m.satelliteColour = f.satelliteInShadow ? groundTrackPalette::kSatelliteInShadow
                                                    : groundTrackPalette::kSatellite;
        }
        const double nan = kNotAvailable;
        text = mapLongitudeText(f.orbitValid ? sat.lonDeg : nan) + QStringLiteral("    ") +
               mapLatitudeText(f.orbitValid ? sat.latDeg : nan);
    } else {
        text = QStringLiteral("No ground track in this scene");
    }
    text += QStringLiteral("    Speed: ") + speedCaption(f.speedFactor);
    if (lblGroundTrack->text() != text) {
        lblGroundTrack->setText(text);
        picGroundTrack->setAccessibleDescription(text); // what the map shows, for a screen reader
    }
    picGroundTrack->update();
}

QImage GroundTrackWindow::mapImage() {
    GroundTrackMap& map = picGroundTrack->map();
    map.setSize(picGroundTrack->size(), 1);
    return map.render(picGroundTrack->moving);
}
