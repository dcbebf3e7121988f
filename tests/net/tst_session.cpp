// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
// Two sessions over loopback: joining, refusals, leaving, silence and bad bytes.
#include "tests/net/TestSessions.h"
#include "tests/net/UdpRelay.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <QUdpSocket>
#include <enet/enet.h>
#include <memory>

using namespace tarnwick;
using namespace tarnwick::net;
using namespace tarnwick::test;

namespace {

/// The silence limit, and time for the pump to notice it.
constexpr int silenceWaitMs = Session::silenceLimitMs + 3000;

/// The messages a session received, in order.
struct Inbox
{
    // Gathers only what arrives after it is made. The slot keeps this object's address, so an
    // Inbox must stay where it is while the session still delivers.
    explicit Inbox(Session &session)
    {
        QObject::connect(&session, &Session::received,
            [this](const Message &message) { messages.push_back(message); });
    }
    // Counts by the variant's type alone, whatever the fields hold.
    template <typename T> int count() const
    {
        return static_cast<int>(std::count_if(messages.begin(), messages.end(),
            [](const Message &m) { return std::holds_alternative<T>(m); }));
    }
    std::vector<Message> messages;
};

/// A bare ENet side, to say what no session of ours would say.
struct RawEnet
{
    // A null address makes a side that only connects out; a given one makes a side that others can
    // connect to. Both get two channels and no bandwidth limit.
    RawEnet(const ENetAddress *bind, std::size_t peers)
    {
        host = enet_host_create(bind, peers, 2, 0, 0);
    }
    // enet_host_create gives null on failure, hence the check. Destroying the host sends the peer
    // no goodbye.
    ~RawEnet()
    {
        if (host)
            enet_host_destroy(host);
    }
    // The version travels as the data word of ENet's connect request, before any message of the
    // protocol. The connection isn't made when this returns: connectedPeer stays null until
    // service() sees the connect event.
    void connectTo(std::uint16_t port, std::uint32_t version = protocolVersion)
    {
        ENetAddress target{};
        enet_address_set_host_ip(&target, loopback);
        target.port = port;
        enet_host_connect(host, &target, 2, version);
    }
    // Runs this side and the sessions under test by turns for the given time. They share one
    // thread, so without processEvents() a session would never get to answer.
    void service(int ms)
    {
        QElapsedTimer clock;
        clock.start();
        ENetEvent event;
        while (clock.elapsed() < ms) {
            // Waits up to 1 ms for an event, which keeps the outer loop from spinning, and takes
            // further ones while they come. Zero means nothing is there and a negative result is
            // an error; both hand over to the Qt events.
            while (enet_host_service(host, &event, 1) > 0) {
                if (event.type == ENET_EVENT_TYPE_CONNECT)
                    connectedPeer = event.peer;
                // connectedPeer keeps its value after the drop, so wasDropped is what tells that
                // the connection has ended.
                if (event.type == ENET_EVENT_TYPE_DISCONNECT)
                    wasDropped = true;
                if (event.type == ENET_EVENT_TYPE_RECEIVE) {
                    // Bytes that don't decode are passed over, so heardMessages holds proper
                    // messages only.
                    if (Decoded d = decode({event.packet->data, event.packet->dataLength});
                        d.message)
                        heardMessages.push_back(*d.message);
                    // A received packet belongs to the receiver, which must free it whether or not
                    // it decoded.
                    enet_packet_destroy(event.packet);
                }
            }
            QCoreApplication::processEvents();
        }
    }
    // Needs connectedPeer, so a service() call that saw the connect event has to come first.
    // Reliable packets go on channel 0, the others on channel 1.
    void send(const std::vector<std::uint8_t> &bytes, bool reliable = true)
    {
        // ENet copies the bytes here, so the caller's vector may be a temporary. A successful send
        // takes the packet over; after a failed one it is still ours to free.
        ENetPacket *packet = enet_packet_create(
            bytes.data(), bytes.size(), reliable ? ENET_PACKET_FLAG_RELIABLE : 0);
        // A peer already dropped takes nothing.
        if (enet_peer_send(connectedPeer, reliable ? 0 : 1, packet) != 0)
            enet_packet_destroy(packet);
        // Puts the packet on the wire now instead of at the next service() call.
        enet_host_flush(host);
    }
    // Compares whole messages: a Refuse with the right reason but another version doesn't count as
    // heard.
    bool heard(const Message &message) const
    {
        return std::find(heardMessages.begin(), heardMessages.end(), message)
            != heardMessages.end();
    }
    ENetHost *host = nullptr;
    ENetPeer *connectedPeer = nullptr;
    bool wasDropped = false;
    std::vector<Message> heardMessages;
};

} // namespace

