// SPDX-License-Identifier: GPL-3.0-or-later
// What Vantor remembers between runs: nothing while settings are off, values read back within
// range, frames put back on a screen, and a reset that forgets all.
#include "ui/app_settings.h"
#include "ui/main_window.h"
#include "ui/start_up.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>
#include <QWidget>

// Runs the appSettings functions against a real QSettings store kept in a temporary directory. The
// store's path is set once before the first test, and each test then starts with settings enabled
// and reset, so no value passes from one test to the next. The tests write through one call and
// read back through another, and where windows are involved a second window plays the part of the
// program's next run. One test also writes a frame straight into the store, and another deletes a
// file that a stored list names.
class AppSettingsTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;

private slots:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        // setPath does not reach QSettings objects that already exist, so this has to run before
        // any is made. Where native settings are files, it also keeps init() from resetting the
        // settings of whoever runs the tests.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir_.path());
    }
    void init() {
        appSettings::setEnabled(true);
        appSettings::reset();
    }

    void offMeansUntouched() {
        appSettings::setEnabled(false);
        appSettings::setWindowScale(2);
        // Switched on again before reading, so that an empty answer shows the write was dropped.
        // The 2 lies within 0.55 to 4, so the range cannot be what hides it.
        appSettings::setEnabled(true);
        QVERIFY(!appSettings::windowScale(0.55, 4));
    }

    void scaleWithinRange() {
        appSettings::setWindowScale(1.5);
        // The fallback 0 lies outside the range, so a missing value fails the comparison instead
        // of passing for a stored one.
        QCOMPARE(appSettings::windowScale(0.55, 4).value_or(0), 1.5);
        QVERIFY(!appSettings::windowScale(0.55, 1.2)); // the screen is smaller now
        appSettings::setWindowScale(1e300);
        QVERIFY(!appSettings::windowScale(0.55, 4));
    }

    void frameComesBackOnAScreen() {
        QWidget w;
        w.setObjectName(QStringLiteral("frmPlots"));
        w.setGeometry(40, 60, 300, 200);
        appSettings::saveFrame(&w);
        QWidget again;
        // The frame is stored under the object name (windows/frmPlots/frame), so a different
        // widget with the same name finds it.
        again.setObjectName(QStringLiteral("frmPlots"));
        QVERIFY(appSettings::restoreFrame(&again));
        QCOMPARE(again.geometry(), QRect(40, 60, 300, 200));
        // A frame stored far off every screen comes back onto one.
        QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Vantor"),
                  QStringLiteral("Vantor"))
            .setValue(QStringLiteral("windows/frmPlots/frame"), QRect(90000, 90000, 300, 200));
        QVERIFY(appSettings::restoreFrame(&again));
        QVERIFY(again.screen()->availableGeometry().intersects(again.geometry()));
    }

    void mainWindowComesBackAsItWas() {
        // Closed at 80 % somewhere on the screen, the window's scale and place are kept; a new
        // window put where the settings say stands there again at that scale.
        QPoint where;
        {
            MainWindow w;
            w.setWindowScale(0.8);
            w.show();
            w.move(40, 50);
            // A window manager may carry out the move later, so the position is awaited before it
            // is taken as the one to expect.
            QTRY_COMPARE(w.pos(), QPoint(40, 50));
            where = w.pos();
            w.close();
        }
        QCOMPARE(appSettings::windowScale(0.55, 4).value_or(0), 0.8);
        MainWindow again;
        // Dereferencing is sound here because the comparison above has already ended the test if
        // no scale was stored.
        again.setWindowScale(*appSettings::windowScale(0.55, 4));
        QVERIFY(appSettings::restoreFrame(&again));
        again.show();
        QCOMPARE(again.pos(), where);
        QCOMPARE(again.windowScale(), 0.8);
        // --reset-settings forgets them.
        QVERIFY(
            startUp::readCommandLine({QStringLiteral("vantor"), QStringLiteral("--reset-settings")})
                .resetSettings);
        // Reading the command line only reports the wish, so the test does the reset itself.
        appSettings::reset();
        QVERIFY(!appSettings::windowScale(0.55, 4));
    }

    void secondaryWindowKeepsItsFrame() {
        QWidget plots;
        plots.setObjectName(QStringLiteral("frmPlots"));
        appSettings::rememberFrame(&plots);
        plots.setGeometry(120, 130, 300, 200);
        plots.show();
        plots.hide(); // kept
        QWidget again;
        again.setObjectName(QStringLiteral("frmPlots"));
        appSettings::rememberFrame(&again);
        again.show(); // put back
        QCOMPARE(again.geometry(), QRect(120, 130, 300, 200));
    }

    void foldersAndRecentLessons() {
        appSettings::setLastFolder(QStringLiteral("lesson"), dir_.path());
        QCOMPARE(appSettings::lastFolder(QStringLiteral("lesson")), dir_.path());
        appSettings::setLastFolder(QStringLiteral("view"), dir_.path() + QStringLiteral("/gone"));
        QVERIFY(appSettings::lastFolder(QStringLiteral("view")).isEmpty());
        QStringList files;
        // Two files more than the list holds, so files 0 and 1 drop out and file 5 is still listed
        // when it is added again. Index 9 below needs ten files, hence a kRecentLessons of at
        // least 8.
        for (int i = 0; i < appSettings::kRecentLessons + 2; ++i) {
            const QString path = dir_.filePath(QStringLiteral("l%1.vantor").arg(i));
            // The files have to exist on disk, since a lesson whose file is gone is left out of
            // the list.
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            files.append(path);
            appSettings::addRecentLesson(path);
        }
        appSettings::addRecentLesson(files[5]); // again: to the top, not twice
        QStringList recent = appSettings::recentLessons();
        QCOMPARE(recent.size(), appSettings::kRecentLessons);
        QCOMPARE(recent.first(), files[5]);
        QCOMPARE(recent.count(files[5]), 1);
        QFile::remove(files[9]);
        QVERIFY(!appSettings::recentLessons().contains(files[9]));
        appSettings::reset();
        QVERIFY(appSettings::recentLessons().isEmpty());
    }
};

QTEST_MAIN(AppSettingsTest)
#include "test_app_settings.moc"
