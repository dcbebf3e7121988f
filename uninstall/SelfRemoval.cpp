// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#include "uninstall/SelfRemoval.h"

#include "uninstall/UninstallError.h"

#include <cerrno>
#include <cstring>
#include <fstream>

namespace tarnwick {

std::string shellQuote(std::string_view name)
{
    // Inside single quotes nothing is special except the quote itself, which is closed,
    // written escaped and reopened.
    std::string out = "'";
    for (char c : name) {
        if (c == '\'')
            out += "'\\''";
        else
            out.push_back(c);
    }
    out.push_back('\'');
    return out;
}

std::string selfRemovalScript(std::string_view exeName, long long pid)
{
    const std::string tries = std::to_string(kScriptWaitTries);
    const std::string deletes = std::to_string(kScriptDeleteTries);
    // The body is one function called on the last line, so the shell has read the whole file
    // before it deletes it. "--" keeps a name with a leading '-' from reading as an option.
    return "#!/bin/sh\n"
           "# Deletes the uninstaller once it has ended, then this script.\n"
           "nap() { sleep 0.2 2>/dev/null || sleep 1; }\n"
           "main() {\n"
           "    exe="
        + shellQuote(exeName) + "\n    script=" + shellQuote(kScriptName)
        + "\n"
          "    n=0\n"
          "    while kill -0 "
        + std::to_string(pid) + " 2>/dev/null && [ \"$n\" -lt " + tries
        + " ]; do nap; n=$((n + 1)); done\n"
          "    n=0\n"
          "    while { [ -e \"$exe\" ] || [ -L \"$exe\" ]; } && [ \"$n\" -lt "
        + deletes
        + " ]; do\n"
          "        rm -f -- \"$exe\"\n"
          "        { [ -e \"$exe\" ] || [ -L \"$exe\" ]; } && nap\n"
          "        n=$((n + 1))\n"
          "    done\n"
          "    rm -f -- \"$script\"\n"
          "}\n"
          "main\n"
          "exit 0\n";
}

std::string windowsDelBat(std::string_view exeBaseName)
{
    std::string name;
    for (char c : exeBaseName) {
        name.push_back(c);
        if (c == '%')
            name.push_back('%');
    }
    const std::string exe = "\"" + name + ".exe\"";
    return "@Echo off\r\n"
           ":S\r\n"
           "Del "
        + exe + "\r\nIf Exist " + exe + " Goto S\r\nDel \"Del.bat\"\r\n";
}

void writeScript(const std::string &path, const std::string &text)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (out)
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
    if (out)
        out.close();
    if (!out)
        throw UninstallError(
            ErrorNumber::FileNotWritten, "cannot write " + path + ": " + std::strerror(errno));
}

} // namespace tarnwick
