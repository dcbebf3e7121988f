// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#pragma once

#include "net/Endpoint.h"

#include <string>

namespace tarnwick::net {

/// From now on the host's socket answers discovery queries itself, inside ENet's own reading
/// of the socket (its intercept hook), so one port serves both: each query is answered with
/// the protocol version, the port and the game's name, within the answer budget; any other
/// datagram that starts as discovery's is dropped there, and everything else goes on to ENet.
/// Nothing reaches the session. Does nothing on a guest's socket.
void answerDiscovery(Endpoint &endpoint, const std::u16string &name);

/// Ends the answers of a socket about to close; ~Endpoint calls it.
void stopAnsweringDiscovery(const Endpoint &endpoint);

} // namespace tarnwick::net
