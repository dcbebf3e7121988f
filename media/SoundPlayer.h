#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <string>

class QSoundEffect;

namespace tarnwick {

/// Plays the game's wave files one at a time: a new request cuts the sound still playing.
/// The file is read when it is played, resolved against the working directory. Create and
/// destroy it while the application object exists.
class SoundPlayer
{
public:
    SoundPlayer();
    ~SoundPlayer();

    /// Starts the file and returns at once; true once the request is made. A missing or
    /// unreadable file is no error: the request stops the sound still playing and stays silent
    /// (there is no system alert sound to fall back on). No reachable sound device is no error
    /// either: nothing is heard and the game goes on. A failure of the player itself goes to
    /// the error reporter, and false.
    bool PlayWav(const std::string &fileName);

    void setErrorReporter(std::function<void(const std::string &)> report);

    /// The file a name refers to: '\' read as a folder separator, relative to the working
    /// directory as it is now.
    static QString resolve(const std::string &fileName);

private:
    std::unique_ptr<QSoundEffect> effect;
    QByteArray loaded; ///< the file contents the effect's source holds
    std::function<void(const std::string &)> reportError;
};

} // namespace tarnwick
