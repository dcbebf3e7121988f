// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#include "uninstall/FileChecks.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace tarnwick {

// Wraps the POSIX calls that inspect and delete entries by path, refusing a path with an embedded
// NUL before c_str() would cut it short. lookUp classifies an entry without following links and
// DirExists builds on it, whereas FileExists opens the path and so does follow them. The deleting
// functions hand back errno values, which isLastingFailure can sort.
bool representable(const std::string &path)
{
    return path.find('\0') == std::string::npos;
}

bool FileExists(const std::string &path)
{
    if (path.empty() || !representable(path))
        return false;
    // Non-blocking, so that a pipe without a writer cannot stall the run.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        return false;
    struct stat info
    {
    };
    // Asks the open descriptor, not the path, so the answer concerns the very entry that was
    // opened.
    const bool isFile = ::fstat(fd, &info) == 0 && !S_ISDIR(info.st_mode);
    ::close(fd);
    return isFile;
}

bool DirExists(const std::string &path)
{
    const Presence presence = lookUp(path);
    // Relies on errno still holding what lstat left in lookUp.
    if (presence == Presence::unknown)
        throw std::system_error(errno, std::generic_category(), "lookup of " + path);
    return presence != Presence::absent;
}

int deleteFile(const std::string &path)
{
    if (!representable(path))
        return EINVAL;
    return ::unlink(path.c_str()) == 0 ? 0 : errno;
}

int removeFolder(const std::string &path)
{
    if (!representable(path))
        return EINVAL;
    return ::rmdir(path.c_str()) == 0 ? 0 : errno;
}

bool isLastingFailure(int error)
{
    switch (error) {
    case EACCES:
    case EPERM:
    case EROFS:
    // POSIX lets rmdir report a folder with entries by either this code or EEXIST.
    case ENOTEMPTY:
    case EEXIST:
    case ENOTDIR:
    case EISDIR:
    case ENAMETOOLONG:
    case ELOOP:
    case EINVAL:
        return true;
    default:
        return false;
    }
}

Presence lookUp(const std::string &path)
{
    if (!representable(path))
        return Presence::absent;
    struct stat info
    {
    };
    if (::lstat(path.c_str(), &info) == 0)
        return S_ISDIR(info.st_mode) ? Presence::folder : Presence::notFolder;
    // ENOTDIR means a leading part of the path is no folder, so nothing can lie beneath it. Other
    // errors, such as EACCES, settle nothing.
    return errno == ENOENT || errno == ENOTDIR ? Presence::absent : Presence::unknown;
}

FileIdentity identify(const std::string &path)
{
    struct stat info
    {
    };
    // A failure leaves known false and the rest zero, so two failures look alike; test known
    // before comparing.
    if (!representable(path) || ::lstat(path.c_str(), &info) != 0)
        return {};
    return {true, static_cast<unsigned long long>(info.st_dev),
        static_cast<unsigned long long>(info.st_ino), static_cast<unsigned int>(info.st_mode),
        static_cast<long long>(info.st_size), static_cast<long long>(info.st_mtim.tv_sec),
        info.st_mtim.tv_nsec};
}

} // namespace tarnwick
