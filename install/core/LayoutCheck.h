// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

namespace tarnwick {

/// The first of `layout` (paths relative to the install folder `folder`, as it lies on disk)
/// at which something is that no earlier Tarnwick install there wrote, or "" when there is
/// none: the install may then write every one of them without taking a file of the user's.
/// Ours are the files an earlier record `recordFolder`/Install_Info.txt lists, that record
/// itself, and an uninstaller `uninstall` whose trailer names `recordFolder`; each only as a
/// regular file, never a link or a folder in its place.
std::string firstUnclaimed(const std::string &folder, const std::string &recordFolder,
    const std::vector<std::string> &layout);

} // namespace tarnwick
