// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/about_box.h"
#include "ui/main_window.h"
#include "ui/user_guide_window.h"

#include <QMetaMethod>
#include <QTest>

#include <memory>

// Every event handler of the three windows is a slot that can be invoked by name, and every
// <control>_<Event> handler's control exists under that object name: tests, timers and menus
// reach the handlers through these names.
class ContractTest : public QObject {
    Q_OBJECT

    std::unique_ptr<MainWindow> main_;
    std::unique_ptr<UserGuideWindow> guide_;
    std::unique_ptr<AboutBox> about_;

    // Turns the window name of a test row into the object built in initTestCase. An unknown name
    // gives a null pointer, which the test catches before using it.
    QObject* window(const QString& name) {
        if (name == QLatin1String("Vantor")) return main_.get();
        if (name == QLatin1String("frmUserGuide")) return guide_.get();
        if (name == QLatin1String("frmAbout")) return about_.get();
        return nullptr;
    }

private slots:
    // The windows are built once and shared by all rows. That works because a row only looks up
    // slots and children and never calls a handler, so no row changes what the next one sees.
    void initTestCase() {
        main_ = std::make_unique<MainWindow>();
        guide_ = std::make_unique<UserGuideWindow>();
        about_ = std::make_unique<AboutBox>();
    }
    // Destroys the windows in the reverse order of their making, while the application object
    // still exists.
    void cleanupTestCase() {
        about_.reset();
        guide_.reset();
        main_.reset();
    }

    // Makes one row per handler, tagged with window and handler, as in "Vantor.sclPeri_Change", so
    // a failure names the handler and one row can be run alone. A handler missing from these lists
    // is not checked.
    void handlerIsASlotOfItsControl_data() {
        QTest::addColumn<QString>("windowName");
        QTest::addColumn<QString>("handler");
        const char* mainHandlers[] = {
            // start-up and lifecycle
            "Form_Load", "Form_Activate", "Form_Unload",
            // orbit controls
            "sclPeri_Change", "sclApo_Change", "sclPeriE_Change", "sclE_Change",
            "sclSMajAxis_Change", "sclSMinAxis_Change", "sclIncl_Change", "sclRot_Change",
            "sclARGP_Change", "sclView_Change", "sclZoom_Change", "sclLR_Change", "sclUD_Change",
            "btnApsisCalculate_Click", "btnECalculate_Click", "btnAxisCalculate_Click",
            // satellite playback
            "tmrSat_Timer", "btnPlay_Click", "btnPause_Click", "btnReverse_Click",
            "btnAdvance_Click",
            // menus: view, demonstrations, tutorials, planets, help
            "mnViewSatellite_Click", "mnOrbitalEnergy_Click", "mnES2_Click", "mnSunSynch_Click",
            "mnGeo_Click", "mnMoly_Click", "mnSatelliteTracking_Click", "mnTimeStandards_Click",
            "mnMercury_Click", "mnVenus_Click", "mnEarth_Click", "mnMars_Click", "mnJupiter_Click",
            "mnUserGuide_Click", "mnAbout_Click",
            // demonstration timers and the tutorial controls
            "tmrES2_Timer", "tmrSunSynch_Timer", "tmrTime_Timer", "sclViewD_Change",
            "sclRange_Change", "btnNext2_Click", "btnBack2_Click", "lblReturnToTutorial_Click"};
        for (const char* h : mainHandlers)
            QTest::newRow(qPrintable(QStringLiteral("Vantor.") + QLatin1String(h)))
                << QStringLiteral("Vantor") << QString::fromLatin1(h);
        const char* guideHandlers[] = {"Form_Load",
                                       "Form_Activate",
                                       "Form_Resize",
                                       "lblIntroduction_Click",
                                       "lblTerminology_Click",
                                       "lblMainDisplay_Click",
                                       "lblEnergy_Click",
                                       "lblOrbitShape_Click",
                                       "lblOrbitPosition_Click",
                                       "lblOrbitParameters_Click"};
        for (const char* h : guideHandlers)
            QTest::newRow(qPrintable(QStringLiteral("frmUserGuide.") + QLatin1String(h)))
                << QStringLiteral("frmUserGuide") << QString::fromLatin1(h);
        // Slots and object names are matched by exact case, so "LblWebsite" needs its capital L
        // here, in the slot and on the control.
        const char* aboutHandlers[] = {"Form_Load", "cmdOK_Click", "cmdSysInfo_Click",
                                       "LblWebsite_Click", "Label1_Click"};
        for (const char* h : aboutHandlers)
            QTest::newRow(qPrintable(QStringLiteral("frmAbout.") + QLatin1String(h)))
                << QStringLiteral("frmAbout") << QString::fromLatin1(h);
    }
    void handlerIsASlotOfItsControl() {
        QFETCH(QString, windowName);
        QFETCH(QString, handler);
        QObject* w = window(windowName);
        QVERIFY(w);
        // The name is checked on the window itself, since window() picks the object by its own
        // table and not by objectName.
        QCOMPARE(w->objectName(), windowName);

        // Slots are looked up by full signature, so "Form_Load" becomes "Form_Load()". A handler
        // that can only be called with an argument would not be found.
        const QByteArray signature = handler.toLatin1() + "()";
        const int index = w->metaObject()->indexOfSlot(signature.constData());
        // The index is -1 when no slot matches. Otherwise it counts from the topmost base class,
        // which is the numbering method() expects.
        QVERIFY2(index >= 0, qPrintable(handler + QStringLiteral(" is not a slot")));
        // Private and protected slots are in the meta-object too, so finding one does not show
        // that other code may call it directly.
        QCOMPARE(w->metaObject()->method(index).access(), QMetaMethod::Public);

        // <control>_<Event>: the control is a child of the window under that name. Form_* are
        // the window's own.
        const QString control = handler.section(QLatin1Char('_'), 0, 0);
        // The control is the part before the first underscore: "tmrSat_Timer" needs a child named
        // "tmrSat". The search is for QObject, not QWidget, because timers are not widgets, and it
        // goes down through all levels, so a control inside a panel counts.
        if (control != QLatin1String("Form"))
            QVERIFY2(w->findChild<QObject*>(control),
                     qPrintable(QStringLiteral("no control named ") + control));
    }
};

// The windows are widgets, so a full QApplication is needed here.
QTEST_MAIN(ContractTest)
#include "test_contract.moc"
