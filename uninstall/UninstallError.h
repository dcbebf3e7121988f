// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#pragma once

#include <stdexcept>
#include <string>

namespace tarnwick {

/// Error numbers the uninstaller reports beside the description.
enum class ErrorNumber : int {
    executableUnreadable = 1,
    executableTooShort = 2,
    trailerDamaged = 3,
    valueDoesNotFit = 4,
    fileNotWritten = 5,
    /// At Finish, the uninstaller could not delete its own executable.
    selfNotRemoved = 6,
    textTooLong = 7,
    /// Exit statuses of a run that did not remove everything.
    entriesStayed = 8,
    recordUnusable = 9,
};

/// A failure the uninstaller reports as "Error N: description" and then stops on.
class UninstallError : public std::runtime_error
{
public:
    UninstallError(ErrorNumber number, const std::string &description);

    ErrorNumber number() const { return errorNumber; }
    const std::string &description() const { return text; }
    /// "Error N: description", the line shown in the box and on stderr.
    std::string report() const;

private:
    ErrorNumber errorNumber;
    std::string text;
};

} // namespace tarnwick
