// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>

namespace artgen {

/// A large side view of Player 1's tank, gun to the right, on a transparent ground: the
/// backdrop of the intro, loading and setup screens, which are black behind it.
QImage sideViewTank(int width, int height);

} // namespace artgen
