// SPDX-License-Identifier: GPL-3.0-or-later
// The step buttons, the page table of both tutorials and the Return to Tutorial link.
#include "render/clock.h"
#include "support/controls.h"
#include "support/demo_image.h"
#include "ui/link_label.h"
#include "ui/main_window.h"
#include "ui/picture_box.h"
#include "ui/rich_text_pane.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

using namespace demo;

namespace {

bool viewControlsShown(MainWindow& w) {
    return !control<QScrollBar>(w, "sclViewD")->isHidden() &&
           !control<QLineEdit>(w, "txtViewD")->isHidden() &&
           !control<QLabel>(w, "lblViewD")->isHidden();
}
bool rangeControlsShown(MainWindow& w) {
    return !control<QScrollBar>(w, "sclRange")->isHidden() &&
           !control<QLineEdit>(w, "txtRange")->isHidden() &&
           !control<QLabel>(w, "lblRange")->isHidden();
}

// The text a fresh pane shows for the document, or a null string when it cannot be read.
QString documentText(const QString& file) {
    RichTextPane pane;
    return pane.LoadFile(file) ? pane.toPlainText() : QString();
}

} // namespace

class TutorialNavigatorTest : public QObject {
    Q_OBJECT
private slots:
    void referenceFramesPages() {
        MainWindow w;
        w.mnSatelliteTracking_Click();
        QCOMPARE(w.state().TutorialPage, 20);

        // Back on the first page draws the same page again.
        const QImage first = control<PictureBox>(w, "picDemo")->image();
        w.btnBack2_Click();
        QCOMPARE(w.state().TutorialPage, 20);
        QCOMPARE(w.state().DemoName, QStringLiteral("Demo0"));
        QCOMPARE(control<PictureBox>(w, "picDemo")->image(), first);
        QVERIFY(w.state().DrawTarget == DrawSurfaceId::picOrbits);

        const struct {
            int page;
            const char* demo;
            bool view;
        } pages[] = {
            {21, "Demo1", false}, {22, "Demo2", true}, {23, "Demo3", true}, {23, "Demo3", true}};
        for (const auto& p : pages) {
            w.state().DisplayMode = QStringLiteral("ES1");
            w.btnNext2_Click();
            QCOMPARE(w.state().TutorialPage, p.page);
            QCOMPARE(w.state().DemoName, QString::fromLatin1(p.demo));
            QCOMPARE(w.state().TutorialHelpFile, QStringLiteral("Help(%1).rtf").arg(p.page));
            QCOMPARE(viewControlsShown(w), p.view);
            QCOMPARE(w.state().DisplayMode, QStringLiteral("ES1")); // put back after the step
            QVERIFY(!allBlack(control<PictureBox>(w, "picDemo")->image()));
        }
        // Next on the last page redraws it.
        const QImage last = control<PictureBox>(w, "picDemo")->image();
        w.btnNext2_Click();
        QCOMPARE(control<PictureBox>(w, "picDemo")->image(), last);

        for (int page : {22, 21, 20, 20}) {
            w.btnBack2_Click();
            QCOMPARE(w.state().TutorialPage, page);
        }
        QCOMPARE(w.state().DemoName, QStringLiteral("Demo0"));
        QVERIFY(viewControlsShown(w));
        QCOMPARE(control<PictureBox>(w, "picDemo")->image(), first);
    }

