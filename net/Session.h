// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#pragma once

#include "net/Endpoint.h"
#include "net/Protocol.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>
#include <map>
#include <memory>

class QSocketNotifier;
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
/// Who the other side is in a message: its seat, with its name before it unless the name is
/// empty or the seat's own ("Bob (Player 2)", "Player 2").
QString peerLabel(const QString &name, const QString &seat);

/// One side of a network match over one ENet connection: a reliable channel for joining,
/// screens and controls, an unreliable sequenced one for states and keys. No threads of its
/// own: it wakes when the socket has datagrams and when a timeout or a heartbeat is due, and
/// each wake reads until the socket is empty (a bounded number of rounds, so that a flood
/// cannot hold the caller's thread). Every signal is delivered after the wake has returned,
/// so a receiver may open a modal box while the socket goes on being read.
/// The host seats one guest, only once its Join has come and was accepted; a connection that
/// sends no valid Join within joinLimitMs is dropped without a word, and one that is refused
/// or drops never ends hosting. When the seated guest is lost, the seat is free again and
/// the host goes on hosting on the same socket; a guest's session closes when its host is
/// lost. A receiver of its signals must not delete it there (deleteLater does).
class Session : public QObject
{
    Q_OBJECT
public:
    static constexpr int silenceLimitMs = 3000;
    /// A heartbeat goes out when nothing else did for this long.
    static constexpr int heartbeatMs = 250;
    /// How long the host waits for a new connection's Join.
    static constexpr int joinLimitMs = 2000;
    /// While ENet has reliable commands unanswered, it is serviced this often for its resends.
    static constexpr int resendCheckMs = 20;
    /// Socket reads per wake; each reads up to ENet's own batch of datagrams.
    static constexpr int roundsPerWake = 64;

    explicit Session(std::unique_ptr<Endpoint> socket, QObject *parent = nullptr);
    ~Session() override;

    bool isHost() const { return endpoint && endpoint->isHost(); }
    /// Host: a guest holds the seat. Guest: the host has accepted it.
    bool isConnected() const { return peer != nullptr && accepted; }
    /// False once close() ran, or on a guest once its host is lost; nothing is sent or pumped
    /// then. A host stays open when its guest is lost.
    bool isOpen() const { return open; }
    std::uint16_t port() const { return endpoint ? endpoint->port() : 0; }
    /// Wakes so far: socket readable or a timer due (for the benchmark and the tests).
    std::uint64_t wakeCount() const { return wakes; }

    /// Sends on the channel the message's kind asks for; does nothing while not connected.
    void send(const Message &message);
    /// Host: lets the seated guest go (it asked to leave), without a lost signal; the seat is
    /// free for the next guest.
    void freeSeat();
    /// Guest: the port of the host it joins.
    std::uint16_t hostPort() const { return endpoint ? endpoint->remotePort() : 0; }
    /// Tells the other side goodbye, stops the pump and closes the socket's connection.
    /// No signal is delivered after it.
    void close();

signals:
    /// Host: a guest's Join was accepted and it holds the seat. Guest: the host accepted it.
    void connected();
    /// Guest: the host refused it, or speaks another version; the session is closed.
    void refused(const QString &text);
    /// Host: a guest was turned away for its version while the seat was free.
    void guestRefused(const QString &text);
    /// A message of the seated guest or of the host. Of the host's states only the newest
    /// of those that came before a delivery arrives.
    void received(const tarnwick::net::Message &message);
    /// The other side is gone: a guest's session is closed, a host's seat is free again.
    void lost(tarnwick::net::LostReason reason, const QString &detail);

private:
    void pump();
    void drain();
    void checkClocks();
    void dropStrangers();
    void scheduleWake();
    void handleConnect(_ENetPeer *from, std::uint32_t version);
    void handlePacket(_ENetPeer *from, const std::uint8_t *data, std::size_t size);
    void handleStranger(_ENetPeer *from, const Message &message);
    void handleFromHost(const Message &message);
    void refuse(_ENetPeer *to, const Refuse &refusal);
    void sendTo(_ENetPeer *to, const Message &message);
    void shutDown();
    void loseWith(LostReason reason, const QString &detail);
    /// Runs after the current wake has returned, unless close() came first.
    void deliver(std::function<void()> signal);
    void deliverState(const HostState &state);

    std::unique_ptr<Endpoint> endpoint;
    QSocketNotifier *readable = nullptr;
    QTimer wakeTimer{this};
    QElapsedTimer clock;
    qint64 lastHeard = 0;
    qint64 lastSent = 0;
    /// The host's connections that have not joined yet, and since when each is known.
    std::map<_ENetPeer *, qint64> strangers;
    _ENetPeer *peer = nullptr; ///< the other side: the host's guest, the guest's host
    /// The host's newest state not yet delivered, while no other message came after it.
    std::shared_ptr<HostState> stateWaiting;
    std::uint64_t wakes = 0;
    bool accepted = false;
    bool open = true;
    bool silenced = false;
};

} // namespace tarnwick::net
