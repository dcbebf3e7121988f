// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#pragma once

#include "uninstall/FileChecks.h"

#include <string>

namespace tarnwick {

/// The four texts the uninstaller carries from its start to the removal run, and the identity
/// of its executable. Paths use '/'.
struct UninstallVars
{
    /// Full path of the uninstaller's own executable: the folder prefix and its file name.
    std::string strExePath;
    /// Product title from the trailer's title field.
    std::string strTitle;
    /// Folder of the install record, relative to the uninstaller's folder (may be empty).
    std::string strInfoDir;
    /// Full path of the install record; the removal run cuts it to the record's folder.
    std::string strInfoPath;
    /// The executable as it was at the start; the self-removal deletes only that very file.
    FileIdentity exeIdentity;
};

} // namespace tarnwick
