// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

namespace tarnwick {

/// Writes `target` as a copy of the built uninstaller `source` with the trailer for `title`
/// and `folder` appended, executable like the source. The copy is made beside `target` as a
/// new file (never through a file or link already there) and renamed into place, so
/// `target` is either the old file or the complete new one, never a half-written or
/// twice-stamped file. Throws UninstallError (ValueDoesNotFit) for a title or
/// folder that does not fit, std::runtime_error when a file cannot be read or written.
void stampUninstallerCopy(const std::string &source, const std::string &target,
    std::string_view title, std::string_view folder);

} // namespace tarnwick
