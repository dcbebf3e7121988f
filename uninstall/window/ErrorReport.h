#pragma once

#include "UninstallError.h"

namespace tarnwick {

/// The uninstaller's error report: "Error N: description" on stderr and in a critical box
/// titled "Uninstall", which waits for OK.
void reportError(const UninstallError &error);

} // namespace tarnwick
