#include "support/window.h"
#include "ui/link_label.h"
#include "ui/main_window.h"
#include "ui/picture_box.h"
#include "ui/rich_text_pane.h"
#include "ui/user_guide_window.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <memory>

using namespace support;

namespace {

// A started window, shown and active, so that the keyboard focus moves as at the desk.
std::unique_ptr<MainWindow> activeWindow() {
    auto w = startedWindow();
    w->show();
    w->activateWindow();
    if (!QTest::qWaitForWindowActive(w.get())) return nullptr;
    return w;
}

void press(QWidget* focus, int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QTest::keyClick(focus, static_cast<Qt::Key>(key), mods);
}

bool playing(const MainWindow& w) {
    return w.tmrSat->isActive() && w.btnPlay->isHidden() && !w.btnPause->isHidden();
}

} // namespace

// The whole window with the keyboard alone, and named for a screen reader.
class KeyboardAccessTest : public QObject {
    Q_OBJECT
private slots:
    // Tab visits every visible slider, box and button row by row, each slider before its box
    // and a row's Calculate last, group by group, then playback, then the tutorial controls.
    void tabOrder() {
        auto w = activeWindow();
        QVERIFY(w);
        const QStringList designed = {"sclPeri",
                                      "txtPeri",
                                      "sclApo",
                                      "txtApo",
                                      "btnApsisCalculate",
                                      "sclPeriE",
                                      "txtPeriE",
                                      "sclE",
                                      "txtE",
                                      "btnECalculate",
                                      "sclSMinAxis",
                                      "txtSMinAxis",
                                      "sclSMajAxis",
                                      "txtSMajAxis",
                                      "btnAxisCalculate",
                                      "sclIncl",
                                      "txtIncl",
                                      "sclRot",
                                      "txtRot",
                                      "sclARGP",
                                      "txtARGP",
                                      "lblOrbitalEnergy1",
                                      "sclView",
                                      "txtView",
                                      "sclZoom",
                                      "txtZoom",
                                      "sclLR",
                                      "sclUD",
                                      "Command1",
                                      "btnReverse",
                                      "btnPause",
                                      "btnPlay",
                                      "btnAdvance",
                                      "sclViewD",
                                      "txtViewD",
                                      "btnBack2",
                                      "btnNext2",
                                      "sclRange",
                                      "txtRange",
                                      "lblReturnToTutorial",
                                      "txtHelp"};
        QStringList expected;
        for (const QString& name : designed)
            if (w->findChild<QWidget*>(name)->isVisible()) expected << name;

        QCOMPARE(QApplication::focusWidget(), w->sclPeri); // where the window opens
        QStringList visited{QApplication::focusWidget()->objectName()};
        while (visited.size() < expected.size()) {
            press(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(visited, expected);

        // Nothing visible that takes a click is left out of the chain.
        for (QWidget* c : w->centralWidget()->findChildren<QWidget*>()) {
            if (qobject_cast<RichTextPane*>(c->parentWidget()->parentWidget())) continue;
            const bool control = qobject_cast<QAbstractSlider*>(c) || qobject_cast<QLineEdit*>(c) ||
                                 qobject_cast<QAbstractButton*>(c) || qobject_cast<LinkLabel*>(c);
            if (control && c->isVisible())
                QVERIFY2(visited.contains(c->objectName()), qPrintable(c->objectName()));
        }
        // Shift+Tab goes back.
        w->btnApsisCalculate->setFocus();
        press(w->btnApsisCalculate, Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), w->txtApo);
    }

    // Sliders step by the arrows, jump by Page Up/Down, and go to their ends by Home/End.
    void slidersByKeyboard() {
        auto w = startedWindow();
        press(w->sclIncl, Qt::Key_Right);
        QCOMPARE(w->sclIncl->value(), 61);
        press(w->sclIncl, Qt::Key_PageUp);
        QCOMPARE(w->sclIncl->value(), 66);
        press(w->sclIncl, Qt::Key_PageDown);
        press(w->sclIncl, Qt::Key_PageDown);
        QCOMPARE(w->sclIncl->value(), 56);
        press(w->sclIncl, Qt::Key_PageUp);
        QCOMPARE(w->txtIncl->text(), QStringLiteral("61"));
        press(w->sclIncl, Qt::Key_Home);
        QCOMPARE(w->sclIncl->value(), -180); // the handler's own limit
        press(w->sclPeri, Qt::Key_End);
        QCOMPARE(w->sclPeri->value(), 1000);
        QCOMPARE(w->sclApo->value(), 1000);
        for (QScrollBar* b : w->findChildren<QScrollBar*>())
            QVERIFY2(b->focusPolicy() & Qt::TabFocus, qPrintable(b->objectName()));
    }

    // Space plays and pauses unless a box or a button has the focus; Pause and Play keep the
    // focus on the one shown; Left and Right step while paused; + and - zoom.
    void classroomKeys() {
        auto w = activeWindow();
        QVERIFY(w);
        SimulationState& s = w->state();
        QVERIFY(playing(*w));
        w->sclIncl->setFocus();
        press(w->sclIncl, Qt::Key_Space);
        QVERIFY(!playing(*w));
        QCOMPARE(w->sclIncl->value(), 60);

        s.SatAngleDeg = 100;
        press(w->sclIncl, Qt::Key_Left); // the focused slider uses the arrows
        QCOMPARE(w->sclIncl->value(), 59);
        QCOMPARE(s.SatAngleDeg, 100.0);
        w->btnApsisCalculate->setFocus();
        press(w->btnApsisCalculate, Qt::Key_Right);
        QCOMPARE(s.SatAngleDeg, 101.0);
        press(w->btnApsisCalculate, Qt::Key_Left);
        press(w->btnApsisCalculate, Qt::Key_Left);
        QCOMPARE(s.SatAngleDeg, 99.0);

        const int zoom = w->sclZoom->value();
        press(w->btnApsisCalculate, Qt::Key_Plus);
        QCOMPARE(w->sclZoom->value(), zoom + 1);
        press(w->btnApsisCalculate, Qt::Key_Minus);
        press(w->btnApsisCalculate, Qt::Key_Minus);
        QCOMPARE(w->sclZoom->value(), zoom - 1);

        // In a box, the keys type.
        w->txtPeri->setFocus();
        press(w->txtPeri, Qt::Key_Space);
        press(w->txtPeri, Qt::Key_Minus);
        QVERIFY(!playing(*w));
        QCOMPARE(w->sclZoom->value(), zoom - 1);
        QVERIFY(w->txtPeri->text().contains(QStringLiteral(" -")));

        // Space on the focused Play: it plays, and the focus moves to Pause in its place.
        w->btnPlay->setFocus();
        press(w->btnPlay, Qt::Key_Space);
        QVERIFY(playing(*w));
        QCOMPARE(QApplication::focusWidget(), w->btnPause);
        s.SatAngleDeg = 10;
        press(w.get(), Qt::Key_Right); // playing: no step
        QCOMPARE(s.SatAngleDeg, 10.0);
        press(w->btnPause, Qt::Key_Space);
        QVERIFY(!playing(*w));
        QCOMPARE(QApplication::focusWidget(), w->btnPlay);
        press(w->btnPlay, Qt::Key_Return); // Enter presses a focused button too
        QVERIFY(playing(*w));

        // Enter on a focused Calculate presses it.
        s.ShapeInputMode = QStringLiteral("E");
        w->btnApsisCalculate->setFocus();
        press(w->btnApsisCalculate, Qt::Key_Enter);
        QCOMPARE(s.ShapeInputMode, QStringLiteral("Apsis"));
    }

    // Ctrl+Q quits through File > Quit, F1 opens the user guide, F10 opens the menu bar.
    void menuShortcuts() {
        auto w = activeWindow();
        QVERIFY(w);
        press(w->sclIncl, Qt::Key_F10);
        QCOMPARE(w->menuBar()->activeAction(), w->mnFile->menuAction());
        // In the menu bar the arrows are the menus' own.
        w->btnPause_Click();
        w->state().SatAngleDeg = 50;
        press(w->menuBar(), Qt::Key_Right);
        QCOMPARE(w->state().SatAngleDeg, 50.0);
        press(w->menuBar(), Qt::Key_Escape);
        press(w->menuBar(), Qt::Key_Escape);
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));

