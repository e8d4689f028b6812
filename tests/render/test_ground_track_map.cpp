// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/coastlines.h"
#include "model/ground_track.h"
#include "render/ground_track_map.h"
#include "support/test_support.h"

#include <QFile>
#include <QPainter>
#include <QTest>

#include <algorithm>
#include <cmath>

using namespace support;

namespace {

// A small track: three revolutions of a 60-degree orbit, so that the layers have something
// to show.
std::vector<GroundPoint> someTrack() {
    const Orbit o{8271, 0.16, 60, 0, 270, Earth::mu, Earth::radiusKm};
    return groundTrack(o, Earth::dayHours, 0, 0);
}

int countColour(const QImage& image, const QRect& area, QRgb rgb) {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += image.pixel(x, y) == rgb;
    return n;
}

} // namespace

class GroundTrackMapTest : public QObject {
    Q_OBJECT
private slots:
    // The embedded land of Earth: Natural Earth 1:110 m as tools/make_coastlines.py writes it,
    // 126 closed rings of 5121 points, every point on the globe.
    void coastlineFileLoads() {
        const std::vector<CoastRing>& rings = earthCoastlines();
        QCOMPARE(int(rings.size()), 126);
        size_t points = 0;
        for (const CoastRing& r : rings) {
            QVERIFY(r.size() >= 4);
            QCOMPARE(r.front().lonDeg, r.back().lonDeg);
            QCOMPARE(r.front().latDeg, r.back().latDeg);
            points += r.size();
        }
        QCOMPARE(int(points), 5121);
        // The resource is the repository's file, byte for byte.
        QFile embedded(QStringLiteral(":/map/coastlines.bin"));
        QFile source(QStringLiteral(VANTOR_HELP_DIR "/../resources/coastlines.bin"));
        QVERIFY(embedded.open(QIODevice::ReadOnly) && source.open(QIODevice::ReadOnly));
        QCOMPARE(embedded.readAll(), source.readAll());
    }

    void malformedCoastlineFilesGiveNoRings_data() {
        QTest::addColumn<QByteArray>("data");
        // One ring of four points, the valid fixture the rows change.
        QByteArray ok("VCL1");
        auto u16 = [](QByteArray& b, int v) {
            b.append(char(v & 0xff));
            b.append(char((v >> 8) & 0xff));
        };
        u16(ok, 1);
        u16(ok, 4);
        for (int v : {0, 0, 1000, 0, 1000, 1000, 0, 0})
            u16(ok, v);
        QCOMPARE(int(parseCoastlines(ok).size()), 1);
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("wrong magic") << QByteArray("VCL2").append(ok.mid(4));
        QTest::newRow("truncated") << ok.left(ok.size() - 1);
        QTest::newRow("bytes left over") << QByteArray(ok).append('x');
        QByteArray far = ok;
        far[8] = char(0x51); // longitude 0x4651 = 18001: 180.01 degrees
        far[9] = char(0x46);
        QTest::newRow("point off the globe") << far;
        QByteArray huge = ok;
        huge[6] = char(0xff); // 65535 points announced
        huge[7] = char(0xff);
        QTest::newRow("count past the end") << huge;
    }
    void malformedCoastlineFilesGiveNoRings() {
        QFETCH(QByteArray, data);
        QVERIFY(parseCoastlines(data).empty());
    }

