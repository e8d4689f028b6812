// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/ground_track.h"
#include "model/map_position_text.h"
#include "model/sim_time.h"
#include "render/ground_track_palette.h"
#include "support/controls.h"
#include "support/window.h"
#include "ui/ground_track_legend.h"
#include "ui/ground_track_window.h"
#include "ui/main_window.h"
#include "ui/picture_box.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <memory>

using namespace support;

namespace {

GroundTrackWindow* openGroundTrack(MainWindow& w) {
    control<QAction>(w, "mnGroundTrack")->trigger();
    return w.findChild<GroundTrackWindow*>(QStringLiteral("frmGroundTrack"));
}

// The window's update after a handler, as the event loop runs it.
void settle() {
    QCoreApplication::processEvents();
}

double lonDifference(double a, double b) {
    return std::remainder(a - b, 360.0);
}

// The map longitude `deg` east of the sun.
double lonDifferenceFromSun(const GroundPoint& sun, double deg) {
    return mapLongitudeDeg(sun.lonDeg + deg);
}

// The orbit time from in-plane angle `from` forward to `to` on the state's orbit, by the area
// law dt = r^2 / (a b) * period / (2 pi) dtheta, integrated with Simpson's rule.
double areaLawSeconds(const SimulationState& s, double from, double to) {
    if (to < from) to += 360;
    const int n = 4000;
    const double h = (to - from) / n * kPi / 180;
    auto f = [&](double theta) {
        const double e = s.Eccentricity;
        const double r =
            s.SemiMajorAxis * (1 - e * e) / (1 - e * std::cos(theta - s.ApoAngleDeg * kPi / 180));
        return r * r;
    };
    double sum = 0;
    for (int k = 0; k <= n; ++k)
        sum += (k == 0 || k == n ? 1 : (k % 2 ? 4 : 2)) * f(from * kPi / 180 + k * h);
    return sum * h / 3 / (s.SemiMajorAxis * s.SemiMinorAxis) * s.PeriodSec / (2 * kPi);
}

} // namespace

