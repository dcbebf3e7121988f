// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#pragma once

#include "media/SoundFiles.h"
#include "media/SoundOutput.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <string>

namespace tarnwick {

/// Plays the game's wave files one at a time: a new request cuts the sound still playing.
/// The file is looked at when it is played, resolved against the working directory (or, where
/// that holds no folder of the name, the program's own folder), and read again whenever it
/// has changed. Every sound goes into one output stream that stays open.
class SoundPlayer
{
public:
    /// Starts the file and returns at once; true once the request is made. A missing,
    /// unreadable, damaged or oversized file, or anything but a regular file, is no error:
    /// the request stops the sound still playing and stays silent (there is no system alert
    /// sound to fall back on). No reachable sound device is no error either: nothing is heard
    /// and the game goes on; a device that comes back is used from the next request on. A
    /// failure of the player itself goes to the error reporter, and false.
    bool PlayWav(const std::string &fileName);

    void setErrorReporter(std::function<void(const std::string &)> report);

    /// The file a name refers to: '\' read as a folder separator, relative to the working
    /// directory as it is now. Where the working directory lacks the file's folder (SND/ for
    /// the game's), the first of the fallback folders that holds it is taken instead; where
    /// none does, the working directory all the same.
    static QString resolve(const std::string &fileName, const QStringList &fallbacks = {});

    /// The folders tried after the working directory: the executable's, and for a program
    /// that lies in the build tree, the source tree it was built from.
    static QStringList programFolders();

    /// The files, for a look at how often they were read.
    const SoundFiles &files() const { return sounds; }

private:
    QStringList fallbacks = programFolders();
    SoundFiles sounds;
    SoundOutput output;
    std::function<void(const std::string &)> reportError;
};

} // namespace tarnwick
