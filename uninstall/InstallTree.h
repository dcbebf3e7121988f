// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#pragma once

#include "uninstall/FileChecks.h"

#include <string>
#include <vector>

// The install folder as the removal run sees it: every entry of the record is placed inside
// it or refused, and reached from it one folder at a time without following a link, so that
// no entry, link or folder swapped in on the way can lead the run outside.
namespace tarnwick {

/// Where a record entry leads, taken against the install folder.
struct EntryPlace
{
    enum class Kind {
        /// Below the install folder, by `parts`.
        inside,
        /// The install folder itself.
        installFolder,
        /// Absolute elsewhere, or climbing out with "..".
        outside,
        /// An empty path, or one holding a NUL: it names nothing.
        nothing,
    };
    Kind kind = Kind::nothing;
    /// The names below the install folder, "." and ".." already taken out.
    std::vector<std::string> parts;
};

/// Places `entry` (relative to `installFolder`, or absolute) without touching the disk.
/// `installFolder` is absolute and has no link in it.
EntryPlace placeEntry(const std::string &installFolder, const std::string &entry);

/// The folder that holds an entry, reached from the install folder without following a link,
/// and the entry's name in it.
class EntryParent
{
public:
    enum class Status {
        /// `fd()` is the entry's folder.
        open,
        /// A folder on the way is missing or is not a folder: nothing is at the entry.
        missing,
        /// A folder on the way is a link: the entry lies outside the install.
        throughLink,
        /// A folder on the way cannot be opened; `error()` says why.
        failed,
    };

    /// `rootFd` is the install folder, open; `parts` is not empty.
    EntryParent(int rootFd, const std::vector<std::string> &parts);
    ~EntryParent();
    EntryParent(const EntryParent &) = delete;
    EntryParent &operator=(const EntryParent &) = delete;

    Status status() const { return state; }
    int error() const { return failure; }
    int fd() const { return folder; }
    const std::string &name() const { return last; }

    /// What is at the entry, no link followed.
    Presence presence() const;
    /// unlink (or rmdir for `asFolder`) of the entry: 0 or the error number.
    int remove(bool asFolder) const;

private:
    int folder = -1;
    bool owned = false;
    Status state = Status::open;
    int failure = 0;
    std::string last;
};

/// Opens `path`, a folder, to walk from (O_PATH, no link followed at its last name). -1 and
/// errno on failure.
int openFolder(const std::string &path);

} // namespace tarnwick
