// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/app_settings.h"

#include "model/window_placement.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QWidget>

#include <cmath>

namespace {

// Keeps a few values between runs through QSettings, behind one switch that starts off. While it
// is off, the getters give an empty result and the setters return without writing; reset() clears
// the store whatever the switch says. Each access opens its own QSettings through store(), so none
// is held between calls. A window given to rememberFrame gets a FrameKeeper, whose event filter
// calls restoreFrame at the first show and saveFrame at each hide.
bool on = false;

// QSettings can be neither copied nor moved; C++17 builds the returned object in the caller. Its
// destructor writes out pending changes, so a one-line setter needs no sync().
QSettings store() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Vantor"),
                     QStringLiteral("Vantor"));
}

// A window named "track" gets "windows/track/frame". Windows with the same objectName share one
// entry.
QString frameKey(const QWidget* w) {
    return QStringLiteral("windows/") + w->objectName() + QStringLiteral("/frame");
}

// Puts a window's frame back at its first show and keeps it at every hide.
class FrameKeeper : public QObject {
public:
    // The window is the QObject parent, so it owns the keeper and deletes it; rememberFrame need
    // not hold the pointer.
    explicit FrameKeeper(QWidget* window) : QObject(window), window_(window) {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_) {
            if (event->type() == QEvent::Show && !restored_) {
                // Set even when no frame gets applied, so a later show leaves the window where the
                // user put it.
                restored_ = true;
                appSettings::restoreFrame(window_);
            } else if (event->type() == QEvent::Hide) {
                appSettings::saveFrame(window_);
            }
        }
        return false;
    }

private:
    QWidget* window_;
    bool restored_ = false;
};

} // namespace

namespace appSettings {

void rememberFrame(QWidget* window) {
    new FrameKeeper(window);
}

void setEnabled(bool enabled) {
    on = enabled;
}

bool enabled() {
    return on;
}

void reset() {
    QSettings s = store();
    s.clear();
    s.sync();
}

void saveFrame(const QWidget* window) {
    if (!on || window->objectName().isEmpty()) return;
    // Out of full screen and maximised, the frame to come back to is the normal one.
    store().setValue(frameKey(window), window->normalGeometry().isValid() ? window->normalGeometry()
                                                                          : window->geometry());
}

bool restoreFrame(QWidget* window) {
    if (!on || window->objectName().isEmpty()) return false;
    const QVariant v = store().value(frameKey(window));
    // A missing key gives an invalid variant, which stops here.
    if (!v.canConvert<QRect>()) return false;
    const QRect frame = v.toRect();
    if (!frame.isValid() || frame.width() > 100000 || frame.height() > 100000) return false;
    QList<QRect> areas;
    for (const QScreen* screen : QGuiApplication::screens())
        areas.append(screen->availableGeometry());
    // The size is cut to the maximum first and raised to the minimum last, so the minimum wins:
    // 300 wide with a minimum of 400 becomes 400.
    const QRect placed = placeOnScreens(frame, areas);
    // The frame kept is the window's own geometry (inside the window manager's frame).
    window->setGeometry(
        QRect(placed.topLeft(),
              placed.size().boundedTo(window->maximumSize()).expandedTo(window->minimumSize())));
    return true;
}

std::optional<double> windowScale(double minimum, double maximum) {
    if (!on) return std::nullopt;
    bool ok = false;
    const double s = store().value(QStringLiteral("window/scale")).toDouble(&ok);
    // NaN would pass both comparisons, hence isfinite. A value out of range is refused, not
    // clamped: 2.5 in [0.5, 2] gives nullopt.
    if (!ok || !std::isfinite(s) || s < minimum || s > maximum) return std::nullopt;
    return s;
}

void setWindowScale(double s) {
    if (on && std::isfinite(s)) store().setValue(QStringLiteral("window/scale"), s);
}

QString lastFolder(const QString& kind) {
    if (!on) return {};
    const QString folder = store().value(QStringLiteral("folders/") + kind).toString();
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QString();
}

void setLastFolder(const QString& kind, const QString& folder) {
    if (on) store().setValue(QStringLiteral("folders/") + kind, folder);
}

QStringList recentLessons() {
    if (!on) return {};
    QStringList kept;
    // Filters the result only; the stored list changes at the next addRecentLesson.
    for (const QString& path : store().value(QStringLiteral("lessons/recent")).toStringList())
        if (kept.size() < kRecentLessons && QFileInfo(path).isFile() && !kept.contains(path))
            kept.append(path);
    return kept;
}

void addRecentLesson(const QString& path) {
    if (!on) return;
    QStringList list = recentLessons();
    const QString absolute = QFileInfo(path).absoluteFilePath();
    // Removing before prepending moves a known path to the front: reopening the third of 8 keeps
    // 8, while a new path makes 9 and the last is dropped.
    list.removeAll(absolute);
    list.prepend(absolute);
    while (list.size() > kRecentLessons)
        list.removeLast();
    store().setValue(QStringLiteral("lessons/recent"), list);
}

QString style() {
    return on ? store().value(QStringLiteral("view/style")).toString() : QString();
}

void setStyle(const QString& name) {
    if (on) store().setValue(QStringLiteral("view/style"), name);
}

} // namespace appSettings
