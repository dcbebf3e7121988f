// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#pragma once

#include <string>

// The one entry outside the install folder that the install writes and its uninstaller may
// remove: the game's desktop entry in the user's applications folder, so that a menu lists a
// game installed anywhere. It is told apart by what it says, never by its name alone.
namespace tarnwick {

/// What is at a path where a menu entry may lie, for the install of one folder.
enum class MenuEntryState {
    /// Nothing there.
    absent,
    /// A regular file, no link, named *.desktop, whose Exec and Path name the install folder
    /// as the install writes them.
    ours,
    /// Anything else: another install's entry, the user's own, a link, a folder.
    foreign,
};

/// The largest entry that is read; the install writes well under a kilobyte.
inline constexpr long maxMenuEntrySize = 64 * 1024;

/// Looks at `path` (absolute) without following a link at its last name.
MenuEntryState menuEntryState(const std::string &path, const std::string &installFolder);

/// Removes the entry at `path` if it is the install's own (see MenuEntryState::ours): the
/// file that was read is the one removed. 0 when it was removed, ENOENT when nothing is
/// there, EPERM when it is not the install's, else the error number.
int removeOwnMenuEntry(const std::string &path, const std::string &installFolder);

} // namespace tarnwick
