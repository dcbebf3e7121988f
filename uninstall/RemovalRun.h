// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#pragma once

#include "uninstall/InstallRecord.h"
#include "uninstall/RemovalWindow.h"
#include "uninstall/UninstallVars.h"

#include <chrono>
#include <string>
#include <vector>

namespace tarnwick {

/// How long the run waits for one entry to go before it goes on with the next step.
constexpr std::chrono::milliseconds entryWaitLimit{2000};
/// The run lets window events run at least this often, so that its messages show as it goes.
constexpr std::chrono::milliseconds repaintInterval{15};

/// How a removal run ended.
struct RemovalOutcome
{
    enum class Kind {
        /// Every entry, the record and its folder are gone.
        finished,
        /// Some entries, the record or its folder are still there.
        entriesStayed,
        /// The record could not be opened or read; nothing was touched.
        recordUnreadable,
        /// The record lists no file and no folder; nothing was touched.
        recordEmpty,
    };
    Kind kind = Kind::finished;
    /// What is still there, each as the record names it (the record and its folder by their
    /// full paths); for a record that could not be used, the record's path.
    std::vector<std::string> stayed;
    /// Why the record could not be read, in plain words.
    std::string reason;
    /// The record is gone, so nothing is left for another run: the uninstaller may go too.
    bool recordRemoved = false;

    bool keepsUninstaller() const { return !recordRemoved; }
    /// 0 when everything went, else the error number the program ends with.
    int exitStatus() const;
    /// The finished state's text for the product `title`.
    std::string finishedText(const std::string &title) const;
};

/// Deletes every file and folder the install record lists, in the record's order, then the
/// record and its folder, announcing each in the window, and ends in the finished state.
/// Relative entries are taken against the uninstaller's own folder. Cuts vars.strInfoPath to
/// the record's folder. When an entry stays, the record and its folder are kept for another
/// run; an unreadable or empty record touches nothing.
class RemovalRun
{
public:
    RemovalRun(UninstallVars &vars, RemovalWindow &window,
        std::chrono::milliseconds waitLimit = entryWaitLimit);

    RemovalOutcome run();

private:
    enum class Lookup { file, dir };

    void runEntries(const std::vector<RecordEntry> &entries, RemovalOutcome &outcome);
    void removeRecord(RemovalOutcome &outcome);
    /// Each returns true when the entry is gone.
    bool removeFile(const std::string &shown, const std::string &path);
    bool removeDir(const std::string &shown, const std::string &path);
    /// Waits until the lookup no longer finds `path`, or the wait limit passes, unless the
    /// deletion failed in a way no wait can mend. True when the entry is gone.
    bool waitUntilGone(Lookup lookup, const std::string &path, int deleteError);
    bool stillThere(Lookup lookup, const std::string &path);
    void finish(const RemovalOutcome &outcome);
    void letEventsRunNow();
    void letEventsRunIfDue();

    UninstallVars &vars;
    RemovalWindow &window;
    std::chrono::milliseconds waitLimit;
    std::chrono::steady_clock::time_point lastEvents;
};

} // namespace tarnwick
