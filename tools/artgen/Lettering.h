// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QPainterPath>
#include <QString>

namespace artgen {

/// Our own stroke lettering, so the pictures depend on no installed font. The returned
/// outline is filled, in units where the lower-case letters are 1 high; the baseline is
/// y = 0 and y grows downward, as in the pictures. Letters without a stroke pattern are
/// left out (a blank advances by one letter).
QPainterPath letteringPath(const QString &text, qreal strokeWidth = 0.34);

} // namespace artgen
