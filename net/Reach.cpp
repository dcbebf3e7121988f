// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#include "net/Reach.h"

namespace tarnwick::net {

// Builds the texts that tell a hosting player how guests can reach the game, choosing a wording by
// which addresses are known and filling its numbered places through formatText. Both functions
// only return a string; showing it is left to the caller.
std::string waitingCaption(const std::vector<std::string> &addresses, std::uint16_t port,
    const std::string &internetAddress, const ReachTexts &texts)
{
    const std::string portText = std::to_string(port);
    if (addresses.empty() && internetAddress.empty())
        return formatText(texts,
            NET_TEXT("tarnwick::net::Reach", "Waiting for Player 2 to join on port %1..."),
            {portText});
    // The return above guarantees an internet address when the list is empty, so front() is never
    // called on an empty vector.
    std::string where = addresses.empty() ? internetAddress : addresses.front();
    // Starts at 1 because where already holds the first address: A, B, C give "A or B", and C is
    // dropped.
    for (std::size_t i = 1; i < addresses.size() && i < captionAddresses; ++i)
        where = formatText(
            texts, NET_TEXT("tarnwick::net::Reach", "%1 or %2"), {where, addresses[i]});
    // An internet address on its own is already in where, so this wording would name it twice.
    if (!addresses.empty() && !internetAddress.empty())
        return formatText(texts,
            NET_TEXT("tarnwick::net::Reach",
                "Waiting for Player 2 at %1, port %2; from the internet at %3..."),
            {where, portText, internetAddress});
    return formatText(texts,
        NET_TEXT("tarnwick::net::Reach", "Waiting for Player 2 at %1, port %2..."),
        {where, portText});
}

std::string routerFailureLine(const std::string &why, std::uint16_t port, const ReachTexts &texts)
{
    // The result carries no line break.
    return "tarnwick: "
        + formatText(texts,
            NET_TEXT("tarnwick::net::Reach",
                "the router forwards no port (%1); hosting goes on, and players on the internet "
                "can join once UDP port %2 is forwarded to this computer by hand"),
            {why, std::to_string(port)});
}

} // namespace tarnwick::net
