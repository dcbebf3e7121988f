// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#include "uninstall/InstallRecord.h"

#include <gtest/gtest.h>
#include <sstream>
#include <vector>

using tarnwick::InstallRecord;
using tarnwick::parseRecordLine;
using Kind = tarnwick::RecordEntry::Kind;

namespace {

// Checks the reading of an install record in its two steps: InstallRecord splits a stream into
// lines, and parseRecordLine sorts one line into file, dir or other with the path that follows the
// prefix. The two are tested apart, each with a table of cases, and a last test sets a small line
// limit to check cutting and the flag for it.
struct LineCase
{
    const char *line;
    Kind kind;
    const char *path;
};

class RecordLine : public testing::TestWithParam<LineCase>
{
};

TEST_P(RecordLine, isClassifiedByItsExactPrefixAndKeepsTheRest)
{
    const auto entry = parseRecordLine(GetParam().line);
    EXPECT_EQ(entry.kind, GetParam().kind);
    EXPECT_EQ(entry.path, GetParam().path);
}

// Both prefixes are six characters long, "File: " with one blank and "Dir:  " with two; any
// further blank belongs to the path. So "File:  lead" gives " lead", while "Dir: a" is one blank
// short and becomes other.
INSTANTIATE_TEST_SUITE_P(Lines, RecordLine,
    testing::Values(LineCase{"File: game/tarnwick", Kind::file, "game/tarnwick"},
        LineCase{"Dir:  game/SND", Kind::dir, "game/SND"},
        LineCase{"File: /abs/path", Kind::file, "/abs/path"}, LineCase{"file: a", Kind::other, ""},
        LineCase{"FILE: a", Kind::other, ""}, LineCase{"dir:  a", Kind::other, ""},
        LineCase{"Dir: a", Kind::other, ""}, LineCase{"Dir:\ta", Kind::other, ""},
        LineCase{"File:a", Kind::other, ""}, LineCase{"File:", Kind::other, ""},
        LineCase{"", Kind::other, ""}, LineCase{" File: a", Kind::other, ""},
        LineCase{"File: ", Kind::file, ""}, LineCase{"Dir:  ", Kind::dir, ""},
        LineCase{"File: a b  ", Kind::file, "a b  "}, LineCase{"File:  lead", Kind::file, " lead"},
        LineCase{"Dir:   x ", Kind::dir, " x "}));

struct ReadCase
{
    const char *name;
    std::string bytes;
    std::vector<std::string> lines;
};

class RecordReading : public testing::TestWithParam<ReadCase>
{
};

TEST_P(RecordReading, givesEveryLineInOrderWithoutItsEnding)
{
    std::istringstream in(GetParam().bytes);
    InstallRecord record(in);
    std::vector<std::string> lines;
    // Only the end of the stream gives an empty optional. A blank line gives an empty string
    // inside a set optional, so the loop goes on past it.
    while (auto line = record.nextLine())
        lines.push_back(*line);
    EXPECT_EQ(lines, GetParam().lines);
}

// At most one CR directly before the line feed is dropped: "c\r\r\n" gives "c\r". The nul case
// passes its length, since the literal would otherwise end at the nul.
INSTANTIATE_TEST_SUITE_P(Endings, RecordReading,
    testing::Values(ReadCase{"crlf", "File: a\r\nDir:  b\r\n", {"File: a", "Dir:  b"}},
        ReadCase{"last_without_ending", "File: a\r\nFile: b", {"File: a", "File: b"}},
        ReadCase{"empty", "", {}}, ReadCase{"blank_lines", "\r\n\r\nx\r\n", {"", "", "x"}},
        ReadCase{"line_feeds_only", "File: a\nFile: b\n", {"File: a", "File: b"}},
        ReadCase{"lone_cr_stays", "a\rb\r\nc\r\r\n", {"a\rb", "c\r"}},
        ReadCase{"nul_byte", std::string("a\0b\r\n", 5), {std::string("a\0b", 3)}}),
    [](const auto &testInfo) { return std::string(testInfo.param.name); });

TEST(RecordReading, cutsALineLongerThanTheLimitAndKeepsNoMoreOfIt)
{
    // Limit 4: a line of exactly 4 (also with its CR) is whole; 5 is too long, whatever its
    // ending; the lines after it are read as ever.
    std::istringstream in("abcd\r\nabcde\nabcd\r\r\n" + std::string(100000, 'x') + "\nlast");
    InstallRecord record(in, 4);
    const std::vector<std::pair<std::string, bool>> expected
        = {{"abcd", false}, {"abcd", true}, {"abcd", true}, {"xxxx", true}, {"last", false}};
    std::vector<std::pair<std::string, bool>> lines;
    while (auto line = record.nextLine()) {
        // The bound lies well above the limit of 4 because a std::string has some built-in room
        // even when short; the 100000 characters would far exceed it.
        EXPECT_LE(line->capacity(), 64u) << "the rest of a long line was kept";
        // lastLineTooLong speaks of the line just returned, so it is asked before the next call of
        // nextLine.
        lines.emplace_back(*line, record.lastLineTooLong());
    }
    EXPECT_EQ(lines, expected);
    // Room for the six characters of a prefix and a path of PATH_MAX.
    EXPECT_EQ(tarnwick::maxRecordLine, 6u + PATH_MAX);
}

} // namespace
