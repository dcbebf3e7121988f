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
    std::string line;
    if (!std::getline(in, line))
        return std::nullopt;
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return line;
}

} // namespace tarnwick
