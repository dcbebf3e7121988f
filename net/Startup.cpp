// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#include "net/Startup.h"

namespace tarnwick::net {

// Turns the arguments into a Startup in three steps: parse, act on the mode, then check for an
// error. A parse error ends it with status 2 before the options are copied, while help and version
// fill output and keep status 0. Host and join open the socket here, and a failure they report
// through error becomes status 1.
Startup prepareStart(
    const std::vector<std::string> &arguments, const std::string &program, const StartTexts &texts)
{
    Startup start;
    ParsedCommandLine parsed = parseCommandLine(arguments, texts.commandLine);
    // Moves start out, so a call must be the function's last act. Program "game" and message "bad
    // port" give "game: bad port" and a line end.
    auto stop = [&](int status, const std::string &message) {
        start.exitNow = true;
        start.exitStatus = status;
        start.error = program + ": " + message + "\n";
        return std::move(start);
    };
    if (!parsed.error.empty())
        return stop(badArgumentStatus, parsed.error);
    start.options = parsed.options;
    std::string error;
    switch (start.options.mode) {
    case StartOptions::Mode::help:
        start.exitNow = true;
        start.output = usageText(program, texts.commandLine);
        break;
    case StartOptions::Mode::version:
        start.exitNow = true;
        start.output = versionText();
        break;
    case StartOptions::Mode::host:
        start.endpoint = Endpoint::listen(start.options.port, error, {}, texts.endpoint);
        break;
    case StartOptions::Mode::join:
        // Without an address the join window picks the host, once the application runs.
        if (!start.options.address.empty())
            start.endpoint = Endpoint::connect(
                start.options.address, start.options.port, error, protocolVersion, texts.endpoint);
        break;
    case StartOptions::Mode::local:
        break;
    }
    if (!error.empty())
        return stop(networkStatus, error);
    return start;
}

} // namespace tarnwick::net
