// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#include "net/Session.h"

#include <QCoreApplication>
#include <enet/enet.h>

namespace tarnwick::net {

namespace {

constexpr std::uint8_t reliableChannel = 0;
constexpr std::uint8_t stateChannel = 1;
// ENet's own timeout stays behind our silence limit, so that silence is told as silence.
constexpr std::uint32_t enetTimeoutMinMs = 2 * Session::silenceLimitMs;
constexpr std::uint32_t enetTimeoutMaxMs = 3 * Session::silenceLimitMs;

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

Session::Session(std::unique_ptr<Endpoint> socket, QObject *parent)
    : QObject(parent), endpoint(std::move(socket))
{
    if (!endpoint->isHost())
        peer = endpoint->serverPeer;
    pumpTimer.setTimerType(Qt::PreciseTimer);
    pumpTimer.setInterval(pumpIntervalMs);
    connect(&pumpTimer, &QTimer::timeout, this, &Session::pump);
    pumpTimer.start();
    sinceHeard.start();
    sinceSent.start();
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
        sinceSent.restart();
}

void Session::close()
{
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

void Session::shutDown()
{
    open = false;
    pumpTimer.stop();
    if (peer)
        enet_peer_reset(peer);
    peer = nullptr;
    accepted = false;
    endpoint.reset();
}

void Session::loseWith(LostReason reason, const QString &detail)
{
    if (peer && reason == LostReason::malformed)
        enet_peer_disconnect_now(peer, 0);
    shutDown();
    emit lost(reason, detail);
}

void Session::pump()
{
    if (!open)
        return;
    ENetEvent event;
    while (open && enet_host_service(endpoint->enetHost, &event, 0) > 0) {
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
                loseWith(accepted || isHost() ? LostReason::left : LostReason::unreachable, {});
                return;
            }
            break;
        case ENET_EVENT_TYPE_NONE:
            break;
        }
    }
    if (!open || !peer)
        return;
    if (sinceHeard.elapsed() > silenceLimitMs) {
        loseWith(accepted ? LostReason::silent : LostReason::unreachable,
            accepted ? QString() : tr("no answer for %1 seconds").arg(silenceLimitMs / 1000));
        return;
    }
    if (isConnected() && sinceSent.elapsed() >= heartbeatMs)
        sendTo(peer, Heartbeat{});
}

void Session::handleConnect(_ENetPeer *from, std::uint32_t version)
{
    if (!isHost()) {
        // The guest's own connection is up; it waits for Accept or Refuse.
        sinceHeard.restart();
        return;
    }
    // A number beyond 16 bits is no version of ours; 0 is none either.
    const auto guestVersion = static_cast<std::uint16_t>(version > 0xFFFF ? 0 : version);
    const Message answer = answerConnection(guestVersion, peer != nullptr);
    sendTo(from, answer);
    if (const auto *refuse = std::get_if<Refuse>(&answer)) {
        enet_peer_disconnect_later(from, 0);
        if (refuse->reason == RefuseReason::version)
            emit guestRefused(tr("A second player with network version %1 was "
                                 "refused: this game speaks version %2.")
                                  .arg(version)
                                  .arg(protocolVersion));
        return;
    }
    peer = from;
    accepted = true;
    tune(peer);
    sinceHeard.restart();
    emit connected();
}

void Session::handlePacket(_ENetPeer *from, const std::uint8_t *data, std::size_t size)
{
    if (from != peer)
        return; // a refused guest's last words
    sinceHeard.restart();
    Decoded decoded = decode({data, size});
    if (!decoded.message) {
        loseWith(LostReason::malformed, text(decoded.error));
        return;
    }
    const Message &message = *decoded.message;
    if (!isHost() && !accepted) {
        if (const auto *accept = std::get_if<Accept>(&message)) {
            if (accept->version != protocolVersion) {
                const QString why
                    = text(refusalText(Refuse{RefuseReason::version, accept->version}));
                enet_peer_disconnect_now(peer, 0);
                shutDown();
                emit refused(why);
                return;
            }
            accepted = true;
            tune(peer);
            emit connected();
        } else if (const auto *refuse = std::get_if<Refuse>(&message)) {
            const QString why = text(refusalText(*refuse));
            shutDown();
            emit refused(why);
        }
        return; // nothing else counts before the host has taken us
    }
    if (std::holds_alternative<Heartbeat>(message) || std::holds_alternative<Accept>(message))
        return;
    if (const auto *join = std::get_if<Join>(&message); join && join->version != protocolVersion) {
        sendTo(peer, Refuse{RefuseReason::version, protocolVersion});
        enet_peer_disconnect_later(peer, 0);
        const QString why = tr("The second player speaks network version %1, this "
                               "game speaks version %2.")
                                .arg(join->version)
                                .arg(protocolVersion);
        // The seat is free again for a guest of the right version.
        peer = nullptr;
        accepted = false;
        emit guestRefused(why);
        return;
    }
    emit received(message);
}

} // namespace tarnwick::net
