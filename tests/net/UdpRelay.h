// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QHostAddress>
#include <QObject>
#include <QUdpSocket>
#include <cstdint>
#include <random>

namespace tarnwick::test {

/// A bad network between a guest and its host, on loopback only: the guest sends to the
/// relay's port, the relay to the host's. Each datagram either way is dropped with a chance
/// or held back for a delay; the dice are seeded, so a run repeats.
class UdpRelay : public QObject
{
    Q_OBJECT
public:
    UdpRelay(std::uint16_t hostPort, double dropChance, int delayMs, unsigned seed = 12);

    /// The port the guest joins.
    std::uint16_t port() const { return front.localPort(); }
    /// Drops everything from now on, as a pulled cable does.
    void cut() { cutOff = true; }

    int forwarded = 0;
    int dropped = 0;

private:
    void fromGuest();
    void fromHost();
    void pass(
        QUdpSocket &out, const QByteArray &datagram, const QHostAddress &to, std::uint16_t port);

    QUdpSocket front; ///< the guest's side
    QUdpSocket back; ///< the host's side
    std::uint16_t hostPort;
    QHostAddress guestAddress;
    std::uint16_t guestPort = 0;
    double dropChance;
    int delayMs;
    bool cutOff = false;
    std::mt19937 dice;
};

} // namespace tarnwick::test
