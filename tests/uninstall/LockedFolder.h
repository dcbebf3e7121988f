// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#pragma once

#include <fcntl.h>
#include <linux/fs.h>
#include <string>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

/// Makes a folder one whose entries cannot be deleted, by its mode or, for root, whom modes
/// do not stop, by the immutable flag; undone by the destructor. `locked` is false where
/// neither works here.
class LockedFolder
{
public:
    explicit LockedFolder(const std::string &folder) : path(folder) { locked = set(true); }
    ~LockedFolder() { unlock(); }
    LockedFolder(const LockedFolder &) = delete;
    LockedFolder &operator=(const LockedFolder &) = delete;

    void unlock()
    {
        if (locked)
            set(false);
        locked = false;
    }
    bool locked = false;

private:
    bool set(bool on)
    {
        if (::geteuid() != 0)
            return ::chmod(path.c_str(), on ? 0555 : 0755) == 0;
        const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0)
            return false;
        int flags = 0;
        bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        done = done && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        ::close(fd);
        return done;
    }
    std::string path;
};