    // Next to page 32 starts the clock and puts the offset back to the machine's own (here
    // −4) whatever the slider held; Back to page 31 puts the solar days back to 60 and stops
    // the clock.
    void timeStandardsPages() {
        FixedClock clock(QDate(2025, 3, 5), QTime(10, 0, 0), -4);
        setTutorialClock(&clock);
        MainWindow w;
        w.mnTimeStandards_Click();
        control<QScrollBar>(w, "sclRange")->setValue(200);
        QCOMPARE(int(w.state().SolarDays), 200);

        w.btnNext2_Click();
        QCOMPARE(w.state().TimeTutorialPage, 32);
        QCOMPARE(w.state().DemoName, QStringLiteral("Demo32"));
        QCOMPARE(w.state().TutorialHelpFile, QStringLiteral("Help(32).rtf"));
        QVERIFY(control<QTimer>(w, "tmrTime")->isActive());
        QCOMPARE(control<QScrollBar>(w, "sclRange")->minimum(), -24);
        QCOMPARE(control<QScrollBar>(w, "sclRange")->maximum(), 24);
        QCOMPARE(control<QScrollBar>(w, "sclRange")->value(), -4);
        QCOMPARE(control<QScrollBar>(w, "sclRange")->singleStep(), 1);
        QCOMPARE(control<QScrollBar>(w, "sclRange")->pageStep(), 1);
        QCOMPARE(control<QLineEdit>(w, "txtRange")->text(), QStringLiteral("-4"));
        QCOMPARE(w.state().GmtOffset, -4.0);
        QVERIFY(rangeControlsShown(w) && !viewControlsShown(w));
        QVERIFY(w.state().DrawTarget == DrawSurfaceId::picOrbits);
        QVERIFY(allBlack(
            control<PictureBox>(w, "picDemo")->image())); // the clock draws from the first tick on
        w.tmrTime_Timer();
        QVERIFY(!allBlack(control<PictureBox>(w, "picDemo")->image()));

        control<QScrollBar>(w, "sclRange")->setValue(9);
        QCOMPARE(w.state().GmtOffset, 9.0);
        w.btnNext2_Click(); // on the last page: the same page, offset reset
        QCOMPARE(w.state().TimeTutorialPage, 32);
        QCOMPARE(w.state().GmtOffset, -4.0);
        QCOMPARE(control<QLineEdit>(w, "txtRange")->text(), QStringLiteral("-4"));
        QVERIFY(control<QTimer>(w, "tmrTime")->isActive());

        for (int i = 0; i < 2; ++i) {
            w.btnBack2_Click();
            QCOMPARE(w.state().TimeTutorialPage, 31);
            QCOMPARE(w.state().DemoName, QStringLiteral("Demo31"));
            QCOMPARE(int(w.state().SolarDays), 60);
            QCOMPARE(control<QScrollBar>(w, "sclRange")->maximum(), 365);
            QCOMPARE(control<QScrollBar>(w, "sclRange")->value(), 60);
            QCOMPARE(control<QLineEdit>(w, "txtRange")->text(), QStringLiteral("60"));
            QVERIFY(!control<QTimer>(w, "tmrTime")->isActive());
            QVERIFY(rangeControlsShown(w));
            QCOMPARE(topLine("Solar Days =  60     Sidereal Days = 60.16"),
                     control<PictureBox>(w, "picDemo")->image().copy(0, 0, 400, 20));
        }
        setTutorialClock(nullptr);
    }

    // Opening a tutorial from the other shows its first page and the step buttons go on from
    // its stored counter; choosing the open tutorial again starts it again at its first page.
    void reopenShowsFirstPage() {
        MainWindow w;
        w.mnSatelliteTracking_Click();
        for (int i = 0; i < 3; ++i)
            w.btnNext2_Click();
        QCOMPARE(w.state().TutorialPage, 23);
        w.mnTimeStandards_Click();
        w.btnNext2_Click();
        QCOMPARE(w.state().TimeTutorialPage, 32);
        QCOMPARE(w.state().TutorialPage, 23); // only the checked tutorial steps
        w.mnSatelliteTracking_Click();
        QCOMPARE(w.state().DemoName, QStringLiteral("Demo0"));
        QCOMPARE(w.state().TutorialPage, 23);
        QCOMPARE(w.state().TutorialHelpFile, QStringLiteral("Help(20).rtf"));
        w.btnBack2_Click();
        QCOMPARE(w.state().DemoName, QStringLiteral("Demo2"));
        QCOMPARE(w.state().TutorialPage, 22);

        // Chosen again while ticked, at either tutorial's last page.
        const struct {
            QAction* action;
            void (MainWindow::*click)();
            const int* counter;
            int first;
            const char* demo;
            const char* document;
        } tutorials[] = {
            {control<QAction>(w, "mnSatelliteTracking"), &MainWindow::mnSatelliteTracking_Click,
             &w.state().TutorialPage, 20, "Demo0", "Help(20).rtf"},
            {control<QAction>(w, "mnTimeStandards"), &MainWindow::mnTimeStandards_Click,
             &w.state().TimeTutorialPage, 31, "Demo31", "Help(31).rtf"},
        };
        for (const auto& t : tutorials) {
            (w.*t.click)();
            for (int i = 0; i < 3; ++i)
                w.btnNext2_Click();
            const QImage firstPage = [&] {
                MainWindow fresh;
                (fresh.*t.click)();
                return control<PictureBox>(fresh, "picDemo")->image();
            }();
            control<RichTextPane>(w, "txtHelp")
                ->setPlainText(QStringLiteral("the last page's text"));
            (w.*t.click)();
            QVERIFY(t.action->isChecked());
            QCOMPARE(*t.counter, t.first);
            QCOMPARE(w.state().DemoName, QString::fromLatin1(t.demo));
            QCOMPARE(w.state().TutorialHelpFile, QString::fromLatin1(t.document));
            QCOMPARE(control<RichTextPane>(w, "txtHelp")->toPlainText(),
                     documentText(QString::fromLatin1(t.document)));
            QCOMPARE(control<PictureBox>(w, "picDemo")->image(), firstPage);
            QCOMPARE(viewControlsShown(w), t.first == 20);
            QCOMPARE(rangeControlsShown(w), t.first == 31);
            w.btnNext2_Click();
            QCOMPARE(*t.counter, t.first + 1);
        }
    }

