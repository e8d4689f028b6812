// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/typed_values.h"
#include "ui/plain_text.h"

#include <QLineEdit>

// Keeps, for each registered box, the last valid text and number apart from what the box shows.
// The connections made here decide when text counts: a program write reaches apply at once, typing
// only sets pending, and Enter or leaving the box goes through applyTyped, which also runs the
// box's action. apply judges the text and showMark shows the verdict. All boxes share justEdited_,
// so it must be set directly before the textChanged it belongs to.
void TypedValues::add(QLineEdit* box, const ValueRange& range, std::function<void()> applied) {
    Entry& e = entries_[box];
    e.range = range;
    e.applied = std::move(applied);
    // Done before the signals are connected, and without running the action. If this first text is
    // invalid, the value stays 0 and the valid text empty.
    apply(box, e);
    // A keystroke emits textEdited and then textChanged; setText emits textChanged alone.
    connect(box, &QLineEdit::textEdited, this, [this, box] {
        justEdited_ = box;
        if (Entry* en = entry(box)) en->pending = true;
    });
    connect(box, &QLineEdit::textChanged, this, [this, box] {
        if (justEdited_ == box) {
            justEdited_ = nullptr;
            return;
        }
        if (Entry* en = entry(box)) apply(box, *en);
    });
    connect(box, &QLineEdit::returnPressed, this, [this, box] {
        // Enter applies even an unchanged text: the action (a Calculate, a zoom) runs again.
        if (Entry* en = entry(box)) {
            en->pending = true;
            applyTyped(box, true);
        }
    });
    // Enter emits this signal after returnPressed; by then pending is cleared, so the action does
    // not run twice.
    connect(box, &QLineEdit::editingFinished, this, [this, box] { applyTyped(box, true); });
}

TypedValues::Entry* TypedValues::entry(const QLineEdit* box) {
    const auto it = entries_.find(box);
    return it == entries_.end() ? nullptr : &it->second;
}

const TypedValues::Entry* TypedValues::entry(const QLineEdit* box) const {
    const auto it = entries_.find(box);
    return it == entries_.end() ? nullptr : &it->second;
}

double TypedValues::value(const QLineEdit* box) const {
    const Entry* e = entry(box);
    return e ? e->value : 0;
}

QString TypedValues::text(const QLineEdit* box) const {
    const Entry* e = entry(box);
    return e ? e->validText : QString();
}

bool TypedValues::isValid(const QLineEdit* box) const {
    const Entry* e = entry(box);
    // A box that was never added counts as valid.
    return !e || e->valid;
}

bool TypedValues::isPending(const QLineEdit* box) const {
    const Entry* e = entry(box);
    return e && e->pending;
}

bool TypedValues::applyTyped(QLineEdit* box, bool runAction) {
    Entry* e = entry(box);
    if (!e || !e->pending) return false;
    apply(box, *e);
    // Runs after apply, so the action reads the new value. It runs for a rejected text too, and
    // then value() still gives the previous number.
    if (runAction && e->applied) e->applied();
    return true;
}

void TypedValues::applyAsTyped(QLineEdit* box, const QString& text) {
    Entry* e = entry(box);
    if (!e) return;
    // setText emits no textChanged for an equal text, so justEdited_ would stay set and swallow
    // the next program write.
    if (box->text() != text) {
        justEdited_ = box; // the change below is typing, not the program's own write
        box->setText(text);
    }
    // setText does not emit textEdited, so pending has to be set by hand or applyTyped would
    // return at once.
    e->pending = true;
    applyTyped(box, true);
}

ValueRange TypedValues::range(const QLineEdit* box) const {
    const Entry* e = entry(box);
    return e ? e->range : ValueRange{};
}

void TypedValues::setRange(QLineEdit* box, const ValueRange& range) {
    if (Entry* e = entry(box)) {
        e->range = range;
        // Typed text that was still waiting is applied here as well, but its action does not run.
        apply(box, *e);
    }
}

QString TypedValues::invalidStyleSheet() {
    return QStringLiteral("QLineEdit { border: 2px solid rgb(220, 0, 0); }");
}

void TypedValues::apply(QLineEdit* box, Entry& e) {
    e.pending = false;
    const TypedReading r = readTypedNumber(box->text(), e.range);
    // After "12" and then "abc", value() is still 12 and text() still "12", while isValid() is
    // false.
    if (r.valid) {
        e.validText = box->text();
        e.value = r.value;
    }
    e.valid = r.valid;
    e.problem = typedProblemText(r);
    showMark(box, e);
}

void TypedValues::setRelationProblem(QLineEdit* box, const QString& problem) {
    Entry* e = entry(box);
    if (!e || e->relationProblem == problem) return;
    // Kept even while the box's own problem is showing, so that it appears once the text is valid.
    e->relationProblem = problem;
    showMark(box, *e);
}

void TypedValues::showMark(QLineEdit* box, Entry& e) {
    // The box's own problem first; a sound box can still be part of entries that are not.
    const QString problem = e.valid ? e.relationProblem : e.problem;
    const bool marked = !problem.isEmpty();
    const QString problemTip = plainToolTip(problem); // the problem quotes what was typed
    if (!marked && !e.marked) return;
    if (marked && e.marked && box->toolTip() == problemTip) return;
    // Only on the step from unmarked to marked: when one problem replaces another, the tip on the
    // box is already a problem text and would overwrite the saved one.
    if (marked && !e.marked) {
        // The box's own tip and description come back once it is sound again.
        e.normalToolTip = box->toolTip();
        e.normalDescription = box->accessibleDescription();
    }
    e.marked = marked;
    box->setProperty("invalid", marked);
    box->setStyleSheet(marked ? invalidStyleSheet() : QString());
    box->setToolTip(marked ? problemTip : e.normalToolTip);
    box->setAccessibleDescription(marked ? problem : e.normalDescription);
}
