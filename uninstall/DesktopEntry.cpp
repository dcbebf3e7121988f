// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#include "uninstall/DesktopEntry.h"

#include <vector>

namespace tarnwick {

namespace {

constexpr unsigned char firstPrintable = 0x20;
constexpr unsigned char deleteCode = 0x7f;
constexpr std::string_view execMarker = "@EXEC@";
constexpr std::string_view pathMarker = "@PATH@";
constexpr std::string_view runFirstArgument = "exec \"$0\" \"$@\"";
constexpr std::string_view mainGroup = "[Desktop Entry]";
constexpr std::string_view iconKey = "Icon=";
constexpr std::string_view execKey = "Exec=";
constexpr std::string_view pathKey = "Path=";

// The lines of `text`, without their line feeds; a last line without one counts too.
std::vector<std::string_view> lines(std::string_view text)
{
    std::vector<std::string_view> out;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        out.push_back(text.substr(0, end));
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 1);
    }
    return out;
}

// The multi-byte forms of UTF-8: which bits of the lead byte mark the form, how many bytes it
// takes, and the smallest code point it may carry (anything less is an overlong form).
struct Utf8Form
{
    unsigned char markMask;
    unsigned char mark;
    std::size_t length;
    unsigned int smallest;
};
constexpr Utf8Form utf8Forms[] = {
    {0xe0, 0xc0, 2, 0x80},
    {0xf0, 0xe0, 3, 0x800},
    {0xf8, 0xf0, 4, 0x10000},
};
constexpr unsigned char asciiEnd = 0x80;
constexpr unsigned char continuationMask = 0xc0;
constexpr unsigned char continuationMark = 0x80;
constexpr int bitsPerContinuation = 6;
constexpr unsigned int lastCodePoint = 0x10ffff;
constexpr unsigned int firstSurrogate = 0xd800;
constexpr unsigned int lastSurrogate = 0xdfff;

// Length of the UTF-8 sequence that starts at `text[i]`, or 0 when it is not a valid one
// (overlong forms, surrogates and code points above U+10FFFF included).
std::size_t utf8SequenceLength(std::string_view text, std::size_t i)
{
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    if (lead < asciiEnd)
        return 1;
    for (const Utf8Form &form : utf8Forms) {
        if ((lead & form.markMask) != form.mark)
            continue;
        if (i + form.length > text.size())
            return 0;
        unsigned int codePoint = lead & static_cast<unsigned char>(~form.markMask);
        for (std::size_t k = 1; k < form.length; ++k) {
            if ((byte(i + k) & continuationMask) != continuationMark)
                return 0;
            codePoint = (codePoint << bitsPerContinuation)
                | (byte(i + k) & static_cast<unsigned char>(~continuationMask));
        }
        const bool surrogate = codePoint >= firstSurrogate && codePoint <= lastSurrogate;
        if (codePoint < form.smallest || codePoint > lastCodePoint || surrogate)
            return 0;
        return form.length;
    }
    return 0;
}

} // namespace

std::string desktopStringValue(std::string_view value)
{
    std::string out;
    for (std::size_t i = 0; i < value.size(); ++i) {
        const char c = value[i];
        if (c == '\\')
            out += "\\\\";
        else if (c == '\n')
            out += "\\n";
        else if (c == '\t')
            out += "\\t";
        else if (c == '\r')
            out += "\\r";
        else if (c == ' ' && i == 0)
            out += "\\s";
        else
            out.push_back(c);
    }
    return out;
}

std::string quoteExecArgument(std::string_view argument)
{
    std::string out = "\"";
    for (char c : argument) {
        if (c == '"' || c == '`' || c == '$' || c == '\\')
            out.push_back('\\');
        else if (c == '%')
            out.push_back('%');
        out.push_back(c);
    }
    out.push_back('"');
    return out;
}

void checkDesktopPath(std::string_view path)
{
    for (std::size_t i = 0; i < path.size();) {
        const auto c = static_cast<unsigned char>(path[i]);
        if (c < firstPrintable || c == deleteCode)
            throw DesktopEntryError("the path \"" + std::string(path)
                + "\" holds a control character, which a desktop entry "
                  "cannot carry");
        const std::size_t length = utf8SequenceLength(path, i);
        if (length == 0)
            throw DesktopEntryError("the path \"" + std::string(path)
                + "\" is not valid UTF-8, which a desktop entry requires");
        i += length;
    }
}

std::string desktopExecValue(std::string_view program)
{
    checkDesktopPath(program);
    const std::string argv = program.find('%') == std::string_view::npos
        ? quoteExecArgument(program)
        : "sh -c " + quoteExecArgument(runFirstArgument) + " " + quoteExecArgument(program);
    return desktopStringValue(argv);
}

std::string withIconPath(std::string_view entryText, std::string_view iconPath)
{
    checkDesktopPath(iconPath);
    std::string out;
    for (const std::string_view line : lines(entryText))
        out.append(line.starts_with(iconKey) ? std::string(iconKey) + desktopStringValue(iconPath)
                                             : std::string(line))
            .push_back('\n');
    return out;
}

bool namesInstallFolder(std::string_view entryText, std::string_view installFolder)
{
    std::string program(installFolder);
    program += installFolder.ends_with('/') ? "tarnwick" : "/tarnwick";
    std::string wantedExec;
    std::string wantedPath;
    try {
        wantedExec = desktopExecValue(program);
        checkDesktopPath(installFolder);
        wantedPath = desktopStringValue(installFolder);
    } catch (const DesktopEntryError &) {
        return false;
    }
    bool inMainGroup = false;
    int execs = 0;
    int paths = 0;
    bool execMatches = false;
    bool pathMatches = false;
    for (std::string_view line : lines(entryText)) {
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        if (line.starts_with('[')) {
            inMainGroup = line == mainGroup;
            continue;
        }
        if (!inMainGroup)
            continue;
        if (line.starts_with(execKey)) {
            ++execs;
            execMatches = line.substr(execKey.size()) == wantedExec;
        } else if (line.starts_with(pathKey)) {
            ++paths;
            pathMatches = line.substr(pathKey.size()) == wantedPath;
        }
    }
    return execs == 1 && paths == 1 && execMatches && pathMatches;
}

std::string fillDesktopEntry(
    std::string_view templateText, std::string_view program, std::string_view workingDir)
{
    checkDesktopPath(program);
    checkDesktopPath(workingDir);
    // The quoting applies first, the string escaping on top (it doubles the quoting's
    // backslashes), as a reader undoes them in the opposite order. One pass, so that a path
    // holding "@PATH@" stays as it is.
    // A launcher may look for the first argument as it stands, "%%" and all, before it
    // expands the field codes; a program path holding '%' is therefore handed to a shell that
    // is found by its plain name and runs the path it gets as its first argument, with the
    // arguments after it (an action's --host).
    const std::string exec = desktopExecValue(program);
    const std::string path = desktopStringValue(workingDir);
    std::string out;
    for (std::size_t i = 0; i < templateText.size();) {
        const std::string_view rest = templateText.substr(i);
        if (rest.starts_with(execMarker)) {
            out += exec;
            i += execMarker.size();
        } else if (rest.starts_with(pathMarker)) {
            out += path;
            i += pathMarker.size();
        } else {
            out.push_back(templateText[i++]);
        }
    }
    return out;
}

} // namespace tarnwick
