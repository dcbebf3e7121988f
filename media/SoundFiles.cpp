// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#include "media/SoundFiles.h"

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tarnwick {

namespace {

long long modifiedNs(const struct stat &info)
{
    return static_cast<long long>(info.st_mtim.tv_sec) * 1000000000LL + info.st_mtim.tv_nsec;
}

// Reads up to `limit` bytes, one more to tell a file that grew past it; a read that would
// wait (or fails) ends the contents where they are. Room for `expected` bytes comes first,
// the rest only if the file turns out longer.
QByteArray readUpTo(int fd, qint64 expected, qint64 limit)
{
    QByteArray bytes;
    bytes.resize(std::min(expected, limit) + 1);
    qint64 got = 0;
    for (;;) {
        if (got == bytes.size()) {
            if (bytes.size() > limit)
                break;
            bytes.resize(limit + 1);
        }
        const ssize_t n = ::read(fd, bytes.data() + got, static_cast<size_t>(bytes.size() - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        got += n;
    }
    bytes.truncate(got);
    return bytes;
}

} // namespace

std::shared_ptr<const WaveFile> SoundFiles::load(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    // Looked at before it is opened: opening a FIFO waits for a writer, and opening a device
    // may do something of its own.
    struct stat info = {};
    if (name.isEmpty() || ::stat(name.constData(), &info) != 0 || !S_ISREG(info.st_mode)
        || info.st_size > maxBytes)
        return nullptr;
    const Stamp before{info.st_dev, info.st_ino, info.st_size, modifiedNs(info)};
    const auto known = cache.constFind(path);
    if (known != cache.constEnd() && known->stamp == before)
        return known->wave;

    // Non-blocking all the same, in case something else was put there since the look.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return nullptr;
    std::shared_ptr<const WaveFile> wave;
    bool regular = false;
    Stamp stamp;
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size <= maxBytes) {
        regular = true;
        stamp = Stamp{info.st_dev, info.st_ino, info.st_size, modifiedNs(info)};
        const QByteArray contents = readUpTo(fd, info.st_size, maxBytes);
        ++readCount;
        if (contents.size() <= maxBytes)
            if (std::optional<WaveFile> parsed = WaveFile::parse(contents))
                wave = std::make_shared<const WaveFile>(std::move(*parsed));
    }
    ::close(fd);
    if (!regular)
        return nullptr;
    if (cache.size() >= maxEntries && !cache.contains(path))
        cache.clear();
    cache.insert(path, Entry{stamp, wave});
    return wave;
}

} // namespace tarnwick
