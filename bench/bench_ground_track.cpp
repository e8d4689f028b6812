// SPDX-License-Identifier: GPL-3.0-or-later
// Ground-track benchmark: what one satellite step costs the ground-track window (the night
// band's changed pixels put back once the sun has moved a pixel, and the parts of the picture
// that changed painted with the satellite, and the sun when it moved, in their new places) and
// what laying a new track costs (three revolutions through Kepler's equation and the track
// layer drawn), at the window's default map size; each as a median in microseconds and as a
// ratio to one copy of an 800 x 600 image measured in the same run.
#include "bench_support.h"
#include "model/ground_track.h"
#include "render/ground_track_map.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    // The default orbit: 600 km x 3200 km, 60 degrees, ARGP 270.
    const Orbit orbit{8271, 1300.0 / 8271, 60, 0, 270, 398600, 6371};
    const double dayHours = 23.9345;

    GroundTrackMap map;
    map.setSize(QSize(748, 380), 1);
    map.setLand(&earthCoastlines());
    map.setTrack(groundTrack(orbit, dayHours, 0, 0));
    QImage target(748, 380, QImage::Format_ARGB32_Premultiplied);
    GroundTrackMap::Moving moving;
    moving.satelliteColour = QColor(255, 255, 255);
    int i = 0;
    auto step = [&] {
        ++i;
        moving.satellite = subSatellitePoint(i % 360, 60, 0, i * 0.07);
        moving.subSolar = subSolarPoint(i * 0.07, 23.45);
        const QRegion changed = map.setMoving(moving);
        QPainter p(&target);
        p.setClipRegion(changed); // as a widget's paint event clips
        map.paint(p, changed);
    };
    step(); // the layers are drawn once here
    const double stepUs = bench::time(2000, step).median();
    const double layUs = bench::time(200, [&] {
                             ++i;
                             map.setTrack(groundTrack(orbit, dayHours, i % 360, i));
                             const QRegion changed = map.setMoving(moving);
                             QPainter p(&target);
                             map.paint(p, changed);
                         }).median();
    const double copyUs = bench::imageCopy().median();
    std::printf("step (changed pixels put back and painted): %.1f us = %.2f image copies\n", stepUs,
                stepUs / copyUs);
    std::printf("new track (3 revolutions laid and drawn): %.1f us = %.2f image copies\n", layUs,
                layUs / copyUs);
    std::printf("one 800 x 600 image copy: %.1f us\n", copyUs);
    return 0;
}
