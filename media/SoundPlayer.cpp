// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#include "media/SoundPlayer.h"

#include <QDir>
#include <QFile>
#include <exception>

namespace tarnwick {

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
        // No sound in the file is silence, which still cuts the sound playing.
        output.play(sounds.load(resolve(fileName)));
        return true;
    } catch (const std::exception &error) {
        if (reportError)
            reportError(error.what());
        return false;
    }
}

} // namespace tarnwick
