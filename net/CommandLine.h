// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#pragma once

#include "net/Texts.h"

#include <cstdint>
#include <string>
#include <vector>

// The game's command line: nothing for the local game, or one way to start network play.
// Qt's own options (-platform, -style, -display, ...) are let through for QApplication.
namespace tarnwick::net {

/// The context under which the command line's messages and help are translated; each message
/// goes through texts, when given.
inline constexpr const char *commandLineTextContext = "tarnwick::net::CommandLine";

struct StartOptions
{
    enum class Mode { local, host, join, help, version };
    Mode mode = Mode::local;
    /// --join: a name, an IPv4 address or an IPv6 address (no brackets); "" when the player
    /// picks the host in the join window
    std::string address;
    std::uint16_t port = 0; ///< --host and --join
    bool upnp = true; ///< --host: ask the router to forward the port (not with --no-upnp)
};

struct ParsedCommandLine
{
    StartOptions options;
    std::string error; ///< a clear message for the player, or "" when the line is good
};

/// Reads the arguments after the program's name.
ParsedCommandLine parseCommandLine(
    const std::vector<std::string> &arguments, const NetTexts &texts = {});

/// The text of --help.
std::string usageText(const std::string &program, const NetTexts &texts = {});

/// HOST[:PORT] as --join reads it (an IPv6 address in brackets); the port is defaultPort
/// when none is given. Returns "" or why the text is no host to join (naming the text).
std::string parseJoinAddress(
    const std::string &text, std::string &address, std::uint16_t &port, const NetTexts &texts = {});

/// The text of --version: "Tarnwick 1.0.0" and a line break.
std::string versionText();

/// How many arguments one of Qt's own options takes from `arguments[at]` on (the option and
/// its value), with one or two dashes, as QApplication reads them; 0 for anything else.
std::size_t toolkitOptionLength(const std::vector<std::string> &arguments, std::size_t at);

/// A port number: decimal digits only, 1 to 65535.
bool parsePort(const std::string &text, std::uint16_t &port);

} // namespace tarnwick::net
