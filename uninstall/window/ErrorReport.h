// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#pragma once

#include "uninstall/UninstallError.h"

namespace tarnwick {

/// The uninstaller's error report: "Error N: description" on stderr and in a critical box
/// titled "Uninstall", which waits for OK.
void reportError(const UninstallError &error);

} // namespace tarnwick
