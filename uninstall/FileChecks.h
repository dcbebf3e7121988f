// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#pragma once

#include <string>

// The file-system operations of the removal run, on the paths exactly as given (relative ones
// against the working directory). None of them follows a wildcard or a shell.
namespace tarnwick {

/// True when `path` opens for reading as a non-folder; closed again at once. Any failure
/// (missing, a folder, empty path, no access) gives false. Never blocks on a pipe.
bool FileExists(const std::string &path);

/// True when a lookup of `path` finds an entry of any kind (folder, file, even a dangling
/// link); false when nothing is there. Throws std::system_error when the lookup itself fails.
bool DirExists(const std::string &path);

/// Deletes the file (a link itself, never its target). Returns false on failure.
bool deleteFile(const std::string &path);

/// Removes the folder if it is empty. Returns false on failure.
bool removeFolder(const std::string &path);

} // namespace tarnwick
