// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#include "install/core/LayoutCheck.h"

#include "install/core/SafeWrite.h"
#include "uninstall/InstallRecord.h"
#include "uninstall/Startup.h"
#include "uninstall/UninstallError.h"

#include <cerrno>
#include <set>
#include <sstream>
#include <stdexcept>
#include <sys/stat.h>

namespace tarnwick {

namespace {

// Decides whether an install would overwrite something it cannot attribute to an earlier install.
// firstUnclaimed first collects the relative paths that the old record and a matching uninstaller
// account for, then walks the planned paths against that set and stops at the first mismatch.
// lookAt does the looking for both passes, so a link or a folder is never mistaken for a file of
// ours.
enum class Found { nothing, file, other };

Found lookAt(const std::string &path)
{
    struct stat info
    {
    };
    // Only a missing name, or a parent that is not a folder, means the place is free. Another
    // failure, such as a denied search, counts as occupied, so the check refuses rather than
    // guesses.
    if (::lstat(path.c_str(), &info) != 0)
        return errno == ENOENT || errno == ENOTDIR ? Found::nothing : Found::other;
    return S_ISREG(info.st_mode) ? Found::file : Found::other;
}

bool isOurUninstaller(const std::string &path, const std::string &recordFolder)
{
    // A file whose startup data cannot be read is simply not ours; the error must not end the
    // whole check.
    try {
        return readStartup(path).strInfoDir == recordFolder;
    } catch (const UninstallError &) {
        return false;
    }
}

} // namespace

std::string firstUnclaimed(const std::string &folder, const std::string &recordFolder,
    const std::vector<std::string> &layout)
{
    const std::string base = normalPath(folder) + "/";
    const std::string record = recordFolder + "/Install_Info.txt";
    std::set<std::string> ours;
    if (lookAt(base + record) == Found::file) {
        ours.insert(record);
        std::istringstream text;
        try {
            text.str(readWhole(base + record));
        } catch (const std::runtime_error &) {
            // A record that cannot be read claims nothing.
        }
        InstallRecord lines(text);
        while (const auto line = lines.nextLine()) {
            const RecordEntry entry = parseRecordLine(*line);
            // Only relative file entries count. A line that was too long is skipped, because its
            // path may not be the whole one.
            if (entry.kind == RecordEntry::Kind::file && !entry.path.empty()
                && entry.path.front() != '/' && !lines.lastLineTooLong())
                ours.insert(normalPath(entry.path));
        }
    }
    if (lookAt(base + "uninstall") == Found::file
        && isOurUninstaller(base + "uninstall", recordFolder))
        ours.insert("uninstall");

    std::vector<std::string> wanted = layout;
    wanted.push_back("uninstall");
    wanted.push_back(record);
    for (const std::string &rel : wanted) {
        const Found found = lookAt(base + rel);
        if (found == Found::nothing)
            continue;
        // Both sides go through normalPath, so a different spelling of the same path still
        // matches.
        if (found != Found::file || !ours.contains(normalPath(rel)))
            return base + rel;
    }
    return {};
}

} // namespace tarnwick
