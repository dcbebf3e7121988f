// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QString>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>

namespace tarnwick::net {

/// Asks the local network's router to forward a UDP port to this computer through UPnP IGD
/// (miniupnpc), and to stop again. Blocking calls, bounded by the router search's wait and
/// miniupnpc's socket timeouts; RouterPort runs them off the window's thread.
class PortMapper
{
public:
    struct Result
    {
        bool mapped = false;
        std::string externalAddress; ///< the router's internet address, when it told it
        std::string message; ///< why there is no mapping, for the player
    };

    /// searchMs: how long the search waits for routers to answer each kind of device it asks
    /// for (four kinds: a search without a router takes four times as long).
    explicit PortMapper(std::uint16_t port, int searchMs = defaultSearchMs);
    /// A router on the local network answers within milliseconds.
    static constexpr int defaultSearchMs = 1000;
    /// Removes the mapping if add() made one.
    ~PortMapper();
    PortMapper(const PortMapper &) = delete;
    PortMapper &operator=(const PortMapper &) = delete;

    /// Finds the router and adds the mapping, forwarding the same port outside and inside.
    Result add();
    /// Removes the mapping add() made; true when there is none left (or none was made).
    bool remove();

private:
    struct Router;
    std::uint16_t port;
    int searchMs;
    std::unique_ptr<Router> router; ///< set while a mapping stands
};

/// A PortMapper for a hosting game: add() on a thread of its own as soon as it is made,
/// its result told on the owner's thread, and the mapping removed on close() or when it is
/// destroyed (waiting for a search still running, so no mapping is left behind).
class RouterPort : public QObject
{
    Q_OBJECT
public:
    explicit RouterPort(
        std::uint16_t port, QObject *parent = nullptr, int searchMs = PortMapper::defaultSearchMs);
    ~RouterPort() override;

    /// Removes the mapping now; the game calls it when hosting ends or the window closes.
    void close();
    bool isMapped() const { return mapped; }
    const QString &externalAddress() const { return external; }

signals:
    /// The router forwards the port; externalAddress() is its internet address (may be "").
    void opened(const QString &externalAddress);
    /// No mapping: no router answered, or it refused (why, one line for the player).
    void failed(const QString &why);

private:
    void finished(const PortMapper::Result &result);

    std::unique_ptr<PortMapper> mapper;
    std::thread worker;
    bool mapped = false;
    bool closed = false;
    QString external;
};

} // namespace tarnwick::net
