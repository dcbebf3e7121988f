// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QString>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace tarnwick::net {

/// Asks the local network's router to forward a UDP port to this computer through UPnP IGD
/// (miniupnpc), and to stop again. Blocking calls, bounded by the router search's wait and
/// miniupnpc's socket timeouts; RouterPort runs them off the window's thread. The mapping is
/// leased, so that a game that crashes or loses its power leaves the port forwarded for no
/// longer than the lease; renew() extends it.
class PortMapper
{
public:
    struct Result
    {
        bool mapped = false;
        std::string externalAddress; ///< the router's internet address, when it told it
        std::string message; ///< why there is no mapping, for the player
        /// How long the router forwards the port unless renewed; 0: until it is removed.
        std::uint32_t leaseSeconds = 0;
    };

    /// searchMs: how long the search waits for routers to answer each kind of device it asks
    /// for (four kinds: a search without a router takes four times as long). leaseSeconds:
    /// the lease asked for; 0 asks for a mapping that stands until it is removed.
    explicit PortMapper(std::uint16_t port, int searchMs = defaultSearchMs,
        std::uint32_t leaseSeconds = defaultLeaseSeconds);
    /// A router on the local network answers within milliseconds.
    static constexpr int defaultSearchMs = 1000;
    /// An hour: what a crash leaves forwarded lapses within it, while renewing costs one
    /// request each half hour; routers that cap leases accept it (a week is the usual cap).
    static constexpr std::uint32_t defaultLeaseSeconds = 3600;
    /// Removes the mapping if add() made one.
    ~PortMapper();
    PortMapper(const PortMapper &) = delete;
    PortMapper &operator=(const PortMapper &) = delete;

    /// Finds the router and adds the mapping, forwarding the same port outside and inside. A
    /// router that only keeps mappings until they are removed gets one such instead.
    Result add();
    /// Asks the router again for the mapping add() made, for a lease as long as the first;
    /// false (and why) when it does not answer or refuses.
    bool renew(std::string &why);
    /// Removes the mapping add() made; true when there is none left (or none was made).
    bool remove();

private:
    struct Router;
    int askToForward(std::uint32_t lease);

    std::uint16_t port;
    int searchMs;
    std::uint32_t leaseSeconds;
    std::unique_ptr<Router> router; ///< set while a mapping stands
};

/// A PortMapper for a hosting game: add() on a thread of its own as soon as it is made,
/// its result told on the owner's thread, the lease renewed on that thread at half its length
/// while hosting goes on, and the mapping removed on close() or when it is destroyed (waiting
/// for a router call still running, so no mapping is left behind, but never for a renewal
/// that is only due).
class RouterPort : public QObject
{
    Q_OBJECT
public:
    explicit RouterPort(std::uint16_t port, QObject *parent = nullptr,
        int searchMs = PortMapper::defaultSearchMs,
        std::uint32_t leaseSeconds = PortMapper::defaultLeaseSeconds);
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
    /// The router did not renew the lease (it is gone, or refused): told once, after opened();
    /// renewing goes on, in case the router is back.
    void renewalFailed(const QString &why);

private:
    void finished(const PortMapper::Result &result);
    void keepRenewing(std::uint32_t leaseSeconds);

    std::unique_ptr<PortMapper> mapper;
    std::mutex stopMutex;
    std::condition_variable stopWake; ///< wakes the worker from a renewal's wait to end
    bool stopping = false; ///< under stopMutex
    std::thread worker;
    bool mapped = false;
    bool closed = false;
    QString external;
};

} // namespace tarnwick::net
