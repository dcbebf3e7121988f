// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#pragma once

#include "match/MatchVars.h"

#include <QColor>
#include <QImage>
#include <functional>
#include <string>

class QPainter;

namespace tarnwick {

class SpriteSheet;

/// Puts a sprite on the surface: AND with the mask, then XOR with the image, both whole and
/// clipped to the surface. Any position is allowed. Surfaces and pictures are Format_RGB32.
void DrawMasked(QImage &surface, const QImage &mask, const QImage &image, int x, int y);

/// The same through a painter already open on the surface, so that a run of copies shares one
/// painter set-up. Leaves the painter in a raster-operation composition mode.
void DrawMasked(QPainter &surface, const QImage &mask, const QImage &image, int x, int y);

/// Paints the whole play field anew from the match state. An error stops the drawing at the
/// failing step and is reported through showError; the function then returns normally.
void DrawField(
    QImage &surface, const MatchVars &v, const std::function<void(const std::string &)> &showError);

/// DrawField with the pictures of the given sheet instead of frmHold's.
void DrawField(QImage &surface, const SpriteSheet &sheet, const MatchVars &v,
    const std::function<void(const std::string &)> &showError);

/// The main window's fixed size, pixels.
inline constexpr int borderWindowWidth = 491;
inline constexpr int borderWindowHeight = 311;

/// Makes the window's persistent drawing 491 x 311, clears it to the background colour and
/// draws the bevelled border with its corners. A picture missing from the sheet throws
/// std::runtime_error; the caller decides how to report it.
void DrawBorder(QImage &drawing, const QColor &background);

/// DrawBorder with the pictures of the given sheet instead of frmHold's.
void DrawBorder(QImage &drawing, const QColor &background, const SpriteSheet &sheet);

} // namespace tarnwick
