// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#include "uninstall/RemovalRun.h"

#include "uninstall/FileChecks.h"
#include "uninstall/InstallRecord.h"
#include "uninstall/Startup.h"
#include "uninstall/UninstallError.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sstream>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace tarnwick {

namespace {

// Between two tests of a wait: long enough not to spin, short enough to feel instant.
constexpr std::chrono::milliseconds retestPause{5};
constexpr std::size_t readChunk = 64 * 1024;

// The whole record, read before anything is removed, so that a record that cannot be read
// is known before the first deletion. Empty `reason` on success.
std::string readRecord(const std::string &path, std::string &reason)
{
    if (!representable(path)) {
        reason = "its path holds a NUL";
        return {};
    }
    // Non-blocking, so that a pipe in the record's place cannot stall the run.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        reason = std::strerror(errno);
        return {};
    }
    std::string text;
    struct stat info
    {
    };
    if (::fstat(fd, &info) != 0) {
        reason = std::strerror(errno);
    } else if (!S_ISREG(info.st_mode)) {
        reason = "it is not a file";
    } else {
        std::string chunk(readChunk, '\0');
        for (;;) {
            const ssize_t got = ::read(fd, chunk.data(), chunk.size());
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0) {
                reason = std::strerror(errno);
                text.clear();
                break;
            }
            if (got == 0)
                break;
            text.append(chunk, 0, static_cast<std::size_t>(got));
        }
    }
    ::close(fd);
    return text;
}

std::vector<RecordEntry> recordEntries(const std::string &text)
{
    std::istringstream in(text);
    InstallRecord record(in);
    std::vector<RecordEntry> entries;
    while (const auto line = record.nextLine())
        entries.push_back(parseRecordLine(*line));
    return entries;
}

std::string entryCount(std::size_t n)
{
    return std::to_string(n) + (n == 1 ? " entry" : " entries");
}

bool sameFolder(const std::string &a, const std::string &b)
{
    return normalPath(a) == normalPath(b);
}

} // namespace

int RemovalOutcome::exitStatus() const
{
    switch (kind) {
    case Kind::finished:
        return 0;
    case Kind::entriesStayed:
        return static_cast<int>(ErrorNumber::entriesStayed);
    case Kind::recordUnreadable:
    case Kind::recordEmpty:
        break;
    }
    return static_cast<int>(ErrorNumber::recordUnusable);
}

std::string RemovalOutcome::finishedText(const std::string &title) const
{
    switch (kind) {
    case Kind::finished:
        break;
    case Kind::entriesStayed:
        return "Could not remove " + entryCount(stayed.size()) + " of " + title + " (see Details)."
            + (keepsUninstaller()
                    ? " Uninstall and its record stay: run it again once they can be removed."
                    : "");
    case Kind::recordUnreadable:
        return "Nothing was removed: the install record of " + title + " cannot be read (" + reason
            + "). Uninstall stays.";
    case Kind::recordEmpty:
        return "Nothing was removed: the install record of " + title
            + " lists no file or folder. Uninstall stays.";
    }
    return "Finished Removing " + title + ".";
}

RemovalRun::RemovalRun(
    UninstallVars &uninstallVars, RemovalWindow &removalWindow, std::chrono::milliseconds limit)
    : vars(uninstallVars), window(removalWindow), waitLimit(limit)
{ }

RemovalOutcome RemovalRun::run()
{
    window.setWindowEnabled(false);
    window.setBusyPointer(true);
    window.setConfirmText("Now Removing All Files And Directories...");
    letEventsRunNow();

    RemovalOutcome outcome;
    const std::vector<RecordEntry> entries
        = recordEntries(readRecord(vars.strInfoPath, outcome.reason));
    const bool hasEntry = std::any_of(entries.begin(), entries.end(),
        [](const RecordEntry &entry) { return entry.kind != RecordEntry::Kind::other; });
    if (!outcome.reason.empty() || !hasEntry) {
        // Nothing is touched: without its list the uninstaller cannot tell what is the
        // install's, and it stays so that the user still has it.
        outcome.kind = outcome.reason.empty() ? RemovalOutcome::Kind::recordEmpty
                                              : RemovalOutcome::Kind::recordUnreadable;
        outcome.stayed.push_back(vars.strInfoPath);
        finish(outcome);
        return outcome;
    }

    runEntries(entries, outcome);
    if (outcome.stayed.empty())
        removeRecord(outcome);
    if (!outcome.stayed.empty())
        outcome.kind = RemovalOutcome::Kind::entriesStayed;
    finish(outcome);
    return outcome;
}

