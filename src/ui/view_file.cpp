// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/view_file.h"

#include "model/safe_save.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>

namespace {

// Turns a typed name into a path and an image format, encodes the picture in memory and passes the
// finished bytes to saveFileSafely. Because encoding ends before any file is written, a failed
// encoding leaves an existing file as it was.
bool qtWrites(const QByteArray& format) {
    static const QList<QByteArray> formats = QImageWriter::supportedImageFormats();
    return formats.contains(format);
}

} // namespace

ViewFileName viewFileName(const QString& typed) {
    // Only the part after the last dot counts: "a.png.txt" has the suffix "txt" and becomes
    // "a.png.txt.png".
    const QString suffix = QFileInfo(typed).suffix().toLower();
    QByteArray format;
    if (suffix == QLatin1String("png"))
        format = "png";
    else if (suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg"))
        format = "jpeg";
    else if (suffix == QLatin1String("bmp"))
        format = "bmp";
    // A known suffix that this Qt cannot write falls through, so "orbit.jpg" would become
    // "orbit.jpg.png".
    if (!format.isEmpty() && qtWrites(format)) return {typed, format};
    QString path = typed;
    // Dots at the end of the name would stand before ".png" as "..png".
    while (path.endsWith(QLatin1Char('.')) && !QFileInfo(path).fileName().isEmpty() &&
           QFileInfo(path).fileName() != QLatin1String(".") &&
           QFileInfo(path).fileName() != QLatin1String(".."))
        path.chop(1);
    return {path + QStringLiteral(".png"), "png"};
}

bool saveImageFile(const QImage& image, const QString& typed, QString* error, QString* savedAs) {
    const ViewFileName name = viewFileName(typed);
    // Set before encoding, so the caller has the name even when the save fails.
    if (savedAs) *savedAs = name.path;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The format is given outright because a buffer has no file name to derive it from.
    QImageWriter writer(&buffer, name.format);
    // JPEG and BMP hold no transparency: the picture as it is seen, on its own black.
    const bool opaque = name.format != "png" && image.hasAlphaChannel();
    if (!writer.write(opaque ? image.convertToFormat(QImage::Format_RGB32) : image)) {
        if (error)
            *error = QStringLiteral("The picture could not be encoded (%1): nothing was saved.")
                         .arg(writer.errorString());
        return false;
    }
    buffer.close();
    return saveFileSafely(name.path, bytes, error);
}
