// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>
#include <QString>

namespace tarnwick {

/// The layout's font families; registerFontStandIns maps each onto an installed face.
inline constexpr QLatin1String arial("Arial");
inline constexpr QLatin1String arialBlack("Arial Black");
inline constexpr QLatin1String msSansSerif("MS Sans Serif");

/// Registers the installed faces that stand in for the layout's "MS Sans Serif", "Arial" and
/// "Arial Black", so the layout looks the same on every desktop with the project's fonts.
void registerFontStandIns();

/// A font of the layout. Sizes are points at 96 dpi, set as pixels so the offscreen and the
/// X11 platforms lay text out alike whatever dpi the screen reports.
QFont layoutFont(const QString &family, double points, bool bold);

} // namespace tarnwick
