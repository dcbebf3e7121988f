// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#pragma once

#include "uninstall/RemovalWindow.h"
#include "uninstall/UninstallVars.h"

#include <chrono>

namespace tarnwick {

/// How long the run waits for one entry to go before it goes on with the next step.
constexpr std::chrono::milliseconds kEntryWaitLimit{2000};
/// The run lets window events run at least this often, so that its messages show as it goes.
constexpr std::chrono::milliseconds kRepaintInterval{15};

/// Deletes every file and folder the install record lists, in the record's order, then the
/// record and its folder, announcing each in the window; always ends in the finished state.
/// Cuts vars.strInfoPath to the record's folder. Failures are skipped without a message.
class RemovalRun
{
public:
    RemovalRun(UninstallVars &vars, RemovalWindow &window,
        std::chrono::milliseconds waitLimit = kEntryWaitLimit);

    void run();

private:
    enum class Lookup { File, Dir };

    void removeFile(const std::string &path);
    void removeDir(const std::string &path);
    /// Waits until the lookup no longer finds `path`, or the wait limit passes.
    void waitUntilGone(Lookup lookup, const std::string &path);
    bool stillThere(Lookup lookup, const std::string &path);
    void letEventsRunNow();
    void letEventsRunIfDue();

    UninstallVars &vars;
    RemovalWindow &window;
    std::chrono::milliseconds waitLimit;
    std::chrono::steady_clock::time_point lastEvents;
};

} // namespace tarnwick
