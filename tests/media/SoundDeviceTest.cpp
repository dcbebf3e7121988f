// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
// The real sound path: a PulseAudio server of the test's own with a null sink, the game's
// player playing to it, and parec recording what the sink put out.
#include "media/SoundPlayer.h"
#include "tests/media/MemoryUse.h"
#include "tests/media/WavWriting.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <vector>

namespace tarnwick::test {
namespace {

constexpr int startupLimitMs = 10000;
constexpr int recordRate = 44100;
constexpr int recordChannels = 2;
constexpr int windowFrames = recordRate / 100; ///< 10 ms of sound per window
constexpr int loudLevel = 500; ///< mean |sample| of a window that is heard
const QString sinkName = QStringLiteral("tarnwick_test");

// Children die with the test, even when it is killed by a timeout or a sanitizer abort.
void dieWithParent(QProcess &process)
{
    process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
}

bool waitUntil(const std::function<bool()> &done, int limitMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > limitMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

void runEventsFor(int milliseconds)
{
    waitUntil([] { return false; }, milliseconds);
}

/// A private sound server, as a user's desktop would have one, with a sink that plays to
/// nowhere. Rewinds are off so that what the monitor records is what was played, in order.
class SoundServer
{
public:
    SoundServer()
    {
        if (!dir.isValid())
            return;
        const QString runtime = dir.filePath("runtime");
        QDir().mkpath(runtime);
        QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        socket = runtime + "/native";
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", dir.path());
        env.insert("XDG_RUNTIME_DIR", runtime);
        env.insert("PULSE_RUNTIME_PATH", runtime);
        env.insert("PULSE_STATE_PATH", dir.filePath("state"));
        env.remove("PULSE_SERVER");
        server.setProcessEnvironment(env);
        server.setProcessChannelMode(QProcess::MergedChannels);
        server.setStandardOutputFile(dir.filePath("server.log"), QIODevice::Append);
        dieWithParent(server);
        start();
    }

    ~SoundServer() { stop(); }

    void start()
    {
        // Run as root in CI: -n and --system=no keep it a plain per-user server all the same.
        server.start("pulseaudio",
            {"--daemonize=no", "--exit-idle-time=-1", "--disallow-exit", "-n", "--system=no",
                "--use-pid-file=no", "--log-target=stderr",
                "--load=module-null-sink sink_name=" + sinkName + " norewinds=1",
                "--load=module-native-protocol-unix auth-anonymous=1 socket=" + socket});
    }

    /// Ends the server as a user's session would when it restarts it.
    void stop()
    {
        server.terminate();
        if (!server.waitForFinished(2000))
            server.kill();
        server.waitForFinished(2000);
    }

    /// Waits, bounded, until a client can talk to the server.
    bool ready()
    {
        return waitUntil(
                   [this] {
                       if (server.state() == QProcess::NotRunning)
                           return true; // gave up; reported below
                       QProcess info;
                       info.setProcessEnvironment(clientEnvironment());
                       info.start("pactl", {"info"});
                       return info.waitForFinished(2000) && info.exitCode() == 0;
                   },
                   startupLimitMs)
            && server.state() == QProcess::Running;
    }

    QString address() const { return "unix:" + socket; }
    QString log() const
    {
        QFile file(dir.filePath("server.log"));
        return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll()) : QString();
    }

    QProcessEnvironment clientEnvironment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("PULSE_SERVER", address());
        return env;
    }

private:
    QTemporaryDir dir;
    QString socket;
    QProcess server;
};

/// Records the null sink's monitor as raw 16-bit stereo.
class Recorder
{
public:
    explicit Recorder(const SoundServer &server)
    {
        parec.setProcessEnvironment(server.clientEnvironment());
        dieWithParent(parec);
        parec.start("parec",
            {"-d", sinkName + ".monitor", "--format=s16le",
                "--channels=" + QString::number(recordChannels),
                "--rate=" + QString::number(recordRate), "--raw", "--latency-msec=20"});
    }
    ~Recorder()
    {
        parec.kill();
        parec.waitForFinished(2000);
    }

    /// True once recording is under way (the monitor delivers sound, silent or not).
    bool started()
    {
        return waitUntil([this] { return take(), bytes.size() > 0; }, startupLimitMs);
    }

    /// Forgets what was recorded so far.
    void restart()
    {
        take();
        bytes.clear();
    }

    /// Mean |sample| of each 10 ms window recorded so far.
    std::vector<int> windows()
    {
        take();
        std::vector<int> levels;
        const auto *samples = reinterpret_cast<const std::int16_t *>(bytes.constData());
        const qsizetype perWindow = windowFrames * recordChannels;
        const qsizetype count = bytes.size() / 2;
        for (qsizetype start = 0; start + perWindow <= count; start += perWindow) {
            long long sum = 0;
            for (qsizetype i = start; i < start + perWindow; ++i)
                sum += std::abs(static_cast<int>(samples[i]));
            levels.push_back(static_cast<int>(sum / perWindow));
        }
        return levels;
    }

