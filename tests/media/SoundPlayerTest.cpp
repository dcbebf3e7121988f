// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
// Runs with the sound server pointed at nowhere: the game must go on without sound.
#include "media/SoundPlayer.h"
#include "tests/media/WavWriting.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <ostream>
#include <sys/stat.h>

namespace tarnwick::test {
namespace {

// Lets the sound system's queued work (loading, device look-up) run for a while.
void runEventsFor(int milliseconds)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < milliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

struct RequestCase
{
    const char *name;
    const char *file; ///< as the game names it, relative to the working directory
};

class PlayWavWithoutDevice : public ::testing::TestWithParam<RequestCase>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(QDir(dir.path()).mkpath("SND"));
        ASSERT_TRUE(writeTone(dir.filePath("SND/Shot.wav"), 0.5, 0.25));
        QFile damaged(dir.filePath("SND/Damaged.wav"));
        ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
        damaged.write("RIFF\xff\xff\xff\xffWAVEfmt garbage that is no wave");
        damaged.close();
        ASSERT_EQ(mkfifo(QFile::encodeName(dir.filePath("SND/Fifo.wav")).constData(), 0600), 0);
        ASSERT_TRUE(QFile::link("/dev/zero", dir.filePath("SND/Zero.wav")));
        previous = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(dir.path()));
    }
    void TearDown() override { QDir::setCurrent(previous); }

    QTemporaryDir dir;
    QString previous;
};

TEST_P(PlayWavWithoutDevice, RequestIsMadeAndNoErrorIsReported)
{
    SoundPlayer player;
    std::vector<std::string> errors;
    player.setErrorReporter([&errors](const std::string &e) { errors.push_back(e); });
    // Repeated, as a held fire key repeats it every tick.
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(player.PlayWav(GetParam().file));
        runEventsFor(50);
    }
    runEventsFor(300);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

INSTANTIATE_TEST_SUITE_P(Files, PlayWavWithoutDevice,
    ::testing::Values(RequestCase{"PresentFile", "SND\\Shot.wav"},
        RequestCase{"MissingFile", "SND\\Hit.wav"},
        RequestCase{"MissingFolder", "NoSuch\\Shot.wav"},
        RequestCase{"DamagedFile", "SND\\Damaged.wav"}, RequestCase{"FolderNotFile", "SND"},
        RequestCase{"Fifo", "SND\\Fifo.wav"}, RequestCase{"LinkToDevZero", "SND\\Zero.wav"},
        RequestCase{"EmptyName", ""}),
    [](const auto &testInfo) { return std::string(testInfo.param.name); });

TEST_F(PlayWavWithoutDevice, MixedRequestsInQuickSuccessionAllSucceed)
{
    SoundPlayer player;
    for (const char *file :
        {"SND\\Shot.wav", "SND\\Hit.wav", "SND\\Shot.wav", "SND\\Damaged.wav", "SND\\Shot.wav"})
        EXPECT_TRUE(player.PlayWav(file));
    runEventsFor(300);
}

// The file is looked at at every request and read again only when it has changed.
TEST_F(PlayWavWithoutDevice, UnchangedFileIsReadOnceAndAChangedOneAgain)
{
    SoundPlayer player;
    const QString shot = dir.filePath("SND/Shot.wav");
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(player.PlayWav("SND\\Shot.wav"));
    EXPECT_EQ(player.files().reads(), 1);

    // The file system's clock may not tick between two writes: the times are set here.
    const auto stampFile = [&shot](const QDateTime &when) {
        QFile touched(shot);
        return touched.open(QIODevice::ReadWrite)
            && touched.setFileTime(when, QFileDevice::FileModificationTime);
    };
    const QDateTime first = QFileInfo(shot).lastModified();

    // Same size, new contents and a new modification time.
    ASSERT_TRUE(writeTone(shot, 0.1, 0.25));
    ASSERT_TRUE(stampFile(first.addSecs(2)));
    ASSERT_TRUE(player.PlayWav("SND\\Shot.wav"));
    EXPECT_EQ(player.files().reads(), 2);
    ASSERT_TRUE(player.PlayWav("SND\\Shot.wav"));
    EXPECT_EQ(player.files().reads(), 2);

    // Another length under the same modification time is a change as well.
    ASSERT_TRUE(writeTone(shot, 0.1, 0.5));
    ASSERT_TRUE(stampFile(first.addSecs(2)));
    ASSERT_TRUE(player.PlayWav("SND\\Shot.wav"));
    EXPECT_EQ(player.files().reads(), 3);

    // Neither a missing file nor a FIFO is read.
    ASSERT_TRUE(player.PlayWav("SND\\Hit.wav"));
    ASSERT_TRUE(player.PlayWav("SND\\Fifo.wav"));
    EXPECT_EQ(player.files().reads(), 3);
}

