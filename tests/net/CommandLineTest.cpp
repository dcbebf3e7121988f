// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
// The command line: the local game, hosting, joining, and every bad argument named.
#include "net/CommandLine.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

using namespace tarnwick::net;
using Mode = StartOptions::Mode;

namespace {

// Feeds argument lists to parseCommandLine and compares the outcome with two tables: mode, address
// and port for the good lines, the exact message for the bad ones. The bad lines run twice, once
// with the default texts and once through a marking translation. The remaining tests call
// parseJoinAddress, usageText and versionText directly, with and without translated texts. No test
// opens a connection, so the addresses are only ever text.
struct LineCase
{
    // Also serves as the suffix of the test's name, hence the underscores in place of spaces.
    const char *name;
    std::vector<std::string> arguments;
    Mode mode;
    std::string address;
    // Zero in the rows that neither host nor join; the host and join rows without a port expect
    // the default, 47474.
    std::uint16_t port;
};

// GoogleTest prints a failing parameter with this; otherwise it would dump the struct's bytes. No
// line here calls it directly, hence maybe_unused.
[[maybe_unused]] std::ostream &operator<<(std::ostream &os, const LineCase &c)
{
    return os << c.name;
}

class GoodLineTest : public ::testing::TestWithParam<LineCase>
{
};

TEST_P(GoodLineTest, IsRead)
{
    const ParsedCommandLine parsed = parseCommandLine(GetParam().arguments);
    // Checked first, because the message explains a failure better than the fields that would
    // differ after it.
    ASSERT_EQ(parsed.error, "");
    EXPECT_EQ(parsed.options.mode, GetParam().mode);
    EXPECT_EQ(parsed.options.address, GetParam().address);
    EXPECT_EQ(parsed.options.port, GetParam().port);
}

// Brackets are taken off the address: "[fe80::1]:7000" gives "fe80::1" and 7000. A bare "::1" is
// an address as a whole, its last colon starting no port. In the last row the first --host is the
// value of -title, so only the second one counts and the line does not fail for giving --host
// twice.
INSTANTIATE_TEST_SUITE_P(Lines, GoodLineTest,
    ::testing::Values(LineCase{"nothing_is_the_local_game", {}, Mode::local, "", 0},
        LineCase{"host_default_port", {"--host"}, Mode::host, "", 47474},
        LineCase{"host_port", {"--host", "5000"}, Mode::host, "", 5000},
        LineCase{"host_highest_port", {"--host", "65535"}, Mode::host, "", 65535},
        LineCase{"join_name", {"--join", "localhost"}, Mode::join, "localhost", 47474},
        LineCase{"join_name_port", {"--join", "box.lan:6000"}, Mode::join, "box.lan", 6000},
        LineCase{"join_ipv4_port", {"--join", "127.0.0.1:1"}, Mode::join, "127.0.0.1", 1},
        LineCase{"join_ipv6_brackets", {"--join", "[::1]"}, Mode::join, "::1", 47474},
        LineCase{
            "join_ipv6_brackets_port", {"--join", "[fe80::1]:7000"}, Mode::join, "fe80::1", 7000},
        LineCase{"join_bare_ipv6_whole", {"--join", "::1"}, Mode::join, "::1", 47474},
        LineCase{"help", {"--help"}, Mode::help, "", 0},
        LineCase{"short_help", {"-h"}, Mode::help, "", 0},
        LineCase{"help_wins_over_the_rest", {"--host", "--help"}, Mode::help, "", 0},
        LineCase{"join_without_host_picks_in_a_window", {"--join"}, Mode::join, "", 47474},
        LineCase{"join_then_an_option", {"--join", "--help"}, Mode::help, "", 0},
        LineCase{"join_then_a_short_option", {"--join", "-h"}, Mode::help, "", 0},
        LineCase{"host_without_router", {"--host", "--no-upnp"}, Mode::host, "", 47474},
        LineCase{"no_router_first", {"--no-upnp", "--host", "6000"}, Mode::host, "", 6000},
        LineCase{"join_window_with_a_toolkit_option", {"--join", "-platform", "offscreen"},
            Mode::join, "", 47474},
        LineCase{"version", {"--version"}, Mode::version, "", 0},
        LineCase{"short_version", {"-v"}, Mode::version, "", 0},
        LineCase{"version_wins_over_the_rest", {"--join", "a", "--version"}, Mode::version, "", 0},
        // Qt's own options and their values are left to QApplication, wherever they stand.
        LineCase{"toolkit_platform", {"-platform", "offscreen"}, Mode::local, "", 0},
        LineCase{"toolkit_two_dashes", {"--platform", "offscreen", "-reverse"}, Mode::local, "", 0},
        LineCase{"toolkit_joined_value", {"-style=fusion", "--join", "a"}, Mode::join, "a", 47474},
        LineCase{"toolkit_value_is_no_port", {"--host", "-display", ":1"}, Mode::host, "", 47474},
        LineCase{"toolkit_value_like_an_option", {"-title", "--host", "--host", "6000"}, Mode::host,
            "", 6000}),
    [](const auto &testInfo) { return std::string(testInfo.param.name); });

struct BadLineCase
{
    const char *name;
    std::vector<std::string> arguments;
    // The whole message, compared letter for letter, so a change of wording in the parser has to
    // be made here too.
    std::string error;
};

[[maybe_unused]] std::ostream &operator<<(std::ostream &os, const BadLineCase &c)
{
    return os << c.name;
}

class BadLineTest : public ::testing::TestWithParam<BadLineCase>
{
};

TEST_P(BadLineTest, IsNamedAndStartsNothing)
{
    const ParsedCommandLine parsed = parseCommandLine(GetParam().arguments);
    EXPECT_EQ(parsed.error, GetParam().error);
    // An error leaves the mode at its local value even when --host or --join was already read, so
    // no half-read choice reaches a caller.
    EXPECT_EQ(parsed.options.mode, Mode::local);
}

INSTANTIATE_TEST_SUITE_P(Lines, BadLineTest,
    ::testing::Values(
        BadLineCase{"unknown", {"--hots"}, "unknown argument \"--hots\" (see --help)"},
        BadLineCase{"stray_word", {"localhost"}, "unknown argument \"localhost\" (see --help)"},
        // Qt leaves an option without its value in place; so it is nobody's.
        BadLineCase{
            "toolkit_value_missing", {"-style"}, "unknown argument \"-style\" (see --help)"},
        BadLineCase{"toolkit_flag_with_value", {"-reverse=1"},
            "unknown argument \"-reverse=1\" (see --help)"},
        BadLineCase{"toolkit_look_alike", {"-platforms", "x"},
            "unknown argument \"-platforms\" (see --help)"},
        BadLineCase{
            "host_port_zero", {"--host", "0"}, "--host 0: \"0\" is not a port (1 to 65535)"},
        BadLineCase{"host_port_too_big", {"--host", "65536"},
            "--host 65536: \"65536\" is not a port (1 to 65535)"},
        BadLineCase{
            "host_port_word", {"--host", "abc"}, "--host abc: \"abc\" is not a port (1 to 65535)"},
        BadLineCase{"host_port_signed", {"--host", "+80"},
            "--host +80: \"+80\" is not a port (1 to 65535)"},
        BadLineCase{"host_port_long_digits", {"--host", "0000080"},
            "--host 0000080: \"0000080\" is not a port (1 to 65535)"},
        BadLineCase{"host_and_join", {"--host", "--join", "a"},
            "only one of --host and --join may be given, once"},
        BadLineCase{
            "host_twice", {"--host", "--host"}, "only one of --host and --join may be given, once"},
        BadLineCase{"no_router_alone", {"--no-upnp"}, "--no-upnp goes with --host"},
        BadLineCase{
            "no_router_joining", {"--join", "a", "--no-upnp"}, "--no-upnp goes with --host"},
        BadLineCase{"no_router_picking", {"--join", "--no-upnp"}, "--no-upnp goes with --host"},
        BadLineCase{
            "join_empty", {"--join", ""}, "--join needs the host to join: --join HOST[:PORT]"},
        // An option after --join is no host: it counts as itself.
        BadLineCase{"join_a_long_option", {"--join", "--host"},
            "only one of --host and --join may be given, once"},
        BadLineCase{"join_no_host", {"--join", ":5000"}, "--join :5000: the host is missing"},
        BadLineCase{"join_second_colon", {"--join", "127.0.0.1:47474:1"},
            "--join 127.0.0.1:47474:1: \"47474:1\" is not a port (1 to 65535)"},
        BadLineCase{
            "join_empty_port", {"--join", "a:"}, "--join a:: the port is missing after ':'"},
        BadLineCase{"join_bad_port", {"--join", "a:99999"},
            "--join a:99999: \"99999\" is not a port (1 to 65535)"},
        BadLineCase{"join_unclosed_bracket", {"--join", "[::1"},
            "--join [::1: the IPv6 address has no closing ']'"},
        BadLineCase{"join_junk_after_bracket", {"--join", "[::1]x"},
            "--join [::1]x: expected ':PORT' after ']'"},
        BadLineCase{"join_bracket_empty_port", {"--join", "[::1]:"},
            "--join [::1]:: the port is missing after ':'"},
        BadLineCase{"join_ipv4_in_brackets", {"--join", "[127.0.0.1]"},
            "--join [127.0.0.1]: only an IPv6 address goes in brackets"},
        BadLineCase{"join_empty_brackets", {"--join", "[]"},
            "--join []: only an IPv6 address goes in brackets"}),
    [](const auto &testInfo) { return std::string(testInfo.param.name); });

// Shares its rows with the test above, as both belong to BadLineTest; a new row is therefore
// checked in both ways.
TEST_P(BadLineTest, IsWordedThroughTheTextsInOnePiece)
{
    // A translation that marks each text it is asked for: the whole message is one text, and
    // what it names stays as it is.
    const NetTexts marked = [](const char *english) { return "\u00bb" + std::string(english); };
    // One mark, at the very front, proves the point: a message joined from several texts would
    // carry more marks, and one that bypassed the translation would carry none.
    EXPECT_EQ(parseCommandLine(GetParam().arguments, marked).error, "\u00bb" + GetParam().error);
}

// The values are put in after the translation, so a language may name %2 before %1.
TEST(CommandLineTexts, ATranslationPutsWhatItNamesInItsOwnOrder)
{
    // The keys must match the English templates exactly, placeholders included.
    const std::map<std::string, std::string> german{
        {"%1: \"%2\" is not a port (1 to 65535)", "„%2“ ist kein Port (1 bis 65535): %1"},
        {"%1: the host is missing", "%1: der Host fehlt"}};
    // at() throws for a text that is not in the map, so a template that is worded differently
    // fails the test instead of passing untranslated.
    const NetTexts texts = [&german](const char *english) { return german.at(english); };
    // Here %1 is "--host 0" and %2 is "0".
    EXPECT_EQ(parseCommandLine({"--host", "0"}, texts).error,
        "„0“ ist kein Port (1 bis 65535): --host 0");
    std::string address;
    std::uint16_t port = 0;
    // The same template as for the command line, but %1 is the bare text, with no option in front.
    EXPECT_EQ(parseJoinAddress("a:99999", address, port, texts),
        "„99999“ ist kein Port (1 bis 65535): a:99999");
    EXPECT_EQ(parseJoinAddress(":1", address, port, texts), ":1: der Host fehlt");
    const NetTexts usage = [](const char *) { return std::string("Aufruf: %1, Port %2, %3"); };
    // Two values are filled in, the program's name and the default port; a placeholder beyond them
    // stays as it stands.
    EXPECT_EQ(usageText("tarnwick", usage), "Aufruf: tarnwick, Port 47474, %3");
}

// The successful calls hand the host and port back through the two references, while the returned
// text is the error and empty on success. The same two variables are used throughout, so each call
// has to overwrite or keep what the last one left.
TEST(JoinAddress, ReadsAsJoinDoesAndNamesOnlyTheText)
{
    std::string address;
    std::uint16_t port = 0;
    EXPECT_EQ(parseJoinAddress("box.lan:5000", address, port), "");
    EXPECT_EQ(address, "box.lan");
    EXPECT_EQ(port, 5000);
    EXPECT_EQ(parseJoinAddress("10.0.0.2", address, port), "");
    // The default replaces the 5000 of the call before; a text without a port does not keep the
    // old one.
    EXPECT_EQ(port, 47474);
    EXPECT_EQ(parseJoinAddress("a:99999", address, port),
        "a:99999: \"99999\" is not a port (1 to 65535)");
    // The failed call has left the earlier address in place, though "a" itself could be read.
    EXPECT_EQ(address, "10.0.0.2");
}

// Looks for the parts that must be there and leaves order, layout and wording free.
TEST(Usage, ListsEveryWayToStart)
{
    const std::string text = usageText("tarnwick");
    for (const char *part : {"--host [PORT]", "--no-upnp", "--join [HOST[:PORT]]", "--help",
             "--version", "47474", "-platform NAME"})
        EXPECT_NE(text.find(part), std::string::npos) << part;
}

TEST(Usage, VersionIsTheProductLine)
{
    // An exact match including the line end, so a new version number has to be entered here as
    // well.
    EXPECT_EQ(versionText(), "Tarnwick 1.0.0\n");
}

} // namespace
