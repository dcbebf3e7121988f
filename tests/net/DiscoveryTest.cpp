// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
// Finding games on the local network without a network: the query and the answer there and
// back and every way a datagram can be wrong, the host's answer budget, the guest's list.
#include "net/Discovery.h"
#include "net/Protocol.h"

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

using namespace tarnwick::net;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Calls the datagram code, the answer budget and the list of games directly, passing the time in
// as plain milliseconds, so that nothing waits and no socket is opened. Datagrams are written out
// by hand behind the common magic: they are the expected encoding in the first table and the input
// to be refused in the second. Two further tests hold the encoder and gameName to the decoder's
// rules for names. The last ones move time forward to see the budget refill and silent games drop
// out.
Bytes withMagic(const Bytes &rest)
{
    Bytes bytes(discoveryMagic.begin(), discoveryMagic.end());
    for (std::uint8_t byte : rest)
        bytes.push_back(byte);
    return bytes;
}

// The bytes are checked in both directions. With a round trip alone, the same mistake in encoder
// and decoder would cancel out.
struct RoundTrip
{
    const char *name;
    DiscoveryMessage message;
    Bytes bytes;
};

[[maybe_unused]] std::ostream &operator<<(std::ostream &os, const RoundTrip &c)
{
    return os << c.name;
}

class DiscoveryRoundTrip : public testing::TestWithParam<RoundTrip>
{
};

TEST_P(DiscoveryRoundTrip, EncodesToItsBytesAndBack)
{
    const RoundTrip &c = GetParam();
    EXPECT_EQ(encodeDiscovery(c.message), c.bytes);
    const DecodedDiscovery decoded = decodeDiscovery(c.bytes);
    // Shows the decoder's reason on failure and stops before the empty message is dereferenced.
    ASSERT_TRUE(decoded.message) << decoded.error;
    EXPECT_EQ(*decoded.message, c.message);
    EXPECT_TRUE(isDiscovery(c.bytes));
}

// The first byte is the kind, 1 for a query and 2 for an answer, and numbers follow low byte
// first. In "answer" the version 1 is 1, 0, and the port 47474, 0xB972, is 0x72, 0xB9. Then comes
// the length of the name in UTF-16 units, 3 for "box", with two bytes for each unit.
INSTANTIATE_TEST_SUITE_P(Kinds, DiscoveryRoundTrip,
    testing::Values(RoundTrip{"query", DiscoveryQuery{0x0102}, withMagic({1, 2, 1})},
        RoundTrip{"answer", DiscoveryAnswer{1, 47474, u"box"},
            withMagic({2, 1, 0, 0x72, 0xB9, 3, 'b', 0, 'o', 0, 'x', 0})},
        RoundTrip{"answer_without_name", DiscoveryAnswer{9, 1, u""}, withMagic({2, 9, 0, 1, 0, 0})},
        RoundTrip{"answer_full_name_with_a_pair",
            DiscoveryAnswer{1, 65535, u"abcdefghijklmnopqrstuvwxyz0123\U0001F600"},
            [] {
                // 26 letters, 4 digits and the surrogate pair of one emoji make 32 units, the
                // longest name allowed.
                Bytes b = withMagic({2, 1, 0, 0xFF, 0xFF, 32});
                for (char16_t unit : std::u16string(u"abcdefghijklmnopqrstuvwxyz0123\U0001F600")) {
                    // Low byte first: the pair 0xD83D, 0xDE00 becomes 3D D8 00 DE.
                    b.push_back(static_cast<std::uint8_t>(unit & 0xFF));
                    b.push_back(static_cast<std::uint8_t>(unit >> 8));
                }
                return b;
            }()}),
    [](const auto &testInfo) { return std::string(testInfo.param.name); });

struct BadDatagram
{
    const char *name;
    Bytes bytes;
};

[[maybe_unused]] std::ostream &operator<<(std::ostream &os, const BadDatagram &c)
{
    return os << c.name;
}

class DiscoveryRefused : public testing::TestWithParam<BadDatagram>
{
};

