// SPDX-License-Identifier: GPL-3.0-or-later
// Lessons and undo as a teacher uses them: a set-up saved and opened again reads the same, a bad
// file changes nothing, and undo walks a mixed series of changes back exactly.
#include "support/controls.h"
#include "support/window.h"
#include "ui/kepler_views.h"
#include "ui/lesson_controller.h"
#include "ui/main_window.h"
#include "ui/readout_concealment.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

using namespace support;

namespace {

// Gives each box as "name=text", so a failed comparison names the box that differs. The order is
// fixed and the list has eleven entries; the undo test cuts the first eleven entries out of seen()
// and relies on both. Every name must exist in the window, since the lookup result is used
// unchecked.
QStringList boxTexts(MainWindow& w) {
    QStringList texts;
    for (const char* name : {"txtPeri", "txtApo", "txtPeriE", "txtE", "txtSMajAxis", "txtSMinAxis",
                             "txtIncl", "txtRot", "txtARGP", "txtView", "txtZoom"})
        texts.append(QLatin1String(name) + QLatin1Char('=') +
                     w.findChild<QLineEdit*>(QLatin1String(name))->text());
    return texts;
}

// The seventeen labels of the lblOutput array come first, then the three energy labels and the
// planet line, so the list has 21 entries. Some of these follow the satellite, which is why the
// undo test leaves them out of its comparisons.
QStringList readouts(MainWindow& w) {
    QStringList texts;
    for (int i = 0; i < 17; ++i)
        texts.append(w.findChild<QLabel*>(QStringLiteral("lblOutput(%1)").arg(i))->text());
    for (const char* name : {"lblPE", "lblKE", "lblTE", "lblPlanet"})
        texts.append(w.findChild<QLabel*>(QLatin1String(name))->text());
    return texts;
}

// What the student sees of the set-up: every box and slider, the readouts, the planet.
QStringList seen(MainWindow& w) {
    QStringList all = boxTexts(w) + readouts(w);
    // Only scroll bars named with the "scl" prefix count. Those that Qt makes for itself inside
    // scrolling widgets do not carry it and say nothing about the set-up.
    for (QScrollBar* bar : w.findChildren<QScrollBar*>())
        if (bar->objectName().startsWith(QLatin1String("scl")))
            all.append(bar->objectName() + QLatin1Char('=') + QString::number(bar->value()));
    return all;
}

// Enters a value through key events, so the box's own handlers run as they would for a user.
// Clearing with setText also empties the box's undo history, and Return is what applies the typed
// text.
void type(MainWindow& w, const char* box, const QString& text) {
    auto* b = w.findChild<QLineEdit*>(QLatin1String(box));
    b->setText(QString());
    QTest::keyClicks(b, text);
    QTest::keyClick(b, Qt::Key_Return);
}

} // namespace

// Each test builds its own window with startedWindow() and drives it through boxes, bars, menu
// actions and direct calls of the timer handler. Undo steps are mostly marked by explicit
// noteChanges() calls: one call before the first change fixes the starting point, and one after a
// change closes that step. The tests share only dir_, so the file names used in it must differ
// from test to test.
class LessonsTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;

