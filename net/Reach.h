// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#pragma once

#include "net/Texts.h"

#include <cstdint>
#include <string>
#include <vector>

// How a hosting game tells its player where a guest finds it. Plain C++.
namespace tarnwick::net {

/// The context under which the caption's texts are translated.
inline constexpr const char *reachTextContext = "tarnwick::net::Reach";

/// The caption's texts, looked up under reachTextContext.
using ReachTexts = NetTexts;

/// The caption names at most this many local addresses; a computer on more networks than
/// that is found by the join window anyway.
inline constexpr std::size_t captionAddresses = 2;

/// Player 2's caption while the host waits: its addresses on its networks (not loopback) and
/// the port, and the router's internet address once it forwards the port ("" before). Its
/// fixed wording goes through texts, when given.
std::string waitingCaption(const std::vector<std::string> &addresses, std::uint16_t port,
    const std::string &internetAddress, const ReachTexts &texts = {});

/// The one line on standard error when the router forwards nothing; hosting goes on. Its
/// wording goes through texts, when given; the program's name in front stays.
std::string routerFailureLine(
    const std::string &why, std::uint16_t port, const ReachTexts &texts = {});

} // namespace tarnwick::net
