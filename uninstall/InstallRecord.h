// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#pragma once

#include <climits>
#include <cstddef>
#include <istream>
#include <optional>
#include <string>
#include <string_view>

namespace tarnwick {

inline constexpr std::string_view filePrefix = "File: ";
inline constexpr std::string_view dirPrefix = "Dir:  ";
/// The longest line that can name a path: the prefix and PATH_MAX bytes. A longer line is a
/// bad entry, and no more of it than this is kept.
inline constexpr std::size_t maxRecordLine = filePrefix.size() + PATH_MAX;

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
/// A line longer than `maxLine` comes back cut to that length and marked too long; the rest
/// of it is read past, never kept.
class InstallRecord
{
public:
    explicit InstallRecord(std::istream &stream, std::size_t maxLine = maxRecordLine)
        : in(stream), limit(maxLine)
    { }

    /// The next line without its ending, or nothing at the end or on a read failure.
    std::optional<std::string> nextLine();
    /// True when the line nextLine() gave last was longer than the limit.
    bool lastLineTooLong() const { return tooLong; }

private:
    std::istream &in;
    std::size_t limit;
    bool tooLong = false;
};

} // namespace tarnwick
