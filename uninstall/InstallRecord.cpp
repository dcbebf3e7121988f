// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#include "uninstall/InstallRecord.h"

#include <filesystem>

namespace tarnwick {

std::string resolveEntry(const std::string &prefix, const std::string &path)
{
    if (path.empty() || path.front() == '/')
        return path;
    return prefix + path;
}

std::string normalPath(const std::string &path)
{
    std::string out = std::filesystem::path(path).lexically_normal().string();
    while (out.size() > 1 && out.ends_with('/'))
        out.pop_back();
    return out;
}

RecordEntry parseRecordLine(std::string_view line)
{
    if (line.starts_with(filePrefix))
        return {RecordEntry::Kind::file, std::string(line.substr(filePrefix.size()))};
    if (line.starts_with(dirPrefix))
        return {RecordEntry::Kind::dir, std::string(line.substr(dirPrefix.size()))};
    return {};
}

std::optional<std::string> InstallRecord::nextLine()
{
    tooLong = false;
    std::string line;
    bool any = false;
    // One byte past the limit is kept, so that a carriage return ending a line of exactly
    // the limit is told from a line that is too long.
    for (auto c = in.rdbuf() ? in.rdbuf()->sbumpc() : std::char_traits<char>::eof();
         c != std::char_traits<char>::eof(); c = in.rdbuf()->sbumpc()) {
        any = true;
        if (c == '\n')
            break;
        if (line.size() <= limit)
            line.push_back(static_cast<char>(c));
        else
            tooLong = true;
    }
    if (!any) {
        in.setstate(std::ios::eofbit);
        return std::nullopt;
    }
    if (!tooLong && !line.empty() && line.back() == '\r')
        line.pop_back();
    if (line.size() > limit) {
        tooLong = true;
        line.resize(limit);
    }
    return line;
}

} // namespace tarnwick
