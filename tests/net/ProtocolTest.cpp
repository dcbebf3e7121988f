// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
// The network messages on the wire: every kind there and back, and every way a packet can
// be short, long or out of range.
#include "net/Protocol.h"

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

using namespace tarnwick::net;
using tarnwick::Screen;

namespace {

using Bytes = std::vector<std::uint8_t>;

struct MessageCase
{
    const char *name;
    Message message;
};

[[maybe_unused]] std::ostream &operator<<(std::ostream &os, const MessageCase &c)
{
    return os << c.name;
}

// A state with values that are easy to get wrong in bytes: a tick whose four bytes all differ, a
// sequence with all bits set, negative positions, an empty bar, and a shot at -4096, 4096, the
// outermost coordinates the decoder takes.
HostState busyState()
{
    HostState s;
    s.tick = 0x01020304;
    s.keysApplied = 0xFFFFFFFF;
    s.p1X = -8;
    s.p1Y = 65;
    s.p2X = 449;
    s.p2Y = 137;
    s.p1Bar = 0;
    s.p2Bar = 1950;
    s.sound = TickSound::shot;
    s.p1Shots = {{226, 40}, {-4096, 4096}};
    s.p2Shots = {{224, -20}};
    return s;
}

// Messages that must survive the trip. A join with another version is one of them: the decoder
// passes it on, and answerConnection decides about it. The key byte 31 is all five keys at once,
// and the pair in the ten-unit name counts as two units after eight letters. The names become part
// of the test names, so they must be unique and made of letters, digits and underscores.
const std::vector<MessageCase> everyKind = {
    {"join", Join{protocolVersion}},
    {"join_other_version", Join{7}},
    {"accept", Accept{protocolVersion}},
    {"refuse_busy", Refuse{RefuseReason::busy, protocolVersion}},
    {"refuse_version", Refuse{RefuseReason::version, 9}},
    {"screen_loading", ScreenChange{Screen::Loading, u"Ann", u"Bob", 2000, 2000}},
    {"screen_play", ScreenChange{Screen::Play, u"Ann", u"", 1000, 0}},
    {"screen_over", ScreenChange{Screen::Over, u"", u"Zo\u00eb", 0, 50}},
    {"control_end", Control{ControlAction::endMatch}},
    {"control_new", Control{ControlAction::newGame}},
    {"control_exit", Control{ControlAction::exitGame}},
    {"state_empty", HostState{}},
    {"state_busy", busyState()},
    {"keys_one", GuestKeys{5, {bitW | bitFire}}},
    {"keys_eight", GuestKeys{0xFFFFFFF0, {31, 0, 1, 2, 4, 8, 16, 3}}},
    {"heartbeat", Heartbeat{}},
    {"ready", Ready{u"Player 2"}},
    {"ready_empty_name", Ready{u""}},
    {"ready_ten_units_with_a_pair", Ready{u"abcdefgh\U0001F600"}},
    {"ready_name_beyond_latin", Ready{u"\u05D3\u05E0\u0640\u00A0\uFEFF"}},
};

class EveryKindTest : public ::testing::TestWithParam<MessageCase>
{
};

TEST_P(EveryKindTest, ComesBackAsItWent)
{
    const Bytes bytes = encode(GetParam().message);
    ASSERT_FALSE(bytes.empty());
    // The kind byte is the place of the type in the Message variant plus one, so Join is 1 and
    // Ready is 9. Reordering the variant changes the wire format.
    EXPECT_EQ(bytes[0], GetParam().message.index() + 1);
    EXPECT_LE(bytes.size(), maxPacketBytes);
    const Decoded decoded = decode(bytes);
    // Stops here on failure, because the next line dereferences the message.
    ASSERT_TRUE(decoded.message) << decoded.error;
    EXPECT_EQ(*decoded.message, GetParam().message);
}

TEST_P(EveryKindTest, EveryShorterPacketIsRefused)
{
    const Bytes bytes = encode(GetParam().message);
    // Covers the lengths from 0 up to one byte short. A heartbeat is a single byte, so for it only
    // the empty packet is tried.
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        const Decoded decoded = decode(std::span(bytes.data(), length));
        EXPECT_FALSE(decoded.message) << "length " << length;
        EXPECT_FALSE(decoded.error.empty()) << "length " << length;
    }
}

