// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#include "uninstall/DesktopEntry.h"

#include <gtest/gtest.h>

#include <string>

using tarnwick::checkDesktopPath;
using tarnwick::DesktopEntryError;
using tarnwick::desktopStringValue;
using tarnwick::fillDesktopEntry;
using tarnwick::quoteExecArgument;

namespace {

struct ExecCase
{
    const char *name;
    std::string program;
    /// The Exec value as it stands in the file, worked out by hand from the desktop entry
    /// rules: quote, escape '"' '`' '$' '\' inside the quotes, double '%', then double every
    /// backslash for the string value.
    std::string inFile;
};

class ExecValue : public testing::TestWithParam<ExecCase>
{
};

TEST_P(ExecValue, NamesTheProgramSoThatALauncherReadsItBack)
{
    const std::string filled = fillDesktopEntry("Exec=@EXEC@\n", GetParam().program, "/");
    EXPECT_EQ(filled, "Exec=" + GetParam().inFile + "\n");
}

INSTANTIATE_TEST_SUITE_P(Paths, ExecValue,
    testing::Values(ExecCase{"plain", "/opt/tarnwick/tarnwick", R"("/opt/tarnwick/tarnwick")"},
        ExecCase{"blanks", "/home/a b/my games/tarnwick", R"("/home/a b/my games/tarnwick")"},
        ExecCase{"doubleQuote", R"(/x/say "hi"/tarnwick)", R"("/x/say \\"hi\\"/tarnwick")"},
        ExecCase{"dollar", "/x/$HOME/tarnwick", R"("/x/\\$HOME/tarnwick")"},
        ExecCase{"backtick", "/x/`id`/tarnwick", R"("/x/\\`id\\`/tarnwick")"},
        ExecCase{"backslash", R"(/x/back\slash/tarnwick)", R"("/x/back\\\\slash/tarnwick")"},
        // Through a shell found by its plain name, with the program as its first argument.
        ExecCase{"percent", "/x/100%/tarnwick",
            R"(sh -c "exec \\"\\$0\\" \\"\\$@\\"" "/x/100%%/tarnwick")"},
        ExecCase{"fieldCodeLookalike", "/x/%f/tarnwick",
            R"(sh -c "exec \\"\\$0\\" \\"\\$@\\"" "/x/%%f/tarnwick")"},
        ExecCase{"singleQuoteAndShellSigns", "/x/it's;a&b|c>d/tarnwick",
            R"("/x/it's;a&b|c>d/tarnwick")"},
        ExecCase{"nonAscii", "/home/jörg/Spiele/tarnwick", R"("/home/jörg/Spiele/tarnwick")"}),
    [](const auto &testInfo) { return std::string(testInfo.param.name); });

TEST(DesktopEntry, ActionsStartTheSameProgramWithTheirArguments)
{
    const std::string actions = "Exec=@EXEC@\n[Desktop Action host]\nExec=@EXEC@ --host\n";
    EXPECT_EQ(fillDesktopEntry(actions, "/opt/t/tarnwick", "/"),
        "Exec=\"/opt/t/tarnwick\"\n[Desktop Action host]\nExec=\"/opt/t/tarnwick\" --host\n");
    // The shell form hands what follows the program to it.
    EXPECT_EQ(fillDesktopEntry("Exec=@EXEC@ --join\n", "/x/100%/tarnwick", "/"),
        R"(Exec=sh -c "exec \\"\\$0\\" \\"\\$@\\"" "/x/100%%/tarnwick" --join)"
        "\n");
}

TEST(DesktopEntry, PathValueEscapesOnlyWhatAStringValueNeeds)
{
    EXPECT_EQ(fillDesktopEntry("Path=@PATH@", "/t", "/home/a b/it's $x"), "Path=/home/a b/it's $x");
    EXPECT_EQ(fillDesktopEntry("Path=@PATH@", "/t", R"(/x\y)"), R"(Path=/x\\y)");
    // A leading blank would be trimmed by a reader.
    EXPECT_EQ(desktopStringValue(" x"), R"(\sx)");
    EXPECT_EQ(desktopStringValue("a\tb\nc\rd"), R"(a\tb\nc\rd)");
}

TEST(DesktopEntry, FillsEveryMarkerOnceAndLeavesTheRestAsItIs)
{
    const std::string filled = fillDesktopEntry("[Desktop Entry]\nExec=@EXEC@\nPath=@PATH@\n"
                                                "Name=Tarnwick @ home\n",
        "/g/@PATH@/tarnwick", "/g/@EXEC@");
    // Paths that hold a marker's text keep it: markers are found in the template only.
    EXPECT_EQ(filled,
        "[Desktop Entry]\nExec=\"/g/@PATH@/tarnwick\"\nPath=/g/@EXEC@\n"
        "Name=Tarnwick @ home\n");
}

TEST(DesktopEntry, ExecArgumentWithoutStringEscaping)
{
    EXPECT_EQ(quoteExecArgument(R"(a\b)"), R"("a\\b")");
    EXPECT_EQ(quoteExecArgument(""), R"("")");
}

class UnusablePath : public testing::TestWithParam<std::string>
{
};

TEST_P(UnusablePath, IsRefusedWithAMessageNamingIt)
{
    try {
        fillDesktopEntry("Exec=@EXEC@", "/ok/tarnwick", GetParam());
        FAIL() << "accepted";
    } catch (const DesktopEntryError &e) {
        EXPECT_NE(std::string(e.what()).find("/games"), std::string::npos) << e.what();
    }
    EXPECT_THROW(
        fillDesktopEntry("Exec=@EXEC@", GetParam() + "/tarnwick", "/ok"), DesktopEntryError);
}

INSTANTIATE_TEST_SUITE_P(Paths, UnusablePath,
    testing::Values(std::string("/games\nExec=evil"), std::string("/games\t1"),
        std::string("/games\r"), std::string("/games\x7f"), std::string("/games\x01"),
        std::string("/games/\xff"), // not UTF-8
        std::string("/games/\xc3"), // cut short
        std::string("/games/\xc0\xaf"), // overlong '/'
        std::string("/games/\xed\xa0\x80"), // surrogate
        std::string("/games/\xf4\x90\x80\x80") // above U+10FFFF
        ));

TEST(DesktopEntry, AcceptsEveryValidUtf8Path)
{
    EXPECT_NO_THROW(checkDesktopPath("/home/jörg/ゲーム/\xf0\x9f\x8e\xae tanks/\xef\xbf\xbd"));
    EXPECT_NO_THROW(checkDesktopPath("/"));
}

} // namespace
