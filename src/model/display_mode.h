#pragma once

#include <QString>

// The groups of DisplayMode values the orbit view tells apart.

// "ES1", "Geo" and "Moly": the ordinary orbit view, the sun to the left and the satellite moving.
inline bool isOrbitMode(const QString& mode) {
    return mode == QLatin1String("ES1") || mode == QLatin1String("Geo") ||
           mode == QLatin1String("Moly");
}

// "ES2" and "SunSynch": the sun at the centre and the planet moving along its path.
inline bool isSunCentredMode(const QString& mode) {
    return mode == QLatin1String("ES2") || mode == QLatin1String("SunSynch");
}
