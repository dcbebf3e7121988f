// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#include "net/CommandLine.h"

#include "net/Protocol.h"
#include "net/Texts.h"

#include <algorithm>
#include <arpa/inet.h>
#include <array>
#include <string_view>

namespace tarnwick::net {

namespace {

// Turns the program's arguments into start options or an error text, and offers the parsing of
// ports and join addresses on its own. parseCommandLine() goes through the arguments once from
// left to right: help and version end it at once, Qt's own options are stepped over, and the rest
// set the mode and its details. Hosts go through parseJoinTarget(), which parseJoinAddress()
// shares. Both return an error as a string, where an empty one means success.
constexpr unsigned long highestPort = 65535;

// Qt's own options, which QApplication takes out of the command line once the game's options
// are read: those of QGuiApplication, QApplication and the X11 platform.
constexpr std::array<std::string_view, 17> toolkitValueOptions{"platform", "platformpluginpath",
    "platformtheme", "plugin", "qwindowgeometry", "qwindowtitle", "qwindowicon", "session", "style",
    "stylesheet", "qmljsdebugger", "display", "geometry", "title", "icon", "name", "visual"};
constexpr std::array<std::string_view, 4> toolkitFlags{
    "reverse", "widgetcount", "testability", "qdevel"};
// Those that also take their value after '='.
constexpr std::array<std::string_view, 3> toolkitJoinedOptions{
    "style", "stylesheet", "qmljsdebugger"};

// Expects the name without its leading dashes and matches it exactly, case included.
bool listed(auto &table, std::string_view name)
{
    return std::find(table.begin(), table.end(), name) != table.end();
}

bool isIPv6Address(const std::string &text)
{
    in6_addr scratch{};
    // inet_pton() gives 1 only for a well-formed address; the binary form it writes is not needed.
    return inet_pton(AF_INET6, text.c_str(), &scratch) == 1;
}

std::string notAPort(const NetTexts &texts, const std::string &subject, const std::string &port)
{
    return formatText(texts,
        NET_TEXT("tarnwick::net::CommandLine", "%1: \"%2\" is not a port (1 to 65535)"),
        {subject, port});
}

/// HOST[:PORT] with an IPv6 address in brackets ("[::1]:47474"); a bare IPv6 address is taken
/// whole, with the default port. Anything else with more colons is a host and a bad port. A
/// message names `subject` first.
std::string parseJoinTarget(const std::string &text, StartOptions &options,
    const std::string &subject, const NetTexts &texts)
{
    const auto fail = [&](const char *english) { return formatText(texts, english, {subject}); };
    // The options are filled in while the text is read, so after an error they may be half set.
    // parseCommandLine() resets them in its fail(), and parseJoinAddress() passes a local object.
    options.port = defaultPort;
    std::string portText;
    if (text.starts_with('[')) {
        const std::size_t close = text.find(']');
        if (close == std::string::npos)
            return fail(
                NET_TEXT("tarnwick::net::CommandLine", "%1: the IPv6 address has no closing ']'"));
        // In "[::1]:47474" the bracket closes at index 4, so the address is the three characters
        // "::1" and the rest is ":47474".
        options.address = text.substr(1, close - 1);
        const std::string rest = text.substr(close + 1);
        if (!rest.empty()) {
            if (!rest.starts_with(':'))
                return fail(
                    NET_TEXT("tarnwick::net::CommandLine", "%1: expected ':PORT' after ']'"));
            portText = rest.substr(1);
            if (portText.empty())
                return fail(
                    NET_TEXT("tarnwick::net::CommandLine", "%1: the port is missing after ':'"));
        }
        // Looks for a colon only, which is enough to turn away "[example]" and "[]"; it does not
        // check the whole address.
        if (options.address.find(':') == std::string::npos)
            return fail(NET_TEXT(
                "tarnwick::net::CommandLine", "%1: only an IPv6 address goes in brackets"));
        // NOLINTNEXTLINE(bugprone-branch-clone): a bare IPv6 address, as given, like a name
    } else if (std::count(text.begin(), text.end(), ':') >= 2 && isIPv6Address(text)) {
        options.address = text;
    } else if (const std::size_t colon = text.find(':'); colon != std::string::npos) {
        // Splits at the first colon: "a:b:c" becomes the host "a" and the port "b:c", which
        // parsePort() refuses below.
        options.address = text.substr(0, colon);
        portText = text.substr(colon + 1);
        if (portText.empty())
            return fail(
                NET_TEXT("tarnwick::net::CommandLine", "%1: the port is missing after ':'"));
    } else {
        options.address = text;
    }
    // Reached with an empty host by ":47474" or an empty text; a lone ":" has already failed for
    // its missing port.
    if (options.address.empty())
        return fail(NET_TEXT("tarnwick::net::CommandLine", "%1: the host is missing"));
    // An empty port text here means that none was given, and the default set at the top stays.
    if (!portText.empty() && !parsePort(portText, options.port))
        return notAPort(texts, subject, portText);
    return {};
}

} // namespace

std::string parseJoinAddress(
    const std::string &text, std::string &address, std::uint16_t &port, const NetTexts &texts)
{
    StartOptions options;
    // The text alone names itself, not the option it comes with on the command line.
    std::string error = parseJoinTarget(text, options, text, texts);
    // The caller's address and port are written together and only on success, so a failed text
    // leaves both as they were.
    if (error.empty()) {
        address = options.address;
        port = options.port;
    }
    return error;
}

std::size_t toolkitOptionLength(const std::vector<std::string> &arguments, std::size_t at)
{
    // The number of arguments a Qt option takes up, 0 if it is none; `at` must be a valid index.
    // One dash or two make no difference: "-style" and "--style" are the same name.
    std::string_view name = arguments[at];
    if (name.starts_with("--"))
        name.remove_prefix(2);
    else if (name.starts_with('-'))
        name.remove_prefix(1);
    else
        return 0;
    // "-style=fusion" counts as 1, while "-platform=xcb" gives 0 and ends in parseCommandLine() as
    // an unknown argument.
    if (const std::size_t equals = name.find('='); equals != std::string_view::npos)
        return listed(toolkitJoinedOptions, name.substr(0, equals)) ? 1 : 0;
    if (listed(toolkitFlags, name))
        return 1;
    // The value is not looked at, so it may begin with a dash. As the last argument, with no value
    // to follow, the option gives 0 and is reported as unknown.
    if (listed(toolkitValueOptions, name))
        return at + 1 < arguments.size() ? 2 : 0;
    return 0;
}

bool parsePort(const std::string &text, std::uint16_t &port)
{
    // Limiting the text to five digits first means that std::stoul() can neither throw nor meet a
    // sign or a space. Leading zeros count towards the five: "00080" is port 80, "000080" is
    // refused.
    if (text.empty() || text.size() > 5
        || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    const unsigned long value = std::stoul(text);
    // Five digits still reach 99999, so "70000" is turned away here.
    if (value < 1 || value > highestPort)
        return false;
    // Written only on success; callers put the default port in beforehand and rely on its staying
    // there otherwise.
    port = static_cast<std::uint16_t>(value);
    return true;
}

ParsedCommandLine parseCommandLine(const std::vector<std::string> &arguments, const NetTexts &texts)
{
    ParsedCommandLine parsed;
    StartOptions &options = parsed.options;
    // Resets the options along with setting the error, so that a failed parse hands out nothing of
    // what was read before it.
    auto fail = [&parsed](std::string message) {
        parsed.error = std::move(message);
        parsed.options = {};
        return parsed;
    };
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string &argument = arguments[i];
        if (argument == "--help" || argument == "-h") {
            // Drops what earlier arguments set, and later ones are not looked at: "--host --help"
            // is plain help. A mistake ahead of it is still reported first.
            options = {};
            options.mode = StartOptions::Mode::help;
            return parsed;
        }
        if (argument == "--version" || argument == "-v") {
            options = {};
            options.mode = StartOptions::Mode::version;
            return parsed;
        }
        if (const std::size_t length = toolkitOptionLength(arguments, i); length > 0) {
            // The loop adds the last step itself, so an option with a value moves on by 1 here.
            // Stepping over the value keeps the "--host" in "-title --host" from being taken for
            // the game's option.
            i += length - 1;
            continue;
        }
        if (argument == "--host" || argument == "--join") {
            // Any mode but local shows that one of the two has been seen, so "--host --host" fails
            // just like "--host --join".
            if (options.mode != StartOptions::Mode::local)
                return fail(formatText(texts,
                    NET_TEXT("tarnwick::net::CommandLine",
                        "only one of --host and --join may be given, once"),
                    {}));
        }
        if (argument == "--host") {
            options.mode = StartOptions::Mode::host;
            options.port = defaultPort;
            // The port is optional: a next argument that is no option is it.
            if (i + 1 < arguments.size() && !arguments[i + 1].starts_with('-')) {
                // Whatever follows without a dash is taken as the port, so "--host abc" is
                // reported as a bad port, not as an unknown argument.
                ++i;
                if (!parsePort(arguments[i], options.port))
                    return fail(notAPort(texts, "--host " + arguments[i], arguments[i]));
            }
        } else if (argument == "--join") {
            options.mode = StartOptions::Mode::join;
            // Set here as well because a lone "--join" goes on to the next argument without
            // reaching parseJoinTarget().
            options.port = defaultPort;
            // Without a host the join window asks for one; an option after --join is no host
            // ("--join -h" is the help).
            if (i + 1 >= arguments.size() || arguments[i + 1].starts_with('-'))
                continue;
            ++i;
            if (arguments[i].empty())
                return fail(formatText(texts,
                    NET_TEXT("tarnwick::net::CommandLine",
                        "--join needs the host to join: --join HOST[:PORT]"),
                    {}));
            if (std::string error
                = parseJoinTarget(arguments[i], options, "--join " + arguments[i], texts);
                !error.empty())
                return fail(std::move(error));
        } else if (argument == "--no-upnp") {
            options.upnp = false;
        } else {
            return fail(formatText(texts,
                NET_TEXT("tarnwick::net::CommandLine", "unknown argument \"%1\" (see --help)"),
                {argument}));
        }
    }
    // Checked only after all arguments are read, so that --no-upnp may stand before or after
    // --host.
    if (!options.upnp && options.mode != StartOptions::Mode::host)
        return fail(formatText(
            texts, NET_TEXT("tarnwick::net::CommandLine", "--no-upnp goes with --host"), {}));
    return parsed;
}

// The program's name and the default port are filled in as %1 and %2, so the text follows
// defaultPort when that changes.
std::string usageText(const std::string &program, const NetTexts &texts)
{
    // One text, so that a translation can keep its own columns.
    return formatText(texts,
        NET_TEXT("tarnwick::net::CommandLine",
            "Usage: %1 [--host [PORT] [--no-upnp] | --join [HOST[:PORT]]] [QT OPTIONS]\n"
            "       %1 --help | --version\n\n"
            "Without arguments both players share this computer's keyboard.\n\n"
            "  --host [PORT]      play Player 1 here and wait for Player 2 on another "
            "computer,\n"
            "                     on UDP port PORT (default %2); the local network's\n"
            "                     router is asked (UPnP) to forward the port from the "
            "internet\n"
            "  --no-upnp          with --host: do not ask the router\n"
            "  --join [HOST[:PORT]]\n"
            "                     play Player 2 in the match that HOST hosts; HOST is a "
            "name or\n"
            "                     an IPv4 address (an IPv6 address is written in "
            "brackets,\n"
            "                     [::1]:%2, but refused: ENet speaks IPv4 only); "
            "without\n"
            "                     HOST a window lists the games found on the local "
            "network\n"
            "  -h, --help         show this text\n"
            "  -v, --version      show the game's version\n\n"
            "Qt's own options (-platform NAME, -style NAME, -display DISPLAY, ...) go to "
            "Qt.\n"),
        {program, std::to_string(defaultPort)});
}

std::string versionText()
{
    // The newline is joined on by the compiler, which needs the macro to be a string literal.
    return TARNWICK_PRODUCT_LINE "\n";
}

} // namespace tarnwick::net
