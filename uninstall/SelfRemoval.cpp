// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#include "uninstall/SelfRemoval.h"

#include "uninstall/FileChecks.h"
#include "uninstall/UninstallError.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace tarnwick {

namespace {

std::string doublePercent(std::string_view name)
{
    std::string out;
    for (char c : name) {
        out.push_back(c);
        if (c == '%')
            out.push_back('%');
    }
    return out;
}

bool absolute(const char *path)
{
    return path != nullptr && path[0] == '/';
}

} // namespace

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

std::string identityText(const FileIdentity &identity)
{
    if (!identity.known)
        return "unknown";
    char text[128];
    std::snprintf(text, sizeof text, "%llu %llu %x %lld %lld.%09ld", identity.device,
        identity.inode, identity.mode, identity.size, identity.modifiedSeconds,
        identity.nanoseconds);
    return text;
}

std::string selfRemovalScript(std::string_view exePath, const FileIdentity &exe,
    std::string_view scriptPath, std::string_view folder, long long pid)
{
    const std::string tries = std::to_string(scriptWaitTries);
    const std::string deletes = std::to_string(scriptDeleteTries);
    const std::string identity = identityText(exe);
    // The body is one function called on the last line, so the shell has read the whole file
    // before it deletes it. "--" keeps a name with a leading '-' from reading as an option.
    // stat without -L looks at a link itself, so a link put in the executable's place is
    // another file and stays.
    return "#!/bin/sh\n"
           "# Deletes the uninstaller once it has ended and while it is still the same file,\n"
           "# then this script and its folder.\n"
           "nap() { sleep 0.2 2>/dev/null || sleep 1; }\n"
           "same() { [ \"$(stat -c '%d %i %f %s %.9Y' -- \"$exe\" 2>/dev/null)\" = \"$id\" ]; }\n"
           "main() {\n"
           "    exe="
        + shellQuote(exePath) + "\n    id=" + shellQuote(identity)
        + "\n    script=" + shellQuote(scriptPath) + "\n    folder=" + shellQuote(folder)
        + "\n"
          "    n=0\n"
          "    while kill -0 "
        + std::to_string(pid) + " 2>/dev/null && [ \"$n\" -lt " + tries
        + " ]; do nap; n=$((n + 1)); done\n"
          "    n=0\n"
          "    while same && [ \"$n\" -lt "
        + deletes
        + " ]; do\n"
          "        rm -f -- \"$exe\"\n"
          "        same && nap\n"
          "        n=$((n + 1))\n"
          "    done\n"
          "    rm -f -- \"$script\"\n"
          "    rmdir -- \"$folder\" 2>/dev/null\n"
          "}\n"
          "main\n"
          "exit 0\n";
}

std::string scriptFolderBase(const char *runtimeDir, const char *tempDir)
{
    if (absolute(runtimeDir))
        return runtimeDir;
    if (absolute(tempDir))
        return tempDir;
    return "/tmp";
}

std::string makeScriptFolder(const std::string &base)
{
    std::string pattern = base;
    if (pattern.empty() || pattern.back() != '/')
        pattern.push_back('/');
    pattern += "tarnwick-uninstall-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr)
        throw UninstallError(ErrorNumber::fileNotWritten,
            "cannot make a folder for the script under " + base + ": " + std::strerror(errno));
    return pattern;
}

std::string windowsDelBat(std::string_view exePath, std::string_view scriptPath)
{
    const std::string exe = "\"" + doublePercent(exePath) + "\"";
    return "@Echo off\r\n"
           ":S\r\n"
           "Del "
        + exe + "\r\nIf Exist " + exe + " Goto S\r\nDel \"" + doublePercent(scriptPath) + "\"\r\n";
}

void writeScript(const std::string &path, const std::string &text)
{
    const auto fail = [&path](int error) {
        throw UninstallError(
            ErrorNumber::fileNotWritten, "cannot write " + path + ": " + std::strerror(error));
    };
    if (!representable(path))
        fail(EINVAL);
    // O_EXCL: a file or link already there is never replaced or written through.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        fail(errno);
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t wrote = ::write(fd, text.data() + done, text.size() - done);
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0) {
            const int error = wrote < 0 ? errno : EIO;
            ::close(fd);
            ::unlink(path.c_str());
            fail(error);
        }
        done += static_cast<std::size_t>(wrote);
    }
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(path.c_str());
        fail(error);
    }
}

} // namespace tarnwick
