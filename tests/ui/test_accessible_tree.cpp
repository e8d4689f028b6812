// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader finds: every control's name unique within its window, sliders valued in
// their box's units, scroll bars named, the ground-track window a window, and readouts announced
// at most once a second while the satellite moves.
#include "support/window.h"
#include "ui/main_window.h"

#include <QAbstractScrollArea>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

using namespace support;

namespace {

QAccessibleInterface* iface(QObject* o) {
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(o);
    if (!i) qFatal("no accessible interface for %s", qPrintable(o->objectName()));
    return i;
}

// The names of the controls a keyboard reaches, in the window's accessible tree, with the
// objectName (or class) of each for the message.
void collect(QAccessibleInterface* node, QMultiHash<QString, QString>& names, int depth = 0) {
    if (!node || depth > 40) return;
    // A scroll area's viewport is no stop of its own: the area takes the focus.
    auto* w = qobject_cast<QWidget*>(node->object());
    const auto* area = w ? qobject_cast<QAbstractScrollArea*>(w->parentWidget()) : nullptr;
    if (w && (w->focusPolicy() & Qt::TabFocus) && !w->isWindow() &&
        !(area && area->viewport() == w))
        names.insert(node->text(QAccessible::Name),
                     w->objectName().isEmpty() ? QLatin1String(w->metaObject()->className())
                                               : w->objectName());
    for (int i = 0; i < node->childCount(); ++i)
        collect(node->child(i), names, depth + 1);
}

QAccessibleInterface* findNamed(QAccessibleInterface* node, const QString& name, int depth = 0) {
    if (!node || depth > 40) return nullptr;
    if (node->text(QAccessible::Name) == name) return node;
    for (int i = 0; i < node->childCount(); ++i)
        if (QAccessibleInterface* found = findNamed(node->child(i), name, depth + 1)) return found;
    return nullptr;
}

// A window the program opened, by objectName: a child window or a top-level one.
QWidget* openWindow(const MainWindow& w, const QString& name) {
    if (auto* child = w.findChild<QWidget*>(name); child && child->isWindow()) return child;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == name && top->isVisible()) return top;
    return nullptr;
}

QAction* action(const MainWindow& w, const char* name) {
    auto* a = w.findChild<QAction*>(QLatin1String(name));
    if (!a) qFatal("no action %s", name);
    return a;
}

// The name changes of one readout seen by the update handler.
const QObject* watched = nullptr;
int announced = 0;
void countNameChanges(QAccessibleEvent* e) {
    if (e->type() == QAccessible::NameChanged && e->object() == watched) ++announced;
}

} // namespace

