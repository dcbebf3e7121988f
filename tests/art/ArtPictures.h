// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QString>

/// Loads a picture of the game's art from the compiled-in resources, as the game does
/// (":/art/<file>"). A null image when it is missing.
QImage artPicture(const QString &file);

/// The same picture as plain RGB32, the format the game draws the sprite sheet in.
QImage artPictureRgb(const QString &file);
