// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <unistd.h>

// The file-system operations of the removal run, on the paths exactly as given (relative ones
// against the working directory). None of them follows a wildcard or a shell.
namespace tarnwick {

/// Closes a descriptor at the end of its scope.
class Fd
{
public:
    explicit Fd(int descriptor) : fd(descriptor) { }
    ~Fd()
    {
        if (fd >= 0)
            ::close(fd);
    }
    Fd(const Fd &) = delete;
    Fd &operator=(const Fd &) = delete;
    int get() const { return fd; }

private:
    int fd;
};

/// False for a path with a NUL in it, which would reach the system cut short and name some
/// other entry.
bool representable(const std::string &path);

/// True when `path` opens for reading as a non-folder; closed again at once. Any failure
/// (missing, a folder, empty path, no access) gives false. Never blocks on a pipe.
bool FileExists(const std::string &path);

/// True when a lookup of `path` finds an entry of any kind (folder, file, even a dangling
/// link); false when nothing is there. Throws std::system_error when the lookup itself fails.
bool DirExists(const std::string &path);

/// Deletes the file (a link itself, never its target). Returns 0, or the error number of the
/// failure (EINVAL for a path holding a NUL).
int deleteFile(const std::string &path);

/// Removes the folder if it is empty. Returns 0 or the error number, as deleteFile does.
int removeFolder(const std::string &path);

/// True for a failure that no wait can mend: no permission, a read-only file system, a folder
/// not empty, an entry of the other kind, a name too long or a link in the way.
bool isLastingFailure(int error);

/// What a lookup that follows no link finds at `path`; Unknown when the lookup itself fails.
enum class Presence { absent, folder, notFolder, unknown };
Presence lookUp(const std::string &path);

/// Device, inode, type and mode, size and modification time of a file, taken without
/// following a link, so that a later step can tell whether a path still names that very file
/// (the time and size tell a new file apart that happens to get a freed inode number again).
struct FileIdentity
{
    bool known = false;
    unsigned long long device = 0;
    unsigned long long inode = 0;
    unsigned int mode = 0;
    long long size = 0;
    long long modifiedSeconds = 0;
    long nanoseconds = 0;
};
FileIdentity identify(const std::string &path);

} // namespace tarnwick
