// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#pragma once

#include "media/WaveFile.h"

#include <QHash>
#include <QString>
#include <memory>
#include <sys/types.h>

namespace tarnwick {

/// The wave files the player asks for, read from disk only when they have changed. Only a
/// regular file is read (a FIFO, a device or a folder is no sound), never blocking on it, and
/// only up to maxBytes; each file is kept with its size and modification time, so a file is
/// read again once it has changed and never while it has not.
class SoundFiles
{
public:
    /// Far above any sound effect (the game's last a quarter and half a second, 11 and 22 kB):
    /// about 95 s of the game's own format, 24 s of CD-quality stereo.
    static constexpr qint64 maxBytes = 4 * 1024 * 1024;

    /// The sound in the file, or null when there is none to play: missing, unreadable, not a
    /// regular file, larger than maxBytes, or not a wave the player can play.
    std::shared_ptr<const WaveFile> load(const QString &path);

    /// How many times a file was actually read since this object was made.
    int reads() const { return readCount; }

private:
    struct Stamp
    {
        dev_t device = 0;
        ino_t inode = 0;
        off_t size = 0;
        long long modifiedNs = 0;
        bool operator==(const Stamp &) const = default;
    };
    struct Entry
    {
        Stamp stamp;
        std::shared_ptr<const WaveFile> wave; ///< null for a file that holds no sound
    };
    /// The game names two files; a few more are kept, then the memory starts afresh.
    static constexpr qsizetype maxEntries = 8;

    QHash<QString, Entry> cache;
    int readCount = 0;
};

} // namespace tarnwick
