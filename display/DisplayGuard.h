// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace tarnwick {

/// Held over the making of the application object: when no display can be opened, Qt's own
/// advice (reinstall the program) gives way to one line naming the display that was tried, on
/// the error output, and the program ends with status 1. Qt's other messages of that time
/// are passed on once the object is made. One guard at a time.
class DisplayGuard
{
public:
    /// failureLine is the whole line, without its line feed. It is made before the guard, and
    /// so before the application object: no translator can be installed yet, and a program
    /// looks its texts up (context textContext) in a translation it loaded itself.
    explicit DisplayGuard(std::string failureLine);
    ~DisplayGuard();
    /// The context of the line's texts, in the game's translations and the uninstaller's.
    static constexpr const char *textContext = "tarnwick::DisplayGuard";

    DisplayGuard(const DisplayGuard &) = delete;
    DisplayGuard &operator=(const DisplayGuard &) = delete;
};

} // namespace tarnwick
