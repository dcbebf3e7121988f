// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#include "tests/match/RecordingHost.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {
// The screens by the names the game gives them, so that a record reads as the game's flow.
std::string screenName(tarnwick::Screen screen)
{
    using tarnwick::Screen;
    // There is no default label, so a compiler that warns about unhandled enumerators can point
    // out a newly added screen.
    switch (screen) {
    case Screen::Intro:
        return "Intro";
    case Screen::Player1:
        return "Player1";
    case Screen::Player2:
        return "Player2";
    case Screen::Loading:
        return "Loading";
    case Screen::Play:
        return "Play";
    case Screen::Over:
        return "Over";
    }
    return "?";
}
} // namespace

bool RecordingHost::ShowScreen(tarnwick::Screen screen)
{
    record("ShowScreen " + screenName(screen));
    return true;
}

bool RecordingHost::PlayWav(const std::string &fileName)
{
    record("PlayWav " + fileName);
    return true;
}

void RecordingHost::showCommands()
{
    // The flag changes only when the window was not loaded, and before the call is recorded, so
    // the copied state already holds the new value. A repeated call is still logged.
    if (!commandsLoaded) {
        commandsLoaded = true;
        vars.blnCmdShown = tarnwick::vbTrue;
    }
    record("showCommands");
}

void RecordingHost::unloadCommands()
{
    if (commandsLoaded) {
        commandsLoaded = false;
        vars.blnCmdShown = tarnwick::vbFalse;
    }
    record("unloadCommands");
}

void RecordingHost::setPlayTimerEnabled(bool enabled)
{
    timerEnabled = enabled;
    record(enabled ? "timer on" : "timer off");
}

void RecordingHost::showError(const std::string &description)
{
    // Kept twice: the list gives the bare texts, the call log their place among the other calls.
    errors.push_back(description);
    record("showError " + description);
}

std::vector<std::string> RecordingHost::names() const
{
    std::vector<std::string> result;
    for (const Call &call : calls)
        result.push_back(call.what);
    return result;
}

// Compares the whole text, so a sound is counted only when its file name is given too.
int RecordingHost::count(const std::string &what) const
{
    return static_cast<int>(
        std::count_if(calls.begin(), calls.end(), [&](const Call &c) { return c.what == what; }));
}

std::pair<int, int> RecordingHost::size(std::string_view name) const
{
    // The map's std::less<> comparator allows the lookup by string_view without building a string.
    const auto found = sprites.find(name);
    if (found == sprites.end()) {
        // ADD_FAILURE marks the test as failed but does not leave the function, so a size must
        // still be returned.
        ADD_FAILURE() << "the rules asked for an unknown picture " << name;
        return {0, 0};
    }
    return found->second;
}