TEST_P(DiscoveryRefused, GivesAReasonAndNoMessage)
{
    const DecodedDiscovery decoded = decodeDiscovery(GetParam().bytes);
    EXPECT_FALSE(decoded.message);
    // Just that there is a reason; its wording is left open.
    EXPECT_FALSE(decoded.error.empty());
}

// In the answer rows the name's length is the sixth byte after the magic. "answer_name_cut"
// announces two units, four bytes, and brings three; "answer_name_trailing" brings one byte more
// than its single unit needs. The bytes 0x2E, 0x20 are U+202E, which turns the direction of text,
// and 0x85, 0x00 are the control U+0085.
INSTANTIATE_TEST_SUITE_P(Datagrams, DiscoveryRefused,
    testing::Values(BadDatagram{"empty", {}}, BadDatagram{"enet_connect", {0x8F, 0xFF, 0x12, 0x34}},
        BadDatagram{"magic_cut", Bytes(discoveryMagic.begin(), discoveryMagic.end() - 1)},
        BadDatagram{"magic_only", withMagic({})}, BadDatagram{"query_short", withMagic({1, 1})},
        BadDatagram{"query_long", withMagic({1, 1, 0, 0})},
        BadDatagram{"unknown_kind", withMagic({3, 1, 0})},
        BadDatagram{"answer_without_name_length", withMagic({2, 1, 0, 1, 0})},
        BadDatagram{"answer_port_zero", withMagic({2, 1, 0, 0, 0, 0})},
        BadDatagram{"answer_name_cut", withMagic({2, 1, 0, 1, 0, 2, 'a', 0, 'b'})},
        BadDatagram{"answer_name_trailing", withMagic({2, 1, 0, 1, 0, 1, 'a', 0, 0})},
        BadDatagram{"answer_name_too_long",
            [] {
                Bytes b = withMagic({2, 1, 0, 1, 0, 33});
                // 66 bytes are exactly the 33 units announced, so the limit of 32 is what the name
                // breaks, not its length.
                b.resize(b.size() + 66, 'a');
                return b;
            }()},
        BadDatagram{"answer_lone_surrogate", withMagic({2, 1, 0, 1, 0, 1, 0x00, 0xD8})},
        BadDatagram{
            "answer_low_surrogate_first", withMagic({2, 1, 0, 1, 0, 2, 0x00, 0xDC, 0x00, 0xD8})},
        BadDatagram{"answer_newline", withMagic({2, 1, 0, 1, 0, 1, '\n', 0})},
        BadDatagram{"answer_right_to_left_override", withMagic({2, 1, 0, 1, 0, 1, 0x2E, 0x20})},
        BadDatagram{"answer_c1_control", withMagic({2, 1, 0, 1, 0, 1, 0x85, 0x00})}),
    [](const auto &testInfo) { return std::string(testInfo.param.name); });

TEST(DiscoveryEncode, RefusesWhatTheDecoderWould)
{
    // One broken rule each: port zero, 33 units, half a surrogate pair, a control character, a
    // direction override. The last literal is split because a hex escape takes in all hex digits
    // after it, and the "e" of "evil" is one.
    const std::vector<DiscoveryAnswer> bad = {{1, 0, u"box"}, {1, 1, std::u16string(33, u'a')},
        {1, 1, u"a\xD800"}, {1, 1, u"tab\there"},
        {1, 1,
            u"\x202E"
            u"evil"}};
    for (const DiscoveryAnswer &answer : bad)
        EXPECT_THROW(encodeDiscovery(answer), std::invalid_argument);
}

TEST(DiscoveryName, KeepsWhatAListCanShowWithinTheLimit)
{
    struct Case
    {
        std::u16string in, out;
    };
    // Controls and direction marks are dropped, and a lone surrogate becomes U+FFFD. In the fourth
    // case 31 units and a pair make 33; a cut at 32 would leave half the pair, so all of it goes
    // and 31 remain.
    const std::vector<Case> cases = {
        {u"box.lan", u"box.lan"},
        {u"a\tb\nc\x202E"
         u"d\x2066",
            u"abcd"},
        {std::u16string(40, u'x'), std::u16string(32, u'x')},
        {std::u16string(31, u'x') + u"\U0001F600", std::u16string(31, u'x')},
        {u"a\xDC00"
         u"b",
            u"a\xFFFD"
            u"b"},
    };
    for (const Case &c : cases) {
        const std::u16string name = gameName(c.in);
        EXPECT_EQ(name, c.out);
        // Ties gameName to the encoder: whatever it returns must be fit to send.
        EXPECT_NO_THROW(encodeDiscovery(DiscoveryAnswer{1, 1, name}));
    }
}

