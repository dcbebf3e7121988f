// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#pragma once

#include "net/Protocol.h"
#include "net/Texts.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

struct _ENetHost;
struct _ENetPeer;

namespace tarnwick::net {

/// The context under which the sockets' messages are translated.
inline constexpr const char *endpointTextContext = "tarnwick::net::Endpoint";

/// The IPv4 address, in network byte order as ENet keeps it, that a name or dotted address
/// stands for; none when it does not resolve. "localhost" and names ending in ".localhost"
/// (any case, a final dot allowed) are the loopback address without asking the resolver, so
/// they work with no hosts file and no name server.
std::optional<std::uint32_t> lookUpIPv4(const std::string &name);

/// One side's ENet socket, opened before any window so that a port in use or a name that
/// does not resolve ends the program with a message. No Qt: Session pumps it.
class Endpoint
{
public:
    /// The host's socket on the port, on every IPv4 address, or only on bindAddress when one
    /// is given. Port 0 takes a free port (see port()). Null with a message on failure, worded
    /// through texts when given.
    static std::unique_ptr<Endpoint> listen(std::uint16_t port, std::string &error,
        const std::string &bindAddress = {}, const NetTexts &texts = {});
    /// The guest's socket, and the start of its connection to the host. Null with a message
    /// when the name does not resolve or no socket can be had. The version is the one the
    /// guest announces; only tests announce another.
    static std::unique_ptr<Endpoint> connect(const std::string &address, std::uint16_t port,
        std::string &error, std::uint32_t version = protocolVersion, const NetTexts &texts = {});

    ~Endpoint();
    Endpoint(const Endpoint &) = delete;
    Endpoint &operator=(const Endpoint &) = delete;

    bool isHost() const { return serverPeer == nullptr; }
    /// The local port the socket is bound to.
    std::uint16_t port() const;
    /// The guest's: the port of the host it connects to; 0 on the host.
    std::uint16_t remotePort() const;

    _ENetHost *enetHost = nullptr;
    /// The guest's connection to the host; null on the host.
    _ENetPeer *serverPeer = nullptr;

private:
    Endpoint() = default;
};

} // namespace tarnwick::net
