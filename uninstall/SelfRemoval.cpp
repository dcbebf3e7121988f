// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#include "uninstall/SelfRemoval.h"

#include "uninstall/FileChecks.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tarnwick {

namespace {

constexpr int folderFlags = O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

struct Split
{
    std::string folder;
    std::string name;
};

Split split(const std::string &path)
{
    const auto slash = path.rfind('/');
    if (slash == std::string::npos)
        return {".", path};
    return {slash == 0 ? "/" : path.substr(0, slash), path.substr(slash + 1)};
}

// The folder at `path`, if empty, through its parent and only while the parent's entry is
// still the folder the uninstaller ran in. Quietly nothing otherwise: it is only tidying up.
void removeEmptyFolder(const std::string &path)
{
    const Split place = split(path);
    if (place.name.empty() || place.name == "." || place.name == "..")
        return;
    const Fd parent(::open(place.folder.c_str(), folderFlags));
    const Fd folder(::open(path.c_str(), folderFlags));
    struct stat inParent
    {
    };
    struct stat opened
    {
    };
    if (parent.get() < 0 || folder.get() < 0 || ::fstat(folder.get(), &opened) != 0
        || ::fstatat(parent.get(), place.name.c_str(), &inParent, AT_SYMLINK_NOFOLLOW) != 0)
        return;
    if (S_ISDIR(inParent.st_mode) && inParent.st_dev == opened.st_dev
        && inParent.st_ino == opened.st_ino)
        ::unlinkat(parent.get(), place.name.c_str(), AT_REMOVEDIR);
}

} // namespace

FileIdentity runningProgram(const FileIdentity &started)
{
    const Fd exe(::open("/proc/self/exe", O_PATH | O_CLOEXEC));
    struct stat info
    {
    };
    if (exe.get() < 0 || ::fstat(exe.get(), &info) != 0)
        return started;
    FileIdentity identity;
    identity.known = true;
    identity.device = static_cast<unsigned long long>(info.st_dev);
    identity.inode = static_cast<unsigned long long>(info.st_ino);
    identity.mode = static_cast<unsigned int>(info.st_mode);
    return identity;
}

SelfRemoval removeSelf(const std::string &exePath, const FileIdentity &running, bool removeFolder)
{
    if (!representable(exePath))
        return {SelfRemoval::Kind::failed, EINVAL};
    // Without knowing which file runs, nothing is deleted.
    if (!running.known)
        return {SelfRemoval::Kind::notTheSameFile, 0};
    const Split place = split(exePath);
    const Fd folder(::open(place.folder.c_str(), folderFlags));
    if (folder.get() < 0)
        return {SelfRemoval::Kind::failed, errno};
    // The entry itself, a link never followed: a link in the executable's place is not it.
    const Fd entry(::openat(folder.get(), place.name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
    struct stat info
    {
    };
    if (entry.get() < 0 || ::fstat(entry.get(), &info) != 0) {
        const int error = errno;
        if (error == ENOENT)
            return {SelfRemoval::Kind::notTheSameFile, error};
        return {SelfRemoval::Kind::failed, error};
    }
    if (!S_ISREG(info.st_mode) || static_cast<unsigned long long>(info.st_dev) != running.device
        || static_cast<unsigned long long>(info.st_ino) != running.inode)
        return {SelfRemoval::Kind::notTheSameFile, 0};
    if (::unlinkat(folder.get(), place.name.c_str(), 0) != 0)
        return {SelfRemoval::Kind::failed, errno};
    if (removeFolder)
        removeEmptyFolder(place.folder);
    return {SelfRemoval::Kind::removed, 0};
}

} // namespace tarnwick
