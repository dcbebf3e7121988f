// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
// Hostile peers against a real host and a real guest, in a network namespace of the test's
// own (hostile.sh): raw UDP floods, connections that never join, a Join of another version,
// a 30 MB packet, a fake host flooding states. Each runs a few seconds at most, from a process
// of its own; the honest guest's keys must still reach the host within a tick of the time they
// took before, the seat must stay the honest guest's, and this process's CPU and memory must
// stay bounded.
#include "tests/net/TestSessions.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <sys/resource.h>

using namespace tarnwick;
using namespace tarnwick::net;
using namespace tarnwick::test;

namespace {

constexpr int tickMs = 80; // the play timer's interval, as the guest sends its keys
constexpr int baselineMs = 1200;
constexpr double attackSeconds = 2.5;
/// This process may not spend more of a core than this while under attack.
constexpr double cpuBound = 0.9;
constexpr long memoryBoundKb = 8 * 1024;

QString hostilePeer()
{
    return qEnvironmentVariable("HOSTILE_PEER");
}

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

long residentKb()
{
    std::ifstream status("/proc/self/status");
    std::string key;
    long value = 0;
    while (status >> key) {
        if (key == "VmRSS:") {
            status >> value;
            return value;
        }
        status.ignore(1 << 10, '\n');
    }
    return 0;
}

/// The honest guest's keys, one packet a tick, and when the host first had each tick's keys.
class KeyClock : public QObject
{
public:
    KeyClock(Session &guest, Session &host)
    {
        clock.start();
        connect(&ticker, &QTimer::timeout, this, [this, &guest] {
            ++sequence;
            sentAt[sequence] = clock.elapsed();
            guest.send(GuestKeys{sequence, {bitA}});
        });
        connect(&host, &Session::received, this, [this](const Message &m) {
            if (const auto *keys = std::get_if<GuestKeys>(&m))
                for (std::uint32_t s = keys->sequence + 1 - std::uint32_t(keys->recent.size());
                     s <= keys->sequence; ++s)
                    if (sentAt.contains(s) && !lag.contains(s))
                        lag[s] = clock.elapsed() - sentAt[s];
        });
        ticker.setTimerType(Qt::PreciseTimer);
        ticker.start(tickMs);
    }
    /// From now on only new ticks count.
    void restart()
    {
        sentAt.clear();
        lag.clear();
    }
    /// The lag that this share of the ticks sent stayed within; ticks never heard count as
    /// endless.
    qint64 lagWithin(double share) const
    {
        std::vector<qint64> all;
        for (const auto &[s, at] : sentAt)
            all.push_back(lag.contains(s) ? lag.at(s) : 1'000'000);
        if (all.empty())
            return 1'000'000;
        std::sort(all.begin(), all.end());
        return all[std::min(all.size() - 1, std::size_t(double(all.size()) * share))];
    }

private:
    QTimer ticker;
    QElapsedTimer clock;
    std::uint32_t sequence = 0;
    std::map<std::uint32_t, qint64> sentAt;
    std::map<std::uint32_t, qint64> lag;
};

/// What this process spent while a peer attacked.
struct Cost
{
    Cost() : cpu(cpuSeconds()), rss(residentKb()) { wall.start(); }
    double cpuShare() const { return (cpuSeconds() - cpu) / (double(wall.elapsed()) / 1000); }
    long memoryKb() const { return residentKb() - rss; }
    double cpu;
    long rss;
    QElapsedTimer wall;
};

} // namespace

class HostileTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        qRegisterMetaType<Message>();
        qRegisterMetaType<LostReason>();
        if (hostilePeer().isEmpty())
            QSKIP("HOSTILE_PEER is not set: run through hostile.sh");
    }

    void againstTheHost_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::newRow("empty datagrams, 10000 a second") << QStringLiteral("empty");
        QTest::newRow("random datagrams, 10000 a second") << QStringLiteral("random");
        QTest::newRow("oversized datagrams, 10000 a second") << QStringLiteral("oversized");
        QTest::newRow("half-open connection requests") << QStringLiteral("halfopen");
        QTest::newRow("a connection that never joins") << QStringLiteral("nojoin");
        QTest::newRow("heartbeats only") << QStringLiteral("heartbeats");
        QTest::newRow("a Join of another version") << QStringLiteral("otherjoin");
        QTest::newRow("a 30 MB packet") << QStringLiteral("bigpacket");
    }

    void againstTheHost()
    {
        QFETCH(QString, mode);
        auto host = hostSession();
        QSignalSpy seated(host.get(), &Session::connected);
        QSignalSpy lost(host.get(), &Session::lost);
        QSignalSpy refusedBox(host.get(), &Session::guestRefused);
        auto guest = guestSession(host->port());
        QTRY_VERIFY_WITH_TIMEOUT(host->isConnected() && guest->isConnected(), connectWaitMs);
        KeyClock keys(*guest, *host);
        QTest::qWait(baselineMs);
        const qint64 baseline = keys.lagWithin(0.9);

        keys.restart();
        const Cost cost;
        QProcess peer;
        peer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        peer.start(
            hostilePeer(), {mode, QString::number(host->port()), QString::number(attackSeconds)});
        QVERIFY(peer.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(peer.state() == QProcess::NotRunning, 4 * connectWaitMs);
        QCOMPARE(peer.exitCode(), 0);
        const qint64 attacked = keys.lagWithin(0.9);
        const double cpu = cost.cpuShare();
        const long memory = cost.memoryKb();
        qInfo("%s: key lag %lld ms before, %lld ms under attack (90%% of ticks); %.1f %% of a "
              "core, %ld kB more memory",
            qPrintable(mode), baseline, attacked, 100 * cpu, memory);
        QVERIFY2(attacked < baseline + tickMs, "the honest guest's keys are as quick as before");
        QVERIFY2(cpu < cpuBound, "the host spends a bounded share of a core");
        QVERIFY2(memory < memoryBoundKb, "the host's memory stays bounded");
        // The seat is still the honest guest's, and no box was raised.
        QVERIFY(host->isConnected() && guest->isConnected());
        QCOMPARE(seated.count(), 1);
        QCOMPARE(lost.count(), 0);
        QCOMPARE(refusedBox.count(), 0);
        // No slot is locked: another guest is told at once that the seat is taken.
        auto another = guestSession(host->port());
        QSignalSpy refused(another.get(), &Session::refused);
        QTRY_COMPARE_WITH_TIMEOUT(refused.count(), 1, connectWaitMs);
        QCOMPARE(refused[0][0].toString(), QStringLiteral("The host already has a second player."));
    }

    void againstTheGuest_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::newRow("states, 10000 a second") << QStringLiteral("fakehost-states");
        QTest::newRow("a 30 MB packet") << QStringLiteral("fakehost-bigpacket");
    }

    void againstTheGuest()
    {
        QFETCH(QString, mode);
        QProcess fake;
        fake.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        fake.start(hostilePeer(), {mode, QStringLiteral("0"), QString::number(attackSeconds)});
        QVERIFY(fake.waitForReadyRead(connectWaitMs));
        const auto port = static_cast<std::uint16_t>(fake.readLine().trimmed().toUInt());
        QVERIFY(port != 0);
        const Cost cost;
        auto guest = guestSession(port);
        int states = 0;
        connect(guest.get(), &Session::received, this, [&states](const Message &m) {
            states += std::holds_alternative<HostState>(m) ? 1 : 0;
        });
        // The guest's own play timer.
        int ticks = 0;
        QTimer play;
        play.setTimerType(Qt::PreciseTimer);
        connect(&play, &QTimer::timeout, this, [&ticks] { ++ticks; });
        play.start(tickMs);
        QElapsedTimer clock;
        clock.start();
        QTRY_VERIFY_WITH_TIMEOUT(fake.state() == QProcess::NotRunning, 4 * connectWaitMs);
        const qint64 ms = clock.elapsed();
        const double cpu = cost.cpuShare();
        const long memory = cost.memoryKb();
        qInfo("%s: %d of %lld play ticks, %d states delivered, %.1f %% of a core, %ld kB more "
              "memory",
            qPrintable(mode), ticks, ms / tickMs, states, 100 * cpu, memory);
        QVERIFY2(ticks >= ms / tickMs * 8 / 10, "the guest's own ticks go on");
        QVERIFY2(cpu < cpuBound, "the guest spends a bounded share of a core");
        QVERIFY2(memory < memoryBoundKb, "the guest's memory stays bounded");
        if (mode == QLatin1String("fakehost-states")) {
            QVERIFY(guest->isConnected() || !guest->isOpen());
            // Far fewer deliveries than states sent: the newest replaces the rest.
            QVERIFY2(states > 0 && states < int(attackSeconds * 10000) / 4,
                qPrintable(QString::number(states)));
        }
    }
};

QTEST_GUILESS_MAIN(HostileTest)
#include "tst_hostile.moc"
