// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#include "net/Reach.h"

#include <initializer_list>
#include <string_view>

namespace tarnwick::net {

namespace {

// english in the player's language, with %1 to %9 replaced by args in one pass, so that an
// argument that itself holds "%2" stays as it is.
std::string format(
    const ReachTexts &texts, const char *english, std::initializer_list<std::string_view> args)
{
    const std::string pattern = texts ? texts(english) : std::string(english);
    std::string out;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1'
            && pattern[i + 1] <= '9') {
            const auto n = static_cast<std::size_t>(pattern[i + 1] - '1');
            if (n < args.size()) {
                out += *(args.begin() + n);
                ++i;
                continue;
            }
        }
        out += pattern[i];
    }
    return out;
}

} // namespace

std::string waitingCaption(const std::vector<std::string> &addresses, std::uint16_t port,
    const std::string &internetAddress, const ReachTexts &texts)
{
    const std::string portText = std::to_string(port);
    if (addresses.empty() && internetAddress.empty())
        return format(texts,
            NET_TEXT("tarnwick::net::Reach", "Waiting for Player 2 to join on port %1..."),
            {portText});
    std::string where = addresses.empty() ? internetAddress : addresses.front();
    for (std::size_t i = 1; i < addresses.size() && i < captionAddresses; ++i)
        where = format(texts, NET_TEXT("tarnwick::net::Reach", "%1 or %2"), {where, addresses[i]});
    if (!addresses.empty() && !internetAddress.empty())
        return format(texts,
            NET_TEXT("tarnwick::net::Reach",
                "Waiting for Player 2 at %1, port %2; from the internet at %3..."),
            {where, portText, internetAddress});
    return format(texts, NET_TEXT("tarnwick::net::Reach", "Waiting for Player 2 at %1, port %2..."),
        {where, portText});
}

std::string routerFailureLine(const std::string &why, std::uint16_t port)
{
    return "tarnwick: the router forwards no port (" + why
        + "); hosting goes on, and players on the internet can join once UDP port "
        + std::to_string(port) + " is forwarded to this computer by hand";
}

} // namespace tarnwick::net
