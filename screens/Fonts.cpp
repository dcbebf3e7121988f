// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#include "screens/Fonts.h"

#include <cmath>

namespace tarnwick {

namespace {
constexpr double layoutDpi = 96.0;
constexpr double pointsPerInch = 72.0;
} // namespace

void registerFontStandIns()
{
    // Liberation Sans keeps Arial's metrics; it is also the closest installed width to the
    // old bitmap sans. DejaVu Sans Bold is the heaviest installed sans, for the display face.
    QFont::insertSubstitution(arial, QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(msSansSerif, QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(arialBlack, QStringLiteral("DejaVu Sans"));
}

QFont layoutFont(const QString &family, double points, bool bold)
{
    QFont font(family);
    font.setPixelSize(static_cast<int>(std::lround(points * layoutDpi / pointsPerInch)));
    font.setBold(bold);
    font.setStyleStrategy(QFont::PreferDefault);
    return font;
}

} // namespace tarnwick
