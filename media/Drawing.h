#pragma once

#include "MatchVars.h"

#include <QImage>
#include <functional>
#include <string>

namespace tarnwick {

/// Puts a sprite on the surface: AND with the mask, then XOR with the image, both whole and
/// clipped to the surface. Any position is allowed.
void DrawMasked(QImage &surface, const QImage &mask, const QImage &image, int x, int y);

/// Paints the whole play field anew from the match state. An error stops the drawing at the
/// failing step and is reported through showError; the function then returns normally.
void DrawField(QImage &surface, const MatchVars &v,
               const std::function<void(const std::string &)> &showError);

/// The main window's fixed size, pixels.
inline constexpr int borderWindowWidth = 491;
inline constexpr int borderWindowHeight = 311;

/// Makes the window's persistent drawing 491 x 311, clears it to the background colour and
/// draws the bevelled border with its corners.
void DrawBorder(QImage &drawing, const QColor &background);

} // namespace tarnwick
