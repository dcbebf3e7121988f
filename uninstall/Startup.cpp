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

// Turns the path of the running executable into filled UninstallVars. readStartup resolves the
// path, takes the file's identity, then reads two fixed-length fields counted back from the end of
// the file. Each goes through readField for the raw bytes and decodeField for the plain text, and
// the decoded folder joins the executable's own folder to give the record's path. A file or field
// that cannot be used ends in an UninstallError, so the caller gets no half-filled result.
constexpr char folderSeparator = '/';

std::string fileName(const std::string &path)
{
    const auto slash = path.rfind(folderSeparator);
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string readField(std::ifstream &in, const std::string &path, std::streamoff offset,
    std::size_t length, const RunTexts &texts)
{
    std::string field(length, fieldPad);
    in.seekg(offset);
    in.read(field.data(), static_cast<std::streamsize>(length));
    // A read that meets the end of the file early sets the fail state, as does a failed seek, so a
    // partly filled field never gets to the decoder.
    if (!in || static_cast<std::size_t>(in.gcount()) != length)
        throw UninstallError(ErrorNumber::executableUnreadable,
            texts.format(RUN_TEXT("Startup", "cannot read the trailer of %1"), {path}));
    return field;
}

/// `damaged` names the field: "the title field of the trailer of %1 is missing or damaged:
/// %2", with the path and why.
std::string decodeField(
    std::string field, const std::string &path, const char *damaged, const RunTexts &texts)
{
    try {
        Descramble(field, trailerSeed, texts);
    } catch (const UninstallError &e) {
        // The number stays that of the inner error, so the exit status still tells the cause; only
        // the description gains the field and path.
        throw UninstallError(e.number(), texts.format(damaged, {path, e.description()}));
    }
    return removeCarriageReturns(field);
}

} // namespace

// "/opt/game/uninstall" gives "/opt/game/", "/uninstall" gives "/", and a bare name gives "./".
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
    // With a null buffer realpath allocates the result itself, so it must be freed once copied.
    char *resolved = ::realpath(path.c_str(), nullptr);
    if (resolved == nullptr)
        return path;
    std::string out(resolved);
    std::free(resolved);
    return out;
}

UninstallVars readStartup(const std::string &startPath, const RunTexts &texts)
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
            texts.format(RUN_TEXT("Startup", "cannot open %1: %2"),
                {vars.strExePath, std::strerror(errno)}));
    in.seekg(0, std::ios::end);
    const std::streamoff length = in.tellg();
    if (!in || length < 0)
        throw UninstallError(ErrorNumber::executableUnreadable,
            texts.format(RUN_TEXT("Startup", "cannot read the length of %1"), {vars.strExePath}));
    // Past this check neither field offset below can be negative.
    if (length < static_cast<std::streamoff>(trailerLength))
        throw UninstallError(ErrorNumber::executableTooShort,
            texts.format(
                RUN_TEXT("Startup", "%1 is %2 bytes long, shorter than its 80-byte trailer"),
                {vars.strExePath, std::to_string(length)}));

    // In a file of 1000 bytes the title starts at 950 and the folder at 920.
    const std::string title
        = readField(in, vars.strExePath, length - titleFieldLength, titleFieldLength, texts);
    vars.strTitle = decodeField(title, vars.strExePath,
        RUN_TEXT("Startup", "the title field of the trailer of %1 is missing or damaged: %2"),
        texts);
    const std::string folder
        = readField(in, vars.strExePath, length - trailerLength, folderFieldLength, texts);
    vars.strInfoDir = decodeField(folder, vars.strExePath,
        RUN_TEXT("Startup", "the folder field of the trailer of %1 is missing or damaged: %2"),
        texts);

    // An empty folder leaves two separators in a row, which the system reads as one; the suffix
    // keeps its full length for the later cut.
    vars.strInfoPath = folderPrefix(exePath) + vars.strInfoDir + std::string(infoFileSuffix);
    return vars;
}

} // namespace tarnwick
