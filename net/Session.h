// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#pragma once

#include "net/Endpoint.h"
#include "net/Protocol.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>
#include <memory>

struct _ENetPeer;

namespace tarnwick::net {

/// Why the other side is gone.
enum class LostReason {
    left, ///< it disconnected
    silent, ///< nothing came from it for silenceLimitMs
    malformed, ///< it sent bytes that are no message
    unreachable, ///< the guest never reached its host
};

/// The message of a side that is left, naming who left ("Bob (Player 2) left the game.").
QString lostText(const QString &who, LostReason reason, const QString &detail);

/// One side of a network match over one ENet connection: a reliable channel for joining,
/// screens and controls, an unreliable sequenced one for states and keys. Pumped from a
/// precise Qt timer on the caller's thread; no threads of its own. The host seats one guest
/// and refuses any other with a reason; either side refuses another protocol version.
/// A receiver of its signals must not delete it there (deleteLater does).
class Session : public QObject
{
    Q_OBJECT
public:
    static constexpr int silenceLimitMs = 3000;
    static constexpr int pumpIntervalMs = 5;
    /// A heartbeat goes out when nothing else did for this long.
    static constexpr int heartbeatMs = 250;

    explicit Session(std::unique_ptr<Endpoint> socket, QObject *parent = nullptr);
    ~Session() override;

    bool isHost() const { return endpoint && endpoint->isHost(); }
    /// Host: a guest holds the seat. Guest: the host has accepted it.
    bool isConnected() const { return peer != nullptr && accepted; }
    /// False once the other side is lost or close() ran; nothing is sent or pumped then.
    bool isOpen() const { return open; }
    std::uint16_t port() const { return endpoint ? endpoint->port() : 0; }

    /// Sends on the channel the message's kind asks for; does nothing while not connected.
    void send(const Message &message);
    /// Tells the other side goodbye, stops the pump and closes the socket's connection.
    void close();

signals:
    /// Host: a guest took the seat (its Join comes later). Guest: the host accepted it.
    void connected();
    /// Guest: the host refused it, or speaks another version; the session is closed.
    void refused(const QString &text);
    /// Host: a guest was turned away for its version.
    void guestRefused(const QString &text);
    void received(const tarnwick::net::Message &message);
    /// The other side is gone; the session is closed.
    void lost(tarnwick::net::LostReason reason, const QString &detail);

private:
    void pump();
    void handleConnect(_ENetPeer *from, std::uint32_t version);
    void handlePacket(_ENetPeer *from, const std::uint8_t *data, std::size_t size);
    void sendTo(_ENetPeer *to, const Message &message);
    void shutDown();
    void loseWith(LostReason reason, const QString &detail);

    std::unique_ptr<Endpoint> endpoint;
    QTimer pumpTimer{this};
    QElapsedTimer sinceHeard;
    QElapsedTimer sinceSent;
    _ENetPeer *peer = nullptr; ///< the other side: the host's guest, the guest's host
    bool accepted = false;
    bool open = true;
};

} // namespace tarnwick::net
