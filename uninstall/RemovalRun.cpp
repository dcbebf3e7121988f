// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#include "uninstall/RemovalRun.h"

#include "uninstall/FileChecks.h"
#include "uninstall/InstallRecord.h"
#include "uninstall/InstallTree.h"
#include "uninstall/MenuEntry.h"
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
// How much of a line too long to name a path the Details list shows.
constexpr std::size_t shownOfLongLine = 60;

struct RecordText
{
    std::string text;
    /// Empty on success.
    std::string reason;
    int error = 0;
};

// The whole record, read before anything is removed, so that a record that cannot be read
// is known before the first deletion. Never more than maxRecordSize bytes are kept.
RecordText readRecord(const std::string &path)
{
    RecordText out;
    if (!representable(path)) {
        out.reason = "its path holds a NUL";
        return out;
    }
    // Non-blocking, so that a pipe in the record's place cannot stall the run.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        out.error = errno;
        out.reason = std::strerror(errno);
        return out;
    }
    const std::string tooLarge
        = "it is larger than " + std::to_string(maxRecordSize / (1024 * 1024)) + " MiB";
    struct stat info
    {
    };
    if (::fstat(fd, &info) != 0) {
        out.reason = std::strerror(errno);
    } else if (!S_ISREG(info.st_mode)) {
        out.reason = "it is not a file";
    } else if (static_cast<unsigned long long>(info.st_size) > maxRecordSize) {
        out.reason = tooLarge;
    } else {
        std::string chunk(readChunk, '\0');
        for (;;) {
            const ssize_t got = ::read(fd, chunk.data(), chunk.size());
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0) {
                out.reason = std::strerror(errno);
                break;
            }
            if (got == 0)
                break;
            // A record that grows while it is read is held to the same bound.
            if (out.text.size() + static_cast<std::size_t>(got) > maxRecordSize) {
                out.reason = tooLarge;
                break;
            }
            out.text.append(chunk, 0, static_cast<std::size_t>(got));
        }
    }
    ::close(fd);
    if (!out.reason.empty())
        out.text.clear();
    return out;
}

std::string count(std::size_t n, const char *one, const char *many)
{
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

std::string joined(const std::vector<std::string> &parts)
{
    std::string out;
    for (const std::string &part : parts)
        out += (out.empty() ? "" : "/") + part;
    return out;
}

// The line after the finished text when something was kept on purpose; empty if nothing was.
std::string keptLine(const std::vector<KeptEntry> &kept)
{
    const auto number = [&kept](std::string_view reason) {
        return static_cast<std::size_t>(std::count_if(kept.begin(), kept.end(),
            [reason](const KeptEntry &entry) { return entry.reason == reason; }));
    };
    std::vector<std::string> parts;
    if (const std::size_t n = number(holdsOtherFiles))
        parts.push_back("kept " + count(n, "folder that holds", "folders that hold")
            + " files that were not installed");
    if (const std::size_t n = number(outsideInstall))
        parts.push_back("kept " + count(n, "entry", "entries") + " outside the install");
    if (const std::size_t n = number(lineTooLong))
        parts.push_back(
            "skipped " + count(n, "record line", "record lines") + " too long to name a path");
    if (parts.empty())
        return {};
    std::string line;
    for (const std::string &part : parts)
        line += (line.empty() ? "" : "; ") + part;
    line.front() = static_cast<char>(line.front() - 'a' + 'A');
    return line + " (see Details).";
}

bool below(const std::string &path, const std::string &folder)
{
    return path.size() > folder.size() && path.starts_with(folder) && path[folder.size()] == '/';
}

} // namespace

