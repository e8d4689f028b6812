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
            w.txtIncl->text(),
            w.txtView->text(),
            w.txtPeri->text(),
            w.txtApo->text(),
            w.lblOutput[0]->text(),
            w.findChild<QWidget*>("txtHelp")->property("plainText").toString(),
            w.mnSatelliteTracking->isChecked(),
            w.mnGeo->isChecked(),
            w.tmrSat->isActive(),
            !w.btnPause->isHidden(),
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
        const QTextDocument* firstPage = w.txtHelp->document();
        w.Form_Activate();
        QCOMPARE(w.txtHelp->document(), firstPage);
        SimulationState& s = w.state();
        QVERIFY(w.mnSatelliteTracking->isChecked());
        QVERIFY(!w.mnTimeStandards->isChecked());
        QCOMPARE(s.DemoName, QStringLiteral("Demo0"));
        QCOMPARE(s.TutorialHelpFile, QStringLiteral("Help(20).rtf"));
        QCOMPARE(s.DisplayMode, QStringLiteral("ES1"));
        QVERIFY(s.DrawTarget == DrawSurfaceId::picOrbits);
        QCOMPARE(s.SatAngleDeg, 270.0);
        QCOMPARE(w.txtPeri->text(), QStringLiteral("600"));
        QCOMPARE(w.txtApo->text(), QStringLiteral("3200"));
        QCOMPARE(w.txtIncl->text(), QStringLiteral("60"));
        QCOMPARE(w.txtARGP->text(), QStringLiteral("270"));
        QCOMPARE(w.txtView->text(), QStringLiteral("60"));
        QCOMPARE(w.lblOutput[0]->text(), QStringLiteral("Period =  125 Min  (2.08 Hr)"));
        QCOMPARE(w.lblOutput[3]->text(), QStringLiteral("Semi-Major Axis = 8271 Km"));
        QVERIFY(w.tmrSat->isActive());
        QVERIFY(!w.tmrES2->isActive());
        QVERIFY(!w.tmrSunSynch->isActive());
        QVERIFY(!w.btnPause->isHidden());
        QVERIFY(w.btnPlay->isHidden());
        QVERIFY(w.lblReturnToTutorial->isHidden());
        QVERIFY(!w.sclViewD->isHidden());
        QVERIFY(w.sclRange->isHidden());
        // Both views hold a drawing, and the help pane the first tutorial page.
        QVERIFY(nonBlackPixels(w.picDemo->image()) > 1000);
        QVERIFY(nonBlackPixels(w.picOrbits->image()) > 1000);
        QVERIFY(!w.findChild<QWidget*>("txtHelp")->property("plainText").toString().isEmpty());
        // The first tick moves the satellite on from the ascending node.
        w.tmrSat_Timer();
        QCOMPARE(s.SatAngleDeg, 271.0);
        QCOMPARE(w.lblOutput[10]->text(), QStringLiteral("True Anomaly = 91 Degrees"));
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
        w.sclPeri->setValue(20);
        w.mnGeo_Click(); // a demonstration, with its own orbit
        w.sclIncl->setValue(30);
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
        QPointer<QWidget> guide = w.frmUserGuide;
        QPointer<QWidget> about = w.frmAbout;
        QVERIFY(guide && guide->isVisible());
        QVERIFY(about && about->isVisible());
        w.close();
        QVERIFY(!guide || !guide->isVisible());
        QVERIFY(!about || !about->isVisible());
    }
};

QTEST_MAIN(StartupTest)
#include "test_startup.moc"
