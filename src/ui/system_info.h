// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// Locating and starting the operating system's system-information program (the About box's
// "System Info..." button). No widgets here: the About box shows the message when this fails.

// Well-known system-information programs looked for on PATH where there is no registry entry.
QStringList wellKnownSystemInfoPrograms();

// The program to start, or empty when there is none. `configured` (a path or a program name,
// empty for none) is tried first, then `candidates` by name in `searchPaths` (empty: PATH).
QString findSystemInfoProgram(const QString& configured, const QStringList& candidates,
                              const QStringList& searchPaths = {});

// This platform's system-information program, or empty. On Windows it is the path that
// Microsoft's shared-tools registry entries give for MSINFO32; elsewhere the build setting
// VANTOR_SYSINFO_PROGRAM, then the well-known programs on PATH.
QString systemInfoProgram();

// Starts `program` as a separate process: no shell, no arguments. False when it cannot start.
bool startSystemInfoProgram(const QString& program);
