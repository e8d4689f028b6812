// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// Every file the program writes (views, and later lessons, tables, settings) goes through here,
// so that a failed save never costs the student the file that was there.
//
// The bytes go to a new temporary file in the target's own folder (so that the final rename
// stays on one file system); every write, the fsync and the close are checked; only then is
// the temporary renamed over the target. On any failure the temporary is removed, the target is
// left as it was, and *error holds one sentence saying why, naming the file:
// "The disk is full: orbit.png was not changed." (an existing file) or
// "The disk is full: nothing was saved." (a new name).
//
// A target that exists and is not a regular file (a folder, a device, a FIFO, a socket) is
// refused. A link to a regular file is followed: the file it names is replaced, the link stays.
// A replaced file keeps its permission bits; a new one gets 0666 less the umask.
bool saveFileSafely(const QString& target, const QByteArray& bytes, QString* error = nullptr);
