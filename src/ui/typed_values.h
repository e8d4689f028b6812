// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/typed_number.h"

#include <QObject>
#include <QString>

#include <functional>
#include <map>

class QLineEdit;

// The values of the main window's boxes as last applied. What the program writes into a box
// (sliders, presets, resets, setText) is applied at once; what the student types waits until
// it is applied: Enter in the box, the box losing focus, or a button that applies it. Until then
// ticks and redraws keep using the value last applied, while the box shows what is typed.
//
// Each applied text is checked against the box's range: a box whose text is no number or lies
// outside the range gets a red frame, and its tool tip and accessible description say what was
// expected and what was read; its value stays the last valid one.
class TypedValues : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Registers a box with its range; `applied` runs after the student applies a typed text
    // (not after the program's own writes). The box's text now is its first applied value.
    void add(QLineEdit* box, const ValueRange& range, std::function<void()> applied);

    // The last valid applied number and its text.
    double value(const QLineEdit* box) const;
    QString text(const QLineEdit* box) const;
    // Whether the text last applied was valid, and whether typed text waits to be applied.
    bool isValid(const QLineEdit* box) const;
    bool isPending(const QLineEdit* box) const;

    // Applies what was typed into the box, if anything waits; runs its `applied` action when
    // runAction is set. Returns whether anything was applied.
    bool applyTyped(QLineEdit* box, bool runAction);

    // Puts `text` into the box as if the student had typed it and applies it, running the box's
    // action (a lesson or an undo sets the boxes the way the student would have).
    void applyAsTyped(QLineEdit* box, const QString& text);

    // The range a box accepts.
    ValueRange range(const QLineEdit* box) const;

    // A new range for a box whose meaning changes (the tutorial's days/offset box); the text
    // it holds is checked again.
    void setRange(QLineEdit* box, const ValueRange& range);

    // Marks a box whose own value is sound as part of entries that together are not (a
    // periapsis above the apoapsis): the same red frame, with `problem` as its tool tip and
    // description; an empty problem takes the mark away. The box's own problem comes first.
    void setRelationProblem(QLineEdit* box, const QString& problem);

    // The style of a box whose applied text was rejected: a red frame.
    static QString invalidStyleSheet();

private:
    struct Entry {
        ValueRange range;
        std::function<void()> applied;
        QString validText;
        double value = 0;
        bool valid = true;
        bool pending = false;
        QString problem;         // the box's own, empty when its text is valid
        QString relationProblem; // set by setRelationProblem
        bool marked = false;     // the red frame and the problem's tool tip are shown
        QString normalToolTip;
        QString normalDescription;
    };
    void apply(QLineEdit* box, Entry& e);
    void showMark(QLineEdit* box, Entry& e);
    Entry* entry(const QLineEdit* box);
    const Entry* entry(const QLineEdit* box) const;

    std::map<const QLineEdit*, Entry> entries_;
    const QLineEdit* justEdited_ = nullptr; // textEdited comes just before its textChanged
};