TEST(AnswerBudget, AnswersABurstThenAsManyAsTheRateRefills)
{
    // 20 is both the size of a burst and the refill for each second.
    AnswerBudget budget(20);
    int answered = 0;
    for (int i = 0; i < 1000; ++i)
        answered += budget.take(5000) ? 1 : 0;
    EXPECT_EQ(answered, 20);
    // Half a second refills half the bucket, whatever the flood asks meanwhile.
    for (int ms = 5001; ms <= 5500; ++ms)
        for (int i = 0; i < 10; ++i)
            answered += budget.take(ms) ? 1 : 0;
    // 500 ms at 20 a second add 10 to the first 20.
    EXPECT_EQ(answered, 30);
    // A long pause fills it, never beyond one burst.
    answered = 0;
    for (int i = 0; i < 100; ++i)
        answered += budget.take(60000) ? 1 : 0;
    // The 54.5 seconds since the last question would be worth 1090 answers, yet the bucket holds
    // 20.
    EXPECT_EQ(answered, 20);
    // A clock that runs back gives nothing new.
    EXPECT_FALSE(budget.take(1000));
}

TEST(FoundGames, ListsInOrderFirstHeardAndForgetsTheSilent)
{
    FoundGames found;
    // True means that the list has changed in a way worth showing.
    EXPECT_TRUE(found.heard("10.0.0.2", {protocolVersion, 47474, u"ann"}, 0));
    EXPECT_TRUE(found.heard("10.0.0.3", {protocolVersion + 1, 47474, u"bob"}, 100));
    // The same game again changes nothing but when it was heard.
    EXPECT_FALSE(found.heard("10.0.0.2", {protocolVersion, 47474, u"ann"}, 2000));
    // Another port of the same address is another game; a new name is news.
    EXPECT_TRUE(found.heard("10.0.0.2", {protocolVersion, 5000, u"two"}, 2100));
    EXPECT_TRUE(found.heard("10.0.0.3", {protocolVersion + 1, 47474, u"bobby"}, 2200));
    ASSERT_EQ(found.games().size(), 3U);
    EXPECT_EQ(found.games()[0].address, "10.0.0.2");
    EXPECT_TRUE(found.games()[0].fits());
    EXPECT_FALSE(found.games()[1].fits());
    EXPECT_EQ(found.games()[1].name, u"bobby");
    EXPECT_EQ(found.games()[2].port, 5000);

    // The first game was last heard at 2000. A silence of exactly forgetMs is still allowed, and
    // one millisecond more removes it, while those heard at 2100 and 2200 stay.
    EXPECT_FALSE(found.forget(2000 + FoundGames::forgetMs));
    EXPECT_TRUE(found.forget(2000 + FoundGames::forgetMs + 1));
    ASSERT_EQ(found.games().size(), 2U);
    EXPECT_EQ(found.games()[0].name, u"bobby");
    EXPECT_TRUE(found.forget(100000));
    EXPECT_TRUE(found.games().empty());
}

TEST(FoundGames, ForgedSendersCannotGrowItWithoutBound)
{
    FoundGames found;
    for (int i = 0; i < 1000; ++i)
        found.heard("10.0." + std::to_string(i / 250) + "." + std::to_string(i % 250),
            {protocolVersion, 47474, u"x"}, 0);
    EXPECT_EQ(found.games().size(), FoundGames::maxGames);
    // A real game still gets in once the forged ones are forgotten.
    found.forget(FoundGames::forgetMs + 1);
    EXPECT_TRUE(
        found.heard("10.9.9.9", {protocolVersion, 47474, u"real"}, FoundGames::forgetMs + 2));
}

} // namespace
