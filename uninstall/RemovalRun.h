// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#pragma once

#include "uninstall/InstallRecord.h"
#include "uninstall/RemovalWindow.h"
#include "uninstall/UninstallVars.h"

#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tarnwick {

/// How long the run waits for one entry to go before it goes on with the next step.
constexpr std::chrono::milliseconds entryWaitLimit{2000};
/// The run lets window events run at least this often, so that its messages show as it goes.
constexpr std::chrono::milliseconds repaintInterval{15};
/// The largest record the run reads; the install writes a few kilobytes.
constexpr std::size_t maxRecordSize = 8 * 1024 * 1024;

/// Why a listed entry was kept on purpose: none of these is a failure.
inline constexpr std::string_view outsideInstall = "outside the install";
inline constexpr std::string_view holdsOtherFiles = "holds files that were not installed";
inline constexpr std::string_view lineTooLong = "line too long";

/// A listed entry that the run left where it is, and why.
struct KeptEntry
{
    std::string path;
    std::string reason;
    bool operator==(const KeptEntry &) const = default;
};

/// How a removal run ended.
struct RemovalOutcome
{
    enum class Kind {
        /// Every entry, the record and its folder are gone, or kept on purpose.
        finished,
        /// Some entries, the record or its folder could not be removed.
        entriesStayed,
        /// The record could not be opened or read; nothing was touched.
        recordUnreadable,
        /// The record lists no file and no folder; nothing was touched.
        recordEmpty,
        /// Neither the record nor its folder is there: an earlier run removed the install.
        alreadyRemoved,
    };
    Kind kind = Kind::finished;
    /// What could not be removed, each as the record names it (the record and its folder by
    /// their full paths); for a record that could not be used, the record's path.
    std::vector<std::string> stayed;
    /// What was left on purpose: entries outside the install, folders holding files the
    /// record does not list, lines too long to name a path.
    std::vector<KeptEntry> kept;
    /// Why the record could not be read, in plain words.
    std::string reason;
    /// The record is gone, so nothing is left for another run: the uninstaller may go too.
    bool recordRemoved = false;
    /// The record says the install made its folder: it goes after the uninstaller, if empty.
    bool removeInstallFolder = false;

    bool keepsUninstaller() const { return !recordRemoved; }
    /// 0 when everything went, else the error number the program ends with.
    int exitStatus() const;
    /// The finished state's text for the product `title`.
    std::string finishedText(const std::string &title) const;
};

/// Deletes every file and folder the install record lists, in the record's order, then the
/// record and its folder, announcing each in the window, and ends in the finished state.
/// Entries are taken against the uninstaller's own folder and reached from it without
/// following a link; one that leads outside it is kept. Cuts vars.strInfoPath to the
/// record's folder. When an entry stays, the record and its folder are kept for another run;
/// an unreadable or empty record touches nothing.
class RemovalRun
{
public:
    RemovalRun(UninstallVars &vars, RemovalWindow &window,
        std::chrono::milliseconds waitLimit = entryWaitLimit);

    RemovalOutcome run();

private:
    enum class Lookup { file, dir };
    enum class Result { gone, stayed, notEmpty, outside };
    struct Line
    {
        RecordEntry entry;
        bool tooLong = false;
    };
    struct Pending
    {
        std::string shown;
        std::vector<std::string> parts;
    };

    void runEntries(const std::vector<Line> &lines, RemovalOutcome &outcome);
    void retryFolders(RemovalOutcome &outcome);
    void removeRecord(RemovalOutcome &outcome);
    /// Removes the entry at `parts` below the install folder.
    Result remove(Lookup lookup, const std::vector<std::string> &parts);
    /// Waits until the lookup no longer finds the entry, or the wait limit passes, unless
    /// the deletion failed in a way no wait can mend. True when the entry is gone.
    bool waitUntilGone(Lookup lookup, const std::vector<std::string> &parts, int deleteError);
    bool stillThere(Lookup lookup, const std::vector<std::string> &parts);
    void finish(const RemovalOutcome &outcome);
    void letEventsRunNow();
    void letEventsRunIfDue();

    UninstallVars &vars;
    RemovalWindow &window;
    std::chrono::milliseconds waitLimit;
    std::chrono::steady_clock::time_point lastEvents;
    std::string installFolder;
    int rootFd = -1;
    /// Folders that were not empty when their line came, tried once more at the end.
    std::vector<Pending> pending;
    /// What stayed, as paths below the install folder.
    std::vector<std::string> stayedInside;
};

} // namespace tarnwick
