// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/start_up.h"

#include "ui/window_scale.h"

#include <QCommandLineParser>

#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

namespace startUp {

namespace {

// QGuiApplication's and QApplication's own options, which QApplication takes out of the
// arguments itself: the first group takes a value.
const char* const kQtValueOptions[] = {
    "platform",     "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
    "qwindowicon",  "qwindowtitle",       "session",       "style",  "stylesheet",
    "display",      "geometry",           "title",         "name",   "visual",
    "qmljsdebugger"};
// These stand alone. Listed among the value options, one of them would swallow the argument after
// it, such as a file name.
const char* const kQtFlagOptions[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

// Without these entries the parser would report an option such as -platform as unknown, and
// readCommandLine would refuse the start.
void addQtOptions(QCommandLineParser& parser) {
    for (const char* name : kQtValueOptions) {
        // The non-empty value name is what makes the parser expect a value after the option; the
        // flags below are built without one.
        QCommandLineOption o(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        o.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(o);
    }
    for (const char* name : kQtFlagOptions) {
        QCommandLineOption o(QString::fromLatin1(name));
        o.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(o);
    }
}

QString number(double v) {
    return QString::number(v, 'g', 6); // always with a point: the form --scale reads
}

// The option Qt reads from the command line or, failing that, from the environment.
QString asked(const QStringList& arguments, const char* option, const char* variable) {
    const QString dashed = QStringLiteral("-") + QLatin1String(option);
    // Starts after the program name and stops one short of the end, so that a value always
    // follows: "-platform xcb" gives "xcb", while a trailing "-platform" falls through to the
    // environment. A bare "--" ends the options.
    for (qsizetype i = 1; i + 1 < arguments.size(); ++i) {
        if (arguments[i] == QLatin1String("--")) break;
        if (arguments[i] == dashed || arguments[i] == QLatin1Char('-') + dashed)
            return arguments[i + 1];
    }
    return qEnvironmentVariable(variable);
}

// A Qt message handler is a plain function with no user data, so what it needs is kept at
// namespace scope between beginPlatformStart and endPlatformStart.
QStringList startArguments;
QtMessageHandler previousHandler = nullptr;
std::vector<std::pair<QtMsgType, std::pair<QString, QString>>> heldBack;

void holdBack(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtFatalMsg) {
        // The context holds only a pointer to the category, so its text is copied for the later
        // replay.
        heldBack.push_back({type, {QString::fromUtf8(context.category), message}});
        return;
    }
    // Qt aborts the program once the handler returns from a fatal message, so this branch ends the
    // process itself with status 2. The fatal text and the messages held back are not printed; the
    // display problem stands in for them.
    const QString platform = asked(startArguments, "platform", "QT_QPA_PLATFORM");
    const QString display = asked(startArguments, "display", "DISPLAY");
    std::fprintf(stderr, "%s\n", qPrintable(displayProblem(platform, display)));
    // _Exit runs no destructors or exit handlers and need not flush streams, so the message is
    // flushed first.
    std::fflush(stderr);
    std::_Exit(2);
}

} // namespace

CommandLine readCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    // By default the parser reads -platform as a cluster of one-letter options; this makes it one
    // long name.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption scale(QStringLiteral("scale"), QString(), QStringLiteral("S"));
    parser.addOption(scale);
    const QCommandLineOption reset(QStringLiteral("reset-settings"));
    parser.addOption(reset);
    addQtOptions(parser);
    CommandLine result;
    if (!parser.parse(arguments)) {
        result.outcome = CommandLine::Refuse;
        result.error = parser.errorText();
        return result;
    }
    // Tested before the scale, so that --help together with an unusable --scale still shows the
    // text.
    if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all")) ||
        parser.isSet(QStringLiteral("version"))) {
        result.outcome = CommandLine::ShowText;
        return result;
    }
    result.files = parser.positionalArguments();
    result.resetSettings = parser.isSet(reset);
    if (parser.isSet(scale)) {
        bool ok = false;
        const double s = parser.value(scale).toDouble(&ok); // C locale: a point only
        if (!ok || !(s >= windowScale::kMinimum && s <= windowScale::kMaximum)) {
            result.outcome = CommandLine::Refuse;
            result.error = QStringLiteral("--scale takes a number from %1 to %2, not \"%3\".")
                               .arg(number(windowScale::kMinimum), number(windowScale::kMaximum),
                                    parser.value(scale));
            return result;
        }
        result.scale = s;
    }
    return result;
}

QString displayProblem(const QString& platform, const QString& display) {
    // A platform may carry parameters after a colon; only the name before it counts, so
    // "xcb:option" is treated as "xcb".
    const QString base = platform.section(QLatin1Char(':'), 0, 0);
    const QString start = QStringLiteral("Vantor needs a graphical display: ");
    if (base.isEmpty() || base == QLatin1String("xcb")) {
        if (display.isEmpty()) return start + QStringLiteral("DISPLAY is not set.");
        return start + QStringLiteral("the display \"%1\" cannot be opened.").arg(display);
    }
    return start + QStringLiteral("the platform \"%1\" cannot be started.").arg(base);
}

void beginPlatformStart(const QStringList& arguments) {
    // Stored before the handler is installed, as the handler may need the arguments from its first
    // message on.
    startArguments = arguments;
    previousHandler = qInstallMessageHandler(holdBack);
}

void endPlatformStart() {
    // The earlier handler comes back before the replay. Otherwise a message raised meanwhile would
    // be appended to heldBack while the loop walks it.
    qInstallMessageHandler(previousHandler);
    for (const auto& [type, text] : heldBack) {
        // The context keeps only a pointer into this array, so the array must outlive the call
        // below.
        const QByteArray category = text.first.toUtf8();
        QMessageLogContext withCategory(nullptr, 0, nullptr, category.constData());
        if (previousHandler)
            previousHandler(type, withCategory, text.second);
        else
            std::fprintf(stderr, "%s\n", qPrintable(text.second));
    }
    heldBack.clear();
}

} // namespace startUp