    // The layers are drawn once; a step that moves the satellite and the sun repaints from
    // them, and the composed picture equals a fresh full drawing.
    void retainedLayersMatchAFullDrawing() {
        GroundTrackMap map;
        map.setSize(QSize(600, 340), 1);
        map.setLand(&earthCoastlines());
        map.setTrack(someTrack());
        GroundTrackMap::Moving moving;
        moving.subSolar = subSolarPoint(0, Earth::tiltDeg);
        moving.satellite = GroundPoint{10, 20};
        moving.satelliteColour = QColor(255, 255, 255);
        map.render(moving);
        moving.subSolar = subSolarPoint(40, Earth::tiltDeg);
        moving.satellite = GroundPoint{-100, -30};
        const QImage retained = map.render(moving);
        QCOMPARE(map.backgroundDraws(), 1);
        QCOMPARE(map.trackDraws(), 1);

        GroundTrackMap fresh;
        fresh.setSize(QSize(600, 340), 1);
        fresh.setLand(&earthCoastlines());
        fresh.setTrack(someTrack());
        QCOMPARE(retained, fresh.render(moving));

        // A new track redraws the track layer only; a new size both.
        map.setTrack({});
        map.render(moving);
        QCOMPARE(map.backgroundDraws(), 1);
        QCOMPARE(map.trackDraws(), 2);
        map.setSize(QSize(500, 300), 1);
        map.render(moving);
        QCOMPARE(map.backgroundDraws(), 2);

        // A new pixel ratio draws the points' marks afresh with the layers.
        map.setTrack(someTrack());
        map.setSize(QSize(600, 340), 2);
        GroundTrackMap sharp;
        sharp.setSize(QSize(600, 340), 2);
        sharp.setLand(&earthCoastlines());
        sharp.setTrack(someTrack());
        QCOMPARE(map.render(moving), sharp.render(moving));
    }

    // A step reports what it changed: every pixel that differs from the picture before lies in
    // the region it returns, at both whole pixel ratios, as the sun and the satellite move (a
    // tenth of a pixel at a time, so the band waits for a whole pixel, and then by leaps, the
    // sun crossing the equator). A move of the sun by a tenth of a pixel leaves the night band
    // alone: only the points' boxes change.
    void aStepReportsEveryPixelItChanges() {
        for (const qreal dpr : {1.0, 2.0}) {
            GroundTrackMap map;
            map.setSize(QSize(600, 340), dpr);
            map.setLand(&earthCoastlines());
            map.setTrack(someTrack());
            GroundTrackMap::Moving m;
            m.subSolar = GroundPoint{30, 10};
            m.satellite = GroundPoint{0, 0};
            m.satelliteColour = QColor(255, 255, 255);
            QImage before = map.render(m);
            const double tenthPixel = 36.0 / map.plotRect(QSizeF(600, 340)).width() / dpr;
            for (int k = 0; k < 40; ++k) {
                m.subSolar->lonDeg += k < 30 ? tenthPixel : 17;
                m.subSolar->latDeg = k < 30 ? 10 : 10 - 2 * (k - 29);
                m.satellite->lonDeg += 1.5;
                const QRegion changed = map.setMoving(m);
                if (k == 0) {
                    QRegion marks;
                    for (const QRect& r : changed)
                        marks += r;
                    QVERIFY2(marks.boundingRect().height() < 40,
                             "a tenth of a pixel moved the night band");
                }
                const QImage after = map.render(m);
                for (int y = 0; y < after.height(); ++y) {
                    const auto* a = reinterpret_cast<const QRgb*>(after.constScanLine(y));
                    const auto* b = reinterpret_cast<const QRgb*>(before.constScanLine(y));
                    if (std::equal(a, a + after.width(), b)) continue;
                    for (int x = 0; x < after.width(); ++x)
                        if (a[x] != b[x] && !changed.contains(QPoint(int(x / dpr), int(y / dpr))))
                            QFAIL(qPrintable(QStringLiteral("step %1 at ratio %2: (%3, %4)")
                                                 .arg(k)
                                                 .arg(dpr)
                                                 .arg(x)
                                                 .arg(y)));
                }
                before = after;
            }
            // After the leaps the band is the one a fresh map draws.
            GroundTrackMap fresh;
            fresh.setSize(QSize(600, 340), dpr);
            fresh.setLand(&earthCoastlines());
            fresh.setTrack(someTrack());
            QCOMPARE(before, fresh.render(m));
        }
    }

