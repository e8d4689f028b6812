// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/controls.h"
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
    // Gives null when the window does not become active in time, so callers check the pointer
    // before they use it. Without an active window there is no focus widget for the tests to
    // follow.
    auto w = startedWindow();
    w->show();
    w->activateWindow();
    if (!QTest::qWaitForWindowActive(w.get())) return nullptr;
    return w;
}

// The key goes straight to the given widget whether or not it has the focus, which lets tests on a
// window that was never activated use it too.
void press(QWidget* focus, int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QTest::keyClick(focus, static_cast<Qt::Key>(key), mods);
}

// The timer and both buttons have to agree. The negation is weaker: it holds as soon as one of the
// three differs. isHidden() is used because it also works on a window that is not shown.
bool playing(const MainWindow& w) {
    return control<QTimer>(w, "tmrSat")->isActive() &&
           control<QToolButton>(w, "btnPlay")->isHidden() &&
           !control<QToolButton>(w, "btnPause")->isHidden();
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
        // The full designed order, including controls that are hidden at the start, such as
        // btnPlay while the satellite runs. The loop below keeps those that are visible, so a new
        // control has to be entered here in its place.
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

        QCOMPARE(QApplication::focusWidget(),
                 control<QScrollBar>(w, "sclPeri")); // where the window opens
        QStringList visited{QApplication::focusWidget()->objectName()};
        // The walk ends after as many stops as expected, so a wrong order or a focus that sticks
        // ends in a failed compare and not in an endless loop.
        while (visited.size() < expected.size()) {
            press(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(visited, expected);

        // Nothing visible that takes a click is left out of the chain.
        for (QWidget* c : w->centralWidget()->findChildren<QWidget*>()) {
            // The help pane's own scroll bars sit in a container inside the pane, so the pane is
            // their grandparent. For a direct child of the central widget, the grandparent is the
            // main window, so the chain does not meet a null.
            if (qobject_cast<RichTextPane*>(c->parentWidget()->parentWidget())) continue;
            // This local hides the `control<>()` helper for the rest of the loop body, so the
            // helper cannot be called in there.
            const bool control = qobject_cast<QAbstractSlider*>(c) || qobject_cast<QLineEdit*>(c) ||
                                 qobject_cast<QAbstractButton*>(c) || qobject_cast<LinkLabel*>(c);
            if (control && c->isVisible())
                QVERIFY2(visited.contains(c->objectName()), qPrintable(c->objectName()));
        }
        // Shift+Tab goes back.
        control<QPushButton>(w, "btnApsisCalculate")->setFocus();
        // Qt reports Shift+Tab as a key of its own, Key_Backtab, so no modifier is passed.
        press(control<QPushButton>(w, "btnApsisCalculate"), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), control<QLineEdit>(w, "txtApo"));
    }

    // Sliders step by the arrows, jump by Page Up/Down, and go to their ends by Home/End.
    void slidersByKeyboard() {
        auto w = startedWindow();
        // The slider starts at 60. Right makes it 61, Page Up adds 5 for 66, two Page Downs give
        // 56, and one more Page Up returns to 61, which the box must then show.
        press(control<QScrollBar>(w, "sclIncl"), Qt::Key_Right);
        QCOMPARE(control<QScrollBar>(w, "sclIncl")->value(), 61);
        press(control<QScrollBar>(w, "sclIncl"), Qt::Key_PageUp);
        QCOMPARE(control<QScrollBar>(w, "sclIncl")->value(), 66);
        press(control<QScrollBar>(w, "sclIncl"), Qt::Key_PageDown);
        press(control<QScrollBar>(w, "sclIncl"), Qt::Key_PageDown);
        QCOMPARE(control<QScrollBar>(w, "sclIncl")->value(), 56);
        press(control<QScrollBar>(w, "sclIncl"), Qt::Key_PageUp);
        QCOMPARE(control<QLineEdit>(w, "txtIncl")->text(), QStringLiteral("61"));
        press(control<QScrollBar>(w, "sclIncl"), Qt::Key_Home);
        QCOMPARE(control<QScrollBar>(w, "sclIncl")->value(), -180); // the handler's own limit
        press(control<QScrollBar>(w, "sclPeri"), Qt::Key_End);
        QCOMPARE(control<QScrollBar>(w, "sclPeri")->value(), 1000);
        // The apoapsis slider has to read 1000 as well, although the key went to the periapsis
        // slider alone.
        QCOMPARE(control<QScrollBar>(w, "sclApo")->value(), 1000);
        // Keys sent by press() reach a slider that cannot take the focus, so whether Tab gets to
        // each one is checked separately.
        for (QScrollBar* b : w->findChildren<QScrollBar*>())
            QVERIFY2(b->focusPolicy() & Qt::TabFocus, qPrintable(b->objectName()));
    }

    // Space plays and pauses unless a box or a button has the focus; Pause and Play keep the
    // focus on the one shown; Left and Right step while paused; + and - zoom.
    void classroomKeys() {
        auto w = activeWindow();
        QVERIFY(w);
        // A reference to the window's live state: what is set through it holds for the next key,
        // and what a key changed can be read from it.
        SimulationState& s = w->state();
        QVERIFY(playing(*w));
        control<QScrollBar>(w, "sclIncl")->setFocus();
        press(control<QScrollBar>(w, "sclIncl"), Qt::Key_Space);
        QVERIFY(!playing(*w));
        // The slider must stay at 60, which shows that Space went to the simulation and did not
        // move the focused slider.
        QCOMPARE(control<QScrollBar>(w, "sclIncl")->value(), 60);

        // The simulation is paused by now, so the angle stays at this value unless a key changes
        // it.
        s.SatAngleDeg = 100;
        press(control<QScrollBar>(w, "sclIncl"),
              Qt::Key_Left); // the focused slider uses the arrows
        QCOMPARE(control<QScrollBar>(w, "sclIncl")->value(), 59);
        QCOMPARE(s.SatAngleDeg, 100.0);
        // A button has no use for the arrows, so they step the satellite: Right takes it from 100
        // to 101 and two Lefts bring it to 99.
        control<QPushButton>(w, "btnApsisCalculate")->setFocus();
        press(control<QPushButton>(w, "btnApsisCalculate"), Qt::Key_Right);
        QCOMPARE(s.SatAngleDeg, 101.0);
        press(control<QPushButton>(w, "btnApsisCalculate"), Qt::Key_Left);
        press(control<QPushButton>(w, "btnApsisCalculate"), Qt::Key_Left);
        QCOMPARE(s.SatAngleDeg, 99.0);

        const int zoom = control<QScrollBar>(w, "sclZoom")->value();
        press(control<QPushButton>(w, "btnApsisCalculate"), Qt::Key_Plus);
        QCOMPARE(control<QScrollBar>(w, "sclZoom")->value(), zoom + 1);
        // Two presses take the zoom from one above its start to one below, so the check cannot
        // pass on minus merely undoing plus.
        press(control<QPushButton>(w, "btnApsisCalculate"), Qt::Key_Minus);
        press(control<QPushButton>(w, "btnApsisCalculate"), Qt::Key_Minus);
        QCOMPARE(control<QScrollBar>(w, "sclZoom")->value(), zoom - 1);

        // In a box, the keys type.
        control<QLineEdit>(w, "txtPeri")->setFocus();
        press(control<QLineEdit>(w, "txtPeri"), Qt::Key_Space);
        press(control<QLineEdit>(w, "txtPeri"), Qt::Key_Minus);
        QVERIFY(!playing(*w));
        QCOMPARE(control<QScrollBar>(w, "sclZoom")->value(), zoom - 1);
        // The space and the minus must stand next to each other in the text, which shows that both
        // were typed and neither was taken as a shortcut.
        QVERIFY(control<QLineEdit>(w, "txtPeri")->text().contains(QStringLiteral(" -")));

        // Space on the focused Play: it plays, and the focus moves to Pause in its place.
        control<QToolButton>(w, "btnPlay")->setFocus();
        press(control<QToolButton>(w, "btnPlay"), Qt::Key_Space);
        QVERIFY(playing(*w));
        // Play hides itself when pressed, and a hidden widget cannot keep the focus. Without the
        // hand-over to Pause, the next Space would not reach the button that takes its place.
        QCOMPARE(QApplication::focusWidget(), control<QToolButton>(w, "btnPause"));
        s.SatAngleDeg = 10;
        // Sent to the window itself, so no focused control can be the reason that the angle stays
        // put.
        press(w.get(), Qt::Key_Right); // playing: no step
        QCOMPARE(s.SatAngleDeg, 10.0);
        press(control<QToolButton>(w, "btnPause"), Qt::Key_Space);
        QVERIFY(!playing(*w));
        QCOMPARE(QApplication::focusWidget(), control<QToolButton>(w, "btnPlay"));
        press(control<QToolButton>(w, "btnPlay"),
              Qt::Key_Return); // Enter presses a focused button too
        QVERIFY(playing(*w));

        // Enter on a focused Calculate presses it.
        s.ShapeInputMode = QStringLiteral("E");
        control<QPushButton>(w, "btnApsisCalculate")->setFocus();
        // Key_Enter is the key on the number pad, Key_Return the one on the main keyboard. The
        // mode was set to "E" beforehand so that "Apsis" can come from this press alone.
        press(control<QPushButton>(w, "btnApsisCalculate"), Qt::Key_Enter);
        QCOMPARE(s.ShapeInputMode, QStringLiteral("Apsis"));
    }

    // Ctrl+Q quits through File > Quit, F1 opens the user guide, F10 opens the menu bar.
    void menuShortcuts() {
        auto w = activeWindow();
        QVERIFY(w);
        // Sent to a slider to show that F10 gets through from a focused control to the menu bar.
        press(control<QScrollBar>(w, "sclIncl"), Qt::Key_F10);
        QCOMPARE(w->menuBar()->activeAction(), control<QMenu>(w, "mnFile")->menuAction());
        // In the menu bar the arrows are the menus' own.
        w->btnPause_Click();
        // The simulation was paused just before, since Left and Right step while paused. An angle
        // still at 50 therefore means that the menu bar kept the arrow for itself.
        w->state().SatAngleDeg = 50;
        press(w->menuBar(), Qt::Key_Right);
        QCOMPARE(w->state().SatAngleDeg, 50.0);
        // The first Escape can close an open menu and the second leaves the menu bar; a menu left
        // open would swallow the shortcuts that follow.
        press(w->menuBar(), Qt::Key_Escape);
        press(w->menuBar(), Qt::Key_Escape);
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));

        QTest::keyClick(w.get(), Qt::Key_F1);
        QTRY_VERIFY(w->openWindow("frmUserGuide") && w->openWindow("frmUserGuide")->isVisible());
        // The guide is closed and the main window activated again because a window's shortcuts
        // work while that window is active.
        w->openWindow("frmUserGuide")->close();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        QTest::keyClick(w.get(), Qt::Key_Q, Qt::ControlModifier);
        QTRY_VERIFY(!w->isVisible());
    }

    // Every menu and entry has a mnemonic, none shared within its menu.
    void mnemonics() {
        MainWindow w;
        // Gives the letter after the first ampersand in lower case, since Alt shortcuts ignore
        // case: "&File" gives f and "E&xit" gives x. Without an ampersand, or with one at the very
        // end, it gives a null character, which the checks below reject.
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
            // Starts empty for each menu, because two menus may use the same letter. `bar` runs
            // across the loop, since the menu titles are all on show together.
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
        // isVisible() is false for every child of a window that is not shown, and the loop would
        // then skip everything it is meant to check.
        w->show();
        for (QWidget* c : w->centralWidget()->findChildren<QWidget*>()) {
            if (qobject_cast<RichTextPane*>(c->parentWidget()->parentWidget())) continue;
            const bool control = qobject_cast<QAbstractSlider*>(c) || qobject_cast<QLineEdit*>(c) ||
                                 qobject_cast<QAbstractButton*>(c) || qobject_cast<LinkLabel*>(c) ||
                                 qobject_cast<PictureBox*>(c) || qobject_cast<RichTextPane*>(c);
            if (!control || !c->isVisible()) continue;
            QVERIFY2(!c->accessibleName().isEmpty(), qPrintable(c->objectName()));
            // Qt keeps and owns this interface, so it is not deleted here. The name is read
            // through it to check what a screen reader receives, not just the property that was
            // set.
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(c);
            QVERIFY(a);
            QCOMPARE(a->text(QAccessible::Name), c->accessibleName());
            if (auto* b = qobject_cast<QToolButton*>(c))
                QVERIFY2(!b->toolTip().isEmpty(), qPrintable(b->objectName()));
        }
        QCOMPARE(control<QScrollBar>(w, "sclApo")->accessibleName(),
                 QStringLiteral("Apoapsis (km) slider"));
        QCOMPARE(control<QLineEdit>(w, "txtApo")->accessibleName(),
                 QStringLiteral("Apoapsis (km)"));
        QCOMPARE(control<QToolButton>(w, "btnPause")->accessibleName(), QStringLiteral("Pause"));
        // Play is hidden while the satellite runs, so the loop above passed over it; its name is
        // checked by hand.
        QCOMPARE(control<QToolButton>(w, "btnPlay")->accessibleName(), QStringLiteral("Play"));
        const std::pair<QLabel*, QLineEdit*> buddies[] = {
            {control<QLabel>(w, "lblPeriapsis"), control<QLineEdit>(w, "txtPeri")},
            {control<QLabel>(w, "lblApoapsis"), control<QLineEdit>(w, "txtApo")},
            {control<QLabel>(w, "lblPeriE"), control<QLineEdit>(w, "txtPeriE")},
            {control<QLabel>(w, "lblE"), control<QLineEdit>(w, "txtE")},
            {control<QLabel>(w, "lblSMin"), control<QLineEdit>(w, "txtSMinAxis")},
            {control<QLabel>(w, "lblSMaj"), control<QLineEdit>(w, "txtSMajAxis")},
            {control<QLabel>(w, "lblIncl"), control<QLineEdit>(w, "txtIncl")},
            {control<QLabel>(w, "lblRot"), control<QLineEdit>(w, "txtRot")},
            {control<QLabel>(w, "lblARGP"), control<QLineEdit>(w, "txtARGP")},
            {control<QLabel>(w, "lblView"), control<QLineEdit>(w, "txtView")},
            {control<QLabel>(w, "lblZoom"), control<QLineEdit>(w, "txtZoom")},
            {control<QLabel>(w, "lblViewD"), control<QLineEdit>(w, "txtViewD")},
            {control<QLabel>(w, "lblRange"), control<QLineEdit>(w, "txtRange")}};
        // The buddy is the box that a caption stands for, so a pair that is mixed up would lead
        // from the caption to the wrong box.
        for (const auto& [caption, box] : buddies)
            QCOMPARE(caption->buddy(), box);

        // The range slider is named after the caption of its page.
        w->mnTimeStandards_Click();
        // The same slider serves several pages, so its name has to change with the caption shown.
        // The slider's name carries the word "slider" and the box's does not, which tells the two
        // apart.
        QCOMPARE(control<QScrollBar>(w, "sclRange")->accessibleName(),
                 QStringLiteral("Solar Days slider"));
        w->btnNext2_Click();
        QCOMPARE(control<QLineEdit>(w, "txtRange")->accessibleName(), QStringLiteral("GMT Offset"));
    }

    // The orbit view states the planet, the period and the satellite's position; the diagram
    // states its page; both follow what is shown.
    void viewDescriptions() {
        auto w = startedWindow();
        // Steps taken while no assistive technology listens; it starts listening.
        w->state().SatAngleDeg = 20;
        w->tmrSat_Timer();
        // The steps above may have skipped the description while nobody listened, so turning
        // accessibility on has to bring it up to date. The switch belongs to the whole process,
        // and nothing here turns it off again.
        QAccessible::setActive(true);
        // The description has to hold these readouts word for word, so a change to their wording
        // or rounding must reach both places.
        for (int i : {9, 10, 11, 12, 13, 15, 16})
            QVERIFY(control<PictureBox>(w, "picOrbits")
                        ->accessibleDescription()
                        .contains(outputLabel(w, i)->text()));
        const QString orbit = control<PictureBox>(w, "picOrbits")->accessibleDescription();
        QVERIFY2(orbit.contains(control<QLabel>(w, "lblPlanet")->text()), qPrintable(orbit));
        QVERIFY2(orbit.contains(outputLabel(w, 0)->text()), qPrintable(orbit));
        w->state().SatAngleDeg = 40;
        w->tmrSat_Timer();
        // Compares with the text kept before the step. The loop after it then shows that the new
        // text agrees with the new readouts and did not merely change.
        QVERIFY(control<PictureBox>(w, "picOrbits")->accessibleDescription() != orbit);
        for (int i : {9, 10, 11, 12, 13, 15, 16})
            QVERIFY(control<PictureBox>(w, "picOrbits")
                        ->accessibleDescription()
                        .contains(outputLabel(w, i)->text()));
        w->mnMars_Click();
        QVERIFY(control<PictureBox>(w, "picOrbits")
                    ->accessibleDescription()
                    .contains(QStringLiteral("Mars")));

        // The diagram opens on the first page of Reference Frames, and Next has to change the
        // description along with the picture.
        QCOMPARE(control<PictureBox>(w, "picDemo")->accessibleDescription(),
                 QStringLiteral("Reference Frames: the celestial sphere"));
        w->btnNext2_Click();
        QCOMPARE(control<PictureBox>(w, "picDemo")->accessibleDescription(),
                 QStringLiteral("Reference Frames: the planet seen from above its pole"));
        w->mnTimeStandards_Click();
        QVERIFY(control<PictureBox>(w, "picDemo")
                    ->accessibleDescription()
                    .startsWith(QStringLiteral("Time Standards")));
    }

    // Links take the focus and open on Enter or Space: the energies link shows its note, Return
    // to Tutorial returns, the user guide's topics load.
    void links() {
        auto w = startedWindow();
        QVERIFY(control<QLabel>(w, "lblOrbitalEnergy1")->focusPolicy() & Qt::TabFocus);
        // A marker text: whatever a link loads replaces it, so a link that does nothing is noticed
        // even if the note had been in the pane before.
        control<RichTextPane>(w, "txtHelp")->setPlainText(QStringLiteral("before"));
        w->mnOrbitalEnergy_Click(); // the check mark off
        QVERIFY(!control<QAction>(w, "mnOrbitalEnergy")->isChecked());
        press(control<QLabel>(w, "lblOrbitalEnergy1"), Qt::Key_Space);
        QVERIFY(control<RichTextPane>(w, "txtHelp")->toPlainText() != QStringLiteral("before"));
        QVERIFY(control<QAction>(w, "mnOrbitalEnergy")->isChecked());
        // The text loaded by the keyboard is the measure for the mouse click below and for the
        // user guide's topic at the end, which both have to show the same note.
        const QString note = control<RichTextPane>(w, "txtHelp")->toPlainText();
        control<RichTextPane>(w, "txtHelp")->setPlainText(QStringLiteral("before"));
        QTest::mouseClick(control<QLabel>(w, "lblOrbitalEnergy1"), Qt::LeftButton);
        QCOMPARE(control<RichTextPane>(w, "txtHelp")->toPlainText(), note);

        int returned = 0;
        // Counts the signal itself, so the keyboard and the accessibility action can each be seen
        // to fire it exactly once.
        connect(control<LinkLabel>(w, "lblReturnToTutorial"), &LinkLabel::clicked, this,
                [&] { ++returned; });
        QVERIFY(control<LinkLabel>(w, "lblReturnToTutorial")->focusPolicy() & Qt::TabFocus);
        press(control<LinkLabel>(w, "lblReturnToTutorial"), Qt::Key_Return);
        QCOMPARE(returned, 1);
        // A screen reader sees a link it can press.
        QAccessibleInterface* link =
            QAccessible::queryAccessibleInterface(control<LinkLabel>(w, "lblReturnToTutorial"));
        QVERIFY(link && link->actionInterface());
        QCOMPARE(link->role(), QAccessible::Link);
        QCOMPARE(link->text(QAccessible::Name), QStringLiteral("Return to Tutorial"));
        // The count is read right after this call, so the action has to emit the signal before it
        // returns and not queue it.
        link->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(returned, 2);

        // The guide is made on its own, without a main window, so its topics have to load without
        // one.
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
        QVERIFY(
            control<QPushButton>(w, "Command1")->toolTip().contains(QStringLiteral("Recentre")));
        control<QScrollBar>(w, "sclLR")->setValue(30);
        control<QScrollBar>(w, "sclUD")->setValue(-20);
        // A reference to the surface the window draws on, so the calls after the click see the new
        // mapping and not a copy from before.
        const DrawingSurface& v = w->orbitsSurface();
        // Shows that the sliders really moved the view; if the origin were still at 400, the
        // checks after the click would pass without the button doing anything.
        QVERIFY(!near(v.toPixelX(0), 400, 1));
        const double zoom = w->state().ZoomFactor;
        control<QPushButton>(w, "Command1")->click();
        QCOMPARE(w->state().ZoomFactor, zoom);
        // The origin must return to pixel (400, 300) to within a thousandth of a pixel, while the
        // zoom read before the click stays exactly the same.
        QVERIFY_NEAR(v.toPixelX(0), 400, 1e-3);
        QVERIFY_NEAR(v.toPixelY(0), 300, 1e-3);
    }
};

QTEST_MAIN(KeyboardAccessTest)
#include "test_keyboard_access.moc"
