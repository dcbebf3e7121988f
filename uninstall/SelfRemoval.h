// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#pragma once

#include "uninstall/FileChecks.h"

#include <string>
#include <string_view>

// The script that deletes the uninstaller's executable once the uninstaller has ended, then
// itself and its folder. It lies in a private folder of its own, never in the working
// directory, and names the executable by its absolute path.
namespace tarnwick {

/// The script's file name inside its private folder.
inline constexpr std::string_view scriptName = "Del.sh";
/// How often the script tests whether the uninstaller has ended, and how often it tries to
/// delete the executable, before it gives up (a pause of a fifth of a second between tries).
constexpr int scriptWaitTries = 150;
constexpr int scriptDeleteTries = 25;

/// `name` as one POSIX sh word that stands for itself, whatever characters it holds.
std::string shellQuote(std::string_view name);

/// The identity as `stat -c '%d %i %f %s %.9Y'` prints it for the same file; "unknown" for an
/// identity that is not known, which stat never prints.
std::string identityText(const FileIdentity &identity);

/// The POSIX sh script: wait (bounded) for process `pid` to end; then, as long as the path
/// `exePath` still names the file `exe` (its whole identity, no link followed), delete it
/// (bounded); then delete the script `scriptPath` and remove its folder `folder`. Every name
/// is quoted; two copies may run at once. An unknown identity deletes nothing.
std::string selfRemovalScript(std::string_view exePath, const FileIdentity &exe,
    std::string_view scriptPath, std::string_view folder, long long pid);

/// Where the script's private folder is made: `runtimeDir` ($XDG_RUNTIME_DIR) when it is an
/// absolute path, else `tempDir` ($TMPDIR) when absolute, else /tmp. Null means unset.
std::string scriptFolderBase(const char *runtimeDir, const char *tempDir);

/// Makes a new private folder (mode 0700) under `base`. Throws UninstallError (FileNotWritten).
std::string makeScriptFolder(const std::string &base);

/// The five CRLF lines of the Windows script Del.bat for the executable's full path, ".exe"
/// included, and the script's own full path, with the names quoted and '%' doubled so that
/// the command interpreter reads them literally.
std::string windowsDelBat(std::string_view exePath, std::string_view scriptPath);

/// Writes `text` to `path` as a new file; an existing file or link there is never written
/// through. Throws UninstallError (FileNotWritten).
void writeScript(const std::string &path, const std::string &text);

} // namespace tarnwick