    // With no tutorial checked (before the start-up work opens one) the step buttons only
    // clear the diagram.
    void noTutorialOnlyClears() {
        MainWindow w;
        w.mnSatelliteTracking_Click();
        w.btnNext2_Click();
        control<QAction>(w, "mnSatelliteTracking")->setChecked(false);
        w.HideTutorialControls();
        QVERIFY(!allBlack(control<PictureBox>(w, "picDemo")->image()));
        for (auto step : {&MainWindow::btnNext2_Click, &MainWindow::btnBack2_Click}) {
            (w.*step)();
            QVERIFY(allBlack(control<PictureBox>(w, "picDemo")->image()));
            QCOMPARE(w.state().TutorialPage, 21);
            QCOMPARE(w.state().TimeTutorialPage, 31);
            QCOMPARE(w.state().DemoName, QStringLiteral("Demo1"));
            QCOMPARE(w.state().TutorialHelpFile, QStringLiteral("Help(21).rtf"));
            QVERIFY(!viewControlsShown(w) && !rangeControlsShown(w));
        }
    }

    // A demonstration's notes replaced the text: a step loads the page's own document but
    // leaves the link; the link reloads the document and hides itself.
    void returnToTutorial() {
        MainWindow w;
        w.mnSatelliteTracking_Click();
        w.btnNext2_Click();
        const QImage page = control<PictureBox>(w, "picDemo")->image();
        control<LinkLabel>(w, "lblReturnToTutorial")->setVisible(true);
        control<RichTextPane>(w, "txtHelp")
            ->setPlainText(QStringLiteral("Notes of a demonstration"));

        w.lblReturnToTutorial_Click();
        QVERIFY(control<LinkLabel>(w, "lblReturnToTutorial")->isHidden());
        QCOMPARE(w.state().TutorialPage, 21);
        QCOMPARE(control<PictureBox>(w, "picDemo")->image(), page);
        const QString doc = documentText(QStringLiteral("Help(21).rtf"));
        if (!doc.isNull()) QCOMPARE(control<RichTextPane>(w, "txtHelp")->toPlainText(), doc);

        control<LinkLabel>(w, "lblReturnToTutorial")->setVisible(true);
        w.btnNext2_Click();
        QVERIFY(!control<LinkLabel>(w, "lblReturnToTutorial")->isHidden());
        const QString doc22 = documentText(QStringLiteral("Help(22).rtf"));
        if (!doc22.isNull()) QCOMPARE(control<RichTextPane>(w, "txtHelp")->toPlainText(), doc22);

        // A document that cannot be found is said so in place of the previous text, and the
        // link is hidden all the same.
        control<RichTextPane>(w, "txtHelp")->setPlainText(QStringLiteral("Notes"));
        w.state().TutorialHelpFile = QStringLiteral("Missing(99).rtf");
        w.lblReturnToTutorial_Click();
        QVERIFY(control<LinkLabel>(w, "lblReturnToTutorial")->isHidden());
        QVERIFY(control<RichTextPane>(w, "txtHelp")
                    ->toPlainText()
                    .startsWith(QStringLiteral(
                        "The document \u201CMissing(99).rtf\u201D was not found in ")));
        if (doc.isNull())
            QSKIP("the help documents cannot be read yet; their texts were not compared");
    }

    // The clock runs on page 32 only: the Reference Frames steps and both menu entries stop it.
    void clockTimerRules() {
        MainWindow w;
        w.mnTimeStandards_Click();
        w.btnNext2_Click();
        QVERIFY(control<QTimer>(w, "tmrTime")->isActive());
        w.mnTimeStandards_Click(); // close
        QVERIFY(!control<QTimer>(w, "tmrTime")->isActive());
        w.mnTimeStandards_Click();
        w.btnNext2_Click();
        QVERIFY(control<QTimer>(w, "tmrTime")->isActive());
        w.mnSatelliteTracking_Click();
        QVERIFY(!control<QTimer>(w, "tmrTime")->isActive());
        control<QTimer>(w, "tmrTime")->start();
        w.btnNext2_Click();
        QVERIFY(!control<QTimer>(w, "tmrTime")->isActive());
        w.Demo32();
        QVERIFY(control<QTimer>(w, "tmrTime")->isActive());
        w.HideTutorialControls();
        QVERIFY(!control<QTimer>(w, "tmrTime")->isActive());
        QVERIFY(!viewControlsShown(w) && !rangeControlsShown(w));
    }
};

QTEST_MAIN(TutorialNavigatorTest)
#include "test_tutorial_navigator.moc"
