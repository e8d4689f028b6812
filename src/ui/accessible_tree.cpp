// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/accessible_tree.h"

#include "model/display_mode.h"
#include "model/number_text.h"
#include "ui/main_window.h"
#include "ui/readout_label.h"

#include <QAbstractScrollArea>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QElapsedTimer>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {

// Supplies Qt with accessible interfaces for scroll bars, the help pane, framed groups and the
// ground-track window, and keeps readout names up to date for screen readers. install() registers
// the factory, which Qt asks for an interface by class name. The set-up functions store units and
// group marks as dynamic properties on the widgets, and the factory and the scroll bar interface
// read them back. These properties have to be set before a widget's interface is made, because the
// role is fixed at that point. The main window's widgets must exist before either set-up function
// runs, since they are found by object name.
constexpr char kStepsPerUnit[] = "vantorStepsPerUnit";
constexpr char kUnit[] = "vantorUnit";
constexpr char kGrouping[] = "vantorGrouping";

// A scroll bar: its value in its box's units where it has a box, its name from what it
// scrolls where it has none of its own.
class ScrollBarAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    // The role depends on whether the property exists, not on its value: a bar given units is a
    // slider that sets a quantity, another one just scrolls.
    explicit ScrollBarAccessible(QScrollBar* bar)
        : QAccessibleWidget(bar, bar->property(kStepsPerUnit).isValid() ? QAccessible::Slider
                                                                        : QAccessible::ScrollBar) {}

    void* interface_cast(QAccessible::InterfaceType t) override {
        // The result is a bare void pointer, so the cast must pick the value base explicitly; its
        // address differs from that of the widget base.
        if (t == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return valueText();
        // A name set on the bar itself wins over the derived one.
        if (t == QAccessible::Name && bar()->accessibleName().isEmpty()) return scrolledName();
        return QAccessibleWidget::text(t);
    }

    QVariant currentValue() const override { return inUnits(bar()->value()); }
    void setCurrentValue(const QVariant& value) override {
        // The inverse of inUnits(), rounded to the nearest step. At 0.01 steps per km, 7040 km
        // gives 70.4, so the bar goes to 70 and reads back as 7000 km. QScrollBar limits the
        // result to its range.
        bar()->setValue(static_cast<int>(std::lround(value.toDouble() * stepsPerUnit())));
    }
    QVariant maximumValue() const override { return inUnits(bar()->maximum()); }
    QVariant minimumValue() const override { return inUnits(bar()->minimum()); }
    QVariant minimumStepSize() const override { return inUnits(bar()->singleStep()); }

private:
    QScrollBar* bar() const { return static_cast<QScrollBar*>(widget()); }
    double stepsPerUnit() const {
        const double s = bar()->property(kStepsPerUnit).toDouble();
        // A bar without the property reads as 0 and counts one step per unit, which also keeps
        // inUnits() from dividing by zero.
        return s > 0 ? s : 1.0;
    }
    // At 0.01 steps per unit, step 70 is 7000; at 100 steps per unit, step 25 is 0.25.
    double inUnits(int steps) const { return steps / stepsPerUnit(); }
    QString valueText() const {
        const QString number = plainText(inUnits(bar()->value()));
        const QString unit = bar()->property(kUnit).toString();
        return unit.isEmpty() ? number : number + u' ' + unit;
    }
    // "Help text, vertical scroll bar": the scroll area's name, else its window's title.
    QString scrolledName() const {
        const QString which = bar()->orientation() == Qt::Vertical
                                  ? QStringLiteral("vertical scroll bar")
                                  : QStringLiteral("horizontal scroll bar");
        // Climbs the parents because a scroll area keeps its bars inside a container widget. The
        // search ends at the nearest scroll area, even if neither it nor its window has a name.
        for (const QWidget* p = bar()->parentWidget(); p; p = p->parentWidget()) {
            if (const auto* area = qobject_cast<const QAbstractScrollArea*>(p)) {
                QString owner = area->accessibleName();
                if (owner.isEmpty()) owner = area->window()->windowTitle();
                if (!owner.isEmpty()) return owner + QStringLiteral(", ") + which;
                break;
            }
        }
        // With no owner to name, the bar's direction stands alone, capitalised: "Vertical scroll
        // bar".
        return which.at(0).toUpper() + which.mid(1);
    }
};