int RemovalOutcome::exitStatus() const
{
    switch (kind) {
    case Kind::finished:
    case Kind::alreadyRemoved:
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
    std::string text;
    switch (kind) {
    case Kind::finished:
        text = "Finished Removing " + title + ".";
        break;
    case Kind::entriesStayed:
        text = "Could not remove " + count(stayed.size(), "entry", "entries") + " of " + title
            + " (see Details)."
            + (keepsUninstaller()
                    ? " Uninstall and its record stay: run it again once they can be removed."
                    : "");
        break;
    case Kind::recordUnreadable:
        return "Nothing was removed: the install record of " + title + " cannot be read (" + reason
            + "). Uninstall stays.";
    case Kind::recordEmpty:
        return "Nothing was removed: the install record of " + title
            + " lists no file or folder. Uninstall stays.";
    case Kind::alreadyRemoved:
        return "Nothing to remove: " + title + " was already removed.";
    }
    const std::string second = keptLine(kept);
    return second.empty() ? text : text + "\n" + second;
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
    const RecordText record = readRecord(vars.strInfoPath);
    std::vector<Line> lines;
    {
        std::istringstream in(record.text);
        InstallRecord reader(in);
        while (const auto line = reader.nextLine()) {
            const RecordEntry entry = parseRecordLine(*line);
            if (reader.lastLineTooLong())
                lines.push_back({{RecordEntry::Kind::other, *line}, true});
            else if (entry.kind != RecordEntry::Kind::other)
                lines.push_back({entry, false});
        }
    }
    installFolder = normalPath(folderPrefix(vars.strExePath));
    const std::string recordFolder = vars.strInfoPath.substr(
        0, vars.strInfoPath.size() - std::min(vars.strInfoPath.size(), infoFileSuffix.size()));
    if (record.error == ENOENT && normalPath(recordFolder) != installFolder
        && lookUp(recordFolder) == Presence::absent) {
        // An earlier run removed the install and its record but was ended before the
        // uninstaller could go: nothing is left but the uninstaller itself.
        outcome.kind = RemovalOutcome::Kind::alreadyRemoved;
        outcome.recordRemoved = true;
        finish(outcome);
        return outcome;
    }
    const bool hasEntry
        = std::any_of(lines.begin(), lines.end(), [](const Line &line) { return !line.tooLong; });
    if (!record.reason.empty() || !hasEntry) {
        // Nothing is touched: without its list the uninstaller cannot tell what is the
        // install's, and it stays so that the user still has it.
        outcome.kind = record.reason.empty() ? RemovalOutcome::Kind::recordEmpty
                                             : RemovalOutcome::Kind::recordUnreadable;
        outcome.reason = record.reason;
        outcome.stayed.push_back(vars.strInfoPath);
        finish(outcome);
        return outcome;
    }

    rootFd = openFolder(installFolder);
    runEntries(lines, outcome);
    retryFolders(outcome);
    if (outcome.stayed.empty())
        removeRecord(outcome);
    if (rootFd >= 0)
        ::close(rootFd);
    rootFd = -1;
    if (!outcome.stayed.empty())
        outcome.kind = RemovalOutcome::Kind::entriesStayed;
    finish(outcome);
    return outcome;
}

void RemovalRun::runEntries(const std::vector<Line> &lines, RemovalOutcome &outcome)
{
    for (const Line &line : lines) {
        if (line.tooLong) {
            outcome.kept.push_back(
                {line.entry.path.substr(0, shownOfLongLine) + "...", std::string(lineTooLong)});
            continue;
        }
        const RecordEntry &entry = line.entry;
        const bool isFile = entry.kind == RecordEntry::Kind::file;
        const EntryPlace place = placeEntry(installFolder, entry.path);
        if (place.kind == EntryPlace::Kind::outside) {
            // The install's own menu entry, told by what it says, is the one outside entry
            // that goes; anything else there stays.
            const MenuEntryState menuEntry
                = isFile ? menuEntryState(entry.path, installFolder) : MenuEntryState::foreign;
            if (menuEntry == MenuEntryState::ours) {
                window.setConfirmText("Now Removing File " + entry.path + "...");
                if (const int error = removeOwnMenuEntry(entry.path, installFolder);
                    error != 0 && error != ENOENT)
                    outcome.stayed.push_back(entry.path);
                letEventsRunIfDue();
            } else if (menuEntry == MenuEntryState::foreign) {
                outcome.kept.push_back({entry.path, std::string(outsideInstall)});
            }
            continue;
        }
        window.setConfirmText(
            (isFile ? "Now Removing File " : "Now Removing Directory ") + entry.path + "...");
        if (place.kind == EntryPlace::Kind::installFolder && !isFile) {
            // It holds the uninstaller: it can go only after it, when it is empty by then.
            outcome.removeInstallFolder = true;
        } else if (place.kind == EntryPlace::Kind::inside) {
            switch (remove(isFile ? Lookup::file : Lookup::dir, place.parts)) {
            case Result::gone:
                break;
            case Result::notEmpty:
                pending.push_back({entry.path, place.parts});
                break;
            case Result::outside:
                outcome.kept.push_back({entry.path, std::string(outsideInstall)});
                break;
            case Result::stayed:
                outcome.stayed.push_back(entry.path);
                stayedInside.push_back(joined(place.parts));
                break;
            }
        }
        letEventsRunIfDue();
    }
}

void RemovalRun::retryFolders(RemovalOutcome &outcome)
{
    // A folder listed before files inside it is empty once they are gone; one that still
    // holds what the record does not list is the user's to keep, unless something listed
    // that could not be removed is what fills it.
    for (const Pending &folder : pending) {
        const Result result = remove(Lookup::dir, folder.parts);
        if (result == Result::gone)
            continue;
        const std::string inside = joined(folder.parts);
        const bool holdsStayed = std::any_of(stayedInside.begin(), stayedInside.end(),
            [&inside](const std::string &path) { return below(path, inside); });
        if (result == Result::outside) {
            outcome.kept.push_back({folder.shown, std::string(outsideInstall)});
        } else if (result == Result::notEmpty && !holdsStayed) {
            outcome.kept.push_back({folder.shown, std::string(holdsOtherFiles)});
        } else {
            outcome.stayed.push_back(folder.shown);
            stayedInside.push_back(inside);
        }
    }
}

void RemovalRun::removeRecord(RemovalOutcome &outcome)
{
    window.setConfirmText("Now Removing File " + vars.strInfoPath + "...");
    const EntryPlace record = placeEntry(installFolder, vars.strInfoPath);
    if (record.kind != EntryPlace::Kind::inside
        || remove(Lookup::file, record.parts) != Result::gone) {
        outcome.stayed.push_back(vars.strInfoPath);
        return;
    }
    outcome.recordRemoved = true;
    if (vars.strInfoPath.size() >= infoFileSuffix.size())
        vars.strInfoPath.resize(vars.strInfoPath.size() - infoFileSuffix.size());
    window.setConfirmText("Now Removing Directory " + vars.strInfoPath + "...");
    const EntryPlace folder = placeEntry(installFolder, vars.strInfoPath);
    // A record kept in the uninstaller's own folder: that folder cannot go while the
    // uninstaller is in it, and it is not the install's to report.
    if (folder.kind != EntryPlace::Kind::inside)
        return;
    const Result result = remove(Lookup::dir, folder.parts);
    if (result == Result::notEmpty)
        outcome.kept.push_back({vars.strInfoPath, std::string(holdsOtherFiles)});
    else if (result != Result::gone)
        outcome.stayed.push_back(vars.strInfoPath);
}

RemovalRun::Result RemovalRun::remove(Lookup lookup, const std::vector<std::string> &parts)
{
    if (rootFd < 0)
        return Result::stayed;
    const EntryParent parent(rootFd, parts);
    if (parent.status() == EntryParent::Status::throughLink)
        return Result::outside;
    const int error = parent.remove(lookup == Lookup::dir);
    if (lookup == Lookup::dir && (error == ENOTEMPTY || error == EEXIST))
        return Result::notEmpty;
    return waitUntilGone(lookup, parts, error) ? Result::gone : Result::stayed;
}

bool RemovalRun::stillThere(Lookup lookup, const std::vector<std::string> &parts)
{
    const Presence presence = EntryParent(rootFd, parts).presence();
    if (lookup == Lookup::file) {
        // Whatever is there but a folder, even a file that cannot be opened; a folder named
        // as a file is left alone as the record's mistake.
        return presence == Presence::notFolder || presence == Presence::unknown;
    }
    // A lookup that fails cannot say the entry is gone.
    return presence != Presence::absent;
}

bool RemovalRun::waitUntilGone(
    Lookup lookup, const std::vector<std::string> &parts, int deleteError)
{
    if (isLastingFailure(deleteError))
        return !stillThere(lookup, parts);
    const auto start = std::chrono::steady_clock::now();
    while (stillThere(lookup, parts)) {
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
