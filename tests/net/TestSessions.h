// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#pragma once

#include "net/Endpoint.h"
#include "net/Session.h"

#include <QtGlobal>
#include <memory>

Q_DECLARE_METATYPE(tarnwick::net::Message)
Q_DECLARE_METATYPE(tarnwick::net::LostReason)

// Sessions on loopback for the network tests; a socket that cannot be had ends the test.
namespace tarnwick::test {

inline constexpr int connectWaitMs = 3000;
inline const char *const loopback = "127.0.0.1";

inline std::unique_ptr<net::Session> hostSession()
{
    std::string error;
    auto endpoint = net::Endpoint::listen(0, error, loopback);
    if (!endpoint)
        qFatal("cannot listen: %s", error.c_str());
    return std::make_unique<net::Session>(std::move(endpoint));
}

inline std::unique_ptr<net::Session> guestSession(std::uint16_t port,
    const char *address = loopback, std::uint32_t version = net::protocolVersion)
{
    std::string error;
    auto endpoint = net::Endpoint::connect(address, port, error, version);
    if (!endpoint)
        qFatal("cannot connect: %s", error.c_str());
    return std::make_unique<net::Session>(std::move(endpoint));
}

} // namespace tarnwick::test
