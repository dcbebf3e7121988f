// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#include "tests/art/ArtPictures.h"

QImage artPicture(const QString &file)
{
    return QImage(QStringLiteral(":/art/") + file);
}

QImage artPictureRgb(const QString &file)
{
    return artPicture(file).convertToFormat(QImage::Format_RGB32);
}
