// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#pragma once

#include "match/MatchHost.h"
#include "match/MatchVars.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

/// A host with the game's sprite and surface sizes that records every outward call together
/// with a copy of the match state at that moment. Like the real Commands window, loading it
/// sets blnCmdShown and unloading clears it.
class RecordingHost : public tarnwick::MatchHost
{
public:
    struct Call
    {
        std::string what;
        tarnwick::MatchVars state;
    };

    explicit RecordingHost(tarnwick::MatchVars &matchVars) : vars(matchVars) { }

    int pictureWidth(std::string_view name) const override { return size(name).first; }
    int pictureHeight(std::string_view name) const override { return size(name).second; }
    int surfaceWidth() const override { return width; }
    int surfaceHeight() const override { return height; }
    bool ShowScreen(tarnwick::Screen screen) override;
    bool PlayWav(const std::string &fileName) override;
    void showCommands() override;
    void unloadCommands() override;
    void focusPlaySurface() override { record("focusPlaySurface"); }
    void showPlayFrame() override { record("showPlayFrame"); }
    void copyPlayerNames() override { record("copyPlayerNames"); }
    void setPlayTimerEnabled(bool enabled) override;
    void DrawField() override { record("DrawField"); }
    void processEvents() override { record("processEvents"); }
    void showError(const std::string &description) override;

    void record(const std::string &what) { calls.push_back({what, vars}); }
    std::vector<std::string> names() const;
    int count(const std::string &what) const;

    std::map<std::string, std::pair<int, int>, std::less<>> sprites{
        {"picBlue", {20, 35}},
        {"picBlueMask", {20, 35}},
        {"PicWood", {20, 35}},
        {"PicWoodMask", {20, 35}},
        {"picShotDown", {3, 8}},
        {"picShotDownMask", {3, 8}},
        {"picShotUp", {3, 8}},
        {"picShotUpMask", {3, 8}},
    };
    int width = 453;
    int height = 237;
    bool timerEnabled = false;
    bool commandsLoaded = false;
    std::vector<Call> calls;
    std::vector<std::string> errors;

private:
    std::pair<int, int> size(std::string_view name) const;
    tarnwick::MatchVars &vars;
};
