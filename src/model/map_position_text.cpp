// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/map_position_text.h"

#include "model/number_text.h"
#include "model/sky_position.h"

#include <cmath>

namespace {
const QString kDegree = QStringLiteral("\u00B0");
} // namespace

QString mapLongitudeText(double lonDeg) {
    if (!std::isfinite(lonDeg)) return QStringLiteral("Lon = N/A");
    // The readout's figure first, rounded as the readout rounds it (a whole turn reads 0); the
    // map's side follows from that figure, so the two never disagree by a degree.
    int east = static_cast<int>(std::lround(formatNumber(wrapDegrees(lonDeg), "0").toDouble()));
    if (east >= 360) east -= 360;
    QString map;
    if (east == 0 || east == 180)
        map = QString::number(east) + kDegree;
    else if (east < 180)
        map = QString::number(east) + kDegree + QStringLiteral(" E");
    else
        map = QString::number(360 - east) + kDegree + QStringLiteral(" W");
    return QStringLiteral("Lon = ") + map + QStringLiteral(" (") + QString::number(east) + kDegree +
           QStringLiteral(")");
}

QString mapLatitudeText(double latDeg) {
    if (!std::isfinite(latDeg)) return QStringLiteral("Lat = N/A");
    const int north = static_cast<int>(std::lround(formatNumber(latDeg, "0").toDouble()));
    QString text = QStringLiteral("Lat = ") + QString::number(std::abs(north)) + kDegree;
    if (north > 0) text += QStringLiteral(" N");
    if (north < 0) text += QStringLiteral(" S");
    return text;
}