        QTest::keyClick(w.get(), Qt::Key_F1);
        QTRY_VERIFY(w->frmUserGuide && w->frmUserGuide->isVisible());
        w->frmUserGuide->close();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        QTest::keyClick(w.get(), Qt::Key_Q, Qt::ControlModifier);
        QTRY_VERIFY(!w->isVisible());
    }

    // Every menu and entry has a mnemonic, none shared within its menu.
    void mnemonics() {
        MainWindow w;
        auto key = [](const QAction* a) {
            const QString t = a->text();
            const qsizetype i = t.indexOf(u'&');
            return i < 0 || i + 1 >= t.size() ? QChar() : t.at(i + 1).toLower();
        };
        QList<QChar> bar;
        for (QAction* m : w.menuBar()->actions()) {
            QVERIFY2(!key(m).isNull(), qPrintable(m->text()));
            QVERIFY2(!bar.contains(key(m)), qPrintable(m->text()));
            bar << key(m);
            QList<QChar> entries;
            for (QAction* a : m->menu()->actions()) {
                if (a->isSeparator()) continue;
                QVERIFY2(!key(a).isNull(), qPrintable(a->text()));
                QVERIFY2(!entries.contains(key(a)), qPrintable(a->text()));
                entries << key(a);
            }
        }
    }

    // Every visible control has a name; captions name their slider and box and are the box's
    // buddy; icon buttons carry tool tips.
    void accessibleNames() {
        auto w = startedWindow();
        w->show();
        for (QWidget* c : w->centralWidget()->findChildren<QWidget*>()) {
            if (qobject_cast<RichTextPane*>(c->parentWidget()->parentWidget())) continue;
            const bool control = qobject_cast<QAbstractSlider*>(c) || qobject_cast<QLineEdit*>(c) ||
                                 qobject_cast<QAbstractButton*>(c) || qobject_cast<LinkLabel*>(c) ||
                                 qobject_cast<PictureBox*>(c) || qobject_cast<RichTextPane*>(c);
            if (!control || !c->isVisible()) continue;
            QVERIFY2(!c->accessibleName().isEmpty(), qPrintable(c->objectName()));
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(c);
            QVERIFY(a);
            QCOMPARE(a->text(QAccessible::Name), c->accessibleName());
            if (auto* b = qobject_cast<QToolButton*>(c))
                QVERIFY2(!b->toolTip().isEmpty(), qPrintable(b->objectName()));
        }
        QCOMPARE(w->sclApo->accessibleName(), QStringLiteral("Apoapsis (km) slider"));
        QCOMPARE(w->txtApo->accessibleName(), QStringLiteral("Apoapsis (km)"));
        QCOMPARE(w->btnPause->accessibleName(), QStringLiteral("Pause"));
        QCOMPARE(w->btnPlay->accessibleName(), QStringLiteral("Play"));
        const std::pair<QLabel*, QLineEdit*> buddies[] = {
            {w->lblPeriapsis, w->txtPeri}, {w->lblApoapsis, w->txtApo},
            {w->lblPeriE, w->txtPeriE},    {w->lblE, w->txtE},
            {w->lblSMin, w->txtSMinAxis},  {w->lblSMaj, w->txtSMajAxis},
            {w->lblIncl, w->txtIncl},      {w->lblRot, w->txtRot},
            {w->lblARGP, w->txtARGP},      {w->lblView, w->txtView},
            {w->lblZoom, w->txtZoom},      {w->lblViewD, w->txtViewD},
            {w->lblRange, w->txtRange}};
        for (const auto& [caption, box] : buddies)
            QCOMPARE(caption->buddy(), box);

        // The range slider is named after the caption of its page.
        w->mnTimeStandards_Click();
        QCOMPARE(w->sclRange->accessibleName(), QStringLiteral("Solar Days slider"));
        w->btnNext2_Click();
        QCOMPARE(w->txtRange->accessibleName(), QStringLiteral("GMT Offset"));
    }

    // The orbit view states the planet, the period and the satellite's position; the diagram
    // states its page; both follow what is shown.
    void viewDescriptions() {
        auto w = startedWindow();
        // Steps taken while no assistive technology listens; it starts listening.
        w->state().SatAngleDeg = 20;
        w->tmrSat_Timer();
        QAccessible::setActive(true);
        for (int i : {9, 10, 11, 12, 13, 15, 16})
            QVERIFY(w->picOrbits->accessibleDescription().contains(w->lblOutput[i]->text()));
        const QString orbit = w->picOrbits->accessibleDescription();
        QVERIFY2(orbit.contains(w->lblPlanet->text()), qPrintable(orbit));
        QVERIFY2(orbit.contains(w->lblOutput[0]->text()), qPrintable(orbit));
        w->state().SatAngleDeg = 40;
        w->tmrSat_Timer();
        QVERIFY(w->picOrbits->accessibleDescription() != orbit);
        for (int i : {9, 10, 11, 12, 13, 15, 16})
            QVERIFY(w->picOrbits->accessibleDescription().contains(w->lblOutput[i]->text()));
        w->mnMars_Click();
        QVERIFY(w->picOrbits->accessibleDescription().contains(QStringLiteral("Mars")));

        QCOMPARE(w->picDemo->accessibleDescription(),
                 QStringLiteral("Reference Frames: the celestial sphere"));
        w->btnNext2_Click();
        QCOMPARE(w->picDemo->accessibleDescription(),
                 QStringLiteral("Reference Frames: the planet seen from above its pole"));
        w->mnTimeStandards_Click();
        QVERIFY(w->picDemo->accessibleDescription().startsWith(QStringLiteral("Time Standards")));
    }

    // Links take the focus and open on Enter or Space: the energies link shows its note, Return
    // to Tutorial returns, the user guide's topics load.
    void links() {
        auto w = startedWindow();
        QVERIFY(w->lblOrbitalEnergy1->focusPolicy() & Qt::TabFocus);
        w->txtHelp->setPlainText(QStringLiteral("before"));
        w->mnOrbitalEnergy_Click(); // the check mark off
        QVERIFY(!w->mnOrbitalEnergy->isChecked());
        press(w->lblOrbitalEnergy1, Qt::Key_Space);
        QVERIFY(w->txtHelp->toPlainText() != QStringLiteral("before"));
        QVERIFY(w->mnOrbitalEnergy->isChecked());
        const QString note = w->txtHelp->toPlainText();
        w->txtHelp->setPlainText(QStringLiteral("before"));
        QTest::mouseClick(w->lblOrbitalEnergy1, Qt::LeftButton);
        QCOMPARE(w->txtHelp->toPlainText(), note);

        int returned = 0;
        connect(w->lblReturnToTutorial, &LinkLabel::clicked, this, [&] { ++returned; });
        QVERIFY(w->lblReturnToTutorial->focusPolicy() & Qt::TabFocus);
        press(w->lblReturnToTutorial, Qt::Key_Return);
        QCOMPARE(returned, 1);
        // A screen reader sees a link it can press.
        QAccessibleInterface* link = QAccessible::queryAccessibleInterface(w->lblReturnToTutorial);
        QVERIFY(link && link->actionInterface());
        QCOMPARE(link->role(), QAccessible::Link);
        QCOMPARE(link->text(QAccessible::Name), QStringLiteral("Return to Tutorial"));
        link->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(returned, 2);

        UserGuideWindow guide;
        for (LinkLabel* l : guide.findChildren<LinkLabel*>())
            QVERIFY2(l->focusPolicy() & Qt::TabFocus, qPrintable(l->objectName()));
        guide.txtHelp->setPlainText(QStringLiteral("before"));
        press(guide.lblEnergy, Qt::Key_Enter);
        QCOMPARE(guide.txtHelp->toPlainText(), note);
    }

    // The corner button recentres the view at the present zoom.
    void cornerButtonRecentres() {
        auto w = startedWindow();
        QVERIFY(w->Command1->toolTip().contains(QStringLiteral("Recentre")));
        w->sclLR->setValue(30);
        w->sclUD->setValue(-20);
        const DrawingSurface& v = w->orbitsSurface();
        QVERIFY(!near(v.toPixelX(0), 400, 1));
        const double zoom = w->state().ZoomFactor;
        w->Command1->click();
        QCOMPARE(w->state().ZoomFactor, zoom);
        QVERIFY_NEAR(v.toPixelX(0), 400, 1e-3);
        QVERIFY_NEAR(v.toPixelY(0), 300, 1e-3);
    }
};

QTEST_MAIN(KeyboardAccessTest)
#include "test_keyboard_access.moc"
