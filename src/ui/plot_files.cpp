// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/plot_files.h"

#include "model/safe_save.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>

// Encodes an image to PNG in memory, giving an empty array on failure, and hands finished bytes to
// saveFileSafely, so encoding never touches the target file.
bool writeFileWhole(const QString& fileName, const QByteArray& bytes, QString* error) {
    return saveFileSafely(fileName, bytes, error);
}

QByteArray pngBytes(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(image)) return {};
    return bytes;
}
