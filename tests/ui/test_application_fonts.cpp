// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/application_fonts.h"
#include "ui/design_units.h"
#include "ui/main_window.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QTest>

// The program carries its own face, so the layout never depends on the machine's fonts.
class ApplicationFontsTest : public QObject {
    Q_OBJECT
private slots:
    void embeddedCarlitoIsRegistered() {
        const QStringList families = registerApplicationFonts();
        QCOMPARE(families, QStringList{QStringLiteral("Carlito")});
        QVERIFY(QFile::exists(QStringLiteral(":/fonts/Carlito-Regular.ttf")));
        QVERIFY(QFile::exists(QStringLiteral(":/fonts/Carlito-Bold.ttf")));
        // A second call registers nothing again.
        QCOMPARE(registerApplicationFonts(), families);
    }

    void calibriResolvesToCarlito() {
        for (bool bold : {false, true}) {
            const QFont f = calibri(9, bold);
            QCOMPARE(f.family(), QStringLiteral("Calibri"));
            const QFontInfo info(f);
            QCOMPARE(info.family(), QStringLiteral("Carlito"));
            QCOMPARE(info.bold(), bold);
        }
    }

    // Every caption of the window fits its label: with a wider substitute face "Orbit Shape",
    // "Orbit Position" and "Orbital Energies (MJ/kg):" were cut off.
    void captionsFitTheirLabels() {
        MainWindow w;
        int checked = 0;
        QStringList clipped;
        for (QLabel* l : w.findChildren<QLabel*>()) {
            if (l->text().isEmpty() || l->text().contains(QLatin1Char('\n'))) continue;
            // The ink, not the advance: the last glyph's spacing may run past the edge.
            const int need = QFontMetrics(l->font()).tightBoundingRect(l->text()).right() + 1;
            if (need > l->width())
                clipped << QStringLiteral("%1 \"%2\": %3 px in %4 px")
                               .arg(l->objectName(), l->text())
                               .arg(need)
                               .arg(l->width());
            ++checked;
        }
        QVERIFY(checked > 30);
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral("; "))));
    }
};

QTEST_MAIN(ApplicationFontsTest)
#include "test_application_fonts.moc"
