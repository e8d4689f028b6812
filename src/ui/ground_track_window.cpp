// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ground_track_window.h"

#include "model/kepler_time.h"
#include "model/map_position_text.h"
#include "model/readout_texts.h"
#include "model/safe_save.h"
#include "model/sky_position.h"
#include "render/ground_track_palette.h"
#include "ui/app_settings.h"
#include "ui/ground_track_legend.h"
#include "ui/icons.h"
#include "ui/readout_label.h"
#include "ui/secondary_window.h"
#include "ui/speed_caption.h"

#include <QAction>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPaintEvent>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

bool sameOrbit(const GroundTrackFrame& a, const GroundTrackFrame& b) {
    return a.orbit == b.orbit && a.planetDayHours == b.planetDayHours;
}

// The window's line of text, on the window's own background: a readout, whose changed text is
// put together from the font's cached glyphs. Its size hint is that of the widest line it can
// show, not of the line it shows, so a step that changes the line lays out no text for the
// window's layout. It is one line high and its text stands at the top, where a plain label's
// centred line would stand, so that a step redraws only the glyphs that changed.
class StatusLine : public ReadoutLabel {
public:
    explicit StatusLine(QWidget* parent) : ReadoutLabel(QString(), parent) {
        setPalette(QPalette()); // the window's, which a plain label shows through
        setAlignment(Qt::AlignLeft | Qt::AlignTop);
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    }
    QSize sizeHint() const override {
        if (!hint_.isValid()) {
            const QFontMetrics fm(font());
            int w = 0;
            for (const QString& widest :
                 {mapLongitudeText(-178) + QStringLiteral("    ") + mapLatitudeText(-88),
                  mapLongitudeText(kNotAvailable) + QStringLiteral("    ") +
                      mapLatitudeText(kNotAvailable),
                  QStringLiteral("No ground track in this scene")})
                w = std::max(w,
                             fm.horizontalAdvance(widest + QStringLiteral("    Speed: 16\u00D7")));
            const QMargins m = contentsMargins();
            hint_ = QSize(w + m.left() + m.right(), fm.height() + m.top() + m.bottom());
        }
        return hint_;
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void changeEvent(QEvent* event) override {
        if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
            hint_ = QSize();
        ReadoutLabel::changeEvent(event);
    }

private:
    mutable QSize hint_;
};

} // namespace

GroundTrackView::GroundTrackView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("picGroundTrack"));
    setAccessibleName(QStringLiteral("Ground track map"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(300, 170);
}

void GroundTrackView::setMoving(const GroundTrackMap::Moving& moving) {
    update(map_.setMoving(moving));
}

void GroundTrackView::paintEvent(QPaintEvent* event) {
    map_.setSize(size(), devicePixelRatioF());
    QPainter p(this);
    map_.paint(p, event->region());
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
    lblGroundTrack = new StatusLine(this);
    lblGroundTrack->setObjectName(QStringLiteral("lblGroundTrack"));
    lblGroundTrack->setTextFormat(Qt::PlainText);
    layout->addWidget(lblGroundTrack);
    resize(760, 460);
    secondaryWindow::addCloseKeys(this);
    appSettings::rememberFrame(this);
    auto* exportTrack = new QAction(QStringLiteral("&Export Track\u2026"), this);
    exportTrack->setObjectName(QStringLiteral("mnExportTrack"));
    exportTrack->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    exportTrack->setShortcutContext(Qt::WindowShortcut);
    connect(exportTrack, &QAction::triggered, this, &GroundTrackWindow::exportTrack);
    picGroundTrack->addAction(exportTrack);
    picGroundTrack->setContextMenuPolicy(Qt::ActionsContextMenu);
}

bool GroundTrackWindow::saveTrack(const QString& path) {
    if (!hasTrack_ || track_.empty()) {
        lastError_ = QStringLiteral("There is no track to export: nothing was saved.");
        return false;
    }
    const QByteArray bytes = groundTrackCsv(anchor_.orbit, anchor_.satAngleDeg, track_);
    return saveFileSafely(path, bytes, &lastError_);
}

void GroundTrackWindow::exportTrack() {
    const QString folder = appSettings::lastFolder(QStringLiteral("table"));
    QString path = QFileDialog::getSaveFileName(
        this, QStringLiteral("Export Track"),
        QDir(folder.isEmpty() ? QDir::homePath() : folder).filePath(QStringLiteral("track.csv")),
        QStringLiteral("Comma-separated values (*.csv)"));
    if (path.isEmpty()) return;
    if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".csv");
    appSettings::setLastFolder(QStringLiteral("table"), QFileInfo(path).absolutePath());
    if (!saveTrack(path)) QMessageBox::warning(this, QStringLiteral("Export Track"), lastError_);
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

    GroundTrackMap::Moving m;
    QString text;
    if (f.orbitView) {
        m.subSolar = subSolarPoint(f.planetRotDeg, f.sunRaDeg, f.sunDecDeg);
        const GroundPoint sat =
            subSatellitePoint(f.satAngleDeg, f.orbit.inclDeg, f.orbit.raanDeg, f.planetRotDeg);
        if (f.orbitValid && f.satelliteShown) {
            m.satellite = sat;
            m.satelliteColour = f.satelliteInShadow ? groundTrackPalette::kSatelliteInShadow
                                                    : groundTrackPalette::kSatellite;
        }
        const double nan = kNotAvailable;
        text = f.clockText + QStringLiteral("    ") +
               mapLongitudeText(f.orbitValid ? sat.lonDeg : nan) + QStringLiteral("    ") +
               mapLatitudeText(f.orbitValid ? sat.latDeg : nan);
    } else {
        text = QStringLiteral("No ground track in this scene");
    }
    text += QStringLiteral("    Speed: ") + speedCaption(f.speedFactor);
    if (lblGroundTrack->text() != text) {
        lblGroundTrack->setText(text);
        picGroundTrack->setAccessibleDescription(text); // what the map shows, for a screen reader
    }
    picGroundTrack->setMoving(m);
}

QImage GroundTrackWindow::mapImage() {
    GroundTrackMap& map = picGroundTrack->map();
    map.setSize(picGroundTrack->size(), 1);
    return map.render(picGroundTrack->moving());
}
