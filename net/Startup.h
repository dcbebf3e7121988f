// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#pragma once

#include "net/CommandLine.h"
#include "net/Endpoint.h"

#include <memory>
#include <string>
#include <vector>

namespace tarnwick::net {

/// What the command line asks for, made ready before any window: the socket of a network
/// match opened, or the text and exit status the program ends with.
struct Startup
{
    StartOptions options;
    std::unique_ptr<Endpoint> endpoint; ///< host or guest; null for the local game
    bool exitNow = false;
    int exitStatus = 0;
    std::string output; ///< for standard output (--help)
    std::string error; ///< for standard error, one line with the program's name
};

/// Exit statuses: a bad argument, and a network that cannot be had (port, name).
inline constexpr int badArgumentStatus = 2;
inline constexpr int networkStatus = 1;

/// The texts of the start, each looked up under its own context: the command line's messages
/// and help (commandLineTextContext), and the socket's (endpointTextContext).
struct StartTexts
{
    NetTexts commandLine;
    NetTexts endpoint;
};

Startup prepareStart(const std::vector<std::string> &arguments, const std::string &program,
    const StartTexts &texts = {});

} // namespace tarnwick::net
