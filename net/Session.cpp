// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#include "net/Session.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <algorithm>
#include <enet/enet.h>

namespace tarnwick::net {

namespace {

constexpr std::uint8_t reliableChannel = 0;
constexpr std::uint8_t stateChannel = 1;
// ENet's own timeout stays behind our silence limit, so that silence is told as silence.
constexpr std::uint32_t enetTimeoutMinMs = 2 * Session::silenceLimitMs;
constexpr std::uint32_t enetTimeoutMaxMs = 3 * Session::silenceLimitMs;
/// ENet calls per wake: each reads up to ENet's own batch of datagrams or hands out one event.
constexpr int callsPerWake = 64 * Session::roundsPerWake;

QString text(const std::string &s)
{
    return QString::fromStdString(s);
}

/// ENet's own timeout stays behind our silence limit, and it never throttles: its throttle
/// drops unreliable packets at the sender when the round trip wavers (a slow frame is
/// enough), while each of our packets is tiny and the next one heals a lost one anyway.
void tune(ENetPeer *peer)
{
    enet_peer_timeout(peer, 0, enetTimeoutMinMs, enetTimeoutMaxMs);
    enet_peer_throttle_configure(
        peer, ENET_PEER_PACKET_THROTTLE_INTERVAL, ENET_PEER_PACKET_THROTTLE_SCALE, 0);
}

bool socketReadable(ENetSocket socket)
{
    enet_uint32 condition = ENET_SOCKET_WAIT_RECEIVE;
    return enet_socket_wait(socket, &condition, 0) == 0
        && (condition & ENET_SOCKET_WAIT_RECEIVE) != 0;
}

} // namespace

QString lostText(const QString &who, LostReason reason, const QString &detail)
{
    switch (reason) {
    case LostReason::left:
        return QCoreApplication::translate("tarnwick::net::Session", "%1 left the game.").arg(who);
    case LostReason::silent:
        return QCoreApplication::translate(
            "tarnwick::net::Session", "%1 left the game: nothing was heard from it for %2 seconds.")
            .arg(who)
            .arg(Session::silenceLimitMs / 1000);
    case LostReason::malformed:
        return QCoreApplication::translate("tarnwick::net::Session",
            "%1 left the game: it sent a message that could not be read (%2).")
            .arg(who, detail);
    case LostReason::unreachable:
        return QCoreApplication::translate("tarnwick::net::Session", "%1 could not be reached%2.")
            .arg(who, detail.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(detail));
    }
    return who;
}

QString peerLabel(const QString &name, const QString &seat)
{
    if (name.trimmed().isEmpty() || name.trimmed() == seat)
        return seat;
    return QStringLiteral("%1 (%2)").arg(name, seat);
}

Session::Session(std::unique_ptr<Endpoint> socket, QObject *parent)
    : QObject(parent), endpoint(std::move(socket))
{
    if (!endpoint->isHost())
        peer = endpoint->serverPeer;
    clock.start();
    // The socket's datagrams wake the pump; an intercept callback set on the ENet host sees
    // every one of them there.
    readable
        = new QSocketNotifier(qintptr(endpoint->enetHost->socket), QSocketNotifier::Read, this);
    connect(readable, &QSocketNotifier::activated, this, &Session::pump);
    wakeTimer.setSingleShot(true);
    connect(&wakeTimer, &QTimer::timeout, this, &Session::pump);
    scheduleWake();
}

Session::~Session()
{
    close();
}

void Session::send(const Message &message)
{
    if (open && isConnected())
        sendTo(peer, message);
}

void Session::sendTo(_ENetPeer *to, const Message &message)
{
    const std::vector<std::uint8_t> bytes = encode(message);
    const bool reliable = isReliable(message);
    ENetPacket *packet
        = enet_packet_create(bytes.data(), bytes.size(), reliable ? ENET_PACKET_FLAG_RELIABLE : 0);
    if (!packet || enet_peer_send(to, reliable ? reliableChannel : stateChannel, packet) != 0) {
        if (packet)
            enet_packet_destroy(packet);
        return;
    }
    enet_host_flush(endpoint->enetHost);
    if (to == peer)
        lastSent = clock.elapsed();
    if (reliable)
        scheduleWake(); // its resends need ENet serviced
}

void Session::close()
{
    silenced = true;
    if (!open)
        return;
    if (peer && endpoint) {
        enet_peer_disconnect(peer, 0);
        // A short, bounded wait so the goodbye leaves before the socket closes.
        ENetEvent event;
        for (int i = 0; i < 10 && enet_host_service(endpoint->enetHost, &event, 10) >= 0; ++i) {
            if (event.type == ENET_EVENT_TYPE_RECEIVE)
                enet_packet_destroy(event.packet);
            if (event.type == ENET_EVENT_TYPE_DISCONNECT && event.peer == peer)
                break;
        }
    }
    shutDown();
}

void Session::freeSeat()
{
    if (!open || !isHost() || !peer)
        return;
    enet_peer_disconnect_later(peer, 0);
    peer = nullptr;
    accepted = false;
    stateWaiting.reset();
    scheduleWake();
}

void Session::shutDown()
{
    open = false;
    wakeTimer.stop();
    if (readable) {
        // This may run inside the notifier's own signal: it goes once that has returned.
        readable->setEnabled(false);
        readable->deleteLater();
        readable = nullptr;
    }
    if (peer)
        enet_peer_reset(peer);
    peer = nullptr;
    accepted = false;
    strangers.clear();
    stateWaiting.reset();
    endpoint.reset();
}

void Session::loseWith(LostReason reason, const QString &detail)
{
    if (peer && reason == LostReason::malformed)
        enet_peer_disconnect_now(peer, 0);
    if (isHost() && accepted) {
        // Hosting goes on: the seat is free for the next guest, on the same socket.
        if (peer && peer->state != ENET_PEER_STATE_DISCONNECTED)
            enet_peer_disconnect_now(peer, 0);
        peer = nullptr;
        accepted = false;
        stateWaiting.reset();
    } else {
        shutDown();
    }
    deliver([this, reason, detail] { emit lost(reason, detail); });
}

void Session::deliver(std::function<void()> signal)
{
    // A state that comes after this message is delivered after it, too.
    stateWaiting.reset();
    QMetaObject::invokeMethod(
        this,
        [this, signal = std::move(signal)] {
            if (!silenced)
                signal();
        },
        Qt::QueuedConnection);
}

void Session::deliverState(const HostState &state)
{
    if (stateWaiting) {
        *stateWaiting = state; // an older one not yet delivered is only replaced
        return;
    }
    auto slot = std::make_shared<HostState>(state);
    stateWaiting = slot;
    QMetaObject::invokeMethod(
        this,
        [this, slot] {
            if (stateWaiting == slot)
                stateWaiting.reset();
            if (!silenced)
                emit received(*slot);
        },
        Qt::QueuedConnection);
}

void Session::pump()
{
    if (!open)
        return;
    ++wakes;
    drain();
    if (open && isHost())
        dropStrangers();
    if (open)
        checkClocks();
    if (open)
        scheduleWake();
}

void Session::drain()
{
    ENetHost *host = endpoint->enetHost;
    ENetEvent event;
    // ENet stops reading at an empty datagram as at an empty socket, so the socket itself
    // says whether there is more.
    for (int call = 0; open && call < callsPerWake; ++call) {
        const int got = enet_host_service(host, &event, 0);
        if (got < 0)
            return;
        if (got == 0) {
            if (!socketReadable(host->socket))
                return;
            continue;
        }
        switch (event.type) {
        case ENET_EVENT_TYPE_CONNECT:
            handleConnect(event.peer, event.data);
            break;
        case ENET_EVENT_TYPE_RECEIVE:
            handlePacket(event.peer, event.packet->data, event.packet->dataLength);
            enet_packet_destroy(event.packet);
            break;
        case ENET_EVENT_TYPE_DISCONNECT:
            if (event.peer == peer) {
                peer = nullptr;
                loseWith(accepted ? LostReason::left : LostReason::unreachable, {});
                if (!open)
                    return;
                break;
            }
            strangers.erase(event.peer);
            break;
        case ENET_EVENT_TYPE_NONE:
            break;
        }
    }
    // The bound was reached: the rest waits for the next turn of the event loop.
    if (open)
        wakeTimer.start(0);
}

void Session::dropStrangers()
{
    // Every connection but the seated one, half-open ones too, has joinLimitMs to join.
    ENetHost *host = endpoint->enetHost;
    const qint64 now = clock.elapsed();
    for (std::size_t i = 0; i < host->peerCount; ++i) {
        ENetPeer *p = &host->peers[i];
        if (p == peer)
            continue;
        if (p->state == ENET_PEER_STATE_DISCONNECTED) {
            strangers.erase(p);
            continue;
        }
        const qint64 since = strangers.try_emplace(p, now).first->second;
        if (now - since < joinLimitMs)
            continue;
        if (p->state == ENET_PEER_STATE_CONNECTED)
            enet_peer_disconnect_now(p, 0);
        else
            enet_peer_reset(p);
        strangers.erase(p);
    }
}

void Session::checkClocks()
{
    if (!peer)
        return;
    const qint64 now = clock.elapsed();
    if (now - lastHeard > silenceLimitMs) {
        loseWith(accepted ? LostReason::silent : LostReason::unreachable,
            accepted ? QString() : tr("no answer for %1 seconds").arg(silenceLimitMs / 1000));
        return;
    }
    if (isConnected() && now - lastSent >= heartbeatMs)
        sendTo(peer, Heartbeat{});
}

void Session::scheduleWake()
{
    if (!open) {
        wakeTimer.stop();
        return;
    }
    if (wakeTimer.isActive() && wakeTimer.remainingTime() == 0)
        return; // a bounded drain left work for the next turn
    ENetHost *host = endpoint->enetHost;
    const qint64 now = clock.elapsed();
    qint64 wait = -1; // none: an idle host sleeps until a datagram comes
    auto soonest = [&wait](qint64 ms) { wait = wait < 0 ? ms : std::min(wait, ms); };
    for (std::size_t i = 0; i < host->peerCount; ++i) {
        ENetPeer *p = &host->peers[i];
        if (p->state == ENET_PEER_STATE_DISCONNECTED)
            continue;
        if (!enet_list_empty(&p->outgoingCommands))
            soonest(0);
        else if (!enet_list_empty(&p->sentReliableCommands))
            soonest(resendCheckMs);
        if (const auto it = strangers.find(p); it != strangers.end())
            soonest(it->second + joinLimitMs - now);
        else if (p != peer)
            soonest(joinLimitMs); // not yet seen by dropStrangers
    }
    if (peer) {
        soonest(lastHeard + silenceLimitMs + 1 - now);
        if (isConnected())
            soonest(lastSent + heartbeatMs - now);
    }
    if (wait < 0)
        wakeTimer.stop();
    else
        wakeTimer.start(int(std::clamp<qint64>(wait, 0, silenceLimitMs)));
}

void Session::refuse(_ENetPeer *to, const Refuse &refusal)
{
    sendTo(to, refusal);
    enet_peer_disconnect_later(to, 0);
}

void Session::handleConnect(_ENetPeer *from, std::uint32_t version)
{
    if (!isHost()) {
        // The guest's own connection is up: it asks for the seat and waits for the answer.
        lastHeard = clock.elapsed();
        sendTo(peer, Join{protocolVersion});
        return;
    }
    strangers.try_emplace(from, clock.elapsed());
    // A number beyond 16 bits is no version of ours; 0 is none either.
    const auto guestVersion = static_cast<std::uint16_t>(version > 0xFFFF ? 0 : version);
    const Message answer = answerConnection(guestVersion, peer != nullptr);
    if (const auto *refusal = std::get_if<Refuse>(&answer)) {
        refuse(from, *refusal);
        if (refusal->reason == RefuseReason::version)
            deliver([this, version] {
                emit guestRefused(tr("A second player with network version %1 was "
                                     "refused: this game speaks version %2.")
                                      .arg(version)
                                      .arg(protocolVersion));
            });
    }
    // Otherwise the connection waits for its Join.
}

void Session::handleStranger(_ENetPeer *from, const Message &message)
{
    const auto *join = std::get_if<Join>(&message);
    if (!join || from->state != ENET_PEER_STATE_CONNECTED || !strangers.contains(from))
        return; // nothing else counts before a Join
    const Message answer = answerConnection(join->version, peer != nullptr);
    if (const auto *refusal = std::get_if<Refuse>(&answer)) {
        // A guest already seated keeps its seat and hears nothing of it.
        const bool seatFree = peer == nullptr;
        refuse(from, *refusal);
        if (refusal->reason == RefuseReason::version && seatFree)
            deliver([this, version = join->version] {
                emit guestRefused(tr("The second player speaks network version %1, "
                                     "this game speaks version %2.")
                                      .arg(version)
                                      .arg(protocolVersion));
            });
        return;
    }
    strangers.erase(from);
    peer = from;
    accepted = true;
    tune(peer);
    lastHeard = clock.elapsed();
    sendTo(peer, answer);
    deliver([this] { emit connected(); });
}

void Session::handlePacket(_ENetPeer *from, const std::uint8_t *data, std::size_t size)
{
    Decoded decoded = decode({data, size});
    if (isHost() && from != peer) {
        if (decoded.message) {
            handleStranger(from, *decoded.message);
        } else if (strangers.contains(from)) {
            // Bytes that are no message from a connection not seated: it goes, unheard.
            enet_peer_disconnect_now(from, 0);
            strangers.erase(from);
        }
        return;
    }
    if (from != peer)
        return;
    lastHeard = clock.elapsed();
    if (!decoded.message) {
        loseWith(LostReason::malformed, text(decoded.error));
        return;
    }
    const Message &message = *decoded.message;
    if (!isHost()) {
        handleFromHost(message);
        return;
    }
    // A seated guest's Join again changes nothing, whatever version it names.
    if (std::holds_alternative<Heartbeat>(message) || std::holds_alternative<Accept>(message)
        || std::holds_alternative<Join>(message))
        return;
    deliver([this, message] { emit received(message); });
}

void Session::handleFromHost(const Message &message)
{
    if (!accepted) {
        if (const auto *accept = std::get_if<Accept>(&message)) {
            if (accept->version != protocolVersion) {
                const QString why
                    = text(refusalText(Refuse{RefuseReason::version, accept->version}));
                enet_peer_disconnect_now(peer, 0);
                shutDown();
                deliver([this, why] { emit refused(why); });
                return;
            }
            accepted = true;
            tune(peer);
            deliver([this] { emit connected(); });
        } else if (const auto *refusal = std::get_if<Refuse>(&message)) {
            const QString why = text(refusalText(*refusal));
            shutDown();
            deliver([this, why] { emit refused(why); });
        }
        return; // nothing else counts before the host has taken us
    }
    if (std::holds_alternative<Heartbeat>(message) || std::holds_alternative<Accept>(message))
        return;
    if (const auto *state = std::get_if<HostState>(&message))
        deliverState(*state);
    else
        deliver([this, message] { emit received(message); });
}

} // namespace tarnwick::net