void RemovalRun::runEntries(const std::vector<RecordEntry> &entries, RemovalOutcome &outcome)
{
    const std::string prefix = folderPrefix(vars.strExePath);
    for (const RecordEntry &entry : entries) {
        const std::string path = resolveEntry(prefix, entry.path);
        bool gone = true;
        if (entry.kind == RecordEntry::Kind::file)
            gone = removeFile(entry.path, path);
        else if (entry.kind == RecordEntry::Kind::dir)
            gone = removeDir(entry.path, path);
        if (!gone)
            outcome.stayed.push_back(entry.path);
        letEventsRunIfDue();
    }
}

void RemovalRun::removeRecord(RemovalOutcome &outcome)
{
    if (!removeFile(vars.strInfoPath, vars.strInfoPath)) {
        outcome.stayed.push_back(vars.strInfoPath);
        return;
    }
    outcome.recordRemoved = true;
    if (vars.strInfoPath.size() >= infoFileSuffix.size())
        vars.strInfoPath.resize(vars.strInfoPath.size() - infoFileSuffix.size());
    const bool gone = removeDir(vars.strInfoPath, vars.strInfoPath);
    // A record kept in the uninstaller's own folder: that folder cannot go while the
    // uninstaller is in it, and it is not the install's to report.
    if (!gone && !sameFolder(vars.strInfoPath, folderPrefix(vars.strExePath)))
        outcome.stayed.push_back(vars.strInfoPath);
}

bool RemovalRun::removeFile(const std::string &shown, const std::string &path)
{
    window.setConfirmText("Now Removing File " + shown + "...");
    const int error = deleteFile(path);
    return waitUntilGone(Lookup::file, path, error);
}

bool RemovalRun::removeDir(const std::string &shown, const std::string &path)
{
    window.setConfirmText("Now Removing Directory " + shown + "...");
    const int error = removeFolder(path);
    return waitUntilGone(Lookup::dir, path, error);
}

bool RemovalRun::stillThere(Lookup lookup, const std::string &path)
{
    if (lookup == Lookup::file) {
        // Whatever is there but a folder, even a file that cannot be opened; a folder named
        // as a file is left alone as the record's mistake.
        const Presence presence = lookUp(path);
        return presence == Presence::notFolder || presence == Presence::unknown;
    }
    try {
        return DirExists(path);
    } catch (const std::exception &) {
        // A lookup that fails cannot say the entry is gone.
        return true;
    }
}

bool RemovalRun::waitUntilGone(Lookup lookup, const std::string &path, int deleteError)
{
    if (isLastingFailure(deleteError))
        return !stillThere(lookup, path);
    const auto start = std::chrono::steady_clock::now();
    while (stillThere(lookup, path)) {
        if (std::chrono::steady_clock::now() - start >= waitLimit)
            return false;
        letEventsRunNow();
        std::this_thread::sleep_for(retestPause);
    }
    return true;
}

void RemovalRun::finish(const RemovalOutcome &outcome)
{
    window.setConfirmText(outcome.finishedText(vars.strTitle));
    window.setBusyPointer(false);
    window.hideYesButton();
    window.setNoCaption("Finish");
    window.setWindowEnabled(true);
}

void RemovalRun::letEventsRunNow()
{
    window.processEvents();
    lastEvents = std::chrono::steady_clock::now();
}

void RemovalRun::letEventsRunIfDue()
{
    if (std::chrono::steady_clock::now() - lastEvents >= repaintInterval)
        letEventsRunNow();
}

} // namespace tarnwick
