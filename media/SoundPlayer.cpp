// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#include "media/SoundPlayer.h"

#include "media/WaveFile.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QDir>
#include <QFile>
#include <QMediaDevices>
#include <exception>

namespace tarnwick {

// Played through an audio sink of our own rather than a sound effect: Qt 6.4's sample cache
// can block the calling thread for good when the source changes after a damaged file, and it
// keeps serving a file's first contents after the file has changed.

SoundPlayer::SoundPlayer() = default;

SoundPlayer::~SoundPlayer()
{
    stopPlaying();
}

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

void SoundPlayer::stopPlaying()
{
    if (sink) {
        sink->stop(); // drops whatever the device has not played yet
        sink.reset();
    }
    source.close();
}

bool SoundPlayer::PlayWav(const std::string &fileName)
{
    try {
        stopPlaying(); // one sound at a time: the new request cuts the old one

        QFile file(resolve(fileName));
        if (!file.open(QIODevice::ReadOnly))
            return true; // missing or unreadable: silence, and no error
        const std::optional<WaveFile> wave = WaveFile::parse(file.readAll());
        if (!wave)
            return true; // not a sound we can play: silence as well

        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull())
            return true; // no sound device reachable: the game goes on without sound

        source.setData(wave->frames);
        source.open(QIODevice::ReadOnly);
        sink = std::make_unique<QAudioSink>(device, wave->format);
        // Kept until the next request: the sink turns idle once it has taken the last frames,
        // while the device is still playing them.
        sink->start(&source);
        return true;
    } catch (const std::exception &error) {
        if (reportError)
            reportError(error.what());
        return false;
    }
}

} // namespace tarnwick
