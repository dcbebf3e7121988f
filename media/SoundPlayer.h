// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QBuffer>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <string>

class QAudioSink;

namespace tarnwick {

/// Plays the game's wave files one at a time: a new request cuts the sound still playing.
/// The file is read when it is played, resolved against the working directory. Create and
/// destroy it while the application object exists; it plays through the application's
/// event loop.
class SoundPlayer
{
public:
    SoundPlayer();
    ~SoundPlayer();

    /// Starts the file and returns at once; true once the request is made. A missing,
    /// unreadable or damaged file is no error: the request stops the sound still playing and
    /// stays silent (there is no system alert sound to fall back on). No reachable sound
    /// device is no error either: nothing is heard and the game goes on. A failure of the
    /// player itself goes to the error reporter, and false.
    bool PlayWav(const std::string &fileName);

    void setErrorReporter(std::function<void(const std::string &)> report);

    /// The file a name refers to: '\' read as a folder separator, relative to the working
    /// directory as it is now.
    static QString resolve(const std::string &fileName);

private:
    void stopPlaying();

    QBuffer source; ///< the frames being played; outlives the sink
    std::unique_ptr<QAudioSink> sink; ///< one per sound, so each may have its own format
    std::function<void(const std::string &)> reportError;
};

} // namespace tarnwick
