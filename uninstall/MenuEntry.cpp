// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#include "uninstall/MenuEntry.h"

#include "uninstall/DesktopEntry.h"
#include "uninstall/FileChecks.h"

#include <cerrno>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace tarnwick {

namespace {

constexpr std::string_view desktopSuffix = ".desktop";

/// What the look found, with the folder kept open and the file's identity for the removal.
struct Look
{
    int error = 0; ///< 0 when the entry was read
    bool ours = false;
    struct stat identity = {};
};

Look look(int folder, const std::string &name, const std::string &installFolder)
{
    Look result;
    const Fd file(
        ::openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.get() < 0) {
        // A link at the name (ELOOP) is not ours; nothing there is nothing to do.
        result.error = errno == ENOENT ? ENOENT : EPERM;
        return result;
    }
    if (::fstat(file.get(), &result.identity) != 0 || !S_ISREG(result.identity.st_mode)
        || result.identity.st_size > maxMenuEntrySize) {
        result.error = EPERM;
        return result;
    }
    std::string text(static_cast<std::size_t>(result.identity.st_size) + 1, '\0');
    std::size_t got = 0;
    while (got < text.size()) {
        const ssize_t n = ::read(file.get(), text.data() + got, text.size() - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    // One byte more than its size tells a file that grew while it was read: not trusted.
    if (got > static_cast<std::size_t>(result.identity.st_size)) {
        result.error = EPERM;
        return result;
    }
    text.resize(got);
    result.ours = namesInstallFolder(text, installFolder);
    return result;
}

bool splitPath(const std::string &path, std::string &folder, std::string &name)
{
    const std::size_t slash = path.rfind('/');
    if (!path.starts_with('/') || slash == std::string::npos
        || path.find('\0') != std::string::npos)
        return false;
    folder = slash == 0 ? "/" : path.substr(0, slash);
    name = path.substr(slash + 1);
    return name.size() > desktopSuffix.size() && name.ends_with(desktopSuffix);
}

} // namespace

MenuEntryState menuEntryState(const std::string &path, const std::string &installFolder)
{
    std::string folderPath;
    std::string name;
    if (!splitPath(path, folderPath, name))
        return MenuEntryState::foreign;
    const Fd folder(::open(folderPath.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (folder.get() < 0)
        return errno == ENOENT ? MenuEntryState::absent : MenuEntryState::foreign;
    const Look found = look(folder.get(), name, installFolder);
    if (found.error == ENOENT)
        return MenuEntryState::absent;
    return found.error == 0 && found.ours ? MenuEntryState::ours : MenuEntryState::foreign;
}

int removeOwnMenuEntry(const std::string &path, const std::string &installFolder)
{
    std::string folderPath;
    std::string name;
    if (!splitPath(path, folderPath, name))
        return EPERM;
    const Fd folder(::open(folderPath.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (folder.get() < 0)
        return errno == ENOENT ? ENOENT : errno;
    const Look found = look(folder.get(), name, installFolder);
    if (found.error != 0)
        return found.error;
    if (!found.ours)
        return EPERM;
    // Still the file that was read, not one put in its place since.
    struct stat now = {};
    if (::fstatat(folder.get(), name.c_str(), &now, AT_SYMLINK_NOFOLLOW) != 0)
        return errno;
    if (now.st_dev != found.identity.st_dev || now.st_ino != found.identity.st_ino)
        return EPERM;
    return ::unlinkat(folder.get(), name.c_str(), 0) == 0 ? 0 : errno;
}

} // namespace tarnwick
