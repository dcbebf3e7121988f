// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#include "uninstall/Startup.h"

#include "uninstall/Trailer.h"
#include "uninstall/UninstallError.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>

namespace tarnwick {

namespace {

constexpr char folderSeparator = '/';

std::string fileName(const std::string &path)
{
    const auto slash = path.rfind(folderSeparator);
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string readField(
    std::ifstream &in, const std::string &path, std::streamoff offset, std::size_t length)
{
    std::string field(length, fieldPad);
    in.seekg(offset);
    in.read(field.data(), static_cast<std::streamsize>(length));
    if (!in || static_cast<std::size_t>(in.gcount()) != length)
        throw UninstallError(
            ErrorNumber::executableUnreadable, "cannot read the trailer of " + path);
    return field;
}

std::string decodeField(std::string field, const std::string &path, const char *name)
{
    try {
        Descramble(field);
    } catch (const UninstallError &e) {
        throw UninstallError(e.number(),
            "the " + std::string(name) + " field of the trailer of " + path
                + " is missing or damaged: " + e.description());
    }
    return removeCarriageReturns(field);
}

} // namespace

std::string folderPrefix(const std::string &exePath)
{
    const auto slash = exePath.rfind(folderSeparator);
    if (slash == std::string::npos)
        return std::string(".") + folderSeparator;
    std::string folder = exePath.substr(0, slash);
    // One separator at the end, also at the root, where it is the whole prefix.
    if (folder.empty() || folder.back() != folderSeparator)
        folder.push_back(folderSeparator);
    return folder;
}

std::string resolvedPath(const std::string &path)
{
    char *resolved = ::realpath(path.c_str(), nullptr);
    if (resolved == nullptr)
        return path;
    std::string out(resolved);
    std::free(resolved);
    return out;
}

UninstallVars readStartup(const std::string &startPath)
{
    // Links resolved, so that the folder prefix is the install's folder and the self-removal
    // names the file itself, never a link to it.
    const std::string exePath = resolvedPath(startPath);
    UninstallVars vars;
    vars.strExePath = folderPrefix(exePath) + fileName(exePath);
    vars.exeIdentity = identify(vars.strExePath);

    std::ifstream in(vars.strExePath, std::ios::binary);
    if (!in)
        throw UninstallError(ErrorNumber::executableUnreadable,
            "cannot open " + vars.strExePath + ": " + std::strerror(errno));
    in.seekg(0, std::ios::end);
    const std::streamoff length = in.tellg();
    if (!in || length < 0)
        throw UninstallError(
            ErrorNumber::executableUnreadable, "cannot read the length of " + vars.strExePath);
    if (length < static_cast<std::streamoff>(trailerLength))
        throw UninstallError(ErrorNumber::executableTooShort,
            vars.strExePath + " is " + std::to_string(length)
                + " bytes long, shorter than its 80-byte trailer");

    const std::string title
        = readField(in, vars.strExePath, length - titleFieldLength, titleFieldLength);
    vars.strTitle = decodeField(title, vars.strExePath, "title");
    const std::string folder
        = readField(in, vars.strExePath, length - trailerLength, folderFieldLength);
    vars.strInfoDir = decodeField(folder, vars.strExePath, "folder");

    vars.strInfoPath = folderPrefix(exePath) + vars.strInfoDir + std::string(infoFileSuffix);
    return vars;
}

} // namespace tarnwick