TEST_P(EveryKindTest, AnExtraByteIsRefused)
{
    Bytes bytes = encode(GetParam().message);
    bytes.push_back(0);
    const Decoded decoded = decode(bytes);
    EXPECT_FALSE(decoded.message);
    // The exact text shows that the body was read to its end and only the leftover byte was
    // refused, also for a state, whose length depends on its shots.
    EXPECT_EQ(decoded.error, "the packet is longer than its message");
}

INSTANTIATE_TEST_SUITE_P(Messages, EveryKindTest, ::testing::ValuesIn(everyKind),
    [](const auto &testInfo) { return std::string(testInfo.param.name); });

TEST(ScreenOnWire, KeepsItsNumberWhateverTheScreensOrder)
{
    // Written out by hand rather than taken from the enum, so a screen added or moved in Screen
    // cannot shift the numbers unnoticed.
    const std::pair<Screen, std::uint8_t> numbers[]
        = {{Screen::Loading, 1}, {Screen::Play, 2}, {Screen::Over, 3}};
    for (const auto &[screen, number] : numbers) {
        const Bytes bytes = encode(ScreenChange{screen, u"", u"", 0, 0});
        // Byte 0 is the kind and byte 1 the screen, so two bytes must exist before the second is
        // read.
        ASSERT_GE(bytes.size(), 2U);
        EXPECT_EQ(bytes[1], number);
    }
}

// Packets written byte by byte, each with one field out of its range.
struct BadPacket
{
    const char *name;
    Bytes bytes;
    // Compared as whole text, so a packet refused for some other reason than the intended one
    // fails the test.
    const char *error;
};

[[maybe_unused]] std::ostream &operator<<(std::ostream &os, const BadPacket &c)
{
    return os << c.name;
}

// Gives the fixed 21 bytes at the front of a state, all in range, so only the tail can be at
// fault. The tail is the sound, then a shot count with its shots, then the second count with its
// shots. Numbers are little-endian: 0xD0, 0x07 is 0x07D0, or 2000, a full bar.
Bytes stateWith(std::initializer_list<std::uint8_t> tail)
{
    // kind, tick, keys applied, four positions 0, bars 2000 and 2000
    Bytes b = {6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xD0, 0x07, 0xD0, 0x07};
    b.insert(b.end(), tail);
    return b;
}

