// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#pragma once

#include "uninstall/RunTexts.h"
#include "uninstall/UninstallVars.h"

#include <string>
#include <string_view>

namespace tarnwick {

/// The record's file name, with the separator in front; the removal run cuts exactly this many
/// characters off the record's path to get its folder.
inline constexpr std::string_view infoFileSuffix = "/Install_Info.txt";

/// The folder of `exePath` with one trailing '/', which a root folder already has.
std::string folderPrefix(const std::string &exePath);

/// `path` absolute with every link resolved, or `path` itself when it cannot be resolved.
std::string resolvedPath(const std::string &path);

/// Reads and decodes the trailer of the executable at `startPath` (the running program's own
/// path, links resolved here) and fills all four texts and the executable's identity. Title
/// field first, then folder field. Throws UninstallError when the file cannot be read, is
/// shorter than the trailer, or a field does not decode, its description worded through texts
/// (context "Startup").
UninstallVars readStartup(const std::string &startPath, const RunTexts &texts = RunTexts());

} // namespace tarnwick
