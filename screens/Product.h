// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace tarnwick {

/// The product's title, as the windows, the task bar and the message boxes show it.
QString productTitle();
/// The version players see: major and minor ("1.0").
QString productVersion();
/// The one-line notice at the foot of the intro and setup screens.
QString noticeLine();

} // namespace tarnwick
