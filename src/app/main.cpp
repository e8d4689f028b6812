/*
 * Starts the program: the arguments decide which application object is built, the parser then
 * answers or checks them, and only after that is the window made and the event loop entered. The
 * raw scan for text options comes first because the parser needs an application object to exist
 * already. A bad scale ends with exit code 2 before a window appears.
 */
#include "ui/main_window.h"
#include "ui/window_scale.h"

#include <QApplication>
#include <QCommandLineParser>

#include <cstdio>
#include <cstring>
#include <memory>

namespace {

// --help and --version answer without a display; everything else needs the window system.
bool onlyAsksForText(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i)
        for (const char* option : {"-h", "--help", "--help-all", "-v", "--version", "-?"})
            if (std::strcmp(argv[i], option) == 0) return true;
    return false;
}

} // namespace

int main(int argc, char* argv[]) {
    // Declared ahead of the window so that it is destroyed after it: widgets need a living
    // QApplication.
    std::unique_ptr<QCoreApplication> app;
    if (onlyAsksForText(argc, argv))
        app = std::make_unique<QCoreApplication>(argc, argv);
    else
        app = std::make_unique<QApplication>(argc, argv);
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
            .arg(windowScale::kMinimum)
            .arg(windowScale::kMaximum),
        QStringLiteral("S"));
    parser.addOption(scale);
    // Exits the process itself after printing help or the version, or on an unknown option, so
    // nothing below runs then.
    parser.process(*app);

    if (parser.isSet(scale)) {
        bool ok = false;
        const double s = parser.value(scale).toDouble(&ok);
        if (!ok || !(s >= windowScale::kMinimum && s <= windowScale::kMaximum)) {
            std::fprintf(stderr, "vantor: --scale takes a number from %g to %g, not \"%s\"\n",
                         windowScale::kMinimum, windowScale::kMaximum,
                         qPrintable(parser.value(scale)));
            return 2;
        }
        windowScale::setRequestedStart(s);
    }

    MainWindow window;
    window.show();
    return app->exec();
}
