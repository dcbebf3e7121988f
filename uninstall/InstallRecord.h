// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#pragma once

#include <istream>
#include <optional>
#include <string>
#include <string_view>

namespace tarnwick {

inline constexpr std::string_view filePrefix = "File: ";
inline constexpr std::string_view dirPrefix = "Dir:  ";

/// One line of the install record, classified by its first six characters.
struct RecordEntry
{
    enum class Kind { file, dir, other };
    Kind kind = Kind::other;
    /// The rest of the line after the prefix, unchanged (blanks kept); empty for Other.
    std::string path;
};

/// "File: " and "Dir:  " compared exactly, case included; anything else is Other.
RecordEntry parseRecordLine(std::string_view line);

/// `path` from a record entry as a full path: a relative path is taken against the folder
/// `prefix` (which ends in '/'); an absolute or empty one is unchanged.
std::string resolveEntry(const std::string &prefix, const std::string &path);

/// `path` lexically normalised ("a//b/./c/" -> "a/b/c"), no trailing separator but at the root.
std::string normalPath(const std::string &path);

/// Reads the record one line at a time, in order. A line ends at a line feed; a carriage
/// return right before it belongs to the ending. A last line without an ending is still read.
class InstallRecord
{
public:
    explicit InstallRecord(std::istream &stream) : in(stream) { }

    /// The next line without its ending, or nothing at the end or on a read failure.
    std::optional<std::string> nextLine();

private:
    std::istream &in;
};

} // namespace tarnwick
