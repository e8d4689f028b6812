// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/application_fonts.h"
#include "ui/design_units.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>

// Loads the embedded font files once and maps the name Calibri to them; calibri() runs this first,
// so the fonts it builds can rely on that mapping.
QStringList registerApplicationFonts() {
    static QStringList families;
    static bool done = false;
    // Without a QGuiApplication the list comes back empty and done stays false, so a later call
    // can still register.
    if (done || !qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return families;
    done = true;
    for (const QString& file : {QStringLiteral(":/fonts/Carlito-Regular.ttf"),
                                QStringLiteral(":/fonts/Carlito-Bold.ttf")}) {
        const int id = QFontDatabase::addApplicationFont(file);
        if (id < 0) {
            qWarning("Vantor: the embedded font %s could not be loaded", qPrintable(file));
            // A file that fails is skipped, and is not tried again.
            continue;
        }
        // Two files of one family add its name once.
        for (const QString& family : QFontDatabase::applicationFontFamilies(id))
            if (!families.contains(family)) families << family;
    }
    // Where the machine has no Calibri, the name finds the embedded twin.
    if (families.contains(QStringLiteral("Carlito")))
        QFont::insertSubstitution(QStringLiteral("Calibri"), QStringLiteral("Carlito"));
    return families;
}

QFont calibri(double points, bool bold) {
    registerApplicationFonts();
    QFont f(QStringLiteral("Calibri"));
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}
