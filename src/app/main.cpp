// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/app_settings.h"
#include "ui/lesson_controller.h"
#include "ui/main_window.h"
#include "ui/start_up.h"
#include "ui/window_scale.h"

#include <QApplication>
#include <QCommandLineParser>

#include <cstdio>
#include <memory>

int main(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // The whole command line is read before any window system is loaded: an option error needs
    // no display, and --help and --version answer without one.
    const startUp::CommandLine line = startUp::readCommandLine(arguments);
    if (line.outcome == startUp::CommandLine::Refuse) {
        std::fprintf(stderr, "vantor: %s\n", qPrintable(line.error));
        return 2;
    }

    std::unique_ptr<QCoreApplication> app;
    if (line.outcome == startUp::CommandLine::ShowText)
        app = std::make_unique<QCoreApplication>(argc, argv);
    else
        app = startUp::guardPlatformStart(
            arguments, [&] { return std::make_unique<QApplication>(argc, argv); });
    QCoreApplication::setApplicationName(QStringLiteral("Vantor"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VANTOR_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "A teaching program for orbital mechanics: shape a satellite orbit and watch it move "
        "around a turning, sunlit planet."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption scale(
        QStringLiteral("scale"),
        QStringLiteral("Open the window at S times its designed size (%1 to %2; 1 is 1238 x 848 "
                       "pixels). Without it the window fits the screen.")
            .arg(QString::number(windowScale::kMinimum), QString::number(windowScale::kMaximum)),
        QStringLiteral("S"));
    parser.addOption(scale);
    parser.addOption(QCommandLineOption(
        QStringLiteral("reset-settings"),
        QStringLiteral("Forget the window places, scale, style, folders and recent lessons that "
                       "earlier runs kept.")));
    // Answers --help and --version; the rest was checked above.
    parser.process(*app);

    // What earlier runs kept (window places and scale, style, folders, recent lessons); the
    // simulation itself always starts as described unless a lesson is opened.
    appSettings::setEnabled(true);
    if (line.resetSettings) appSettings::reset();
    if (line.scale)
        windowScale::setRequestedStart(*line.scale);
    else if (const auto kept =
                 appSettings::windowScale(windowScale::kMinimum, windowScale::kMaximum))
        windowScale::setRequestedStart(*kept);
    MainWindow window;
    const bool placed = !line.scale && appSettings::restoreFrame(&window);
    window.show();
    if (placed) appSettings::restoreFrame(&window); // where the window manager moved it
    if (!line.files.isEmpty()) {
        // A lesson given by the file manager's Open: over the start-up work, which runs first.
        window.Form_Activate();
        if (!window.lessons()->openLesson(line.files.first()))
            std::fprintf(stderr, "vantor: %s\n", qPrintable(window.lessons()->lastError()));
    }
    return app->exec();
}
