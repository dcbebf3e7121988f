// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#include "tests/net/UdpRelay.h"

#include <QNetworkDatagram>
#include <QTimer>

namespace tarnwick::test {

// Carries datagrams between a guest and a host over two loopback sockets: the guest's come in at
// front and leave from back, the host's go the other way. Both directions meet in pass, which
// drops or delays them. The host's port is given, but the guest's address is learned from its
// datagrams.
UdpRelay::UdpRelay(std::uint16_t toPort, double chance, int delay, unsigned seed)
    : hostPort(toPort), dropChance(chance), delayMs(delay), dice(seed)
{
    front.bind(QHostAddress::LocalHost, 0);
    back.bind(QHostAddress::LocalHost, 0);
    connect(&front, &QUdpSocket::readyRead, this, &UdpRelay::fromGuest);
    connect(&back, &QUdpSocket::readyRead, this, &UdpRelay::fromHost);
}

void UdpRelay::fromGuest()
{
    while (front.hasPendingDatagrams()) {
        const QNetworkDatagram datagram = front.receiveDatagram();
        guestAddress = datagram.senderAddress();
        guestPort = static_cast<std::uint16_t>(datagram.senderPort());
        pass(back, datagram.data(), QHostAddress::LocalHost, hostPort);
    }
}

void UdpRelay::fromHost()
{
    while (back.hasPendingDatagrams()) {
        const QNetworkDatagram datagram = back.receiveDatagram();
        // Zero means that no guest has been heard yet; the datagram is then discarded uncounted.
        if (guestPort != 0)
            pass(front, datagram.data(), guestAddress, guestPort);
    }
}

void UdpRelay::pass(
    QUdpSocket &out, const QByteArray &datagram, const QHostAddress &to, std::uint16_t port)
{
    if (cutOff || std::uniform_real_distribution<double>(0, 1)(dice) < dropChance) {
        ++dropped;
        return;
    }
    ++forwarded;
    // The lambda copies the datagram and address, because the caller's are gone when the timer
    // fires.
    QTimer::singleShot(delayMs, Qt::PreciseTimer, this,
        [&out, datagram, to, port] { out.writeDatagram(datagram, to, port); });
}

} // namespace tarnwick::test
