// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/controls.h"
#include "ui/link_label.h"
#include "ui/main_window.h"
#include "ui/picture_box.h"
#include "ui/rich_text_pane.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>

namespace {

int nonBlackPixels(const QImage& img) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if ((img.pixel(x, y) & 0xffffff) != 0) ++n;
    return n;
}

// What the student has set up, as far as the window shows it.
struct Snapshot {
    QString displayMode, demoName, incl, view, peri, apo, period, helpText;
    bool tutorialChecked, geoChecked, satTimer, pauseShown;
    double satAngle;
    bool operator==(const Snapshot&) const = default;
};

Snapshot snapshot(MainWindow& w) {
    return {w.state().DisplayMode,
            w.state().DemoName,
            control<QLineEdit>(w, "txtIncl")->text(),
            control<QLineEdit>(w, "txtView")->text(),
            control<QLineEdit>(w, "txtPeri")->text(),
            control<QLineEdit>(w, "txtApo")->text(),
            outputLabel(w, 0)->text(),
            w.findChild<QWidget*>("txtHelp")->property("plainText").toString(),
            control<QAction>(w, "mnSatelliteTracking")->isChecked(),
            control<QAction>(w, "mnGeo")->isChecked(),
            control<QTimer>(w, "tmrSat")->isActive(),
            !control<QToolButton>(w, "btnPause")->isHidden(),
            w.state().SatAngleDeg};
}

} // namespace

// Start-up: the window opens on the first Reference Frames page with the default Earth orbit
// and the satellite moving, and later activations leave the student's work alone.
class StartupTest : public QObject {
    Q_OBJECT
private slots:
    void startupState() {
        MainWindow w;
        // The first tutorial page, shown by Form_Load, is not read again by Form_Activate.
        const QTextDocument* firstPage = control<RichTextPane>(w, "txtHelp")->document();
        w.Form_Activate();
        QCOMPARE(control<RichTextPane>(w, "txtHelp")->document(), firstPage);
        SimulationState& s = w.state();
        QVERIFY(control<QAction>(w, "mnSatelliteTracking")->isChecked());
        QVERIFY(!control<QAction>(w, "mnTimeStandards")->isChecked());
        QCOMPARE(s.DemoName, QStringLiteral("Demo0"));
        QCOMPARE(s.TutorialHelpFile, QStringLiteral("Help(20).rtf"));
        QCOMPARE(s.DisplayMode, QStringLiteral("ES1"));
        QVERIFY(s.DrawTarget == DrawSurfaceId::picOrbits);
        QCOMPARE(s.SatAngleDeg, 270.0);
        QCOMPARE(control<QLineEdit>(w, "txtPeri")->text(), QStringLiteral("600"));
        QCOMPARE(control<QLineEdit>(w, "txtApo")->text(), QStringLiteral("3200"));
        QCOMPARE(control<QLineEdit>(w, "txtIncl")->text(), QStringLiteral("60"));
        QCOMPARE(control<QLineEdit>(w, "txtARGP")->text(), QStringLiteral("270"));
        QCOMPARE(control<QLineEdit>(w, "txtView")->text(), QStringLiteral("60"));
        QCOMPARE(outputLabel(w, 0)->text(), QStringLiteral("Period =  125 Min  (2.08 Hr)"));
        QCOMPARE(outputLabel(w, 3)->text(), QStringLiteral("Semi-Major Axis = 8271 Km"));
        QVERIFY(control<QTimer>(w, "tmrSat")->isActive());
        QVERIFY(!control<QTimer>(w, "tmrES2")->isActive());
        QVERIFY(!control<QTimer>(w, "tmrSunSynch")->isActive());
        QVERIFY(!control<QToolButton>(w, "btnPause")->isHidden());
        QVERIFY(control<QToolButton>(w, "btnPlay")->isHidden());
        QVERIFY(control<LinkLabel>(w, "lblReturnToTutorial")->isHidden());
        QVERIFY(!control<QScrollBar>(w, "sclViewD")->isHidden());
        QVERIFY(control<QScrollBar>(w, "sclRange")->isHidden());
        // Both views hold a drawing, and the help pane the first tutorial page.
        QVERIFY(nonBlackPixels(control<PictureBox>(w, "picDemo")->image()) > 1000);
        QVERIFY(nonBlackPixels(control<PictureBox>(w, "picOrbits")->image()) > 1000);
        QVERIFY(!w.findChild<QWidget*>("txtHelp")->property("plainText").toString().isEmpty());
        // The first tick moves the satellite on from the ascending node.
        w.tmrSat_Timer();
        QCOMPARE(s.SatAngleDeg, 271.0);
        QCOMPARE(outputLabel(w, 10)->text(), QStringLiteral("True Anomaly = 91 Degrees"));
    }

    // The window icon is the desktop icon's own pixels, embedded at the sizes a window uses.
    void windowIcon() {
        MainWindow w;
        const QIcon icon = w.windowIcon();
        for (int size : {16, 32, 256}) {
            QVERIFY2(icon.availableSizes().contains(QSize(size, size)),
                     qPrintable(QString::number(size)));
            const QImage img = icon.pixmap(size, size).toImage();
            QCOMPARE(img.size(), QSize(size, size));
            QCOMPARE(img, QImage(QStringLiteral(":/icons/%1x%1/org.vantor.Vantor.png").arg(size))
                              .convertToFormat(img.format()));
            QVERIFY(qAlpha(img.pixel(size / 2, size / 2)) == 255); // the globe, not a blank
        }
    }

    void laterActivationsKeepTheWork() {
        MainWindow w;
        w.Form_Activate();
        control<QScrollBar>(w, "sclPeri")->setValue(20);
        w.mnGeo_Click(); // a demonstration, with its own orbit
        control<QScrollBar>(w, "sclIncl")->setValue(30);
        w.btnPause_Click();
        w.btnAdvance_Click();
        const Snapshot before = snapshot(w);
        QCOMPARE(before.displayMode, QStringLiteral("Geo"));
        QVERIFY(!before.satTimer);

        // Glance at the user guide and the About box, then come back.
        QVERIFY(QMetaObject::invokeMethod(&w, "mnUserGuide_Click"));
        QVERIFY(QMetaObject::invokeMethod(&w, "mnAbout_Click"));
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(&w, &activate);
        w.Form_Activate();
        QCOMPARE(snapshot(w), before);
        w.close();
    }

    void closingTheMainWindowClosesTheOthers() {
        MainWindow w;
        w.show();
        QVERIFY(QMetaObject::invokeMethod(&w, "mnUserGuide_Click"));
        QVERIFY(QMetaObject::invokeMethod(&w, "mnAbout_Click"));
        QPointer<QWidget> guide = w.openWindow("frmUserGuide");
        QPointer<QWidget> about = w.openWindow("frmAbout");
        QVERIFY(guide && guide->isVisible());
        QVERIFY(about && about->isVisible());
        w.close();
        QVERIFY(!guide || !guide->isVisible());
        QVERIFY(!about || !about->isVisible());
    }
};

QTEST_MAIN(StartupTest)
#include "test_startup.moc"
