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

/// The game's line for a display that could not be opened, as its DisplayGuard prints it: the
/// platform and the display Qt's own options or the environment name. Its texts go through
/// texts (DisplayGuard::textContext), when given.
std::string displayFailureLine(
    const char *program, int argc, char **argv, const net::NetTexts &texts = {});

} // namespace tarnwick
