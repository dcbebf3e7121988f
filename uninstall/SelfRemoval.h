// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#pragma once

#include "uninstall/FileChecks.h"

#include <string>

// Finish: the uninstaller deletes its own executable from its own process, which Linux
// allows while it runs. No script, no temporary folder and no other process take part.
namespace tarnwick {

/// How the self-removal ended.
struct SelfRemoval
{
    enum class Kind {
        /// The executable is gone (and the install folder too, when asked and empty).
        removed,
        /// The path no longer names the running program (another file or a link took its
        /// place): that file stays.
        notTheSameFile,
        /// The executable could not be deleted; `error` says why.
        failed,
    };
    Kind kind = Kind::failed;
    int error = 0;
};

/// The file the running program was started from: the one behind /proc/self/exe, or, where
/// that cannot be opened, `started`, the identity taken at the start.
FileIdentity runningProgram(const FileIdentity &started);

/// Deletes `exePath` if it still names the file `running`: device and inode compared with
/// what the path names, looked up without following a link, which must be a regular file.
/// The check and the unlink go through the same open folder. Then, when `removeFolder` is
/// set, removes the executable's folder if it is empty.
SelfRemoval removeSelf(
    const std::string &exePath, const FileIdentity &running, bool removeFolder = false);

} // namespace tarnwick