    int loudWindows()
    {
        const auto levels = windows();
        return static_cast<int>(
            std::count_if(levels.begin(), levels.end(), [](int l) { return l > loudLevel; }));
    }

    /// Waits, bounded, until at least `count` loud windows were recorded.
    bool heard(int count, int limitMs)
    {
        return waitUntil([&] { return loudWindows() >= count; }, limitMs);
    }

private:
    void take() { bytes.append(parec.readAllStandardOutput()); }

    QProcess parec;
    QByteArray bytes;
};

// One server for the whole run: the sound system connects to it once, at the first sound.
class SoundServerEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        server = std::make_unique<SoundServer>();
        ready = server->ready();
        if (ready)
            qputenv("PULSE_SERVER", server->address().toLocal8Bit());
    }
    void TearDown() override { server.reset(); }

    static inline std::unique_ptr<SoundServer> server;
    static inline bool ready = false;
};

const auto *const soundServerEnvironment
    = ::testing::AddGlobalTestEnvironment(new SoundServerEnvironment);

constexpr int hearLimitMs = 5000;
constexpr int shotWindows = 5; ///< 50 ms of a quarter-second shot, a safe floor

class RealSound : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(SoundServerEnvironment::ready)
            << "the test's sound server did not start:\n"
            << SoundServerEnvironment::server->log().toStdString();
        ASSERT_TRUE(dir.isValid());
        recorder = std::make_unique<Recorder>(*SoundServerEnvironment::server);
        ASSERT_TRUE(recorder->started()) << "parec recorded nothing";
    }

    QString file(const char *name) const { return dir.filePath(name); }

    /// A sound is heard; or nothing loud is, over `quietMs`.
    void expectHeardOrNothingLoud(bool heard, int quietMs)
    {
        if (heard) {
            EXPECT_TRUE(recorder->heard(shotWindows, hearLimitMs))
                << "loud windows: " << recorder->loudWindows();
        } else {
            runEventsFor(quietMs);
            EXPECT_EQ(recorder->loudWindows(), 0);
        }
    }

    QTemporaryDir dir;
    std::unique_ptr<Recorder> recorder;
};

TEST_F(RealSound, TheGamesShotIsHeardOnAGamesStreamWithItsIcon)
{
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(TARNWICK_SOURCE_ROOT));
    SoundPlayer player;
    const bool requested = player.PlayWav("SND\\Shot.wav");
    QDir::setCurrent(previous);
    ASSERT_TRUE(requested);
    ASSERT_TRUE(recorder->heard(shotWindows, hearLimitMs))
        << "loud windows: " << recorder->loudWindows();
    // The stream stays open after the sound, so the server still lists it.
    QProcess list;
    list.setProcessEnvironment(SoundServerEnvironment::server->clientEnvironment());
    list.start("pactl", {"list", "sink-inputs"});
    ASSERT_TRUE(list.waitForFinished(5000));
    const QString inputs = QString::fromUtf8(list.readAllStandardOutput());
    EXPECT_TRUE(inputs.contains(QLatin1String("media.role = \"game\""))) << inputs.toStdString();
    EXPECT_TRUE(
        inputs.contains(QLatin1String("application.icon_name = \"io.github.tarnwick.Tarnwick\"")))
        << inputs.toStdString();
}

TEST_F(RealSound, ChangedFileIsHeardAsChanged)
{
    SoundPlayer player;
    const std::string path = file("Sound.wav").toStdString();
    ASSERT_TRUE(writeTone(file("Sound.wav"), 0.0, 0.3));
    ASSERT_TRUE(player.PlayWav(path));
    runEventsFor(600);
    ASSERT_EQ(recorder->loudWindows(), 0);

    ASSERT_TRUE(writeTone(file("Sound.wav"), 0.6, 0.3));
    ASSERT_TRUE(player.PlayWav(path));
    EXPECT_TRUE(recorder->heard(shotWindows, hearLimitMs)) << "the old contents were played";
}

TEST_F(RealSound, SameFileAgainRestartsItFromTheStart)
{
    SoundPlayer player;
    ASSERT_TRUE(writeTone(file("Shot.wav"), 0.6, 0.2));
    const std::string path = file("Shot.wav").toStdString();
    for (int round = 0; round < 3; ++round) {
        recorder->restart();
        ASSERT_TRUE(player.PlayWav(path));
        EXPECT_TRUE(recorder->heard(shotWindows, hearLimitMs)) << "round " << round;
        runEventsFor(300); // played out
    }
}

