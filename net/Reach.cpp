// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#include "net/Reach.h"

namespace tarnwick::net {

std::string waitingCaption(const std::vector<std::string> &addresses, std::uint16_t port,
    const std::string &internetAddress)
{
    const std::string portText = std::to_string(port);
    if (addresses.empty() && internetAddress.empty())
        return "Waiting for Player 2 to join on port " + portText + "...";
    std::string text = "Waiting for Player 2 at ";
    for (std::size_t i = 0; i < addresses.size() && i < captionAddresses; ++i)
        text += (i == 0 ? "" : " or ") + addresses[i];
    if (addresses.empty())
        text += internetAddress;
    text += ", port " + portText;
    if (!addresses.empty() && !internetAddress.empty())
        text += "; from the internet at " + internetAddress;
    return text + "...";
}

std::string routerFailureLine(const std::string &why, std::uint16_t port)
{
    return "tarnwick: the router forwards no port (" + why
        + "); hosting goes on, and players on the internet can join once UDP port "
        + std::to_string(port) + " is forwarded to this computer by hand";
}

} // namespace tarnwick::net
