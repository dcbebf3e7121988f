// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#pragma once

#include "match/Screen.h"

#include <QObject>

namespace tarnwick {

/// The steps at which a game over the network differs from the local one; the main window
/// asks its flow at each of them.
class GameFlow : public QObject
{
    Q_OBJECT
public:
    /// The intro's Next leads straight to Player 2's screen.
    virtual bool skipsPlayer1() const { return false; }
    /// Next on Player 2's screen; false keeps the screen waiting.
    virtual bool player2Next() = 0;
    /// The window has switched to a screen.
    virtual void screenShown(Screen screen) = 0;
    /// One event of tmrPlay.
    virtual void playTick() = 0;
    /// The main window is closing.
    virtual void windowClosing() = 0;
};

} // namespace tarnwick
