// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#include "media/SoundPlayer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <exception>

namespace tarnwick {

// Turns a wave file's name into a path, loads it and hands the result to the one output stream.
// PlayWav() resolves the name afresh for each request, so a changed working directory counts at
// once, while the fallback folders are those found when the player was constructed. Exceptions
// from loading or playing end in PlayWav(), which passes their text on if a reporter is set.
void SoundPlayer::setErrorReporter(std::function<void(const std::string &)> report)
{
    reportError = std::move(report);
}

QString SoundPlayer::resolve(const std::string &fileName, const QStringList &fallbacks)
{
    QString path = QFile::decodeName(QByteArray::fromStdString(fileName));
    path.replace(u'\\', u'/');
    QString here = QDir::current().absoluteFilePath(path);
    if (QDir::isAbsolutePath(path))
        return here;
    // Only the folder is tested, not the file. A bare "a.wav" has the folder ".", the working
    // directory itself, so the fallbacks are not tried for it.
    const QString folder = QFileInfo(path).path();
    if (QFileInfo::exists(QDir::current().absoluteFilePath(folder)))
        return here;
    for (const QString &base : fallbacks) {
        if (QFileInfo::exists(QDir(base).absoluteFilePath(folder)))
            return QDir(base).absoluteFilePath(path);
    }
    return here;
}

QStringList SoundPlayer::programFolders()
{
    // Without an application object Qt cannot tell the executable's folder; a player constructed
    // that early keeps an empty fallback list.
    if (QCoreApplication::instance() == nullptr)
        return {};
    const QString program = QCoreApplication::applicationDirPath();
    QStringList folders{program};
    // Started from the build tree (./build/screens/tarnwick): SND/ lies in the source tree.
    const QString buildRoot = QDir(QStringLiteral(TARNWICK_BUILD_ROOT)).canonicalPath();
    // For a program in build/screens this is "screens"; a program outside the build tree gets a
    // path that begins with "..".
    const QString relative = QDir(buildRoot).relativeFilePath(QDir(program).canonicalPath());
    if (!buildRoot.isEmpty() && !relative.startsWith(QLatin1String("..")))
        folders << QStringLiteral(TARNWICK_SOURCE_ROOT);
    return folders;
}

bool SoundPlayer::PlayWav(const std::string &fileName)
{
    try {
        // No sound in the file is silence, which still cuts the sound playing.
        output.play(sounds.load(resolve(fileName, fallbacks)));
        return true;
    } catch (const std::exception &error) {
        if (reportError)
            reportError(error.what());
        return false;
    }
}

} // namespace tarnwick