TEST_F(RealSound, HeldFireKeyRestartsTheSoundAtEveryTick)
{
    // Only the sound's first 40 ms are loud: every restart is heard as a burst of its own.
    constexpr int tickMs = 80;
    constexpr int ticks = 10;
    constexpr int burstWindows = 4;
    ASSERT_TRUE(writeBurst(file("Burst.wav"), 0.6, 0.04, 0.5));
    SoundPlayer player;
    for (int i = 0; i < ticks; ++i) {
        ASSERT_TRUE(player.PlayWav(file("Burst.wav").toStdString()));
        runEventsFor(tickMs);
    }
    runEventsFor(600);
    // One burst would be all if a request while playing were ignored; half of them is proof.
    EXPECT_GE(recorder->loudWindows(), ticks * burstWindows / 2);
    EXPECT_LE(recorder->loudWindows(), (ticks + 1) * (burstWindows + 2));
}

struct CutCase
{
    const char *name;
    const char *next; ///< what the second request names
};

class RealSoundCut : public RealSound, public ::testing::WithParamInterface<CutCase>
{
};

TEST_P(RealSoundCut, NewRequestCutsTheSoundStillPlaying)
{
    constexpr double longTone = 2.0;
    constexpr int cutBeforeWindows = 100; ///< well under the long tone's 200 windows
    ASSERT_TRUE(writeTone(file("Long.wav"), 0.6, longTone));
    ASSERT_TRUE(writeTone(file("Quiet.wav"), 0.0, 0.3));
    QFile damaged(file("Damaged.wav"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("RIFF....WAVEnot a wave at all");
    damaged.close();

    SoundPlayer player;
    ASSERT_TRUE(player.PlayWav(file("Long.wav").toStdString()));
    ASSERT_TRUE(recorder->heard(1, hearLimitMs))
        << "the long tone never started; windows recorded: " << recorder->windows().size();
    EXPECT_TRUE(player.PlayWav(file(GetParam().next).toStdString()));
    runEventsFor(static_cast<int>(longTone * 1000) + 500);
    EXPECT_LT(recorder->loudWindows(), cutBeforeWindows);
    EXPECT_GT(recorder->loudWindows(), 0);
}

INSTANTIATE_TEST_SUITE_P(By, RealSoundCut,
    ::testing::Values(CutCase{"SilentSound", "Quiet.wav"}, CutCase{"MissingFile", "Missing.wav"},
        CutCase{"DamagedFile", "Damaged.wav"}),
    [](const auto &testInfo) { return std::string(testInfo.param.name); });

TEST_F(RealSound, ShorterSoundCutsTheLongOneAndNothingOfItsRestIsHeard)
{
    constexpr double longTone = 2.0;
    constexpr int longWindows = 200;
    constexpr int shortWindows = 30;
    ASSERT_TRUE(writeTone(file("Long.wav"), 0.6, longTone));
    ASSERT_TRUE(writeTone(file("Short.wav"), 0.6, 0.3));
    SoundPlayer player;
    ASSERT_TRUE(player.PlayWav(file("Long.wav").toStdString()));
    ASSERT_TRUE(recorder->heard(1, hearLimitMs)) << "the long tone never started";
    ASSERT_TRUE(player.PlayWav(file("Short.wav").toStdString()));
    runEventsFor(static_cast<int>(longTone * 1000) + 500);
    // Cut, the short one heard after the part the server had already taken: well under the
    // two together, which is what the long one's rest playing on would give.
    EXPECT_LT(recorder->loudWindows(), longWindows + shortWindows - 40);
    EXPECT_GE(recorder->loudWindows(), shortWindows - 5);
}

// Requests made before the event loop runs again, as both players' shots in one tick: only the
// last is heard, and nothing of the ones before it.
struct SameTurnCase
{
    const char *name;
    std::vector<const char *> requests;
    bool heard; ///< the last one is loud
};

class RealSoundSameTurn : public RealSound, public ::testing::WithParamInterface<SameTurnCase>
{
};

TEST_P(RealSoundSameTurn, OnlyTheLastRequestIsHeard)
{
    ASSERT_TRUE(writeTone(file("Loud.wav"), 0.6, 0.3));
    ASSERT_TRUE(writeTone(file("Quiet.wav"), 0.0, 0.3));
    SoundPlayer player;
    // Connected and idle first, so that every request of the turn finds a ready stream.
    ASSERT_TRUE(player.PlayWav(file("Quiet.wav").toStdString()));
    runEventsFor(600);
    recorder->restart();
    for (const char *name : GetParam().requests)
        ASSERT_TRUE(player.PlayWav(file(name).toStdString()));
    expectHeardOrNothingLoud(GetParam().heard, 1000);
}

INSTANTIATE_TEST_SUITE_P(By, RealSoundSameTurn,
    ::testing::Values(SameTurnCase{"LoudThenQuiet", {"Loud.wav", "Quiet.wav"}, false},
        SameTurnCase{"LoudThenMissing", {"Loud.wav", "Missing.wav"}, false},
        SameTurnCase{"LoudTwiceThenQuiet", {"Loud.wav", "Loud.wav", "Quiet.wav"}, false},
        SameTurnCase{"QuietThenLoud", {"Quiet.wav", "Loud.wav"}, true}),
    [](const auto &testInfo) { return std::string(testInfo.param.name); });

// What lies at the sound's place, as a hostile user or a broken install might leave it.
struct FileCase
{
    const char *name;
    std::function<bool(const QString &path)> make;
    bool heard;
};

class RealSoundFiles : public RealSound, public ::testing::WithParamInterface<FileCase>
{
};

constexpr int requestLimitMs = 1000; ///< a request that takes longer is stuck, not slow
constexpr long long memoryLimitKb = 64 * 1024;

TEST_P(RealSoundFiles, PlaysOrStaysSilentAtOnceAndWithinBoundedMemory)
{
    const QString path = file("Sound.wav");
    ASSERT_TRUE(GetParam().make(path));
    SoundPlayer player;
    std::vector<std::string> errors;
    player.setErrorReporter([&errors](const std::string &e) { errors.push_back(e); });
    const long long before = residentKb();
    QElapsedTimer clock;
    clock.start();
    EXPECT_TRUE(player.PlayWav(path.toStdString()));
    EXPECT_LT(clock.elapsed(), requestLimitMs);
    EXPECT_LT(residentKb() - before, memoryLimitKb);
    expectHeardOrNothingLoud(GetParam().heard, 600);
    EXPECT_TRUE(errors.empty());
}

bool resized(const QString &path, qint64 size)
{
    return writeTone(path, 0.6, 1.0) && QFile::resize(path, size);
}

INSTANTIATE_TEST_SUITE_P(Kinds, RealSoundFiles,
    ::testing::Values(
        FileCase{"Fifo",
            [](const QString &p) { return mkfifo(QFile::encodeName(p).constData(), 0600) == 0; },
            false},
        FileCase{
            "LinkToDevZero", [](const QString &p) { return QFile::link("/dev/zero", p); }, false},
        FileCase{"Folder", [](const QString &p) { return QDir().mkdir(p); }, false},
        // A valid sound padded, sparsely, far past the bound: not read at all.
        FileCase{"Oversize", [](const QString &p) { return resized(p, 300LL << 20); }, false},
        FileCase{"JustOverTheBound",
            [](const QString &p) { return resized(p, SoundFiles::maxBytes + 1); }, false},
        FileCase{
            "AtTheBound", [](const QString &p) { return resized(p, SoundFiles::maxBytes); }, true},
        // The data chunk claims a second; half of it is there and is played.
        FileCase{"Truncated", [](const QString &p) { return resized(p, 44 + 22050); }, true},
        FileCase{"LinkToASound",
            [](const QString &p) {
                return writeTone(p + ".real", 0.6, 0.3) && QFile::link(p + ".real", p);
            },
            true}),
    [](const auto &testInfo) { return std::string(testInfo.param.name); });

// Leaves a new server behind at the same address, which the tests after it use.
TEST_F(RealSound, ServerRestartedUnderARunningPlayerIsUsedFromTheNextSound)
{
    ASSERT_TRUE(writeTone(file("Shot.wav"), 0.6, 0.3));
    const std::string path = file("Shot.wav").toStdString();
    SoundPlayer player;
    std::vector<std::string> errors;
    player.setErrorReporter([&errors](const std::string &e) { errors.push_back(e); });
    ASSERT_TRUE(player.PlayWav(path));
    ASSERT_TRUE(recorder->heard(shotWindows, hearLimitMs)) << "not heard before the restart";
    recorder.reset();

    SoundServer &server = *SoundServerEnvironment::server;
    server.stop();
    QElapsedTimer clock;
    clock.start();
    EXPECT_TRUE(player.PlayWav(path)); // no server: silence, and at once
    EXPECT_LT(clock.elapsed(), requestLimitMs);
    runEventsFor(300);

    server.start();
    ASSERT_TRUE(server.ready()) << server.log().toStdString();
    recorder = std::make_unique<Recorder>(server);
    ASSERT_TRUE(recorder->started());
    // Well within the wait that the failed attempt began: the server's new socket ends it.
    EXPECT_TRUE(player.PlayWav(path));
    EXPECT_TRUE(recorder->heard(shotWindows, hearLimitMs))
        << "the restarted server was not used; loud windows: " << recorder->loudWindows();
    EXPECT_TRUE(errors.empty());
}

} // namespace
} // namespace tarnwick::test
