// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// Reads a whole file the program was pointed at (a help document, a lesson) in one bounded read
// that cannot stall the GUI thread: only a regular file (a link to one is followed) of at most
// `maxBytes` is read. A folder, FIFO, socket or device is refused without being opened for
// reading data, the file is opened non-blocking, and a file that holds other than the size it
// reports (the kernel's /proc and /sys files report 0, and some never end) is refused: those
// are not read at all, and elsewhere more bytes than reported refuse the file.
// False (and *bytes empty) when refused or unreadable.
bool readBoundedFile(const QString& path, qint64 maxBytes, QByteArray* bytes);
