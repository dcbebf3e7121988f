// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
// A sound server that cannot be reached, as the game meets it at every shot: the sound output
// tries it again after a wait, or at once when a socket appears at its address. Here the
// address is a socket of the test's own that takes each connection and closes it at once, so
// every attempt of the client library is counted and fails.
#include "media/SoundPlayer.h"
#include "tests/media/WavWriting.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace tarnwick::test {
namespace {

/// Listens at a path and hangs up on every connection, counting them.
class HangUpSocket
{
public:
    explicit HangUpSocket(const QString &path)
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray name = path.toLocal8Bit();
        if (static_cast<size_t>(name.size()) >= sizeof address.sun_path)
            return;
        std::memcpy(address.sun_path, name.constData(), static_cast<size_t>(name.size()));
        fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (fd >= 0
            && (::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0
                || ::listen(fd, 16) != 0)) {
            ::close(fd);
            fd = -1;
        }
    }
    ~HangUpSocket()
    {
        if (fd >= 0)
            ::close(fd);
    }
    HangUpSocket(const HangUpSocket &) = delete;
    HangUpSocket &operator=(const HangUpSocket &) = delete;

    bool listening() const { return fd >= 0; }

    /// Takes and closes what has come so far; returns the count since the start.
    int connections()
    {
        for (int client;
             fd >= 0 && (client = ::accept4(fd, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
            ::close(client);
            ++count;
        }
        return count;
    }

private:
    int fd = -1;
    int count = 0;
};

class UnreachableServer : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(writeTone(dir.filePath("Shot.wav"), 0.5, 0.25));
        previousServer = qgetenv("PULSE_SERVER");
        qputenv("PULSE_SERVER", ("unix:" + socketPath()).toLocal8Bit());
        clock.start();
    }
    void TearDown() override { qputenv("PULSE_SERVER", previousServer); }

    QString socketPath() const { return dir.filePath("native"); }

    void play() { ASSERT_TRUE(player.PlayWav(dir.filePath("Shot.wav").toStdString())); }

    /// Plays a sound every 80 ms, as a held fire key does, until `untilMs` after the start,
    /// taking every connection meanwhile.
    void playEveryTickUntil(int untilMs, const std::function<void()> &take)
    {
        while (clock.elapsed() < untilMs) {
            play();
            for (int i = 0; i < 8; ++i) {
                take();
                QCoreApplication::processEvents();
                QThread::msleep(10);
            }
        }
    }

    QTemporaryDir dir;
    QByteArray previousServer;
    QElapsedTimer clock; ///< from the test's first sound, give or take a millisecond
    SoundPlayer player;
};

TEST_F(UnreachableServer, IsTriedAgainOnlyAfterAWaitThatDoubles)
{
    HangUpSocket socket(socketPath());
    ASSERT_TRUE(socket.listening());
    const auto take = [&socket] { socket.connections(); };
    // The first failure starts a wait of 2 s: the sounds of the first second try nothing.
    playEveryTickUntil(1200, take);
    EXPECT_EQ(socket.connections(), 1) << "a sound asked for during the wait tried the server";
    // After the wait the next sound tries once more, and the wait is 4 s from that failure.
    while (clock.elapsed() < 2400)
        QThread::msleep(10);
    playEveryTickUntil(5200, take);
    EXPECT_EQ(socket.connections(), 2);
}

TEST_F(UnreachableServer, SocketThatAppearsIsTriedAtOnce)
{
    play(); // nothing at the address: fails at once, and the wait begins
    QThread::msleep(200);
    HangUpSocket socket(socketPath());
    ASSERT_TRUE(socket.listening());
    playEveryTickUntil(800, [&socket] { socket.connections(); });
    EXPECT_EQ(socket.connections(), 1) << "the new socket was not tried within the wait";
}

} // namespace
} // namespace tarnwick::test
