// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#pragma once

#include "uninstall/UninstallVars.h"

#include <string>
#include <string_view>

namespace tarnwick {

/// The record's file name, with the separator in front; the removal run cuts exactly this many
/// characters off the record's path to get its folder.
inline constexpr std::string_view kInfoFileSuffix = "/Install_Info.txt";

/// The folder of `exePath` with one trailing '/', which a root folder already has.
std::string folderPrefix(const std::string &exePath);

/// Reads and decodes the trailer of the executable at `exePath` (the running program's own
/// path) and fills all four texts. Title field first, then folder field. Throws UninstallError
/// when the file cannot be read, is shorter than the trailer, or a field does not decode.
UninstallVars readStartup(const std::string &exePath);

} // namespace tarnwick
