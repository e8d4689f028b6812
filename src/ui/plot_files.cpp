#include "ui/plot_files.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QSaveFile>

bool writeFileWhole(const QString& fileName, const QByteArray& bytes, QString* error) {
    QSaveFile file(fileName);
    QString reason;
    if (!file.open(QIODevice::WriteOnly))
        reason = file.errorString();
    else if (file.write(bytes) != bytes.size())
        reason = file.errorString();
    else if (!file.commit()) // flushes; a full disk shows here
        reason = file.errorString();
    if (!reason.isEmpty()) file.cancelWriting();
    if (error) *error = reason;
    return reason.isEmpty();
}

QByteArray pngBytes(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(image)) return {};
    return bytes;
}
