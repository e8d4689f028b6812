// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/readout_concealment.h"

#include "ui/main_window.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QStyle>

// Hides the value in chosen labels of the main window by filtering their events, leaving the
// label's text itself untouched. The constructor collects the labels and adds the two menu
// actions, so the labels and the menu must already exist when it runs. Both the bulk path through
// setHidden and the single reveal end in conceal, which flips the flag that eventFilter consults.
// While the flag is set, the filter paints in the label's place and turns clicks and keys into a
// reveal; otherwise events pass through.
ReadoutConcealment::ReadoutConcealment(MainWindow* window) : QObject(window) {
    setObjectName(QStringLiteral("readoutConcealment"));
    QStringList names;
    for (int i = 0; i < 17; ++i)
        names.append(QStringLiteral("lblOutput(%1)").arg(i));
    names << QStringLiteral("lblPE") << QStringLiteral("lblKE") << QStringLiteral("lblTE");
    for (const QString& name : names)
        if (auto* label = window->findChild<QLabel*>(name)) {
            // The label's own focus policy is saved here, before any hiding, because conceal
            // overwrites it and needs it to restore the label.
            readouts_.push_back({label, false, label->focusPolicy()});
            label->installEventFilter(this);
        }
    // If the size menu isn't found, before stays null and Qt appends the separators and actions at
    // the end of the menu.
    if (QMenu* view = window->menu("mnView")) {
        // After the other views of the orbit, before the window's size.
        QAction* before = nullptr;
        for (QAction* a : view->actions())
            if (a->objectName() == QLatin1String("mnWindowSizeMenu")) before = a;
        auto* hide = new QAction(QStringLiteral("&Hide Readouts"), view);
        hide->setObjectName(QStringLiteral("mnHideReadouts"));
        auto* reveal = new QAction(QStringLiteral("Re&veal All"), view);
        reveal->setObjectName(QStringLiteral("mnRevealAll"));
        view->insertSeparator(before);
        view->insertActions(before, {hide, reveal});
        view->insertSeparator(before);
        connect(hide, &QAction::triggered, this, &ReadoutConcealment::hideAll);
        connect(reveal, &QAction::triggered, this, &ReadoutConcealment::revealAll);
    }
}

// Cuts at the first " = ": in "Period = 124.8 Min" it is at index 6, so left(6) keeps "Period".
// Text without it is kept whole, trimmed.
QString ReadoutConcealment::concealedText(const QString& text) {
    const qsizetype at = text.indexOf(QLatin1String(" = "));
    return (at < 0 ? text.trimmed() : text.left(at)) + QStringLiteral(" = ?");
}

QStringList ReadoutConcealment::names() const {
    QStringList list;
    for (const Readout& r : readouts_)
        list.append(r.label->objectName());
    return list;
}

QStringList ReadoutConcealment::hidden() const {
    QStringList list;
    for (const Readout& r : readouts_)
        if (r.hidden) list.append(r.label->objectName());
    return list;
}

bool ReadoutConcealment::isHidden(const QString& name) const {
    for (const Readout& r : readouts_)
        if (r.label->objectName() == name) return r.hidden;
    return false;
}

// The list is the complete hidden set: a readout missing from it is revealed, and unknown names
// are ignored. However many readouts flip, changed() is emitted once, and not at all if none did.
void ReadoutConcealment::setHidden(const QStringList& names) {
    bool any = false;
    for (Readout& r : readouts_) {
        const bool hide = names.contains(r.label->objectName());
        if (hide != r.hidden) {
            conceal(r, hide);
            any = true;
        }
    }
    if (any) emit changed();
}

void ReadoutConcealment::hideAll() {
    setHidden(names());
}

void ReadoutConcealment::revealAll() {
    setHidden({});
}

void ReadoutConcealment::reveal(QLabel* readout) {
    if (Readout* r = find(readout); r && r->hidden) {
        conceal(*r, false);
        emit changed();
    }
}

// The returned pointer stays valid because readouts_ grows only in the constructor.
ReadoutConcealment::Readout* ReadoutConcealment::find(const QObject* label) {
    for (Readout& r : readouts_)
        if (r.label == label) return &r;
    return nullptr;
}

void ReadoutConcealment::conceal(Readout& r, bool hide) {
    r.hidden = hide;
    // A hidden readout takes the focus, so that Enter can reveal it; a screen reader reads its
    // caption and the question, never the value under it.
    r.label->setFocusPolicy(hide ? Qt::StrongFocus : r.focus);
    r.label->setAccessibleName(hide ? concealedText(r.label->text()) : QString());
    r.label->update();
}

bool ReadoutConcealment::eventFilter(QObject* watched, QEvent* event) {
    Readout* r = find(watched);
    if (!r || !r->hidden) return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Paint: {
        // The label's own picture would show the value: draw the caption and the question on
        // the label's background instead.
        QLabel* l = r->label;
        QPainter p(l);
        // Returning true below keeps the label's own painting from running, so the full rectangle
        // must be filled here.
        p.fillRect(l->rect(), l->palette().color(l->backgroundRole()));
        p.setFont(l->font());
        p.setPen(l->palette().color(l->foregroundRole()));
        const QString shown = concealedText(l->text());
        p.drawText(l->contentsRect(), static_cast<int>(l->alignment()), shown);
        if (l->hasFocus()) {
            QPen pen(l->palette().color(QPalette::Highlight));
            pen.setStyle(Qt::DotLine);
            p.setPen(pen);
            // A one-pixel outline extends one pixel past the rectangle's width and height, so both
            // shrink by 1 to stay inside the label.
            p.drawRect(l->rect().adjusted(0, 0, -1, -1));
        }
        // The text may have changed since hiding; comparing first avoids setting the same name on
        // every repaint.
        if (l->accessibleName() != shown) l->setAccessibleName(shown);
        return true;
    }
    case QEvent::MouseButtonRelease:
        reveal(r->label);
        return true;
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Return and the keypad's Enter are separate keys in Qt. Other keys, such as Tab, go on to
        // the label so that focus can still move.
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
            reveal(r->label);
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
