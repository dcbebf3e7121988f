// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#include "uninstall/RemovalRun.h"

#include "uninstall/FileChecks.h"
#include "uninstall/InstallRecord.h"
#include "uninstall/Startup.h"

#include <fstream>
#include <thread>

namespace tarnwick {

namespace {

// Between two tests of a wait: long enough not to spin, short enough to feel instant.
constexpr std::chrono::milliseconds kRetestPause{5};

} // namespace

RemovalRun::RemovalRun(
    UninstallVars &uninstallVars, RemovalWindow &removalWindow, std::chrono::milliseconds limit)
    : vars(uninstallVars), window(removalWindow), waitLimit(limit)
{ }

void RemovalRun::run()
{
    window.setWindowEnabled(false);
    window.setBusyPointer(true);
    window.setConfirmText("Now Removing All Files And Directories...");
    letEventsRunNow();

    {
        // A record that cannot be opened reads as empty: the run goes on with its own removal.
        std::ifstream file(vars.strInfoPath, std::ios::binary);
        InstallRecord record(file);
        while (file) {
            const std::optional<std::string> line = record.nextLine();
            if (!line)
                break;
            const RecordEntry entry = parseRecordLine(*line);
            if (entry.kind == RecordEntry::Kind::File)
                removeFile(entry.path);
            else if (entry.kind == RecordEntry::Kind::Dir)
                removeDir(entry.path);
            letEventsRunIfDue();
        }
    }

    removeFile(vars.strInfoPath);
    if (vars.strInfoPath.size() >= kInfoFileSuffix.size())
        vars.strInfoPath.resize(vars.strInfoPath.size() - kInfoFileSuffix.size());
    removeDir(vars.strInfoPath);

    window.setConfirmText("Finished Removing " + vars.strTitle + ".");
    window.setBusyPointer(false);
    window.hideYesButton();
    window.setNoCaption("Finish");
    window.setWindowEnabled(true);
}

void RemovalRun::removeFile(const std::string &path)
{
    window.setConfirmText("Now Removing File " + path + "...");
    deleteFile(path);
    waitUntilGone(Lookup::File, path);
}

void RemovalRun::removeDir(const std::string &path)
{
    window.setConfirmText("Now Removing Directory " + path + "...");
    removeFolder(path);
    waitUntilGone(Lookup::Dir, path);
}

bool RemovalRun::stillThere(Lookup lookup, const std::string &path)
{
    try {
        return lookup == Lookup::File ? FileExists(path) : DirExists(path);
    } catch (const std::exception &) {
        // A lookup that fails cannot say the entry is gone.
        return true;
    }
}

void RemovalRun::waitUntilGone(Lookup lookup, const std::string &path)
{
    const auto start = std::chrono::steady_clock::now();
    while (stillThere(lookup, path)) {
        if (std::chrono::steady_clock::now() - start >= waitLimit)
            return;
        letEventsRunNow();
        std::this_thread::sleep_for(kRetestPause);
    }
}

void RemovalRun::letEventsRunNow()
{
    window.processEvents();
    lastEvents = std::chrono::steady_clock::now();
}

void RemovalRun::letEventsRunIfDue()
{
    if (std::chrono::steady_clock::now() - lastEvents >= kRepaintInterval)
        letEventsRunNow();
}

} // namespace tarnwick
