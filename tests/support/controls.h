#pragma once

// Finding a window's controls by their objectName, as the student's assistive technology and
// the contract know them: control<QScrollBar>(w, "sclPeri"), outputLabel(w, 9).

#include <QLabel>
#include <QObject>
#include <QString>
#include <QtGlobal>

#include <memory>

namespace support {

// The child of `window` named `name`; a missing one ends the test run, naming it.
template <class T> T* control(const QObject* window, const char* name) {
    T* found = window->findChild<T*>(QString::fromLatin1(name));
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

} // namespace support

using support::control;
using support::outputLabel;