// The help pane: a read-only document whose text a reader can walk by character, word or
// line, with the pane's selection and caret.
class DocumentAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit DocumentAccessible(QTextEdit* pane) : QAccessibleWidget(pane, QAccessible::Document) {}

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        s.multiLine = true;
        return s;
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return pane()->toPlainText();
        return QAccessibleWidget::text(t);
    }

    void selection(int index, int* start, int* end) const override {
        *start = *end = 0;
        // A text cursor holds one selection, so index 0 is the one that can exist; other indexes
        // give the empty range 0, 0.
        const QTextCursor c = pane()->textCursor();
        if (index == 0 && c.hasSelection()) {
            *start = c.selectionStart();
            *end = c.selectionEnd();
        }
    }
    int selectionCount() const override { return pane()->textCursor().hasSelection() ? 1 : 0; }
    // The pane has a single selection, so adding one replaces what was selected.
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int) override {
        QTextCursor c = pane()->textCursor();
        c.clearSelection();
        pane()->setTextCursor(c);
    }
    void setSelection(int, int start, int end) override {
        // The anchor goes to start and the caret to end, so an end before start selects backwards.
        // Both are clamped, which keeps offsets beyond the text valid.
        QTextCursor c = cursorAt(start);
        c.setPosition(clamped(end), QTextCursor::KeepAnchor);
        pane()->setTextCursor(c);
    }
    int cursorPosition() const override { return pane()->textCursor().position(); }
    void setCursorPosition(int position) override { pane()->setTextCursor(cursorAt(position)); }
    QString text(int start, int end) const override {
        // The end offset is exclusive: 2 and 5 give the three characters at 2, 3 and 4.
        return pane()->toPlainText().mid(start, end - start);
    }
    int characterCount() const override { return pane()->toPlainText().size(); }
    QRect characterRect(int offset) const override {
        const QRect r = pane()->cursorRect(cursorAt(offset));
        // cursorRect() answers in viewport coordinates, while accessibility clients expect screen
        // coordinates. offsetAtPoint() converts the other way.
        return QRect(pane()->viewport()->mapToGlobal(r.topLeft()), r.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        return pane()->cursorForPosition(pane()->viewport()->mapFromGlobal(point)).position();
    }
    void scrollToSubstring(int start, int end) override {
        // Moving the caret scrolls it into view. The end is visited first and the start last, so
        // the start stays visible when the range is taller than the pane.
        pane()->setTextCursor(cursorAt(end));
        pane()->setTextCursor(cursorAt(start));
        pane()->ensureCursorVisible();
    }
    QString attributes(int offset, int* start, int* end) const override {
        *start = *end = offset;
        return QString();
    }

private:
    QTextEdit* pane() const { return static_cast<QTextEdit*>(widget()); }
    int clamped(int position) const {
        // characterCount() includes the closing paragraph separator, so the last caret position is
        // one less. For "abc" the count is 4 and positions run from 0 to 3; an empty document has
        // a count of 1, which leaves position 0.
        return std::clamp(position, 0, pane()->document()->characterCount() - 1);
    }
    QTextCursor cursorAt(int position) const {
        // A separate cursor on the same document: the pane's own caret stays put until
        // setTextCursor() is called.
        QTextCursor c(pane()->document());
        c.setPosition(clamped(position));
        return c;
    }
};

// Qt calls this with the object's class name and then with those of its base classes until an
// interface is returned. The frame branch therefore checks the mark set by makeGroup(), and
// unmarked frames fall through.
QAccessibleInterface* factory(const QString& className, QObject* object) {
    if (className == QLatin1String("QFrame") && object->property(kGrouping).toBool())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Grouping);
    if (className == QLatin1String("RichTextPane"))
        if (auto* pane = qobject_cast<QTextEdit*>(object)) return new DocumentAccessible(pane);
    if (className == QLatin1String("QScrollBar"))
        if (auto* bar = qobject_cast<QScrollBar*>(object)) return new ScrollBarAccessible(bar);
    // The ground-track window is a window of its own beside the main one (a frame to AT-SPI).
    if (className == QLatin1String("GroundTrackWindow") && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    // Null leaves the object to Qt's other factories and its built-in interfaces.
    return nullptr;
}

// Readouts change at every satellite step. Each readout's accessible name is its text as last
// announced: while anything plays, at most once a second (the last change of the second is
// announced when the second is up); when nothing plays, at once.
class ReadoutAnnouncer : public QObject {
public:
    // The window owns the announcer. Readouts and timers are collected once, so labels added later
    // are not followed. The first announce() gives the readouts their names and starts the clock
    // that changed() measures against.
    explicit ReadoutAnnouncer(MainWindow& w) : QObject(&w), w_(w) {
        readouts_ = w.findChildren<ReadoutLabel*>();
        for (const char* name : {"tmrSat", "tmrES2", "tmrSunSynch"})
            if (auto* t = w.findChild<QTimer*>(QLatin1String(name))) timers_ << t;
        due_.setSingleShot(true);
        connect(&due_, &QTimer::timeout, this, &ReadoutAnnouncer::announce);
        connect(&w, &MainWindow::simulationUpdated, this, &ReadoutAnnouncer::changed);
        announce();
    }

private:
    bool playing() const {
        for (const QTimer* t : timers_)
            if (t->isActive()) return true;
        return false;
    }
    void changed() {
        if (!playing() || !shown_.isValid() || shown_.elapsed() >= 1000) {
            due_.stop();
            announce();
        } else if (!due_.isActive()) {
            // Waits for the rest of the second: a change 300 ms after the last announcement is due
            // in 700 ms. Later changes leave the running timer alone, as restarting it could put
            // the announcement off; announce() reads the texts current at that moment.
            due_.start(static_cast<int>(1000 - shown_.elapsed()));
        }
    }
    void announce() {
        shown_.start();
        // Names that already match are skipped, so an unchanged readout is not renamed.
        for (ReadoutLabel* l : readouts_)
            if (l->accessibleName() != l->text()) l->setAccessibleName(l->text());
    }

