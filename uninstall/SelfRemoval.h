// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

// The script that deletes the uninstaller's executable once the uninstaller has ended, then
// itself. It lies in the working directory and names the executable relative to it.
namespace tarnwick {

/// The script's name on this system, in the working directory.
inline constexpr std::string_view kScriptName = "Del.sh";
/// How often the script tests whether the uninstaller has ended, and how often it tries to
/// delete the executable, before it gives up (a pause of a fifth of a second between tries).
constexpr int kScriptWaitTries = 150;
constexpr int kScriptDeleteTries = 25;

/// `name` as one POSIX sh word that stands for itself, whatever characters it holds.
std::string shellQuote(std::string_view name);

/// The POSIX sh script: wait (bounded) for process `pid` to end, delete `exeName` until it is
/// gone (bounded), then delete the script. Every name is quoted; two copies may run at once.
std::string selfRemovalScript(std::string_view exeName, long long pid);

/// The five CRLF lines of the Windows script Del.bat for the executable's name without ".exe",
/// with the names quoted and '%' doubled so that the command interpreter reads them literally.
std::string windowsDelBat(std::string_view exeBaseName);

/// Writes `text` to `path`, replacing an old file. Throws UninstallError (FileNotWritten).
void writeScript(const std::string &path, const std::string &text);

} // namespace tarnwick
