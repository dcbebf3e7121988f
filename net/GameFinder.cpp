// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#include "net/GameFinder.h"

#include <QNetworkDatagram>
#include <QNetworkInterface>

namespace tarnwick::net {

// Looks for games by broadcasting a query at each tick of askTimer and collecting the answers that
// arrive on the same socket. start binds the socket, starts the clock and sends the first query;
// from then on the timer drives ask and incoming data drives readAnswers. Both update found with
// times from the one clock, and gamesChanged is emitted only when the list really differs.
GameFinder::GameFinder(std::uint16_t port, QObject *parent)
    : QObject(parent), gamePort(port), socket(this), askTimer(this)
{
    askTimer.setInterval(askIntervalMs);
    connect(&askTimer, &QTimer::timeout, this, &GameFinder::ask);
    connect(&socket, &QUdpSocket::readyRead, this, &GameFinder::readAnswers);
}

bool GameFinder::start()
{
    // A socket that is already bound is kept, as binding it again would fail. Port 0 lets the
    // system pick a free port, to which the hosts reply.
    if (socket.state() != QAbstractSocket::BoundState
        && !socket.bind(QHostAddress(QHostAddress::AnyIPv4), 0))
        return false;
    // ask reads the clock, so it has to be running first. The direct call saves waiting a whole
    // interval for the first query.
    clock.start();
    ask();
    askTimer.start();
    return true;
}

QList<QHostAddress> GameFinder::broadcastAddresses()
{
    QList<QHostAddress> targets;
    const auto interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &interface : interfaces) {
        const auto flags = interface.flags();
        if (!flags.testFlag(QNetworkInterface::IsUp)
            || !flags.testFlag(QNetworkInterface::IsRunning)
            || !flags.testFlag(QNetworkInterface::CanBroadcast)
            || flags.testFlag(QNetworkInterface::IsLoopBack))
            continue;
        const auto entries = interface.addressEntries();
        for (const QNetworkAddressEntry &entry : entries) {
            if (entry.ip().protocol() != QAbstractSocket::IPv4Protocol)
                continue;
            QHostAddress target = entry.broadcast();
            if (target.isNull()) {
                const int prefix = entry.prefixLength();
                if (prefix < 0 || prefix >= 31)
                    continue; // a point-to-point link has no broadcast
                // A prefix of 24 leaves 0xFF, so a host part of .20 becomes .255. The check above
                // also keeps the shift below 32, beyond which it would be undefined.
                const quint32 hostBits = 0xFFFFFFFFU >> prefix;
                target = QHostAddress(entry.ip().toIPv4Address() | hostBits);
            }
            // Two interfaces or addresses in one subnet share a broadcast address; without this,
            // its hosts would get the query twice and spend two answers.
            if (!targets.contains(target))
                targets.append(target);
        }
    }
    return targets;
}

void GameFinder::ask()
{
    if (found.forget(clock.elapsed()))
        emit gamesChanged();
    const std::vector<std::uint8_t> query = encodeDiscovery(DiscoveryQuery{protocolVersion});
    const QByteArray bytes(reinterpret_cast<const char *>(query.data()), qsizetype(query.size()));
    const auto targets = broadcastAddresses();
    for (const QHostAddress &target : targets)
        socket.writeDatagram(bytes, target, gamePort);
}

void GameFinder::readAnswers()
{
    bool changed = false;
    while (socket.hasPendingDatagrams()) {
        const QNetworkDatagram datagram = socket.receiveDatagram(maxPacketBytes);
        const QByteArray data = datagram.data();
        const DecodedDiscovery decoded = decodeDiscovery(
            {reinterpret_cast<const std::uint8_t *>(data.constData()), std::size_t(data.size())});
        if (!decoded.message)
            continue;
        const auto *answer = std::get_if<DiscoveryAnswer>(&*decoded.message);
        bool isIPv4 = false;
        // The sender is rebuilt from its IPv4 number so that its text has one form, since found
        // compares addresses as strings.
        const quint32 sender = datagram.senderAddress().toIPv4Address(&isIPv4);
        if (!answer || !isIPv4)
            continue;
        // heard stands before the ||, so it runs for every answer even once changed is true.
        changed
            = found.heard(QHostAddress(sender).toString().toStdString(), *answer, clock.elapsed())
            || changed;
    }
    if (changed)
        emit gamesChanged();
}

} // namespace tarnwick::net
