// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QMap>
#include <QString>

namespace artgen {

/// The pictures the screens show through their own controls, keyed by file name relative
/// to the art folder ("logo.png", "icons/tarnwick-48.png", ...). The intro's bomb is made
/// from the sprite sheet's bomb, so the sheet's pictures are passed in.
QMap<QString, QImage> screenPictures(const QMap<QString, QImage> &sheet);

} // namespace artgen
