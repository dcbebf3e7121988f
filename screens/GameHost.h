// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#pragma once

#include "match/MatchHost.h"
#include "match/MatchVars.h"
#include "media/SoundPlayer.h"

#include <memory>
#include <string>

namespace tarnwick {

class CommandsWindow;
class MainWindow;
class PlayScreen;
class SetupScreen;

/// The match rules' host in the game: it answers them with the play screen, the Commands
/// window, the sound and the error box, and runs the play tick for tmrPlay. The main window
/// makes one and hands it the parts it works on.
class GameHost : public MatchHost
{
public:
    /// What the host works on; all of it outlives the host.
    struct Parts
    {
        MainWindow &window;
        MatchVars &vars;
        PlayScreen &fraPlay;
        const SetupScreen &fraP1;
        const SetupScreen &fraP2;
        RandomSource &random;
    };

    explicit GameHost(const Parts &parts);
    ~GameHost() override;

    /// One event of tmrPlay: the play tick, whose last step brings the health bars up to date.
    void playTick();

    CommandsWindow *commandsWindow() const { return frmCMD.get(); }

    int pictureWidth(std::string_view name) const override;
    int pictureHeight(std::string_view name) const override;
    int surfaceWidth() const override;
    int surfaceHeight() const override;
    bool ShowScreen(Screen screen) override;
    bool PlayWav(const std::string &fileName) override;
    void showCommands() override;
    void unloadCommands() override;
    void focusPlaySurface() override;
    void showPlayFrame() override;
    void copyPlayerNames() override;
    void setPlayTimerEnabled(bool enabled) override;
    void DrawField() override;
    void processEvents() override;
    void showError(const std::string &description) override;

protected:
    const Parts &parts() const { return with; }

private:
    Parts with;
    SoundPlayer sound;
    std::unique_ptr<CommandsWindow> frmCMD;
};

} // namespace tarnwick
