// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// What happens before the window system is touched: the command line is read in full (so that
// an option error is said, and the program ends, before any platform is loaded), and the
// platform's start is watched so that a missing or unusable display ends the program with one
// sentence of its own and status 2 instead of Qt's abort.
namespace startUp {

struct CommandLine {
    enum Outcome { Run, ShowText, Refuse };
    Outcome outcome = Run;
    std::optional<double> scale; // --scale S
    bool resetSettings = false;  // --reset-settings: forget what earlier runs kept
    QStringList files;           // the other arguments, and all after "--": lesson files
    QString error;               // Refuse: the message, without the "vantor: " prefix
};

// Reads the arguments (the program's name first). Qt's own options (-platform, -display,
// -style, …) are let through for QApplication; everything after "--" is a file name, as is any
// argument that is no option. Numbers are read and written with a point, whatever the locale.
// ShowText: --help or --version, answered by QCommandLineParser once an application exists.
CommandLine readCommandLine(const QStringList& arguments);

// The sentence for a platform that could not be started: "Vantor needs a graphical display:
// DISPLAY is not set." and the like. `platform` is the one asked for (-platform, else
// QT_QPA_PLATFORM, empty for the default), `display` the X display asked for (-display, else
// DISPLAY).
QString displayProblem(const QString& platform, const QString& display);

// Runs `start` (the QApplication's construction); if the platform cannot be started there,
// prints displayProblem for the arguments and environment and ends the program with status 2.
// Qt's own messages during the start are held back and shown only when the start succeeds.
template <typename Start> auto guardPlatformStart(const QStringList& arguments, Start start);

// The parts of guardPlatformStart that are not a template.
void beginPlatformStart(const QStringList& arguments);
void endPlatformStart();

template <typename Start> auto guardPlatformStart(const QStringList& arguments, Start start) {
    beginPlatformStart(arguments);
    auto made = start();
    endPlatformStart();
    return made;
}

} // namespace startUp
