// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QMap>
#include <QString>

namespace artgen {

/// The twenty pictures of the game's sprite sheet, keyed by file name ("picBlue.png", ...).
/// All are Format_RGB32: the game draws them with AND and XOR raster steps, so they carry
/// no alpha; masks are white where the surface shows through and black where the sprite
/// covers it, and every image is black wherever its mask is white.
QMap<QString, QImage> spriteSheetPictures();

} // namespace artgen