// The tests and the sessions share one thread, so sessions make progress only while a wait runs
// the event loop. A spy or Inbox therefore has to exist before the wait in which its signal can
// come; what was emitted earlier is not recorded.
class SessionTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The spies store signal arguments as QVariant, which needs both types registered before a
        // test reads them back.
        qRegisterMetaType<Message>();
        qRegisterMetaType<LostReason>();
    }

    void joinsAndCarriesBothChannels_data()
    {
        QTest::addColumn<QString>("address");
        QTest::newRow("ipv4") << QString::fromLatin1(loopback);
        // This row makes connect look up a name, where the first gives it a numeric address.
        QTest::newRow("localhost") << QStringLiteral("localhost");
    }

    void joinsAndCarriesBothChannels()
    {
        QFETCH(QString, address);
        auto host = hostSession();
        auto guest = guestSession(host->port(), address.toLatin1().constData());
        // The event loop hasn't turned since the sessions were made, so these spies are still in
        // time for the connected signals.
        QSignalSpy hostConnected(host.get(), &Session::connected);
        QSignalSpy guestConnected(guest.get(), &Session::connected);
        QTRY_VERIFY_WITH_TIMEOUT(
            hostConnected.count() == 1 && guestConnected.count() == 1, connectWaitMs);
        Inbox hostInbox(*host);
        Inbox guestInbox(*guest);

        const Ready join{u"Bob"};
        // The sequence is that of the newest tick in the list: 3 with three entries covers ticks 1
        // to 3.
        const GuestKeys keys{3, {bitW, 0, bitFire}};
        HostState state;
        state.tick = 9;
        state.p2Shots = {{100, 50}};
        const ScreenChange screen{Screen::Play, u"Ann", u"Bob", 2000, 2000};
        guest->send(join);
        guest->send(keys);
        host->send(screen);
        host->send(state);
        // Exactly two in each inbox: a Join, an Accept or a heartbeat delivered as a message would
        // upset the count.
        QTRY_VERIFY_WITH_TIMEOUT(
            hostInbox.messages.size() == 2 && guestInbox.messages.size() == 2, connectWaitMs);
        QVERIFY(hostInbox.messages[0] == Message(join));
        QVERIFY(hostInbox.messages[1] == Message(keys));
        QVERIFY(guestInbox.messages[0] == Message(screen));
        QVERIFY(guestInbox.messages[1] == Message(state));
    }

    void secondGuestIsToldWhy()
    {
        auto host = hostSession();
        auto first = guestSession(host->port());
        // The first guest must hold the seat before the second connects, or it would be open which
        // of them is refused.
        QTRY_VERIFY_WITH_TIMEOUT(host->isConnected() && first->isConnected(), connectWaitMs);
        auto second = guestSession(host->port());
        QSignalSpy refused(second.get(), &Session::refused);
        QTRY_COMPARE_WITH_TIMEOUT(refused.count(), 1, connectWaitMs);
        QCOMPARE(refused[0][0].toString(), QStringLiteral("The host already has a second player."));
        // A refusal ends the guest's session for good, unlike the host's, which stays open.
        QVERIFY(!second->isOpen());

        // The first guest keeps its seat and is still heard.
        Inbox hostInbox(*host);
        first->send(Control{ControlAction::newGame});
        QTRY_COMPARE_WITH_TIMEOUT(hostInbox.count<Control>(), 1, connectWaitMs);
        QVERIFY(host->isConnected());
    }

    void otherVersionIsRefusedOnBothSides()
    {
        auto host = hostSession();
        QSignalSpy hostRefused(host.get(), &Session::guestRefused);
        // The wrong version is given to connect itself, so this guest is refused without the test
        // sending any message.
        auto guest = guestSession(host->port(), loopback, protocolVersion + 1);
        QSignalSpy guestRefused(guest.get(), &Session::refused);
        QTRY_VERIFY_WITH_TIMEOUT(
            hostRefused.count() == 1 && guestRefused.count() == 1, connectWaitMs);
        // Each side is told the other's version: the host reads protocolVersion + 1, the guest
        // protocolVersion.
        QVERIFY2(hostRefused[0][0].toString().contains(
                     QStringLiteral("version %1").arg(protocolVersion + 1)),
            qPrintable(hostRefused[0][0].toString()));
        QVERIFY2(guestRefused[0][0].toString().contains(
                     QStringLiteral("version %1").arg(protocolVersion)),
            qPrintable(guestRefused[0][0].toString()));
        QVERIFY(!host->isConnected());

        // The seat stays free for a guest of the right version.
        auto rightGuest = guestSession(host->port());
        QTRY_VERIFY_WITH_TIMEOUT(rightGuest->isConnected() && host->isConnected(), connectWaitMs);
    }

    void aJoinOfOtherVersionLeavesTheSeatAlone()
    {
        auto host = hostSession();
        auto guest = guestSession(host->port());
        QTRY_VERIFY_WITH_TIMEOUT(host->isConnected() && guest->isConnected(), connectWaitMs);
        QSignalSpy hostRefused(host.get(), &Session::guestRefused);
        QSignalSpy hostLost(host.get(), &Session::lost);
        Inbox hostInbox(*host);
        const std::uint16_t other = protocolVersion + 3;
        // From the seated guest itself, and from a second connection.
        guest->send(Join{other});
        // This connection announces the right version when it connects; only the Join it sends
        // later carries another one.
        RawEnet rogue(nullptr, 1);
        rogue.connectTo(host->port());
        rogue.service(300);
        QVERIFY(rogue.connectedPeer);
        rogue.send(encode(Join{other}));
        rogue.service(300);
        // The answer is busy, not a complaint about the version: with the seat taken, the Join's
        // version no longer matters.
        QVERIFY(rogue.heard(Refuse{RefuseReason::busy, protocolVersion}));
        // Sent after the wrong Join, so its arrival shows that the seated guest is still heard.
        // The zero counts are checked only after that.
        guest->send(Control{ControlAction::newGame});
        QTRY_COMPARE_WITH_TIMEOUT(hostInbox.count<Control>(), 1, connectWaitMs);
        QCOMPARE(hostInbox.count<Join>(), 0);
        QCOMPARE(hostRefused.count(), 0);
        QCOMPARE(hostLost.count(), 0);
        QVERIFY(host->isConnected());
    }

    void theSocketIsReadWhileARefusalsBoxIsOpen()
    {
        auto host = hostSession();
        std::unique_ptr<Session> good;
        bool seatedMeanwhile = false;
        // The receiver runs a modal box's event loop; a right guest joins while it is open.
        connect(host.get(), &Session::guestRefused, this, [&] {
            // This runs inside the host's own signal, and qWaitFor starts a nested event loop
            // there. The host can seat the new guest only if it goes on reading its socket before
            // the emit has returned.
            good = guestSession(host->port());
            seatedMeanwhile = QTest::qWaitFor(
                [&] { return host->isConnected() && good->isConnected(); }, connectWaitMs);
        });
        auto wrong = guestSession(host->port(), loopback, protocolVersion + 1);
        // good is set at the slot's start, but this wait can look at it only once the slot has
        // returned. By then seatedMeanwhile has its final value.
        QTRY_VERIFY_WITH_TIMEOUT(good != nullptr, connectWaitMs);
        QVERIFY(seatedMeanwhile);
    }

    void guestRefusesAHostOfOtherVersion()
    {
        // The port stays zero, so the system picks one; the socket is asked for it below.
        ENetAddress bind{};
        enet_address_set_host_ip(&bind, loopback);
        RawEnet oldHost(&bind, 1);
        QVERIFY(oldHost.host);
        ENetAddress bound{};
        enet_socket_get_address(oldHost.host->socket, &bound);
        auto guest = guestSession(bound.port);
        QSignalSpy refused(guest.get(), &Session::refused);
        QSignalSpy connected(guest.get(), &Session::connected);
        // Also drives the guest, so its connection and its Join both happen within these 300 ms.
        oldHost.service(300);
        QVERIFY(oldHost.connectedPeer);
        QVERIFY(oldHost.heard(Join{}));
        // ENet has connected and the guest has been accepted, yet it must still compare the
        // version in the Accept with its own and refuse.
        oldHost.send(encode(Accept{static_cast<std::uint16_t>(protocolVersion + 8)}));
        QTRY_COMPARE_WITH_TIMEOUT(refused.count(), 1, connectWaitMs);
        QVERIFY(refused[0][0].toString().contains(
            QStringLiteral("version %1").arg(protocolVersion + 8)));
        // The refusal comes instead of connected, not after it.
        QCOMPARE(connected.count(), 0);
        QVERIFY(!guest->isOpen());
    }

    void leavingIsNoticedByTheOther_data()
    {
        QTest::addColumn<bool>("hostLeaves");
        QTest::newRow("host leaves") << true;
        QTest::newRow("guest leaves") << false;
    }

    void leavingIsNoticedByTheOther()
    {
        QFETCH(bool, hostLeaves);
        auto host = hostSession();
        auto guest = guestSession(host->port());
        QTRY_VERIFY_WITH_TIMEOUT(host->isConnected() && guest->isConnected(), connectWaitMs);
        // One body serves both rows: whichever side leaves, the other is the one examined.
        Session &leaver = hostLeaves ? *host : *guest;
        Session &stayer = hostLeaves ? *guest : *host;
        QSignalSpy lost(&stayer, &Session::lost);
        leaver.close();
        // Far sooner than the silence limit: the goodbye itself is heard.
        QTRY_COMPARE_WITH_TIMEOUT(lost.count(), 1, Session::silenceLimitMs / 2);
        QCOMPARE(lost[0][0].value<LostReason>(), LostReason::left);
        // A guest's session ends with its host; a host goes on hosting with its seat free.
        QCOMPARE(stayer.isOpen(), !hostLeaves);
        QVERIFY(!stayer.isConnected());
        // The QTimer the session owns must have stopped once the peer is gone, even in a host that
        // stays open for the next guest.
        QVERIFY(!stayer.findChild<QTimer *>()->isActive());
    }

    void aHostSeatsANewGuestAfterOneWasLost_data()
    {
        QTest::addColumn<bool>("silent");
        QTest::newRow("the first guest left") << false;
        QTest::newRow("the first guest fell silent") << true;
    }

    void aHostSeatsANewGuestAfterOneWasLost()
    {
        QFETCH(bool, silent);
        auto host = hostSession();
        // No drops and no delay: the relay is here only for its cut(). The first guest goes
        // through it and the second straight to the host, so the cut silences just the first.
        test::UdpRelay relay(host->port(), 0, 0);
        auto first = guestSession(relay.port());
        QTRY_VERIFY_WITH_TIMEOUT(host->isConnected() && first->isConnected(), connectWaitMs);
        QSignalSpy lost(host.get(), &Session::lost);
        // Made after the first guest was seated, so the single connected signal counted below is
        // the second guest's.
        QSignalSpy connected(host.get(), &Session::connected);
        QSignalSpy received(host.get(), &Session::received);
        if (silent)
            relay.cut();
        else
            first->close();
        // One limit serves both rows. It has to outlast the silence limit, since a cut line
        // carries no goodbye.
        QTRY_COMPARE_WITH_TIMEOUT(lost.count(), 1, silenceWaitMs);
        QVERIFY(host->isOpen() && !host->isConnected());
        auto second = guestSession(host->port());
        QTRY_VERIFY_WITH_TIMEOUT(host->isConnected() && second->isConnected(), connectWaitMs);
        QCOMPARE(connected.count(), 1);
        second->send(Ready{u"Cy"});
        QTRY_COMPARE_WITH_TIMEOUT(received.count(), 1, connectWaitMs);
        QCOMPARE(received[0][0].value<Message>(), Message(Ready{u"Cy"}));
        host->send(Control{ControlAction::newGame});
        // Still in time although the message is already sent: the second session can't deliver it
        // before the event loop runs again.
        QSignalSpy toSecond(second.get(), &Session::received);
        QTRY_COMPARE_WITH_TIMEOUT(toSecond.count(), 1, connectWaitMs);
        // Seating and serving the second guest must not report the first one's end again.
        QCOMPARE(lost.count(), 1);
    }

    void silenceEndsTheSessionOnBothSides()
    {
        auto host = hostSession();
        test::UdpRelay relay(host->port(), 0, 0);
        auto guest = guestSession(relay.port());
        QTRY_VERIFY_WITH_TIMEOUT(host->isConnected() && guest->isConnected(), connectWaitMs);
        QSignalSpy hostLost(host.get(), &Session::lost);
        QSignalSpy guestLost(guest.get(), &Session::lost);
        QElapsedTimer clock;
        clock.start();
        relay.cut();
        QTRY_VERIFY_WITH_TIMEOUT(hostLost.count() == 1 && guestLost.count() == 1, silenceWaitMs);
        // Not sooner than the limit after the last packet heard, a heartbeat before the cut.
        QVERIFY(clock.elapsed() >= Session::silenceLimitMs - Session::heartbeatMs - 50);
        // Neither side called close(), so both must report silence and not that the other left.
        QCOMPARE(hostLost[0][0].value<LostReason>(), LostReason::silent);
        QCOMPARE(guestLost[0][0].value<LostReason>(), LostReason::silent);
        QVERIFY(!host->findChild<QTimer *>()->isActive());
        QVERIFY(!guest->findChild<QTimer *>()->isActive());
    }

    void quietHeartbeatsKeepAnIdleSessionAlive()
    {
        auto host = hostSession();
        auto guest = guestSession(host->port());
        QTRY_VERIFY_WITH_TIMEOUT(host->isConnected() && guest->isConnected(), connectWaitMs);
        QSignalSpy hostLost(host.get(), &Session::lost);
        QSignalSpy guestLost(guest.get(), &Session::lost);
        // Half a second past the limit, with no message sent by the test. Only traffic the
        // sessions make themselves can keep them from being lost by then.
        QTest::qWait(Session::silenceLimitMs + 500);
        QCOMPARE(hostLost.count() + guestLost.count(), 0);
        QVERIFY(host->isConnected() && guest->isConnected());
    }

    void badBytesDropTheConnectionWithTheReason_data()
    {
        QTest::addColumn<bool>("joined");
        // Both rows send the same bytes. What differs is whether the sender holds the seat, and so
        // whether the host's user has a match to lose.
        QTest::newRow("seated guest: the match is lost") << true;
        QTest::newRow("connection not seated: dropped unheard") << false;
    }

    void badBytesDropTheConnectionWithTheReason()
    {
        QFETCH(bool, joined);
        auto host = hostSession();
        QSignalSpy lost(host.get(), &Session::lost);
        RawEnet rogue(nullptr, 1);
        rogue.connectTo(host->port());
        rogue.service(300);
        QVERIFY(rogue.connectedPeer);
        if (joined) {
            // A raw side gets the seat just as a real guest does: the Join is answered with an
            // Accept.
            rogue.send(encode(Join{}));
            rogue.service(200);
            QVERIFY(rogue.heard(Accept{}));
            QVERIFY(host->isConnected());
        }
        // The first byte is read as the message's kind, and 99 is none, as the reason checked
        // below says.
        rogue.send({99, 1, 2});
        rogue.service(300);
        QVERIFY(rogue.wasDropped);
        if (joined) {
            QTRY_COMPARE_WITH_TIMEOUT(lost.count(), 1, connectWaitMs);
            QCOMPARE(lost[0][0].value<LostReason>(), LostReason::malformed);
            QCOMPARE(lost[0][1].toString(), QStringLiteral("unknown message kind 99"));
        } else {
            // Without the seat there was no match, so the host reports no loss, stays open and
            // seats the next guest.
            QCOMPARE(lost.count(), 0);
            QVERIFY(host->isOpen());
            auto guest = guestSession(host->port());
            QTRY_VERIFY_WITH_TIMEOUT(host->isConnected() && guest->isConnected(), connectWaitMs);
        }
    }

    void aConnectionThatNeverJoinsIsDroppedQuietly_data()
    {
        QTest::addColumn<bool>("heartbeats");
        QTest::newRow("says nothing") << false;
        QTest::newRow("sends heartbeats only") << true;
    }

    void aConnectionThatNeverJoinsIsDroppedQuietly()
    {
        QFETCH(bool, heartbeats);
        auto host = hostSession();
        QSignalSpy connected(host.get(), &Session::connected);
        QSignalSpy lost(host.get(), &Session::lost);
        RawEnet rogue(nullptr, 1);
        rogue.connectTo(host->port());
        QElapsedTimer clock;
        clock.start();
        // Goes in steps of one heartbeat and ends at the drop, or at twice the join limit if none
        // comes; the check after the loop tells the two apart.
        while (!rogue.wasDropped && clock.elapsed() < 2 * Session::joinLimitMs) {
            rogue.service(Session::heartbeatMs);
            // There is no peer to send to before the connect event, nor any use in sending after
            // the drop. The heartbeats must not buy the connection more time: both rows have the
            // same limits.
            if (heartbeats && rogue.connectedPeer && !rogue.wasDropped)
                rogue.send(encode(Heartbeat{}), false);
        }
        QVERIFY(rogue.wasDropped);
        // The lower bound allows one heartbeat interval of slack. A drop well before the limit
        // would cut off guests that are merely slow to join.
        QVERIFY2(clock.elapsed() >= Session::joinLimitMs - Session::heartbeatMs,
            "not before its time to join");
        QCOMPARE(connected.count(), 0);
        QCOMPARE(lost.count(), 0);
        QVERIFY(host->isOpen() && !host->isConnected());
    }

    void aGuestWithNobodyToJoinGivesUp()
    {
        // A port that is ours and stays silent.
        QUdpSocket silent;
        // Binding the port matters: for an unbound one the system itself could answer that the
        // port is unreachable, and the guest would not be facing silence.
        QVERIFY(silent.bind(QHostAddress::LocalHost, 0));
        auto guest = guestSession(silent.localPort());
        QSignalSpy lost(guest.get(), &Session::lost);
        QTRY_COMPARE_WITH_TIMEOUT(lost.count(), 1, silenceWaitMs);
        // A guest that never connected reports unreachable; silent is for a peer that was there
        // before.
        QCOMPARE(lost[0][0].value<LostReason>(), LostReason::unreachable);
        QVERIFY(!guest->isOpen());
    }

    void messagesCrossABadLine()
    {
        auto host = hostSession();
        // One datagram in twenty is dropped, and the others are held for 50 ms each way, which
        // adds 100 ms to a round trip.
        test::UdpRelay relay(host->port(), 0.05, 50);
        auto guest = guestSession(relay.port());
        // Twice the usual wait, because datagrams of the connection's setup can be lost too and
        // must be sent again.
        QTRY_VERIFY_WITH_TIMEOUT(host->isConnected() && guest->isConnected(), 2 * connectWaitMs);
        Inbox hostInbox(*host);
        constexpr int joins = 20;
        for (int i = 0; i < joins; ++i) {
            // Each name is one letter, "a" for the first to "t" for the twentieth, so that a
            // swapped, repeated or missing message shows.
            guest->send(Ready{std::u16string(1, char16_t(u'a' + i))});
            guest->send(GuestKeys{static_cast<std::uint32_t>(i + 1), {bitA}});
        }
        // Waits for the Ready messages alone; how many GuestKeys get through is left open, as they
        // may be lost on such a line.
        QTRY_COMPARE_WITH_TIMEOUT(hostInbox.count<Ready>(), joins, 3 * connectWaitMs);
        // Reliable ones all arrive, in the order they were sent.
        int next = 0;
        // The inbox mixes both kinds, so the keys are skipped and next counts only the names.
        for (const Message &m : hostInbox.messages)
            if (const auto *named = std::get_if<Ready>(&m))
                QCOMPARE(named->name, std::u16string(1, char16_t(u'a' + next++)));
        // Had nothing been dropped, the run would say nothing about lost datagrams being made
        // good.
        QVERIFY(relay.dropped > 0);
        QVERIFY(host->isConnected() && guest->isConnected());
    }

    void aPeerIsNamedOnce_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("label");
        QTest::newRow("a name") << QStringLiteral("Bob") << QStringLiteral("Bob (Player 2)");
        QTest::newRow("no name") << QString() << QStringLiteral("Player 2");
        // Spaces alone count as no name, or the label would begin with a gap before the bracket.
        QTest::newRow("blank") << QStringLiteral("  ") << QStringLiteral("Player 2");
        // The seat's name given as the player's own must not become "Player 2 (Player 2)".
        QTest::newRow("the seat's own name")
            << QStringLiteral("Player 2") << QStringLiteral("Player 2");
    }

    void aPeerIsNamedOnce()
    {
        QFETCH(QString, name);
        QFETCH(QString, label);
        QCOMPARE(peerLabel(name, QStringLiteral("Player 2")), label);
        // The sentence is built on the finished label: "Bob (Player 2)" gives "Bob (Player 2) left
        // the game."
        QCOMPARE(lostText(peerLabel(name, QStringLiteral("Player 2")), LostReason::left, {}),
            label + QStringLiteral(" left the game."));
    }

    void endpointErrorsAreClear_data()
    {
        QTest::addColumn<bool>("hosting");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("error");
        // A valid address, but of the wrong family, so the message has to name the family.
        QTest::newRow("ipv6 address")
            << false << QStringLiteral("::1") << QStringLiteral("IPv4 only");
        // Listening takes a numeric address only, whereas a guest may join by a name such as
        // localhost.
        QTest::newRow("bound to no address")
            << true << QStringLiteral("no.such") << QStringLiteral("is no IPv4 address");
    }

    void endpointErrorsAreClear()
    {
        QFETCH(bool, hosting);
        QFETCH(QString, address);
        QFETCH(QString, error);
        std::string message;
        const auto endpoint = hosting
            ? Endpoint::listen(0, message, address.toStdString())
            : Endpoint::connect(address.toStdString(), defaultPort, message);
        // Failure shows as an empty endpoint, with the reason written to the message passed in.
        QVERIFY(!endpoint);
        QVERIFY2(QString::fromStdString(message).contains(error), message.c_str());
    }

    void aPortInUseIsNamed()
    {
        // Holds its port on loopback for the whole test; the second listen asks for the same
        // address and port.
        auto host = hostSession();
        std::string message;
        QVERIFY(!Endpoint::listen(host->port(), message, loopback));
        QVERIFY2(message.find("the port is in use") != std::string::npos, message.c_str());
        // The number is checked apart from the reason, since the message must say which port is
        // taken.
        QVERIFY(message.find(std::to_string(host->port())) != std::string::npos);
    }
};

// The sessions need an event loop but no window, so a plain core application is enough.
QTEST_GUILESS_MAIN(SessionTest)
#include "tst_session.moc"
