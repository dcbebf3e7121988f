// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#pragma once

#include "net/Discovery.h"
#include "net/Protocol.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QTimer>
#include <QUdpSocket>

namespace tarnwick::net {

/// The guest's side of finding games: while it runs, a discovery query goes out by IPv4
/// broadcast on every interface that has one, now and every askIntervalMs, and the answers
/// keep a FoundGames list current. On the caller's thread, from Qt's event loop.
class GameFinder : public QObject
{
    Q_OBJECT
public:
    static constexpr int askIntervalMs = 1000;

    explicit GameFinder(std::uint16_t port = defaultPort, QObject *parent = nullptr);

    /// Opens the socket and asks at once; false (and nothing asked) when no socket can be had.
    bool start();
    const std::vector<FoundGame> &games() const { return found.games(); }

    /// The IPv4 broadcast address of each interface that is up and can broadcast, loopback
    /// aside; one without a broadcast address of its own gets its subnet's.
    static QList<QHostAddress> broadcastAddresses();

signals:
    /// A game came, went, or changed its name or version.
    void gamesChanged();

private:
    void ask();
    void readAnswers();

    std::uint16_t gamePort;
    QUdpSocket socket;
    QTimer askTimer;
    QElapsedTimer clock;
    FoundGames found;
};

} // namespace tarnwick::net
