// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/system_info.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>

#ifndef VANTOR_SYSINFO_PROGRAM
// Finds the operating system's information program and starts it as a process of its own. On
// Windows the path comes from registry values; elsewhere the build setting and then each candidate
// name go through resolve, and the first hit wins. An empty string means "not found" at every
// step, so systemInfoProgram's result can go straight to startSystemInfoProgram, which answers
// false for it.
#define VANTOR_SYSINFO_PROGRAM ""
#endif

namespace {

// A path names an executable file; a bare name is looked up in the search paths.
QString resolve(const QString& program, const QStringList& searchPaths) {
    if (program.isEmpty()) return {};
    // A name with a separator is tested as it stands, relative to the current directory; the
    // search paths play no part.
    if (program.contains(QLatin1Char('/')) || program.contains(QDir::separator())) {
        const QFileInfo f(program);
        // The isFile test matters because a directory can carry the execute permission too.
        return f.isFile() && f.isExecutable() ? f.absoluteFilePath() : QString();
    }
    return QStandardPaths::findExecutable(program, searchPaths);
}

#ifdef Q_OS_WIN
// A string value of HKEY_LOCAL_MACHINE\<key>, empty when the key or the value is missing.
QString machineValue(const QString& key, const QString& value) {
    QSettings reg(QStringLiteral("HKEY_LOCAL_MACHINE\\") + key, QSettings::NativeFormat);
    QString text = reg.value(value).toString();
    // A registry string can arrive with its terminating NULs; left in, they would end up in the
    // middle of the path once a file name is appended.
    while (text.endsWith(QChar(0)))
        text.chop(1);
    return text;
}
#endif

} // namespace

QStringList wellKnownSystemInfoPrograms() {
    return {QStringLiteral("kinfocenter"),
            QStringLiteral("hardinfo2"),
            QStringLiteral("hardinfo"),
            QStringLiteral("gnome-system-monitor"),
            QStringLiteral("mate-system-monitor"),
            QStringLiteral("xfce4-taskmanager"),
            QStringLiteral("lxtask")};
}

QString findSystemInfoProgram(const QString& configured, const QStringList& candidates,
                              const QStringList& searchPaths) {
    // A configured program that does not resolve is no error: the search goes on with the
    // candidates.
    if (QString p = resolve(configured, searchPaths); !p.isEmpty()) return p;
    for (const QString& name : candidates)
        if (QString p = resolve(name, searchPaths); !p.isEmpty()) return p;
    return {};
}

QString systemInfoProgram() {
#ifdef Q_OS_WIN
    // MSINFO's own entry gives the full path of the program; failing that, the shared-tools
    // location entry gives its folder.
    const QString path = machineValue(QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO"),
                                      QStringLiteral("PATH"));
    if (!path.isEmpty()) return path;
    const QString folder = machineValue(
        QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location"), QStringLiteral("MSINFO"));
    if (folder.isEmpty()) return {};
    const QString exe = folder + QStringLiteral("\\MSINFO32.EXE");
    return QFileInfo::exists(exe) ? exe : QString();
#else
    QStringList candidates = wellKnownSystemInfoPrograms();
#ifdef Q_OS_MACOS
    // An absolute path, since application bundles are not on PATH; its slashes send it down
    // resolve's path branch.
    candidates.prepend(QStringLiteral(
        "/System/Applications/Utilities/System Information.app/Contents/MacOS/System Information"));
#endif
    return findSystemInfoProgram(QString::fromUtf8(VANTOR_SYSINFO_PROGRAM), candidates);
#endif
}

bool startSystemInfoProgram(const QString& program) {
    if (program.isEmpty()) return false;
    return QProcess::startDetached(program, {});
}
