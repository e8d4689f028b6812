// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

class QImage;

// Writes the bytes as the whole file, or leaves any file of that name as it was: a temporary
// file beside it, every write and the final flush checked, then renamed over it. False with the
// reason in *error (emptied on success).
bool writeFileWhole(const QString& fileName, const QByteArray& bytes, QString* error);

// The image as PNG bytes.
QByteArray pngBytes(const QImage& image);