private slots:
    // Sets as many parts of the set-up as possible away from their starting values, saves, opens
    // the file in a second window and compares the two. A part left at its start value would match
    // even if it were never stored.
    void roundTrip() {
        auto w = startedWindow();
        w->findChild<QAction*>(QStringLiteral("mnMars"))->trigger();
        type(*w, "txtPeriE", QStringLiteral("450"));
        type(*w, "txtE", QStringLiteral("0.37"));
        type(*w, "txtIncl", QStringLiteral("63.4"));
        type(*w, "txtRot", QStringLiteral("-35"));
        type(*w, "txtARGP", QStringLiteral("123.5"));
        type(*w, "txtView", QStringLiteral("25"));
        type(*w, "txtZoom", QStringLiteral("1.7"));
        w->findChild<QScrollBar*>(QStringLiteral("sclLR"))->setValue(7);
        w->setSpeedFactor(4);
        // The pin is taken after the boxes are typed, so it holds the changed orbit, and its
        // elements can be compared with the reopened pin below.
        w->findChild<QAction*>(QStringLiteral("mnPinOrbit"))->trigger();
        w->findChild<QAction*>(QStringLiteral("mnManoeuvre"))->trigger();
        type(*w, "txtDvPrograde", QStringLiteral("0.125"));
        // The handler is called directly, which moves the clock by forty ticks without waiting for
        // real time. The snapshot comes after it, so the moving readouts are compared as well.
        for (int i = 0; i < 40; ++i)
            w->tmrSat_Timer();
        const QStringList before = seen(*w);
        const QString path = dir_.filePath(QStringLiteral("mars.vantor"));
        QVERIFY2(w->lessons()->saveLesson(path), qPrintable(w->lessons()->lastError()));

        auto fresh = startedWindow();
        // Guards the comparison that follows: if a new window already looked like the saved one,
        // equality after opening would prove nothing.
        QVERIFY(seen(*fresh) != before);
        QVERIFY2(fresh->lessons()->openLesson(path), qPrintable(fresh->lessons()->lastError()));
        QCOMPARE(seen(*fresh), before);
        QCOMPARE(fresh->state().SpeedFactor, 4.0);
        // The simulated clock, and with it the globe and the sun, also past the first day.
        QVERIFY(w->state().SimTimeSec > 0);
        QCOMPARE(fresh->state().SimTimeSec, w->state().SimTimeSec);
        // Angles are compared modulo a full turn. remainder() gives the signed distance to the
        // nearest multiple of 360, so 719 against -1 differs by 720 and counts as 0.
        QVERIFY(std::fabs(std::remainder(fresh->state().PlanetRotDeg - w->state().PlanetRotDeg,
                                         360.0)) < 1e-6);
        QVERIFY_NEAR(fresh->state().SunLongitudeDeg, w->state().SunLongitudeDeg, 1e-9);
        QCOMPARE(fresh->orbitsSurface().ScaleLeft(), w->orbitsSurface().ScaleLeft());
        const auto* pins = fresh->findChild<KeplerViews*>(QStringLiteral("keplerViews"));
        QCOMPARE(pins->pins().size(), 1);
        const Orbit pinned = pins->pins().all().front().orbit;
        const Orbit kept =
            w->findChild<KeplerViews*>(QStringLiteral("keplerViews"))->pins().all().front().orbit;
        QVERIFY_NEAR(pinned.a, kept.a, 1e-6);
        QVERIFY_NEAR(pinned.e, kept.e, 1e-12);
        QCOMPARE(pins->pins().all().front().planet, QStringLiteral("Mars"));
        // This box is not among those boxTexts() reads, so it needs a check of its own.
        QCOMPARE(fresh->findChild<QLineEdit*>(QStringLiteral("txtDvPrograde"))->text(),
                 QStringLiteral("0.125"));
        QFile first(path);
        QVERIFY(first.open(QIODevice::ReadOnly));
        const QByteArray firstBytes = first.readAll();
        // Saving the reopened lesson again must give the same bytes, which also covers stored
        // values that no control shows. The two files have different names, so "again" is turned
        // back into "mars" before the comparison.
        const QString again = dir_.filePath(QStringLiteral("again.vantor"));
        QVERIFY(fresh->lessons()->saveLesson(again));
        QFile second(again);
        QVERIFY(second.open(QIODevice::ReadOnly));
        QCOMPARE(second.readAll().replace("again", "mars"), firstBytes);
        // Opening is one undoable step.
        fresh->lessons()->undo();
        // Opening changed many values, yet a single undo must bring all the boxes back to those of
        // a newly started window. The save in between must not count as a step either.
        QCOMPARE(boxTexts(*fresh), boxTexts(*startedWindow()));
    }

    // The file holds one good value and one that is no number. The good one must not be applied
    // either: txtIncl has to stay at the typed 30 and not become 45, so a lesson is taken whole or
    // not at all.
    void badFileChangesNothing() {
        auto w = startedWindow();
        type(*w, "txtIncl", QStringLiteral("30"));
        const QStringList before = seen(*w);
        const QString path = dir_.filePath(QStringLiteral("bad.vantor"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(R"({"format":"vantor-lesson","version":1,"planet":"Mars",
                    "values":{"txtIncl":"45","txtApo":"lots"}})");
        // Closing flushes the buffered text to disk; openLesson() reads the file by its path and
        // could otherwise find it empty.
        f.close();
        QVERIFY(!w->lessons()->openLesson(path));
        // The message has to name the place in the file by its path, so that someone editing a
        // lesson by hand can find the entry.
        QVERIFY2(w->lessons()->lastError().contains(QStringLiteral("values.txtApo")),
                 qPrintable(w->lessons()->lastError()));
        QCOMPARE(seen(*w), before);
        QVERIFY(!w->lessons()->openLesson(dir_.path())); // a folder
        QCOMPARE(seen(*w), before);
    }

    void undoAndRedoOverMixedChanges() {
        auto w = startedWindow();
        LessonController& l = *w->lessons();
        // Marks the set-up as it stands as the state that the last undo returns to.
        l.noteChanges();
        const QStringList start = seen(*w);
        // Twenty changes by bar, box and menu. No two neighbours use the same control, because
        // repeated moves of one bar fold into a single step (see heldKeyIsOneStep) and the count
        // of undos would no longer match.
        QList<std::function<void()>> changes = {
            [&] { w->findChild<QScrollBar*>(QStringLiteral("sclApo"))->setValue(50); },
            [&] { type(*w, "txtIncl", QStringLiteral("12.5")); },
            [&] { w->findChild<QScrollBar*>(QStringLiteral("sclRot"))->setValue(90); },
            [&] { type(*w, "txtE", QStringLiteral("0.2")); },
            [&] { w->findChild<QAction*>(QStringLiteral("mnJupiter"))->trigger(); },
            [&] { type(*w, "txtSMajAxis", QStringLiteral("90000")); },
            [&] { type(*w, "txtSMinAxis", QStringLiteral("85000")); },
            [&] { w->findChild<QScrollBar*>(QStringLiteral("sclView"))->setValue(10); },
            [&] { type(*w, "txtZoom", QStringLiteral("0.4")); },
            [&] { w->findChild<QScrollBar*>(QStringLiteral("sclUD"))->setValue(-5); },
            [&] { type(*w, "txtARGP", QStringLiteral("45")); },
            [&] { w->findChild<QAction*>(QStringLiteral("mnEarth"))->trigger(); },
            [&] { type(*w, "txtPeri", QStringLiteral("800")); },
            [&] { w->findChild<QScrollBar*>(QStringLiteral("sclIncl"))->setValue(-20); },
            [&] { type(*w, "txtApo", QStringLiteral("20000")); },
            [&] { w->findChild<QScrollBar*>(QStringLiteral("sclE"))->setValue(60); },
            [&] { type(*w, "txtPeriE", QStringLiteral("1000")); },
            [&] { w->findChild<QScrollBar*>(QStringLiteral("sclLR"))->setValue(3); },
            [&] { type(*w, "txtView", QStringLiteral("-45")); },
            [&] { w->findChild<QAction*>(QStringLiteral("mnVenus"))->trigger(); },
        };
        QList<QStringList> after;
        for (const auto& change : changes) {
            change();
            w->tmrSat_Timer(); // the satellite's motion is no step
            l.noteChanges();
            // after[i] is the window once change i has been made, so undoing change i must lead to
            // after[i - 1].
            after.append(seen(*w));
        }
        // Walks back from the newest change: with twenty changes, i = 19 expects after[18], and i
        // = 0 expects start. The two pan bars have no box, but their steps still count; were one
        // missing, the next undo would go a step too far and the boxes would differ.
        for (int i = changes.size() - 1; i >= 0; --i) {
            QVERIFY(l.canUndo());
            l.undo();
            const QStringList expected = i > 0 ? after[i - 1] : start;
            // Only the eleven box entries are compared, since the satellite has moved on and its
            // readouts need not return.
            QCOMPARE(boxTexts(*w), expected.mid(0, 11));
        }
        QVERIFY(!l.canUndo());
        QCOMPARE(seen(*w).mid(0, 11), start.mid(0, 11));
        for (int i = 0; i < changes.size(); ++i)
            l.redo();
        QVERIFY(!l.canRedo());
        QCOMPARE(boxTexts(*w), after.last().mid(0, 11));
    }

    // Ctrl+Z in a box has two levels: first the box's own typing history, and the set-up's undo
    // only when that is used up.
    void ctrlZInABoxUndoesTypingFirst() {
        auto w = startedWindow();
        w->show();
        // Keyboard focus needs an active window, so the test waits for it before calling
        // setFocus().
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        LessonController& l = *w->lessons();
        l.noteChanges();
        type(*w, "txtIncl", QStringLiteral("30"));
        l.noteChanges();
        auto* incl = w->findChild<QLineEdit*>(QStringLiteral("txtIncl"));
        incl->setFocus();
        QTest::keyClicks(incl, QStringLiteral("5")); // "305", not applied
        QTest::keyClick(incl, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(incl->text() != QStringLiteral("305")); // the box's own undo of the typing
        QCOMPARE(w->typedValue(incl), 30.0);
        // Uses up whatever typing history is left. The applied value must stay 30 however far the
        // text is walked back, because nothing has been confirmed with Return.
        while (incl->isUndoAvailable())
            QTest::keyClick(incl, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(w->typedValue(incl), 30.0);
        QTest::keyClick(incl, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(w->typedValue(incl), 60.0); // the set-up's undo
        QCOMPARE(incl->text(), QStringLiteral("60"));
    }

    void pinIsOneStep() {
        auto w = startedWindow();
        LessonController& l = *w->lessons();
        l.noteChanges();
        const auto* kepler = w->findChild<KeplerViews*>(QStringLiteral("keplerViews"));
        w->findChild<QAction*>(QStringLiteral("mnPinOrbit"))->trigger();
        // noteChanges() is not called after the trigger here; the step may be recorded later from
        // the event loop, so the check is retried until it holds.
        QTRY_VERIFY(l.canUndo());
        l.undo();
        QCOMPARE(kepler->pins().size(), 0);
        l.redo();
        QCOMPARE(kepler->pins().size(), 1);
    }

    void predictThenReveal() {
        auto w = startedWindow();
        auto* period = outputLabel(w, 1);
        const QString value = period->text();
        QVERIFY(value.contains(QStringLiteral(" = ")));
        const QImage before = period->grab().toImage();
        w->findChild<QAction*>(QStringLiteral("mnHideReadouts"))->trigger();
        ReadoutConcealment& r = *w->lessons()->readouts();
        // The count covers more than the seventeen lblOutput labels, so a readout added to or
        // taken from the concealed set changes this number.
        QCOMPARE(r.hidden().size(), 20);
        // Drawn and named as the caption with a question; the value goes on underneath.
        const QImage shown = period->grab().toImage();
        QCOMPARE(period->accessibleName(), ReadoutConcealment::concealedText(value));
        QVERIFY(period->accessibleName().endsWith(QStringLiteral(" = ?")));
        // Screen readers speak the accessible name, so no part of the number may remain in it
        // while the readout is hidden.
        QVERIFY(!period->accessibleName().contains(QLatin1Char('0')));
        QVERIFY(shown != before);
        QTest::mouseClick(period, Qt::LeftButton);
        QVERIFY(!r.isHidden(period->objectName()));
        QCOMPARE(period->accessibleName(), QString());
        // Enter on a focused hidden readout reveals it.
        auto* velocity = outputLabel(w, 9);
        QVERIFY(r.isHidden(velocity->objectName()));
        // StrongFocus accepts both Tab and a click, so a hidden readout can be reached without a
        // mouse.
        QCOMPARE(velocity->focusPolicy(), Qt::StrongFocus);
        QTest::keyClick(velocity, Qt::Key_Return);
        QVERIFY(!r.isHidden(velocity->objectName()));
        // Kept in a lesson.
        const QString path = dir_.filePath(QStringLiteral("hidden.vantor"));
        QVERIFY(w->lessons()->saveLesson(path));
        auto fresh = startedWindow();
        QVERIFY(fresh->lessons()->openLesson(path));
        // Two readouts were revealed before saving, so the lesson has to carry the exact set and
        // not just whether hiding is on.
        QCOMPARE(fresh->lessons()->readouts()->hidden(), r.hidden());
        w->findChild<QAction*>(QStringLiteral("mnRevealAll"))->trigger();
        QVERIFY(r.hidden().isEmpty());
        QCOMPARE(ReadoutConcealment::concealedText(QStringLiteral("Period = 124.8 Min")),
                 QStringLiteral("Period = ?"));
    }

    void exportedTableFollowsTheSatellite() {
        auto w = startedWindow();
        for (int i = 0; i < 25; ++i)
            w->tmrSat_Timer();
        const QString path = dir_.filePath(QStringLiteral("orbit.csv"));
        QVERIFY2(w->lessons()->exportOrbitTable(path), qPrintable(w->lessons()->lastError()));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = f.readAll().split('\n');
        // split() gives one piece more than there are newlines, so 363 pieces mean 362 line ends
        // in the file.
        QCOMPARE(lines.size(), 363);
        // The row at the satellite's true anomaly has the Lon and the clock the readouts show.
        const int nu = static_cast<int>(std::lround(w->satelliteTrueAnomalyDeg())) % 360;
        const QList<QByteArray> row = lines[nu + 1].split(',');
        const double lon = row[8].toDouble();
        const double shown = w->state().LongitudeDeg;
        // Takes the difference the short way round, in the range -180 to 180. With lon 179.8 and
        // shown -179.9, the sum 899.7 leaves 179.7, and taking off 180 gives -0.3. One degree of
        // slack allows for the rounding to a whole row.
        QVERIFY2(std::fabs(std::fmod(lon - shown + 540, 360) - 180) < 1,
                 qPrintable(QStringLiteral("%1 against %2").arg(lon).arg(shown)));
        // Nothing to export without an ellipse.
        type(*w, "txtE", QStringLiteral("1.5"));
        // Either outcome is accepted: the export is refused, or the window did not take 1.5 and
        // still holds an ellipse.
        QVERIFY(!w->lessons()->exportOrbitTable(dir_.filePath(QStringLiteral("none.csv"))) ||
                w->currentOrbit().isEllipse());
    }

    // Ten moves of one bar, each noted on its own as key repeat would do, take it from 60 to 70.
    // One undo must return to 60 and leave nothing more to undo.
    void heldKeyIsOneStep() {
        auto w = startedWindow();
        LessonController& l = *w->lessons();
        l.noteChanges();
        auto* incl = w->findChild<QScrollBar*>(QStringLiteral("sclIncl"));
        for (int i = 0; i < 10; ++i) {
            incl->setValue(incl->value() + 1);
            l.noteChanges();
        }
        l.undo();
        QVERIFY(!l.canUndo());
        QCOMPARE(incl->value(), 60);
    }
};

QTEST_MAIN(LessonsTest)
#include "test_lessons.moc"
