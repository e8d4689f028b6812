// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Finding a window's controls by their objectName, as the student's assistive technology and
// the contract know them: control<QScrollBar>(w, "sclPeri"), outputLabel(w, 9).

#include <QLabel>
#include <QLineEdit>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTest>
#include <QtGlobal>

#include <map>
#include <memory>
#include <string>
#include <utility>

namespace support {

inline bool isWithin(const QObject* o, const QObject* window) {
    for (; o; o = o->parent())
        if (o == window) return true;
    return false;
}

// The child of `window` named `name`; a missing one ends the test run, naming it. A search of
// the window's object tree costs tens of microseconds, and suites ask for the same controls at
// every tick: each is looked up once and kept while it lives inside its window.
template <class T> T* control(const QObject* window, const char* name) {
    static std::map<std::pair<const QObject*, std::string>, QPointer<QObject>> known;
    QPointer<QObject>& slot = known[{window, name}];
    T* found = qobject_cast<T*>(slot.data());
    if (!found || !isWithin(found, window)) {
        found = window->findChild<T*>(QString::fromLatin1(name));
        slot = found;
    }
    if (!found) qFatal("no control named %s of the expected type", name);
    return found;
}
template <class T> T* control(const QObject& window, const char* name) {
    return control<T>(&window, name);
}
template <class T, class W> T* control(const std::unique_ptr<W>& window, const char* name) {
    return control<T>(window.get(), name);
}

// The readout "lblOutput(i)".
template <class W> QLabel* outputLabel(const W& window, int i) {
    return control<QLabel>(window, QStringLiteral("lblOutput(%1)").arg(i).toLatin1().constData());
}

// What the student types: the box's text replaced key by key, as at the keyboard.
inline void typeInto(QLineEdit* box, const QString& text) {
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, text);
}

} // namespace support

using support::control;
using support::outputLabel;
