// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the window-free suites share: one π, one fuzzy compare, design twips, an Earth.

#include "model/planet_catalogue.h"

#include <QRect>
#include <QString>
#include <QTest>

#include <cmath>
#include <numbers>

namespace support {

inline constexpr double kPi = std::numbers::pi;

// |a − b| ≤ tol: an absolute tolerance, so that it also works near 0 (QCOMPARE's fuzzy compare
// is relative).
inline bool near(double a, double b, double tol = 1e-6) {
    return std::fabs(a - b) <= tol;
}

inline QByteArray nearMessage(double actual, double expected, double tol) {
    return QStringLiteral("actual %1, expected %2 within %3 (off by %4)")
        .arg(actual, 0, 'g', 17)
        .arg(expected, 0, 'g', 17)
        .arg(tol)
        .arg(actual - expected, 0, 'g', 6)
        .toUtf8();
}

// A design rectangle in twips as the window's pixels (15 twips a pixel, rounded).
inline QRect twips(int l, int t, int w, int h) {
    auto px = [](int v) { return (v + 7) / 15; };
    return QRect(px(l), px(t), px(w), px(h));
}

// Earth as the planet catalogue has it (km, km³/s², hours).
struct Earth {
    static constexpr double radiusKm = kPlanetCatalogue[kEarthRow].radius;
    static constexpr double mu = kPlanetCatalogue[kEarthRow].mu;
    static constexpr double tiltDeg = kPlanetCatalogue[kEarthRow].tilt;
    static constexpr double dayHours = kPlanetCatalogue[kEarthRow].dayHours;
};

} // namespace support

// Fails the test with both values when |actual − expected| > tol.
#define QVERIFY_NEAR(actual, expected, tol)                                                        \
    do {                                                                                           \
        const double vantorActual_ = (actual);                                                     \
        const double vantorExpected_ = (expected);                                                 \
        const double vantorTol_ = (tol);                                                           \
        QVERIFY2(support::near(vantorActual_, vantorExpected_, vantorTol_),                        \
                 support::nearMessage(vantorActual_, vantorExpected_, vantorTol_).constData());    \
    } while (false)