    // A window paints only what each step changed, clipped to it, over what it showed: at
    // every step of a scripted run that picture is the one a whole paint gives, at whole and
    // fractional pixel ratios, with the sun's slow drift, the satellite's steps, a leap of
    // the sun, the satellite leaving the map's edge, standing still beside the drifting sun
    // and changing colour there, and the night side going.
    void paintedStepsMatchAWholePaint() {
        for (const qreal dpr : {1.0, 2.0, 1.5}) {
            GroundTrackMap map;
            const QSize size(600, 340);
            map.setSize(size, dpr);
            map.setLand(&earthCoastlines());
            map.setTrack(someTrack());
            GroundTrackMap::Moving m;
            m.subSolar = GroundPoint{30, 10};
            m.satellite = GroundPoint{-170, 0};
            m.satelliteColour = QColor(255, 255, 255);
            QImage shown = map.render(m);
            for (int k = 0; k < 60; ++k) {
                if (m.subSolar) m.subSolar->lonDeg += k == 30 ? 40 : k >= 38 ? 0.3 : 0.087;
                if (k < 38 || k >= 48) {
                    m.satellite->lonDeg = mapLongitudeDeg(m.satellite->lonDeg - 3.1);
                    m.satellite->latDeg = 60 * std::sin(k * 0.1);
                } else if (k == 38) { // its box over the sun's
                    m.satellite = GroundPoint{m.subSolar->lonDeg + 3, m.subSolar->latDeg + 2};
                }
                if (k == 45) m.satelliteColour = QColor(127, 127, 127);
                if (k == 50) m.subSolar.reset();
                const QRegion changed = map.setMoving(m);
                {
                    QPainter p(&shown);
                    p.setClipRegion(changed);
                    map.paint(p, changed);
                }
                const QImage whole = map.render(m);
                QVERIFY2(shown == whole,
                         qPrintable(QStringLiteral("step %1 at ratio %2").arg(k).arg(dpr)));
            }
        }
    }

    // Map geometry: a 2:1 plot; the satellite is painted at its longitude and latitude in its
    // colour; land shows for Earth only.
    void pointsAndLandWhereTheyBelong() {
        const QRectF plot = GroundTrackMap::plotRect(QSizeF(600, 340));
        QVERIFY_NEAR(plot.width(), 2 * plot.height(), 1e-9);
        QCOMPARE(GroundTrackMap::toPixel(plot, {0, 0}), plot.center());
        QCOMPARE(GroundTrackMap::toPixel(plot, {-180, 90}), plot.topLeft());

        GroundTrackMap map;
        map.setSize(QSize(600, 340), 1);
        GroundTrackMap::Moving moving;
        moving.satellite = GroundPoint{-120, 45};
        moving.satelliteColour = QColor(127, 127, 127);
        const QImage gridOnly = map.render(moving);
        const QPoint sat = GroundTrackMap::toPixel(plot, *moving.satellite).toPoint();
        QCOMPARE(gridOnly.pixel(sat), qRgb(127, 127, 127));
        // The Sahara (20 E, 22 N) is land on Earth's map, ocean on a planet without land.
        const QPoint sahara = GroundTrackMap::toPixel(plot, {20, 22}).toPoint();
        const QRect around(sahara - QPoint(3, 3), QSize(7, 7));
        const QRgb ocean = gridOnly.pixel(sahara);
        map.setLand(&earthCoastlines());
        const QImage earth = map.render(moving);
        QVERIFY(earth.pixel(sahara) != ocean);
        QCOMPARE(countColour(earth, around, ocean), 0);
        // The middle of the Pacific (-150, 0 would be a grid line) stays ocean.
        const QPoint pacific = GroundTrackMap::toPixel(plot, {-140, -10}).toPoint();
        QCOMPARE(earth.pixel(pacific), ocean);
    }

    // The night side darkens the picture: at rotation 0 the sun stands over longitude 180, so
    // the prime meridian at the equator is dark and the ocean near the date line is not.
    void nightSideIsDarker() {
        GroundTrackMap map;
        map.setSize(QSize(600, 340), 1);
        const QRectF plot = GroundTrackMap::plotRect(QSizeF(600, 340));
        GroundTrackMap::Moving moving;
        const QImage day = map.render(moving);
        moving.subSolar = subSolarPoint(0, Earth::tiltDeg);
        const QImage night = map.render(moving);
        const QPoint midnight = GroundTrackMap::toPixel(plot, {10, 10}).toPoint();
        const QPoint noon = GroundTrackMap::toPixel(plot, {165, -20}).toPoint();
        QVERIFY(qGray(night.pixel(midnight)) < qGray(day.pixel(midnight)));
        QCOMPARE(night.pixel(noon), day.pixel(noon));
    }
};

QTEST_MAIN(GroundTrackMapTest)
#include "test_ground_track_map.moc"
