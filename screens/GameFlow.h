// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#pragma once

#include "match/MatchVars.h"
#include "match/Screen.h"

#include <QObject>
#include <string>

namespace tarnwick {

class GameHost;
class LoadingScreen;
class PlayScreen;
class SetupScreen;

/// What a flow may do with the main window: switch screens, read the setup screens, and
/// work on the match state through the rules' host.
class FlowWindow
{
public:
    virtual bool ShowScreen(Screen screen) = 0;
    /// The match state the rules work on.
    virtual MatchVars &matchVars() = 0;
    /// The rules' host: sound, drawing, the play timer, the error box, the play tick.
    virtual GameHost &host() const = 0;
    virtual SetupScreen &setupScreen(int player) const = 0;
    virtual PlayScreen &playScreen() const = 0;
    virtual LoadingScreen &loadingScreen() const = 0;
    virtual bool overShown() const = 0;
    /// The local game's flow takes over; the one that asks goes once its event is done.
    virtual void playLocally() = 0;

protected:
    ~FlowWindow() = default;
};

/// The steps at which the game's flows differ: the local game's, and the network host's and
/// guest's. The main window has one at every moment and calls it at each of these steps;
/// everything else on the way from screen to screen is the same for all of them.
class GameFlow : public QObject
{
    Q_OBJECT
public:
    /// Next on the intro.
    virtual void introNext() = 0;
    /// Next on Player 2's screen.
    virtual void player2Next() = 0;
    /// The window has switched to a screen.
    virtual void screenShown(Screen screen) = 0;
    /// One event of tmrPlay.
    virtual void playTick() = 0;
    /// The rules' host has started a sound.
    virtual void soundStarted(const std::string &fileName) = 0;
    /// The main window is closing.
    virtual void windowClosing() = 0;
    /// Only Player 2 plays at this computer (a network game's guest): the first pad drives
    /// Player 2's controls, a second pad nothing.
    virtual bool padsPlayPlayer2Only() const { return false; }
};

/// The local game: both players at this keyboard.
class LocalFlow : public GameFlow
{
    Q_OBJECT
public:
    explicit LocalFlow(FlowWindow &flowWindow) : window(flowWindow) { }

    void introNext() override;
    void player2Next() override;
    void screenShown(Screen) override { }
    void playTick() override;
    void soundStarted(const std::string &) override { }
    void windowClosing() override { }

protected:
    FlowWindow &window;
};

} // namespace tarnwick
