// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

// What Vantor remembers between runs, in the desktop's standard place for settings
// (QSettings: ~/.config/Vantor/Vantor.conf on Linux): window frames and the main window's scale,
// the last folders used, the recent lessons, the drawing style. The simulation itself always
// starts as it is described, unless a lesson is opened.
//
// Off until the program turns it on (main()), so that windows made by tests and tools neither
// read nor change a user's settings. Everything read back is checked: a frame off every screen is
// moved onto one, a scale outside its range is forgotten, a recent lesson that is gone is
// dropped.
namespace appSettings {

void setEnabled(bool on);
bool enabled();

// Forgets every setting (vantor --reset-settings).
void reset();

// A window's frame, under its objectName. restoreFrame returns whether one was applied.
void saveFrame(const QWidget* window);
bool restoreFrame(QWidget* window);
// A window beside the main one keeps its frame: put back when it is first shown, kept whenever
// it is hidden or closed.
void rememberFrame(QWidget* window);

// The main window's scale, when one was kept and lies within [minimum, maximum].
std::optional<double> windowScale(double minimum, double maximum);
void setWindowScale(double s);

// The folder last used for a kind of file ("lesson", "view", "table"); empty when none was, or
// when it no longer exists.
QString lastFolder(const QString& kind);
void setLastFolder(const QString& kind, const QString& folder);

// Lesson files opened or saved, newest first, at most kRecentLessons; files that are gone are
// left out.
inline constexpr int kRecentLessons = 8;
QStringList recentLessons();
void addRecentLesson(const QString& path);

// The drawing style's name, empty when none was kept.
QString style();
void setStyle(const QString& name);

} // namespace appSettings
