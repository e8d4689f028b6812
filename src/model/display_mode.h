// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLatin1String>
#include <QString>

// The values of SimulationState::DisplayMode: what the orbit view shows.
namespace displayMode {
inline constexpr QLatin1String ES1{"ES1"};           // the ordinary orbit view
inline constexpr QLatin1String Geo{"Geo"};           // the geosynchronous preset
inline constexpr QLatin1String Moly{"Moly"};         // the Molniya preset
inline constexpr QLatin1String ES2{"ES2"};           // the Earth–Sun scene
inline constexpr QLatin1String SunSynch{"SunSynch"}; // the sun-synchronous scene
inline constexpr QLatin1String Tutorial{"Tutorial"}; // a tutorial page drives the views
} // namespace displayMode

// The values of SimulationState::ShapeInputMode: which pair of controls set the orbit's shape.
namespace shapeInput {
inline constexpr QLatin1String Apsis{"Apsis"}; // periapsis and apoapsis
inline constexpr QLatin1String E{"E"};         // periapsis and eccentricity
inline constexpr QLatin1String Axis{"Axis"};   // semi-major and semi-minor axes
} // namespace shapeInput

// The values of SimulationState::DemoName: the tutorial diagram on show.
namespace demoPage {
inline constexpr QLatin1String Demo0{"Demo0"};   // the celestial sphere
inline constexpr QLatin1String Demo1{"Demo1"};   // the planet seen from its pole
inline constexpr QLatin1String Demo2{"Demo2"};   // right ascension and declination
inline constexpr QLatin1String Demo3{"Demo3"};   // longitude and latitude
inline constexpr QLatin1String Demo31{"Demo31"}; // sidereal and solar day
inline constexpr QLatin1String Demo32{"Demo32"}; // the time-zone clock
} // namespace demoPage

// The groups of DisplayMode values the orbit view tells apart.

// "ES1", "Geo" and "Moly": the ordinary orbit view, the sun to the left and the satellite moving.
inline bool isOrbitMode(const QString& mode) {
    return mode == displayMode::ES1 || mode == displayMode::Geo || mode == displayMode::Moly;
}

// "ES2" and "SunSynch": the sun at the centre and the planet moving along its path.
inline bool isSunCentredMode(const QString& mode) {
    return mode == displayMode::ES2 || mode == displayMode::SunSynch;
}
