#include "SoundPlayer.h"

#include <QDir>
#include <QFile>
#include <QSoundEffect>
#include <QUrl>
#include <exception>

namespace tarnwick {

namespace {

// The effect's sample cache is keyed by URL, so a file URL would keep playing what the file
// held at its first use. A URL made of the contents themselves changes whenever the file does.
QUrl contentsUrl(const QByteArray &contents)
{
    return QUrl(QStringLiteral("data:audio/wav;base64,")
                + QString::fromLatin1(contents.toBase64()));
}

} // namespace

SoundPlayer::SoundPlayer() = default;

SoundPlayer::~SoundPlayer() = default;

void SoundPlayer::setErrorReporter(std::function<void(const std::string &)> report)
{
    reportError = std::move(report);
}

QString SoundPlayer::resolve(const std::string &fileName)
{
    QString path = QFile::decodeName(QByteArray::fromStdString(fileName));
    path.replace(u'\\', u'/');
    return QDir::current().absoluteFilePath(path);
}

bool SoundPlayer::PlayWav(const std::string &fileName)
{
    try {
        if (!effect)
            effect = std::make_unique<QSoundEffect>();
        effect->stop(); // one sound at a time: the new request cuts the old one

        QFile file(resolve(fileName));
        if (!file.open(QIODevice::ReadOnly))
            return true; // missing or unreadable: silence, and no error
        const QByteArray contents = file.readAll();
        if (contents != loaded) {
            loaded = contents;
            effect->setSource(contentsUrl(loaded));
        }
        // Loading and playback run on the sound system's side; a damaged file or an absent
        // device leaves the effect silent without holding up the caller.
        effect->play();
        return true;
    } catch (const std::exception &error) {
        if (reportError)
            reportError(error.what());
        return false;
    }
}

} // namespace tarnwick