class AccessibleTreeTest : public QObject {
    Q_OBJECT
private slots:
    // Every window the program opens: no two controls share a name, and none is unnamed.
    void namesUniquePerWindow_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("opener");
        QTest::addColumn<int>("least"); // controls the keyboard reaches, at least
        QTest::newRow("main") << "Vantor"
                              << "" << 30;
        QTest::newRow("user guide") << "frmUserGuide"
                                    << "mnUserGuide" << 1;
        QTest::newRow("ground track") << "frmGroundTrack"
                                      << "mnGroundTrack" << 0;
        QTest::newRow("plots") << "frmPlots"
                               << "mnPlots" << 4;
        QTest::newRow("manoeuvre") << "frmManoeuvre"
                                   << "mnManoeuvre" << 4;
        QTest::newRow("about") << "frmAbout"
                               << "mnAbout" << 1;
    }
    void namesUniquePerWindow() {
        QFETCH(QString, window);
        QFETCH(QString, opener);
        QFETCH(int, least);
        auto w = startedWindow();
        w->show();
        QWidget* win = w.get();
        if (!opener.isEmpty()) {
            action(*w, opener.toLatin1())->trigger();
            win = openWindow(*w, window);
            QVERIFY(win);
        }
        QMultiHash<QString, QString> names;
        collect(iface(win), names);
        QVERIFY(names.size() >= least);
        QStringList problems;
        for (const QString& name : names.uniqueKeys())
            if (name.isEmpty() || names.count(name) > 1)
                problems << QStringLiteral("\"%1\": %2").arg(name, names.values(name).join(u','));
        for (const QString& p : problems)
            qDebug() << p;
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
    }

    // The shape rows say their row.
    void shapeRowNames() {
        auto w = startedWindow();
        const char* const expected[][2] = {
            {"sclPeri", "Periapsis (km), apsis row slider"},
            {"txtPeri", "Periapsis (km), apsis row"},
            {"sclPeriE", "Periapsis (km), eccentricity row slider"},
            {"txtPeriE", "Periapsis (km), eccentricity row"},
            {"btnApsisCalculate", "Calculate, apsis row"},
            {"btnECalculate", "Calculate, eccentricity row"},
            {"btnAxisCalculate", "Calculate, axis row"},
        };
        for (const auto& [object, name] : expected)
            QCOMPARE(iface(w->findChild<QWidget*>(QLatin1String(object)))->text(QAccessible::Name),
                     QString::fromUtf8(name));
    }

    // The framed groups are groupings named by their heading, with their controls inside.
    void groupsHoldTheirControls_data() {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QStringList>("controls");
        QTest::newRow("shape") << "Orbit Shape"
                               << QStringList{"sclPeri", "txtApo", "txtE", "lblSMaj",
                                              "btnAxisCalculate"};
        QTest::newRow("position") << "Orbit Position"
                                  << QStringList{"sclIncl", "txtRot", "lblARGP"};
        QTest::newRow("parameters")
            << "Orbit Parameters" << QStringList{"lblOutput(0)", "lblOutput(16)", "lblTE"};
    }
    void groupsHoldTheirControls() {
        QFETCH(QString, group);
        QFETCH(QStringList, controls);
        auto w = startedWindow();
        for (const QString& name : controls) {
            auto* c = w->findChild<QWidget*>(name);
            QVERIFY2(c, qPrintable(name));
            QAccessibleInterface* parent = iface(c)->parent();
            QVERIFY2(parent && parent->role() == QAccessible::Grouping, qPrintable(name));
            QCOMPARE(parent->text(QAccessible::Name), group);
            QVERIFY(parent->indexOfChild(iface(c)) >= 0);
        }
    }

    // A slider's accessible value is its box's, in the box's units, and setting it through the
    // value interface moves the slider by whole steps.
    void sliderValuesInUnits_data() {
        QTest::addColumn<QString>("slider");
        QTest::addColumn<int>("steps");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("setTo"); // through the value interface
        QTest::addColumn<int>("setSteps");
        QTest::newRow("periapsis") << "sclPeri" << 6 << "600 km" << 600.0 << 1249.0 << 12;
        QTest::newRow("eccentricity") << "sclE" << 30 << "0.3" << 0.3 << -0.05 << -5;
        QTest::newRow("zoom") << "sclZoom" << 15 << "1.5" << 1.5 << 0.7 << 7;
        QTest::newRow("inclination") << "sclIncl" << 45 << "45 degrees" << 45.0 << -90.0 << -90;
        QTest::newRow("semi-major axis")
            << "sclSMajAxis" << 120 << "12000 km" << 12000.0 << 30000.0 << 300;
    }
    void sliderValuesInUnits() {
        QFETCH(QString, slider);
        QFETCH(int, steps);
        QFETCH(QString, text);
        QFETCH(double, value);
        auto w = startedWindow();
        auto* bar = w->findChild<QScrollBar*>(slider);
        bar->setValue(steps);
        QAccessibleInterface* i = iface(bar);
        QCOMPARE(i->text(QAccessible::Value), text);
        QAccessibleValueInterface* v = i->valueInterface();
        QVERIFY(v);
        QCOMPARE(v->currentValue().toDouble(), value);
        QCOMPARE(v->maximumValue().toDouble() * steps, bar->maximum() * value);
        QFETCH(double, setTo);
        QFETCH(int, setSteps);
        v->setCurrentValue(setTo);
        QCOMPARE(bar->value(), setSteps);
    }

    // Scroll bars that belong to a scrolled pane are named after it.
    void scrollBarsNamed() {
        auto w = startedWindow();
        auto* pane = w->findChild<QWidget*>(QStringLiteral("txtHelp"));
        QStringList names;
        for (QScrollBar* bar : pane->findChildren<QScrollBar*>())
            names << iface(bar)->text(QAccessible::Name);
        QVERIFY(names.contains(QStringLiteral("Help text, vertical scroll bar")));
        QVERIFY(names.contains(QStringLiteral("Help text, horizontal scroll bar")));
    }

    // The help pane is a document a reader walks through its text interface.
    void helpPaneIsADocument() {
        auto w = startedWindow();
        auto* pane = w->findChild<QTextEdit*>(QStringLiteral("txtHelp"));
        QAccessibleInterface* i = iface(pane);
        QCOMPARE(i->role(), QAccessible::Document);
        QVERIFY(i->state().readOnly);
        QAccessibleTextInterface* t = i->textInterface();
        QVERIFY(t);
        const QString text = pane->toPlainText();
        QVERIFY(text.size() > 20);
        QCOMPARE(t->characterCount(), text.size());
        QCOMPARE(t->text(0, 10), text.left(10));
        int start = -1, end = -1;
        const QString word = t->textAtOffset(1, QAccessible::WordBoundary, &start, &end);
        QVERIFY(!word.isEmpty());
        QCOMPARE(text.mid(start, end - start), word);
        t->setSelection(0, 2, 6);
        QCOMPARE(pane->textCursor().selectedText(), text.mid(2, 4));
    }

    void groundTrackWindowIsAWindow() {
        auto w = startedWindow();
        w->show();
        action(*w, "mnGroundTrack")->trigger();
        QWidget* win = openWindow(*w, QStringLiteral("frmGroundTrack"));
        QVERIFY(win);
        QCOMPARE(iface(win)->role(), QAccessible::Window);
        QCOMPARE(iface(win)->text(QAccessible::Name), win->windowTitle());
        QVERIFY(findNamed(iface(win), QStringLiteral("Ground track map")));
    }

    // While the satellite moves, a readout's accessible name follows its text at most once a
    // second; paused, at once.
    void readoutsAnnouncedOncePerSecond() {
        auto w = startedWindow();
        auto* ra = w->findChild<QLabel*>(QStringLiteral("lblOutput(12)")); // changes every step
        QVERIFY(ra);
        watched = ra;
        QAccessible::installUpdateHandler(countNameChanges);
        auto* timer = w->findChild<QTimer*>(QStringLiteral("tmrSat"));
        timer->start(); // playing; the steps below are driven by hand, within a second
        announced = 0;
        QElapsedTimer burst;
        burst.start();
        QStringList texts;
        for (int i = 0; i < 40; ++i) {
            w->tmrSat_Timer();
            QCoreApplication::processEvents();
            texts << ra->text();
        }
        // At most one announcement a second (and one as the burst began).
        const int seconds = static_cast<int>(burst.elapsed() / 1000);
        QVERIFY2(announced <= 1 + seconds, qPrintable(QString::number(announced)));
        texts.removeDuplicates();
        QVERIFY(texts.size() > 20); // the readout did change step after step
        // The last text is announced when its second is up (the timer stops so that no step of
        // its own comes between).
        timer->stop();
        QVERIFY(iface(ra)->text(QAccessible::Name) != ra->text());
        QTRY_COMPARE_WITH_TIMEOUT(iface(ra)->text(QAccessible::Name), ra->text(), 1500);
        QVERIFY(announced <= 2 + seconds);

        // Paused: each step on is announced at once.
        const QString before = ra->text();
        for (int i = 0; i < 10; ++i) {
            w->btnAdvance_Click();
            QCoreApplication::processEvents();
            QCOMPARE(iface(ra)->text(QAccessible::Name), ra->text());
        }
        QVERIFY(ra->text() != before);
        QAccessible::installUpdateHandler(nullptr);
        watched = nullptr;
    }
};

QTEST_MAIN(AccessibleTreeTest)
#include "test_accessible_tree.moc"
