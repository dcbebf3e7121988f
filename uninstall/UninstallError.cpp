// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#include "uninstall/UninstallError.h"

namespace tarnwick {

// Pairs an error number with its description, which is held both in the base for what() and in
// text for report().
UninstallError::UninstallError(ErrorNumber number, const std::string &description)
    : std::runtime_error(description), errorNumber(number), text(description)
{ }

std::string UninstallError::report() const
{
    return "Error " + std::to_string(static_cast<int>(errorNumber)) + ": " + text;
}

} // namespace tarnwick