struct ResolveCase
{
    const char *name;
    const char *file;
    const char *expected; ///< relative to the working directory unless absolute
};

class SoundPath : public ::testing::TestWithParam<ResolveCase>
{
};

TEST_P(SoundPath, BackslashIsAFolderSeparatorAgainstTheWorkingDirectory)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    const QString expected = QDir::isAbsolutePath(GetParam().expected)
        ? QString(GetParam().expected)
        : QDir(dir.path()).filePath(GetParam().expected);
    const QString resolved = SoundPlayer::resolve(GetParam().file);
    QDir::setCurrent(previous);
    EXPECT_EQ(QDir::cleanPath(resolved).toStdString(), QDir::cleanPath(expected).toStdString());
}

INSTANTIATE_TEST_SUITE_P(Names, SoundPath,
    ::testing::Values(ResolveCase{"GameName", "SND\\Shot.wav", "SND/Shot.wav"},
        ResolveCase{"ForwardSlash", "SND/Hit.wav", "SND/Hit.wav"},
        ResolveCase{"NestedBackslashes", "a\\b\\c.wav", "a/b/c.wav"},
        ResolveCase{"Absolute", "/tmp/x/Shot.wav", "/tmp/x/Shot.wav"}),
    [](const auto &testInfo) { return std::string(testInfo.param.name); });

struct FallbackCase
{
    const char *name;
    const char *foldersWithSnd; ///< of "work", "program", "source": which hold SND/
    const char *chosen;
};

[[maybe_unused]] std::ostream &operator<<(std::ostream &os, const FallbackCase &c)
{
    return os << c.name;
}

class SoundPathFallback : public ::testing::TestWithParam<FallbackCase>
{
};

TEST_P(SoundPathFallback, WorkingDirectoryFirstWhenItHoldsTheFolder)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QDir root(dir.path());
    for (const char *name : {"work", "program", "source"}) {
        ASSERT_TRUE(root.mkpath(name));
        if (std::string(GetParam().foldersWithSnd).find(name) != std::string::npos) {
            ASSERT_TRUE(root.mkpath(QString(name) + "/SND"));
        }
    }
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(root.filePath("work")));
    const QString resolved
        = SoundPlayer::resolve("SND\\Hit.wav", {root.filePath("program"), root.filePath("source")});
    QDir::setCurrent(previous);
    EXPECT_EQ(QDir::cleanPath(resolved).toStdString(),
        root.filePath(QString(GetParam().chosen) + "/SND/Hit.wav").toStdString());
}

// The folder decides, not the file: a working directory with SND/ but without the file stays
// silent, as it always was.
INSTANTIATE_TEST_SUITE_P(Folders, SoundPathFallback,
    ::testing::Values(FallbackCase{"WorkingDirectoryWins", "work program source", "work"},
        FallbackCase{"WorkingDirectoryEvenWithoutTheFile", "work", "work"},
        FallbackCase{"ProgramFolder", "program source", "program"},
        FallbackCase{"SourceTree", "source", "source"},
        FallbackCase{"NowhereIsTheWorkingDirectory", "", "work"}),
    [](const auto &testInfo) { return std::string(testInfo.param.name); });

TEST(SoundPathFallback, BuildTreeProgramFindsTheSourceTree)
{
    // This test runs from the build tree, so both folders are offered.
    const QStringList folders = SoundPlayer::programFolders();
    ASSERT_EQ(folders.size(), 2);
    EXPECT_EQ(folders[0], QCoreApplication::applicationDirPath());
    EXPECT_EQ(QDir(folders[1]).canonicalPath(), QDir(TARNWICK_SOURCE_ROOT).canonicalPath());
}

TEST(SoundPathFollowsWorkingDirectory, ResolvedAtEachRequest)
{
    QTemporaryDir one, two;
    ASSERT_TRUE(one.isValid() && two.isValid());
    const QString previous = QDir::currentPath();
    QDir::setCurrent(one.path());
    const QString first = SoundPlayer::resolve("SND\\Shot.wav");
    QDir::setCurrent(two.path());
    const QString second = SoundPlayer::resolve("SND\\Shot.wav");
    QDir::setCurrent(previous);
    EXPECT_TRUE(first.startsWith(QDir(one.path()).canonicalPath()) || first.startsWith(one.path()));
    EXPECT_TRUE(
        second.startsWith(QDir(two.path()).canonicalPath()) || second.startsWith(two.path()));
}

} // namespace
} // namespace tarnwick::test
