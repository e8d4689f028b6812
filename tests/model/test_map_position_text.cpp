// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/map_position_text.h"
#include "model/readout_texts.h"
#include "model/sky_position.h"

#include <QTest>

#include <limits>

// Pins the exact text mapLongitudeText and mapLatitudeText give for a position in degrees. Each
// _data slot fills the rows that Qt Test feeds to the slot of the same name, one run per row.
// Longitude is checked twice: against the literal text, then against the figure cut out of
// longitudeText, so the two formatters cannot drift apart unnoticed.
class MapPositionTextTest : public QObject {
    Q_OBJECT
private slots:
    // The map's side and the readout's figure come from one rounding: at the edges of a degree,
    // of the date line and of a whole turn they still agree.
    void longitude_data() {
        QTest::addColumn<double>("lonDeg");
        QTest::addColumn<QString>("text");
        QTest::newRow("west, as on the map") << -62.0 << "Lon = 62° W (298°)";
        QTest::newRow("west, as the readout gives it") << 298.4 << "Lon = 62° W (298°)";
        QTest::newRow("east") << 45.5 << "Lon = 46° E (46°)";
        QTest::newRow("prime meridian") << 0.0 << "Lon = 0° (0°)";
        QTest::newRow("just west of it") << -0.4 << "Lon = 0° (0°)";
        // 359.6 rounds to 360, which has to fold back to 0 after the rounding.
        QTest::newRow("a whole turn") << 359.6 << "Lon = 0° (0°)";
        QTest::newRow("date line from the east") << 179.6 << "Lon = 180° (180°)";
        QTest::newRow("date line from the west") << -180.0 << "Lon = 180° (180°)";
        // Rounds to 181 first; the west figure is then 360 − 181 = 179.
        QTest::newRow("just past it") << 180.6 << "Lon = 179° W (181°)";
        QTest::newRow("one east") << 1.0 << "Lon = 1° E (1°)";
        QTest::newRow("one west") << -1.0 << "Lon = 1° W (359°)";
        QTest::newRow("N/A") << std::numeric_limits<double>::quiet_NaN() << "Lon = N/A";
    }
    void longitude() {
        QFETCH(double, lonDeg);
        QFETCH(QString, text);
        QCOMPARE(mapLongitudeText(lonDeg), text);
        // The figure in brackets is the main window's Lon readout's.
        if (std::isfinite(lonDeg)) {
            const QString readout = longitudeText(wrapDegrees(lonDeg)); // "Lon = 298 Deg"
            // Drops the 6 characters of "Lon = " in front and the 4 of " Deg" behind, so "Lon =
            // 298 Deg" leaves 13 − 10 = 3 characters, "298".
            const QString figure = readout.mid(6, readout.size() - 10);
            QVERIFY2(text.endsWith(QStringLiteral("(") + figure + QStringLiteral("°)")),
                     qPrintable(readout));
        }
    }

    void latitude_data() {
        QTest::addColumn<double>("latDeg");
        QTest::addColumn<QString>("text");
        QTest::newRow("north") << 26.3 << "Lat = 26° N";
        QTest::newRow("south, half away from zero") << -26.5 << "Lat = 27° S";
        QTest::newRow("equator") << 0.0 << "Lat = 0°";
        // The letter follows the rounded value, not the sign of the input: −0.4 becomes 0 and must
        // not read "0° S".
        QTest::newRow("rounds to the equator from the south") << -0.4 << "Lat = 0°";
        QTest::newRow("north pole") << 90.0 << "Lat = 90° N";
        QTest::newRow("N/A") << std::numeric_limits<double>::infinity() << "Lat = N/A";
    }
    void latitude() {
        QFETCH(double, latDeg);
        QFETCH(QString, text);
        QCOMPARE(mapLatitudeText(latDeg), text);
    }
};

QTEST_APPLESS_MAIN(MapPositionTextTest)
#include "test_map_position_text.moc"
