// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>
#include <QStringView>

namespace tarnwick {

/// A picture kept as its decoded pixels, so that it is on the screen without decoding: a
/// 16-byte header ("TWPX", then width, height and QImage format as little-endian 32-bit
/// numbers) and the rows of 32-bit pixels, width * 4 bytes each, top to bottom.
/// Only Format_RGB32 and Format_ARGB32 are kept this way.
QByteArray packPicture(const QImage &picture);

/// The picture packed in bytes, or a null image when they are not one whole packed picture.
QImage unpackPicture(QByteArrayView bytes);

/// A picture of the compiled-in art by its name without the extension: the packed copy from
/// ":/art/decoded/<name>" where the build made one, else ":/art/<name>.png" decoded.
QImage compiledArt(QStringView name);

} // namespace tarnwick
