// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

class QImage;

// Saving a picture the program shows. The file's format follows its name: .png, .jpg or
// .jpeg, .bmp (any case) where this Qt writes them; any other name gets ".png" added
// ("orbit.xyz" is saved as "orbit.xyz.png", "dot." as "dot.png", never "dot..png").
struct ViewFileName {
    QString path;      // the name the file is saved under
    QByteArray format; // "png", "jpeg" or "bmp"
};
ViewFileName viewFileName(const QString& typed);

// Encodes `image` in the format of the name and saves it through saveFileSafely; false with
// the reason in *error when nothing was saved. *savedAs is the name the file was saved under.
bool saveImageFile(const QImage& image, const QString& typed, QString* error = nullptr,
                   QString* savedAs = nullptr);