// Little-endian values sit just past a limit: 0xD1, 0x07 is a bar of 2001, 0x01, 0x10 a coordinate
// of 4097 and 0xFF, 0xEF one of -4097. The order of the checks matters too. The state with 129
// shots ends after the count and must be refused for the count, not for being short. The last
// packet is filled with the heartbeat's kind, yet the size is what it is refused for. A name's
// count is in UTF-16 units, so 11 is followed by 22 bytes.
const std::vector<BadPacket> badPackets = {
    {"empty", {}, "an empty packet"},
    {"kind_zero", {0}, "unknown message kind 0"},
    {"kind_ten", {10}, "unknown message kind 10"},
    {"kind_255", {255, 1, 2}, "unknown message kind 255"},
    {"join_with_a_name", {1, 2, 0, 0}, "the packet is longer than its message"},
    {"name_eleven_units",
        {9, 11, 'a', 0, 'b', 0, 'c', 0, 'd', 0, 'e', 0, 'f', 0, 'g', 0, 'h', 0, 'i', 0, 'j', 0, 'k',
            0},
        "a name is longer than 10 units"},
    {"name_lone_high_surrogate", {9, 2, 0x3D, 0xD8, 'a', 0}, "a name splits a character"},
    {"name_ends_in_high_surrogate", {9, 1, 0x3D, 0xD8}, "a name splits a character"},
    {"name_lone_low_surrogate", {9, 1, 0x00, 0xDE}, "a name splits a character"},
    {"name_with_nul", {9, 2, 'a', 0, 0, 0}, "a name holds a control or direction character"},
    {"name_with_line_feed", {9, 1, '\n', 0}, "a name holds a control or direction character"},
    {"name_with_delete", {9, 1, 0x7F, 0}, "a name holds a control or direction character"},
    {"name_with_c1_control", {9, 1, 0x9F, 0}, "a name holds a control or direction character"},
    {"name_with_right_to_left_override", {9, 2, 'a', 0, 0x2E, 0x20},
        "a name holds a control or direction character"},
    {"name_with_left_to_right_embedding", {9, 1, 0x2A, 0x20},
        "a name holds a control or direction character"},
    {"name_with_first_strong_isolate", {9, 1, 0x68, 0x20},
        "a name holds a control or direction character"},
    {"screen_name_with_control", {4, 1, 1, 0x1B, 0, 0, 0xD0, 0x07, 0xD0, 0x07},
        "a name holds a control or direction character"},
    {"refusal_zero", {3, 0, 1, 0}, "unknown refusal 0"},
    {"refusal_three", {3, 3, 1, 0}, "unknown refusal 3"},
    {"screen_zero", {4, 0, 0, 0, 0xD0, 0x07, 0xD0, 0x07}, "unknown screen 0"},
    {"screen_four", {4, 4, 0, 0, 0xD0, 0x07, 0xD0, 0x07}, "unknown screen 4"},
    {"screen_bar_2001", {4, 1, 0, 0, 0xD1, 0x07, 0xD0, 0x07}, "a health bar is longer than full"},
    {"control_zero", {5, 0}, "unknown control 0"},
    {"control_four", {5, 4}, "unknown control 4"},
    {"state_sound_three", stateWith({3, 0, 0}), "unknown sound 3"},
    {"state_129_shots", stateWith({0, 129}), "a state holds too many shots"},
    {"state_shot_right_of_limit", stateWith({0, 1, 0x01, 0x10, 0, 0, 0}),
        "a position is off the field"},
    {"state_shot_left_of_limit", stateWith({0, 0, 1, 0, 0, 0xFF, 0xEF}),
        "a position is off the field"},
    {"state_tank_off_field",
        {6, 0, 0, 0, 0, 0, 0, 0, 0, 0x00, 0x80, 0, 0, 0, 0, 0, 0, 0xD0, 0x07, 0xD0, 0x07, 0, 0, 0},
        "a position is off the field"},
    {"state_bar_over_full",
        {6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xD0, 0x07, 0, 0, 0},
        "a health bar is longer than full"},
    {"keys_of_no_tick", {7, 1, 0, 0, 0, 0}, "keys of 0 ticks"},
    {"keys_of_nine_ticks", {7, 1, 0, 0, 0, 9, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "keys of 9 ticks"},
    {"keys_unknown_bit", {7, 1, 0, 0, 0, 2, 1, 32}, "an unknown key"},
    {"heartbeat_with_body", {8, 0}, "the packet is longer than its message"},
    {"larger_than_any_packet", Bytes(maxPacketBytes + 1, 8), "a packet of 1101 bytes"},
};

class BadPacketTest : public ::testing::TestWithParam<BadPacket>
{
};

TEST_P(BadPacketTest, IsRefusedWithItsReason)
{
    // A bad packet comes back as an empty message with a reason. The decoder reports it through
    // the result, while the encoder throws.
    const Decoded decoded = decode(GetParam().bytes);
    EXPECT_FALSE(decoded.message);
    EXPECT_EQ(decoded.error, GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(Packets, BadPacketTest, ::testing::ValuesIn(badPackets),
    [](const auto &testInfo) { return std::string(testInfo.param.name); });

// The encoder never sends what the decoder would refuse.
struct UnsendableCase
{
    const char *name;
    Message message;
};

[[maybe_unused]] std::ostream &operator<<(std::ostream &os, const UnsendableCase &c)
{
    return os << c.name;
}

// The shots lie at 1, 1, well inside the field, so the count alone decides whether the state can
// be sent.
HostState stateWithShots(std::size_t count)
{
    HostState s;
    s.p2Shots.assign(count, ShotXY{1, 1});
    return s;
}

// Only p1X differs from a default state, which encodes without trouble, so a refusal can come only
// from the position.
HostState stateWithTankAt(std::int16_t x)
{
    HostState s;
    s.p1X = x;
    return s;
}

// Values that the types allow but the wire does not. The casts make enum values that have no name,
// while Intro is a real screen with no number on the wire. The name with a NUL needs its length of
// 3 spelled out, or the string would end after the first letter. Key byte 64 lies outside the five
// known bits, which together make 31.
const std::vector<UnsendableCase> unsendable = {
    {"name_of_eleven", Ready{u"abcdefghijk"}},
    {"name_split_pair", Ready{u"abc\xD83D"}},
    {"name_with_nul", Ready{std::u16string(u"a\0b", 3)}},
    {"name_with_right_to_left_override", Ready{u"a\u202Eb"}},
    {"screen_name_with_pop_isolate", ScreenChange{Screen::Play, u"\u2069", u"", 0, 0}},
    {"screen_name_of_eleven", ScreenChange{Screen::Play, u"abcdefghijk", u"", 0, 0}},
    {"bar_over_full", ScreenChange{Screen::Over, u"", u"", 2001, 0}},
    {"unknown_screen", ScreenChange{static_cast<Screen>(9), u"", u"", 0, 0}},
    {"screen_the_guest_does_not_follow", ScreenChange{Screen::Intro, u"", u"", 0, 0}},
    {"unknown_control", Control{static_cast<ControlAction>(0)}},
    {"unknown_refusal", Refuse{static_cast<RefuseReason>(5), 1}},
    {"too_many_shots", stateWithShots(maxShotsEach + 1)},
    {"tank_off_field", stateWithTankAt(positionLimit + 1)},
    {"no_keys", GuestKeys{1, {}}},
    {"unknown_key", GuestKeys{1, {64}}},
    {"keys_of_nine_ticks", GuestKeys{1, Bytes(maxRecentKeys + 1, 0)}},
};

class UnsendableTest : public ::testing::TestWithParam<UnsendableCase>
{
};

TEST_P(UnsendableTest, IsRefusedByTheEncoder)
{
    // The throw comes on the sending side, so a caller has to catch it or clean its values first,
    // as wireName does for names.
    EXPECT_THROW(encode(GetParam().message), std::invalid_argument);
}

INSTANTIATE_TEST_SUITE_P(Messages, UnsendableTest, ::testing::ValuesIn(unsendable),
    [](const auto &testInfo) { return std::string(testInfo.param.name); });

// Guards the link between maxShotsEach and maxPacketBytes. The decoder refuses 129 shots, so there
// are at most 128 on each side: 24 bytes of fixed fields and counts plus 256 shots of 4 bytes make
// 1048, under the limit of 1100. Raising the shot limit or widening a field has to keep this sum
// within the packet.
TEST(StateSize, TheMostShotsFitInOnePacket)
{
    HostState s = stateWithShots(maxShotsEach);
    s.p1Shots = s.p2Shots;
    EXPECT_LE(encode(s).size(), maxPacketBytes);
    EXPECT_TRUE(decode(encode(s)).message);
}

struct NameCase
{
    const char *name;
    std::u16string typed;
    // What wireName must return for the typed text, in UTF-16 units.
    std::u16string sent;
};

[[maybe_unused]] std::ostream &operator<<(std::ostream &os, const NameCase &c)
{
    return os << c.name;
}

// The limit counts UTF-16 units, but a pair is never cut: after nine letters an emoji would need
// units 10 and 11, so it is dropped whole and nine remain. A lone surrogate becomes U+FFFD, while
// control and direction characters vanish and use up no room, so eleven typed units with one of
// them still give ten letters. Some literals are split because a \x escape swallows the hex digits
// after it, and the b or c would join the number.
const std::vector<NameCase> names = {
    {"short", u"Bob", u"Bob"},
    {"empty", u"", u""},
    {"ten", u"abcdefghij", u"abcdefghij"},
    {"eleven_cut_to_ten", u"abcdefghijk", u"abcdefghij"},
    {"pair_inside", u"a\U0001F600b", u"a\U0001F600b"},
    {"pair_ending_at_ten", u"abcdefgh\U0001F600", u"abcdefgh\U0001F600"},
    {"pair_across_the_limit_left_out", u"abcdefghi\U0001F600", u"abcdefghi"},
    {"lone_high_replaced",
        u"a\xD83D"
        u"b",
        u"a\xFFFD"
        u"b"},
    {"lone_low_replaced", u"\xDE00z",
        u"\xFFFD"
        u"z"},
    {"controls_left_out",
        std::u16string(u"a\0\tb\x7F\x85"
                       u"c",
            7),
        u"abc"},
    {"direction_controls_left_out", u"\u202Eevil\u2066\u202A", u"evil"},
    {"left_out_units_take_no_room", u"\u202Eabcdefghij", u"abcdefghij"},
};

class WireNameTest : public ::testing::TestWithParam<NameCase>
{
};

TEST_P(WireNameTest, KeepsWholeCharactersWithinTenUnits)
{
    const std::u16string sent = wireName(GetParam().typed);
    EXPECT_EQ(sent, GetParam().sent);
    // Ties wireName to the other two functions: whatever it returns must neither make encode throw
    // nor be refused by decode.
    EXPECT_TRUE(decode(encode(Ready{sent})).message);
}

INSTANTIATE_TEST_SUITE_P(Names, WireNameTest, ::testing::ValuesIn(names),
    [](const auto &testInfo) { return std::string(testInfo.param.name); });

struct ConnectionCase
{
    const char *name;
    std::uint16_t guestVersion;
    // Whether the host's one guest seat is already taken when this guest asks.
    bool hostHasGuest;
    Message answer;
};

[[maybe_unused]] std::ostream &operator<<(std::ostream &os, const ConnectionCase &c)
{
    return os << c.name;
}

class AnswerTest : public ::testing::TestWithParam<ConnectionCase>
{
};

TEST_P(AnswerTest, TakesOneGuestOfItsOwnVersion)
{
    EXPECT_EQ(
        answerConnection(GetParam().guestVersion, GetParam().hostHasGuest), GetParam().answer);
}

// The last case fixes the order of the checks: with the seat taken and a wrong version, the guest
// is told busy. The version decides only while the seat is free, and a newer guest is refused just
// as an older one is.
INSTANTIATE_TEST_SUITE_P(Connections, AnswerTest,
    ::testing::Values(ConnectionCase{"first_guest", protocolVersion, false, Accept{}},
        ConnectionCase{"second_guest", protocolVersion, true, Refuse{RefuseReason::busy}},
        ConnectionCase{"older_guest", protocolVersion - 1, false, Refuse{RefuseReason::version}},
        ConnectionCase{"newer_guest", protocolVersion + 1, false, Refuse{RefuseReason::version}},
        ConnectionCase{"second_guest_of_other_version", 0, true, Refuse{RefuseReason::busy}}),
    [](const auto &testInfo) { return std::string(testInfo.param.name); });

TEST(RefusalText, NamesBothVersionsOrTheTakenSeat)
{
    // The 4 is the version carried in the refusal, and protocolVersion is the one of the program
    // that shows the text. Both must appear, but the wording around them is left open.
    const std::string version = refusalText(Refuse{RefuseReason::version, 4});
    EXPECT_NE(version.find("version 4"), std::string::npos) << version;
    EXPECT_NE(version.find("version " + std::to_string(protocolVersion)), std::string::npos)
        << version;
    EXPECT_EQ(refusalText(Refuse{RefuseReason::busy}), "The host already has a second player.");
}

} // namespace