    MainWindow& w_;
    QList<ReadoutLabel*> readouts_;
    QList<QTimer*> timers_;
    QTimer due_;
    QElapsedTimer shown_;
};

template <typename T> T* named(const MainWindow& w, const char* name) {
    return w.findChild<T*>(QLatin1String(name));
}

// A framed group of the main window: the frame is a grouping named by its heading. With
// `holdControls`, the client's controls that lie within the frame become the frame's children
// (at the same place on the window), so that a reader finds them inside the group.
void makeGroup(QWidget& client, const char* frameName, const char* headingName, bool holdControls) {
    // Direct children suffice for the frame, but the heading is searched for at any depth, since
    // an earlier group may have taken it in.
    auto* frame = client.findChild<QFrame*>(QLatin1String(frameName), Qt::FindDirectChildrenOnly);
    const auto* heading = client.findChild<QLabel*>(QLatin1String(headingName));
    if (!frame || !heading) return;
    frame->setProperty(kGrouping, true); // before the name: naming makes its interface
    frame->setAccessibleName(heading->text());
    if (!holdControls) return;
    const QRect area = frame->geometry();
    for (QWidget* c : client.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        // A control must lie wholly inside the frame to move; one that crosses the edge stays with
        // the client.
        if (c == frame || c->isWindow() || !area.contains(c->geometry())) continue;
        // setParent() hides a widget, so its state is read first and restored below. isHidden() is
        // used because isVisible() is also false for controls of a window not yet shown.
        const bool hidden = c->isHidden();
        // From client to frame coordinates: a control at (110, 70) in a frame at (100, 50) moves
        // to (10, 20).
        const QPoint at = c->pos() - area.topLeft();
        c->setParent(frame);
        c->move(at);
        c->setVisible(!hidden);
    }
}

} // namespace

namespace accessibleTree {

void install() {
    // Both set-up functions call this, so the flag keeps the factory from being registered twice.
    static bool installed = false;
    if (installed) return;
    installed = true;
    QAccessible::installFactory(factory);
}

// Call before anything asks for the bar's interface, as its role is settled when that is made.
void setSliderUnits(QScrollBar* bar, double stepsPerUnit, const QString& unit) {
    bar->setProperty(kStepsPerUnit, stepsPerUnit);
    bar->setProperty(kUnit, unit);
}

void setUpMainWindow(MainWindow& w) {
    install();
    // The shape group has three rows; the names that would repeat say their row.
    const struct {
        const char* object;
        const char* name;
    } rowNames[] = {
        {"sclPeri", "Periapsis (km), apsis row slider"},
        {"txtPeri", "Periapsis (km), apsis row"},
        {"sclPeriE", "Periapsis (km), eccentricity row slider"},
        {"txtPeriE", "Periapsis (km), eccentricity row"},
        {"btnApsisCalculate", "Calculate, apsis row"},
        {"btnECalculate", "Calculate, eccentricity row"},
        {"btnAxisCalculate", "Calculate, axis row"},
    };
    for (const auto& r : rowNames)
        if (auto* c = named<QWidget>(w, r.object)) c->setAccessibleName(QString::fromUtf8(r.name));

    // Steps per unit, not units per step: 0.01 means that one step is 100 km, and 10 that one step
    // is 0.1. An empty unit leaves the number bare.
    const struct {
        const char* bar;
        double stepsPerUnit;
        const char* unit;
    } units[] = {
        {"sclPeri", 0.01, "km"},   {"sclApo", 0.01, "km"},      {"sclPeriE", 0.01, "km"},
        {"sclE", 100, ""},         {"sclSMinAxis", 0.01, "km"}, {"sclSMajAxis", 0.01, "km"},
        {"sclIncl", 1, "degrees"}, {"sclRot", 1, "degrees"},    {"sclARGP", 1, "degrees"},
        {"sclView", 1, "degrees"}, {"sclZoom", 10, ""},         {"sclViewD", 1, "degrees"},
    };
    for (const auto& u : units)
        if (auto* b = named<QScrollBar>(w, u.bar))
            setSliderUnits(b, u.stepsPerUnit, QString::fromLatin1(u.unit));
    new ReadoutAnnouncer(w);
}

// Run once the controls have their final geometry, because makeGroup() decides by position which
// of them belong to a frame. Heading texts are copied at this point and not followed afterwards.
void groupControls(MainWindow& w) {
    install();
    if (QWidget* client = w.centralWidget()) {
        makeGroup(*client, "shpOrbitShape", "lblOrbitShape", true);
        makeGroup(*client, "shpOrbitPosition", "lblOrbitPosition", true);
        makeGroup(*client, "shpOrbitParameters", "Label2", false); // the readouts lie in it
    }
}

} // namespace accessibleTree
