// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/start_up.h"

#include <QFile>
#include <QProcess>
#include <QTest>

namespace {

// A display number no X server on this machine holds (no socket, no lock file), so that a
// server another program left running cannot answer for it.
QString unusedDisplay() {
    // Counts up and takes the first number with neither file: if only /tmp/.X97-lock exists, the
    // answer is ":98". Either file alone rules a number out.
    for (int n = 97; n < 1000; ++n)
        if (!QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n)) &&
            !QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(n)))
            return QStringLiteral(":%1").arg(n);
    return QStringLiteral(":999");
}

} // namespace

// The program's start, run as a student would run it: option errors and a missing display end
// it with one sentence and status 2, before any window system is loaded.
class CommandLineTest : public QObject {
    Q_OBJECT
private slots:
    // Each row gives the arguments, the changes to the environment, the first line expected and
    // the exit status. Status 2 goes with a refusal, 0 with a text that was asked for.
    void startUpMessages_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("environment"); // NAME=value, or NAME alone to unset it
        QTest::addColumn<QString>("message");         // the first line of what it prints
        QTest::addColumn<int>("status");
        // Bare names, so all three variables are removed even when the tests themselves run on a
        // desktop.
        const QStringList noDisplay{"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"};
        QTest::newRow("no display") << QStringList{} << noDisplay
                                    << "Vantor needs a graphical display: DISPLAY is not set." << 2;
        // Kept in a variable because the same number has to appear in both the environment and the
        // expected message.
        const QString bad = unusedDisplay();
        QTest::newRow("a bad display")
            << QStringList{} << QStringList{"DISPLAY=" + bad, "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}
            << "Vantor needs a graphical display: the display \"" + bad + "\" cannot be opened."
            << 2;
        QTest::newRow("an unknown platform")
            << QStringList{} << QStringList{"QT_QPA_PLATFORM=nosuch"}
            << "Vantor needs a graphical display: the platform \"nosuch\" cannot be started." << 2;
        // With QT_QPA_PLATFORM unset, the name can come only from the option. The message shows
        // "nosuch" without the ":x=1" that follows it.
        QTest::newRow("an unknown platform option")
            << QStringList{"-platform", "nosuch:x=1"} << QStringList{"QT_QPA_PLATFORM"}
            << "Vantor needs a graphical display: the platform \"nosuch\" cannot be started." << 2;
        // Both faults are present, the scale and the missing display, and the scale is the one
        // reported: options are checked first.
        QTest::newRow("--scale out of range, no display")
            << QStringList{"--scale", "9"} << noDisplay
            << "vantor: --scale takes a number from 0.55 to 4, not \"9\"." << 2;
        // German writes one and a half as 1,5, which would be within range, so this row shows that
        // the number is not read by the locale's rules.
        QTest::newRow("--scale with a comma, German locale")
            << QStringList{"--scale", "1,5"} << (noDisplay + QStringList{"LC_ALL=de_DE.UTF-8"})
            << "vantor: --scale takes a number from 0.55 to 4, not \"1,5\"." << 2;
        QTest::newRow("an unknown option")
            << QStringList{"--bogus"} << noDisplay << "vantor: Unknown option 'bogus'." << 2;
        // A file name, not the option: the program goes on to need its display.
        QTest::newRow("-- then --help is a file")
            << QStringList{"--", "--help"} << noDisplay
            << "Vantor needs a graphical display: DISPLAY is not set." << 2;
        QTest::newRow("--help without a display")
            << QStringList{"--help"} << noDisplay << "Usage: vantor [options]" << 0;
        QTest::newRow("--version") << QStringList{"--version"} << noDisplay << "Vantor 1.0.0" << 0;
    }
    void startUpMessages() {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, environment);
        QFETCH(QString, message);
        QFETCH(int, status);
        // Starts from the tests' own environment, so that whatever else the program needs to run,
        // such as library paths, stays in place.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const QString& e : environment) {
            // Splits at the first equals sign: "LC_ALL=de_DE.UTF-8" gives eq 6, the name from the
            // 6 characters before it and the value from position 7 on. An entry without the sign
            // gives -1 and is removed.
            const qsizetype eq = e.indexOf(QLatin1Char('='));
            if (eq < 0)
                env.remove(e);
            else
                env.insert(e.left(eq), e.mid(eq + 1));
        }
        QProcess vantor;
        vantor.setProcessEnvironment(env);
        vantor.setProgram(QStringLiteral(VANTOR_EXECUTABLE));
        vantor.setArguments(arguments);
        // Errors and help may go to different streams; merged, one read sees both, and stray lines
        // from Qt are counted too.
        vantor.setProcessChannelMode(QProcess::MergedChannels);
        vantor.start();
        // Also false when the program could not be started at all.
        QVERIFY(vantor.waitForFinished(20000));
        // Checked before the exit code, which means nothing after a crash.
        QCOMPARE(vantor.exitStatus(), QProcess::NormalExit);
        const QString output = QString::fromLocal8Bit(vantor.readAll());
        const QStringList lines = output.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QVERIFY2(!lines.isEmpty(), "no output");
        QString first = lines.first();
        // The program may print the path it was started by, so that path is shortened to the plain
        // name before comparing.
        QCOMPARE(first.replace(QStringLiteral(VANTOR_EXECUTABLE), QStringLiteral("vantor")),
                 message);
        // Help runs to more than one line, so the count is checked only for refusals.
        if (status != 0) QCOMPARE(lines.size(), 1); // one sentence, nothing of Qt's
        QCOMPARE(vantor.exitCode(), status);
    }

    void readsWithoutAnApplication() {
        using startUp::CommandLine;
        QCOMPARE(startUp::readCommandLine({"vantor", "--scale", "1.5"}).scale, 1.5);
        // Both are options of Qt's own, which must pass through and not be refused as unknown.
        QCOMPARE(startUp::readCommandLine({"vantor", "-platform", "xcb", "-reverse"}).outcome,
                 CommandLine::Run);
        QCOMPARE(startUp::readCommandLine({"vantor", "-h"}).outcome, CommandLine::ShowText);
        const CommandLine files = startUp::readCommandLine({"vantor", "a.vantor", "--", "--help"});
        QCOMPARE(files.outcome, CommandLine::Run);
        // After "--" everything is a file name, so "--help" lands in the list behind "a.vantor"
        // and no text is shown.
        QCOMPARE(files.files, (QStringList{"a.vantor", "--help"}));
        QCOMPARE(startUp::readCommandLine({"vantor", "--scale", "0.5"}).outcome,
                 CommandLine::Refuse);
    }
};

// Makes a QCoreApplication only, so the test runs on a machine without a display.
QTEST_GUILESS_MAIN(CommandLineTest)
#include "test_command_line.moc"
