// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#include "install/core/SafeWrite.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace tarnwick {

namespace {

// Writes a file so that its target name never shows partial content, and reads one without being
// led to a link or a device. writeBeside gets a fresh file from createPart, fills it, flushes it
// and renames it over the target; a failure on the way removes the new file and ends in fail,
// which throws. readWhole checks the type on the descriptor it has already opened, so what it
// checks is what it reads.
constexpr int nameTries = 16;

[[noreturn]] void fail(const std::string &what, const std::string &path, int error)
{
    throw std::runtime_error("cannot " + what + " " + path + ": " + std::strerror(error));
}

// A new file of its own beside `target`; `part` gets its name.
int createPart(const std::string &target, mode_t mode, std::string &part)
{
    std::random_device random;
    for (int attempt = 0; attempt < nameTries; ++attempt) {
        char tag[32] = "";
        // The first attempt uses the plain name; later ones add eight hex digits, as in
        // "target.1a2b3c4d.part".
        if (attempt > 0)
            std::snprintf(tag, sizeof tag, ".%08x", static_cast<unsigned>(random()));
        part = target + tag + ".part";
        const int fd
            = ::open(part.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd >= 0)
            return fd;
        // Only a taken name is worth another try; a missing folder or a denied permission would
        // fail the same way each time.
        if (errno != EEXIST)
            fail("create", part, errno);
    }
    fail("create", target + ".part", EEXIST);
}

} // namespace

void writeBeside(const std::string &target, const std::string &text, mode_t mode)
{
    std::string part;
    const int fd = createPart(target, mode, part);
    // The error number comes in as an argument, so close and unlink cannot overwrite it before it
    // is reported.
    const auto undo = [&](const char *what, int error) {
        ::close(fd);
        ::unlink(part.c_str());
        fail(what, part, error);
    };
    // The mode asked for, whatever the umask took off.
    if (::fchmod(fd, mode) != 0)
        undo("set the mode of", errno);
    std::size_t done = 0;
    while (done < text.size()) {
        // write may take less than it is given: if 6 of 10 bytes go out, the next round sends the
        // last 4.
        const ssize_t wrote = ::write(fd, text.data() + done, text.size() - done);
        if (wrote < 0 && errno == EINTR)
            continue;
        // A write of zero bytes sets no errno, so EIO stands in for it.
        if (wrote <= 0)
            undo("write", wrote < 0 ? errno : EIO);
        done += static_cast<std::size_t>(wrote);
    }
    // Flushed before the rename, so that the target name does not come to stand for data still
    // unwritten. EINVAL means the file does not support syncing, which is tolerated.
    if (::fsync(fd) != 0 && errno != EINVAL)
        undo("write", errno);
    // A late write error can surface here. undo is not used, since it would close the descriptor a
    // second time.
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(part.c_str());
        fail("write", part, error);
    }
    if (::rename(part.c_str(), target.c_str()) != 0) {
        const int error = errno;
        ::unlink(part.c_str());
        fail("rename " + part + " to", target, error);
    }
}

std::string readWhole(const std::string &path)
{
    // O_NONBLOCK keeps the open from waiting for a writer when the path is a pipe.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        fail("read", path, errno);
    struct stat info
    {
    };
    // info starts zeroed, so a mode of 0 afterwards means fstat itself failed and errno holds the
    // reason.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        // Not a regular file: a pipe or device in its place is never read.
        const int error = S_ISREG(info.st_mode) || info.st_mode == 0 ? errno : EINVAL;
        ::close(fd);
        fail("read", path, error);
    }
    std::string text;
    char chunk[65536];
    for (;;) {
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            const int error = errno;
            ::close(fd);
            fail("read", path, error);
        }
        if (got == 0)
            break;
        text.append(chunk, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return text;
}

} // namespace tarnwick
