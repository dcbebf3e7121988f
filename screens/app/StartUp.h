// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#pragma once

#include "net/Texts.h"

#include <string>
#include <thread>

namespace tarnwick {

/// What the first picture needs that does not need the display: the font configuration,
/// read on a thread of its own, and the pictures (the sprite sheet, the intro's art), read
/// on the calling thread before it makes the application object; wait() before the window is
/// built.
class EarlyLoader
{
public:
    EarlyLoader();
    ~EarlyLoader() { wait(); }
    EarlyLoader(const EarlyLoader &) = delete;
    EarlyLoader &operator=(const EarlyLoader &) = delete;

    void wait();

private:
    std::thread fonts;
};

/// Held over the making of the application object: when no display can be opened, Qt's own
/// advice (reinstall the program) gives way to one line naming the display that was tried, on
/// the error output, and the program ends with status 1. Qt's other messages of that time
/// are passed on once the object is made. The line goes through texts
/// ("tarnwick::DisplayGuard"), when given: no translator can be installed yet.
class DisplayGuard
{
public:
    DisplayGuard(const char *program, int argc, char **argv, const net::NetTexts &texts = {});
    ~DisplayGuard();
    /// The context of the line's texts.
    static constexpr const char *textContext = "tarnwick::DisplayGuard";

    DisplayGuard(const DisplayGuard &) = delete;
    DisplayGuard &operator=(const DisplayGuard &) = delete;

    /// The line for a display that could not be opened, as the guard prints it.
    static std::string failureLine(
        const char *program, int argc, char **argv, const net::NetTexts &texts = {});
};

} // namespace tarnwick