class GroundTrackWindowTest : public QObject {
    Q_OBJECT
private slots:
    void trackExportedForAWorksheet() {
        // Three revolutions of the default orbit: 2161 rows after the header, each revolution
        // a period long by the area law, the points those the map draws.
        auto w = startedWindow();
        GroundTrackWindow* window = openGroundTrack(*w);
        settle();
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("track.csv"));
        QVERIFY2(window->saveTrack(path), qPrintable(window->lastError()));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QList<QByteArray> lines = f.readAll().split('\n');
        QCOMPARE(lines.takeFirst(), QByteArray("revolution,time_s,lon_deg,lat_deg"));
        QVERIFY(lines.takeLast().isEmpty());
        QCOMPARE(lines.size(), 3 * kTrackSamples + 1);
        const SimulationState& s = w->state();
        const double period = areaLawSeconds(s, 0, 360);
        for (int rev = 1; rev <= 3; ++rev) {
            const QList<QByteArray> row = lines[rev * kTrackSamples].split(',');
            QVERIFY_NEAR(row[1].toDouble(), rev * period, 1e-3 * period);
            QCOMPARE(row[0].toInt(), rev == 3 ? 3 : rev + 1);
        }
        const GroundPoint& p = window->track()[100];
        const QList<QByteArray> row = lines[100].split(',');
        QVERIFY_NEAR(row[2].toDouble(), p.lonDeg, 1e-6);
        QVERIFY_NEAR(row[3].toDouble(), p.latDeg, 1e-6);
        QCOMPARE(row[0].toInt(), 1);
    }

    void menuEntries() {
        auto w = startedWindow();
        for (const char* name : {"mnGroundTrack", "mnGoPeriapsis", "mnGoApoapsis", "mnGoNode"})
            QVERIFY2(w->findChild<QAction*>(QLatin1String(name)), name);
        QAction* markers = w->findChild<QAction*>(QStringLiteral("mnMarkers"));
        QVERIFY(markers && markers->isCheckable() && !markers->isChecked());
        QVERIFY(!w->findChild<QWidget*>(QStringLiteral("frmGroundTrack")));
    }

    // View > Ground Track opens one resizable window of its own; a second choice brings the
    // same one forward; it closes with the main window.
    void opensOneResizableWindow() {
        auto w = startedWindow();
        GroundTrackWindow* g = openGroundTrack(*w);
        QVERIFY(g);
        QVERIFY(g->isWindow());
        QVERIFY(g->isVisible());
        QVERIFY(g->minimumSize() != g->maximumSize());
        QCOMPARE(g->windowTitle(), QStringLiteral("Ground Track"));
        QCOMPARE(openGroundTrack(*w), g);
        QCOMPARE(int(w->findChildren<GroundTrackWindow*>().size()), 1);
        w->Form_Unload();
        QVERIFY(!g->isVisible());
    }

    // The default orbit on Earth: the track starts at the satellite, holds three revolutions,
    // and the line of text gives the satellite's Lon/Lat and the speed; the satellite's point
    // then moves along the track with every step.
    void trackStartsAtTheSatellite() {
        auto w = startedWindow();
        for (int k = 0; k < 5; ++k)
            w->btnAdvance_Click();
        GroundTrackWindow* g = openGroundTrack(*w);
        settle();
        const SimulationState& s = w->state();
        QCOMPARE(int(g->track().size()), 3 * kTrackSamples + 1);
        // Independently: RA = RAAN + atan2(cos i sin u, cos u), Dec = asin(sin i sin u),
        // Lon = RA - 90 - rotation, u = in-plane angle + 90.
        const double u = (s.SatAngleDeg + 90) * kPi / 180, i = 60 * kPi / 180;
        const double ra = std::atan2(std::cos(i) * std::sin(u), std::cos(u)) * 180 / kPi;
        const double dec = std::asin(std::sin(i) * std::sin(u)) * 180 / kPi;
        QVERIFY_NEAR(lonDifference(g->track().front().lonDeg, ra - 90 - s.PlanetRotDeg), 0, 1e-9);
        QVERIFY_NEAR(g->track().front().latDeg, dec, 1e-9);
        // The main window's readouts agree.
        QVERIFY_NEAR(lonDifference(g->track().front().lonDeg, s.LongitudeDeg), 0, 1e-9);
        QVERIFY_NEAR(g->track().front().latDeg, s.DeclinationDeg, 1e-9);
        // The line gives Lon as the map's axis does, with the readout's figure beside it, and
        // Lat north or south.
        const QString text = g->lblGroundTrack->text();
        QVERIFY2(text.startsWith(dayAndTimeText(s) + QStringLiteral("    ") +
                                 mapLongitudeText(s.LongitudeDeg) + QStringLiteral("    ") +
                                 mapLatitudeText(dec)),
                 qPrintable(text));
        const QString readout = outputLabel(w, 15)->text(); // "Lon = 298 Deg"
        QVERIFY2(text.contains(QStringLiteral("(") + readout.mid(6, readout.size() - 10) +
                               QStringLiteral("\u00B0)")),
                 qPrintable(text + QStringLiteral(" / ") + readout));
        QVERIFY2(text.endsWith(QStringLiteral("Speed: 1\u00D7")), qPrintable(text));
        for (const auto& [factor, caption] :
             {std::pair{16.0, u"16\u00D7"}, {0.25, u"\u00BC\u00D7"}, {0.5, u"\u00BD\u00D7"}}) {
            w->setSpeedFactor(factor);
            settle();
            QVERIFY(g->lblGroundTrack->text().endsWith(QStringLiteral("Speed: ") +
                                                       QString::fromUtf16(caption)));
        }
        w->setSpeedFactor(1);
        // Earth shows land; the picture has the satellite's point in the marker's white.
        const QImage map = g->mapImage();
        const QPointF at =
            GroundTrackMap::toPixel(GroundTrackMap::plotRect(map.size()), g->track().front());
        QCOMPARE(map.pixel(at.toPoint()), qRgb(255, 255, 255));

        for (int k = 0; k < 40; ++k)
            w->btnAdvance_Click();
        settle();
        const GroundPoint sat = *g->picGroundTrack->moving().satellite;
        const GroundPoint& onTrack = g->track()[40 / kTrackStepDeg];
        QVERIFY_NEAR(lonDifference(sat.lonDeg, onTrack.lonDeg), 0, 0.1);
        QVERIFY_NEAR(sat.latDeg, onTrack.latDeg, 1e-9);
    }

    // The legend under the map names what the map draws, in the map's colours, and wraps into
    // more rows rather than cut an entry when the window is narrow.
    void legend() {
        auto w = startedWindow();
        GroundTrackWindow* g = openGroundTrack(*w);
        settle();
        GroundTrackLegend* legend = g->picGroundTrackLegend;
        QVERIFY(legend && legend->isVisible());
        QVERIFY(legend->geometry().top() >= g->picGroundTrack->geometry().bottom());
        QVERIFY(legend->geometry().bottom() <= g->lblGroundTrack->geometry().top());
        QCOMPARE(GroundTrackLegend::captions(),
                 (QStringList{"This revolution", "The next two", "Night", "Sun", "Satellite",
                              "In eclipse"}));
        const QImage img = legend->grab().toImage().convertToFormat(QImage::Format_RGB32);
        auto holds = [&](QColor c) {
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x)
                    if (img.pixelColor(x, y) == c) return true;
            return false;
        };
        using namespace groundTrackPalette;
        for (const QColor& c : {kTrack[0], kSun, kSatellite, kSatelliteInShadow})
            QVERIFY2(holds(c), qPrintable(c.name()));
        for (int width : {760, 400, 300}) {
            const std::vector<QRect> rects = legend->entryRects(width);
            const QRect area(0, 0, width, legend->heightForWidth(width));
            for (size_t k = 0; k < rects.size(); ++k) {
                QVERIFY2(area.contains(rects[k]), qPrintable(QString::number(width)));
                for (size_t j = 0; j < k; ++j)
                    QVERIFY(!rects[j].intersects(rects[k]));
            }
        }
        QVERIFY(legend->heightForWidth(300) > legend->heightForWidth(760));
    }

    // Over a whole revolution the map's point has the marker's colour: white in sunlight,
    // grey in the planet's shadow.
    void satellitePointHasTheMarkersColour() {
        auto w = startedWindow();
        GroundTrackWindow* g = openGroundTrack(*w);
        int grey = 0, compared = 0;
        for (int k = 0; k < 360; ++k) {
            w->btnAdvance_Click();
            settle();
            if (control<QLabel>(w, "lblSat")->isHidden()) continue; // behind the planet's disc
            const QColor marker = control<QLabel>(w, "lblSat")->palette().color(QPalette::Window);
            QCOMPARE(g->picGroundTrack->moving().satelliteColour, marker);
            ++compared;
            grey += marker == QColor(127, 127, 127);
        }
        QVERIFY2(compared > 200 && grey > 10 && grey < compared / 2,
                 qPrintable(QStringLiteral("%1 compared, %2 grey").arg(compared).arg(grey)));
    }

    // Steps move the satellite along the laid track without laying it again; a whole
    // revolution on, a step back, an orbit control or another planet lay it anew.
    void trackIsLaidOnlyWhenItChanges() {
        auto w = startedWindow();
        GroundTrackWindow* g = openGroundTrack(*w);
        settle();
        const int laid = g->trackLayings();
        const std::vector<GroundPoint> first = g->track();
        for (int k = 0; k < 100; ++k) {
            w->btnAdvance_Click();
            settle();
        }
        QCOMPARE(g->trackLayings(), laid);
        w->btnReverse_Click();
        settle();
        QCOMPARE(g->trackLayings(), laid); // still within the first revolution
        for (int k = 0; k < 261; ++k)
            w->btnAdvance_Click();
        settle();
        QCOMPARE(g->trackLayings(), laid + 1); // 360 degrees on: the next revolution
        control<QScrollBar>(w, "sclIncl")->setValue(30);
        settle();
        QCOMPARE(g->trackLayings(), laid + 2);
        QVERIFY(g->track().front().latDeg != first.front().latDeg ||
                g->track()[100].latDeg != first[100].latDeg);
        w->mnMars_Click();
        settle();
        QCOMPARE(g->trackLayings(), laid + 3);
    }

    // The line under the map, redrawn only where its glyphs change, looks at every step as a
    // plain label of its size shows the same text: running, at another speed, and in a scene
    // without a track.
    void lineLooksAsAPlainLabelAtEveryStep() {
        auto w = startedWindow();
        GroundTrackWindow* g = openGroundTrack(*w);
        settle();
        QLabel plain;
        plain.setAutoFillBackground(true);
        plain.setTextFormat(Qt::PlainText);
        for (int k = 0; k < 40; ++k) {
            if (k == 20) w->setSpeedFactor(16);
            if (k == 36) w->mnSunSynch_Click();
            w->btnAdvance_Click();
            settle();
            QLabel* line = g->lblGroundTrack;
            plain.setPalette(line->palette());
            plain.setFont(line->font());
            plain.resize(line->size());
            plain.setText(line->text());
            QVERIFY2(line->grab().toImage() == plain.grab().toImage(), qPrintable(line->text()));
        }
        QVERIFY(g->lblGroundTrack->text().startsWith(QStringLiteral("No ground track")));
    }

    // Go To moves the satellite there at once, turning the globe by the orbit time between.
    void goToPeriapsisApoapsisAndNode() {
        auto w = startedWindow();
        SimulationState& s = w->state();
        for (int k = 0; k < 10; ++k)
            w->btnAdvance_Click();
        const double from = s.SatAngleDeg, rot = s.PlanetRotDeg;
        control<QAction>(w, "mnGoPeriapsis")->trigger();
        QCOMPARE(s.TrueAnomalyDeg, 0.0);
        QCOMPARE(s.SatAngleDeg, 180.0); // ARGP 270: the apoapsis at 360, the periapsis at 180
        const double turn = 360 * areaLawSeconds(s, from, 180) / (s.PlanetDayHours * 3600);
        QVERIFY_NEAR(lonDifference(s.PlanetRotDeg, rot + turn), 0, 1e-6);
        QCOMPARE(outputLabel(w, 10)->text(), QStringLiteral("True Anomaly = 0 Degrees"));

        const double rotAtPeri = s.PlanetRotDeg;
        control<QAction>(w, "mnGoApoapsis")->trigger();
        QCOMPARE(s.TrueAnomalyDeg, 180.0);
        QVERIFY_NEAR(lonDifference(s.PlanetRotDeg,
                                   rotAtPeri + 360 * s.PeriodSec / 2 / (s.PlanetDayHours * 3600)),
                     0, 1e-6);
        control<QAction>(w, "mnGoNode")->trigger();
        QCOMPARE(s.SatAngleDeg, 270.0);
        QCOMPARE(s.TrueAnomalyDeg, 90.0);
        // Already there: no time passes.
        const double rotAtNode = s.PlanetRotDeg;
        control<QAction>(w, "mnGoNode")->trigger();
        QCOMPARE(s.PlanetRotDeg, rotAtNode);
    }

    // Outside the ordinary orbit view the window shows the map without a track, and Go To
    // does nothing.
    void noTrackInTheSunCentredScenes() {
        auto w = startedWindow();
        GroundTrackWindow* g = openGroundTrack(*w);
        settle();
        QVERIFY(!g->track().empty());
        w->mnES2_Click();
        settle();
        QVERIFY(g->track().empty());
        QVERIFY(g->lblGroundTrack->text().startsWith(QStringLiteral("No ground track")));
        const double angle = w->state().SatAngleDeg, rot = w->state().PlanetRotDeg;
        control<QAction>(w, "mnGoPeriapsis")->trigger();
        QCOMPARE(w->state().SatAngleDeg, angle);
        QCOMPARE(w->state().PlanetRotDeg, rot);
    }

    // A geostationary satellite stands still over one point of the map.
    void geosynchronousPresetStandsStill() {
        auto w = startedWindow();
        GroundTrackWindow* g = openGroundTrack(*w);
        w->mnGeo_Click();
        w->btnPause_Click();
        settle();
        for (const GroundPoint& p : g->track()) {
            QVERIFY_NEAR(lonDifference(p.lonDeg, g->track().front().lonDeg), 0, 0.5);
            QVERIFY_NEAR(p.latDeg, 0, 1e-9);
        }
    }

    // The line's clock and the sun follow the simulated time: at the March equinox of the mean
    // sun (day 91, 07:26) the sub-solar point is on the equator and the night side is the half
    // of the map away from it.
    void sunAndClockFollowTheTime() {
        auto w = startedWindow();
        GroundTrackWindow* g = openGroundTrack(*w);
        w->btnPause_Click();
        settle();
        QVERIFY(g->lblGroundTrack->text().startsWith(QStringLiteral("Day 0  GMT 00:")));
        QVERIFY_NEAR(g->picGroundTrack->moving().subSolar->latDeg, -23.45, 1e-9);
        w->applySimTime(91 * 86400.0 + (7 * 60 + 26) * 60);
        settle();
        const QString text = g->lblGroundTrack->text();
        QVERIFY2(text.startsWith(QStringLiteral("Day 91  GMT 07:2")), qPrintable(text));
        const GroundPoint sun = *g->picGroundTrack->moving().subSolar;
        QVERIFY_NEAR(sun.latDeg, 0, 0.05);
        // Lon = RA − 90 − rot with the sun's RA.
        const SimulationState& s = w->state();
        QVERIFY_NEAR(lonDifference(sun.lonDeg, s.SunRaDeg - 90 - s.PlanetRotDeg), 0, 1e-9);
        QVERIFY(isNight({lonDifferenceFromSun(sun, 180), 0}, sun));
        QVERIFY(!isNight({sun.lonDeg, 0}, sun));
        // Before the start the days count below 0.
        w->applySimTime(-3600);
        settle();
        QVERIFY(g->lblGroundTrack->text().startsWith(QStringLiteral("Day -1  GMT 23:")));
    }

    // View > Markers adds the labelled marks to the orbit view and takes them away again.
    void markersChangeTheOrbitView() {
        auto w = startedWindow();
        const QImage plain = control<PictureBox>(w, "picOrbits")->image();
        control<QAction>(w, "mnMarkers")->trigger();
        QVERIFY(control<QAction>(w, "mnMarkers")->isChecked());
        const QImage marked = control<PictureBox>(w, "picOrbits")->image();
        QVERIFY(marked != plain);
        control<QAction>(w, "mnMarkers")->trigger();
        QVERIFY(!control<QAction>(w, "mnMarkers")->isChecked());
        QCOMPARE(control<PictureBox>(w, "picOrbits")->image(), plain);
    }
};

QTEST_MAIN(GroundTrackWindowTest)
#include "test_ground_track_window.moc"
