// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#pragma once

#include "match/Screen.h"

#include <string>
#include <string_view>

namespace tarnwick {

/// Everything the match rules need from outside: the sprite sheet's measures, the screens,
/// the sound, the Commands window, drawing and the error box. The game's main window
/// implements it; tests implement it in a few lines.
class MatchHost
{
public:
    virtual ~MatchHost() = default;

    /// Size of a sprite-sheet picture by its name ("picBlueMask", ...), read at each call.
    virtual int pictureWidth(std::string_view name) const = 0;
    virtual int pictureHeight(std::string_view name) const = 0;
    /// The play surface's drawing area (W and H), pixels.
    virtual int surfaceWidth() const = 0;
    virtual int surfaceHeight() const = 0;

    virtual bool ShowScreen(Screen screen) = 0;
    virtual bool PlayWav(const std::string &fileName) = 0;
    /// Shows the Commands window, loading it first when it is not loaded.
    virtual void showCommands() = 0;
    /// Closes the Commands window and discards it.
    virtual void unloadCommands() = 0;
    virtual void focusPlaySurface() = 0;
    /// Places the play frame and makes it visible (the match start's step 7).
    virtual void showPlayFrame() = 0;
    /// Copies the setup screens' name boxes into the play screen's name labels.
    virtual void copyPlayerNames() = 0;
    virtual void setPlayTimerEnabled(bool enabled) = 0;
    /// Redraws the play field from the match state.
    virtual void DrawField() = 0;
    /// Lets pending user-interface events run.
    virtual void processEvents() = 0;
    /// The plain message box: the description, an OK button, no icon.
    virtual void showError(const std::string &description) = 0;
};

/// Random numbers for the computer player.
class RandomSource
{
public:
    virtual ~RandomSource() = default;
    /// Reseeds the generator from the clock; called once at the start of every computer move.
    virtual void reseedFromClock() = 0;
    /// A number uniform in [0, 1).
    virtual float next() = 0;
};

} // namespace tarnwick
