#pragma once

#include <QObject>
#include <functional>
#include <memory>
#include <string>

class QSoundEffect;

namespace tarnwick {

/// Plays the game's wave files one at a time: a new request cuts the sound still playing.
/// The file is read when it is played, resolved against the working directory.
class SoundPlayer
{
public:
    SoundPlayer();
    ~SoundPlayer();

    /// Starts the file and returns at once; true once the request is made. A missing file is
    /// no error. A failure of the sound system itself goes to the error reporter, and false.
    bool PlayWav(const std::string &fileName);

    void setErrorReporter(std::function<void(const std::string &)> report);

private:
    std::unique_ptr<QSoundEffect> effect;
    std::function<void(const std::string &)> reportError;
};

} // namespace tarnwick
