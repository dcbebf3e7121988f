// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#include "net/Endpoint.h"

#include "net/DiscoveryAnswers.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <enet/enet.h>
#include <mutex>
#include <string_view>

namespace tarnwick::net {

namespace {

/// One connection is the guest. The others are there so that a second guest can be told why
/// it is refused rather than left waiting, and so that connections that never join (they are
/// dropped after Session::joinLimitMs) cannot take every slot.
constexpr std::size_t hostPeers = 32;
constexpr std::size_t channelCount = 2;
/// What may wait in ENet for the program to take it: far more than a match ever leaves there.
constexpr std::size_t waitingDataLimit = 256 * maxPacketBytes;

/// No packet beyond the protocol's longest is put together, and no more than a little waits.
ENetHost *bounded(ENetHost *host)
{
    if (host) {
        host->maximumPacketSize = maxPacketBytes;
        host->maximumWaitingData = waitingDataLimit;
    }
    return host;
}

bool initialised()
{
    static std::once_flag once;
    static bool ok = false;
    std::call_once(once, [] {
        ok = enet_initialize() == 0;
        if (ok)
            std::atexit(enet_deinitialize);
    });
    return ok;
}

bool looksLikeIPv6(const std::string &address)
{
    in6_addr scratch{};
    return address.find(':') != std::string::npos
        && inet_pton(AF_INET6, address.c_str(), &scratch) == 1;
}

/// A name under the special-use "localhost" domain, every label of it non-empty.
bool isLocalhostName(std::string name)
{
    if (!name.empty() && name.back() == '.')
        name.pop_back();
    std::transform(name.begin(), name.end(), name.begin(),
        [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    constexpr std::string_view domain = ".localhost";
    return name == domain.substr(1)
        || (name.ends_with(domain) && name.front() != '.' && name.find("..") == std::string::npos);
}

} // namespace

std::optional<std::uint32_t> lookUpIPv4(const std::string &name)
{
    if (isLocalhostName(name))
        return htonl(INADDR_LOOPBACK);
    ENetAddress address{};
    if (enet_address_set_host(&address, name.c_str()) != 0)
        return std::nullopt;
    return address.host;
}

std::unique_ptr<Endpoint> Endpoint::listen(
    std::uint16_t port, std::string &error, const std::string &bindAddress, const NetTexts &texts)
{
    if (!initialised()) {
        error = formatText(
            texts, NET_TEXT("tarnwick::net::Endpoint", "the network library could not start"), {});
        return nullptr;
    }
    ENetAddress address{};
    address.host = ENET_HOST_ANY;
    address.port = port;
    if (!bindAddress.empty() && enet_address_set_host_ip(&address, bindAddress.c_str()) != 0) {
        error = formatText(
            texts, NET_TEXT("tarnwick::net::Endpoint", "\"%1\" is no IPv4 address"), {bindAddress});
        return nullptr;
    }
    errno = 0;
    ENetHost *host = bounded(enet_host_create(&address, hostPeers, channelCount, 0, 0));
    if (!host) {
        const std::string why = errno == EADDRINUSE ? formatText(texts,
                                    NET_TEXT("tarnwick::net::Endpoint",
                                        "the port is in use (is another game hosting there?)"),
                                    {})
                                                    : std::strerror(errno);
        error = formatText(texts,
            NET_TEXT("tarnwick::net::Endpoint", "cannot host on UDP port %1: %2"),
            {std::to_string(port), why});
        return nullptr;
    }
    std::unique_ptr<Endpoint> endpoint(new Endpoint);
    endpoint->enetHost = host;
    return endpoint;
}

std::unique_ptr<Endpoint> Endpoint::connect(const std::string &address, std::uint16_t port,
    std::string &error, std::uint32_t version, const NetTexts &texts)
{
    if (!initialised()) {
        error = formatText(
            texts, NET_TEXT("tarnwick::net::Endpoint", "the network library could not start"), {});
        return nullptr;
    }
    if (looksLikeIPv6(address)) {
        error = formatText(texts,
            NET_TEXT("tarnwick::net::Endpoint",
                "cannot join %1: network play speaks IPv4 only; give the host's IPv4 "
                "address or name"),
            {address});
        return nullptr;
    }
    const std::optional<std::uint32_t> ipv4 = lookUpIPv4(address);
    if (!ipv4) {
        error = formatText(texts,
            NET_TEXT("tarnwick::net::Endpoint",
                "cannot join \"%1\": the name does not resolve to an IPv4 address"),
            {address});
        return nullptr;
    }
    ENetAddress target{};
    target.host = *ipv4;
    target.port = port;
    ENetHost *host = bounded(enet_host_create(nullptr, 1, channelCount, 0, 0));
    if (!host) {
        error = formatText(texts,
            NET_TEXT("tarnwick::net::Endpoint", "cannot open a network socket: %1"),
            {std::strerror(errno)});
        return nullptr;
    }
    // The version travels with the connection request, so a host of another version can
    // refuse before the player has typed a name.
    ENetPeer *peer = enet_host_connect(host, &target, channelCount, version);
    if (!peer) {
        enet_host_destroy(host);
        error = formatText(texts,
            NET_TEXT("tarnwick::net::Endpoint", "cannot start a connection to \"%1\""), {address});
        return nullptr;
    }
    std::unique_ptr<Endpoint> endpoint(new Endpoint);
    endpoint->enetHost = host;
    endpoint->serverPeer = peer;
    return endpoint;
}

Endpoint::~Endpoint()
{
    stopAnsweringDiscovery(*this);
    if (enetHost)
        enet_host_destroy(enetHost);
}

std::uint16_t Endpoint::port() const
{
    ENetAddress address{};
    if (!enetHost || enet_socket_get_address(enetHost->socket, &address) != 0)
        return 0;
    return address.port;
}

std::uint16_t Endpoint::remotePort() const
{
    return serverPeer ? serverPeer->address.port : 0;
}

} // namespace tarnwick::net
