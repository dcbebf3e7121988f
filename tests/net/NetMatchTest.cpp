// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
// The match state on the wire, the host's feed of the guest's keys and the guest's prediction
// of its own tank, against the real rules. No network.
#include "net/NetMatch.h"
#include "match/MatchRules.h"
#include "match/PlayTick.h"
#include "match/ReadKeys.h"
#include "tests/match/RecordingHost.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

using namespace tarnwick;
using namespace tarnwick::net;

namespace {

// Checks the byte form of player 2's keys in both directions: a key put down in one MatchVars must
// read back as its single bit, and that bit written into another fresh MatchVars must put down the
// same key code.
TEST(KeyBits, EachOfPlayer2sKeysIsOneBitAndNothingElseIs)
{
    const std::vector<std::pair<int, std::uint8_t>> keys
        = {{vkW, bitW}, {vkA, bitA}, {vkS, bitS}, {vkD, bitD}, {vk1, bitFire}};
    for (const auto &[code, bit] : keys) {
        MatchVars v;
        keyDown(v, code);
        EXPECT_EQ(heldKeyBits(v), bit) << code;
        MatchVars w;
        setKeyBits(w, bit);
        EXPECT_EQ(w.intKeys[code], vbTrue) << code;
        // Counting over the whole key array shows that the bit put down no second key, which the
        // check of the one entry would miss.
        EXPECT_EQ(std::count(w.intKeys.begin(), w.intKeys.end(), vbTrue), 1) << code;
    }
    MatchVars others;
    for (int code : {vkLeft, vkRight, vkUp, vkDown, vk0, vkEscape, vkF1, vkF2})
        keyDown(others, code);
    EXPECT_EQ(heldKeyBits(others), 0);
    // A zero byte means that player 2 holds nothing. setKeyBits may write only player 2's entries,
    // since the same array holds player 1's keys and a guest's byte would otherwise release them.
    setKeyBits(others, 0);
    EXPECT_EQ(others.intKeys[vkLeft], vbTrue); // Player 1's keys stay as they were
}

class StateTest : public ::testing::Test
{
protected:
    // Mixes active and inactive shots so that the filtering shows: player 1 has an inactive shot
    // between two active ones, and player 2 has one ahead of its active shot, whose Y is negative.
    void SetUp() override
    {
        host.intP1X = 8;
        host.intP1Y = 65;
        host.intP2X = 426;
        host.intP2Y = 137;
        host.shpP1TOPWidth = 1950;
        host.shpP2TOPWidth = 0;
        host.P1Shots = {{vbTrue, 16, 100}, {0, 5, 5}, {vbTrue, 30, 124}};
        host.P2Shots = {{0, 1, 1}, {vbTrue, 434, -10}};
    }
    MatchVars host;
};

TEST_F(StateTest, CarriesTanksBarsAndOnlyTheShotsInFlight)
{
    const HostState s = captureState(host, 40, 38, TickSound::shot);
    EXPECT_EQ(s.tick, 40u);
    EXPECT_EQ(s.keysApplied, 38u);
    EXPECT_EQ(s.p1Bar, 1950);
    EXPECT_EQ(s.p2Bar, 0);
    // Inactive shots leave no gap and the order stays, so the host's third shot, at 30, 124,
    // becomes the second one here.
    EXPECT_EQ(s.p1Shots, (std::vector<ShotXY>{{16, 100}, {30, 124}}));
    EXPECT_EQ(s.p2Shots, (std::vector<ShotXY>{{434, -10}}));
    EXPECT_TRUE(decode(encode(s)).message);
}

TEST_F(StateTest, TheGuestDrawsWhatTheHostHasAndKeepsItsOwnFlags)
{
    // These flags and the held key belong to the guest alone. They are set before applyState so
    // that the checks at the end can tell whether it overwrote them.
    MatchVars guest;
    guest.blnShowBG = vbFalse;
    guest.blnCmdShown = vbTrue;
    keyDown(guest, vkW);
    applyState(guest, captureState(host, 1, 0, TickSound::none));
    EXPECT_EQ(guest.intP1X, 8);
    EXPECT_EQ(guest.intP1Y, 65);
    EXPECT_EQ(guest.intP2X, 426);
    EXPECT_EQ(guest.intP2Y, 137);
    EXPECT_EQ(guest.shpP1TOPWidth, 1950);
    EXPECT_EQ(guest.shpP2TOPWidth, 0);
    ASSERT_EQ(guest.P1Shots.size(), 2u);
    EXPECT_EQ(guest.P1Shots[1].X, 30);
    // A captured shot is only a pair of coordinates, so applyState has to mark it active itself.
    EXPECT_EQ(guest.P1Shots[1].Active, vbTrue);
    ASSERT_EQ(guest.P2Shots.size(), 1u);
    EXPECT_EQ(guest.P2Shots[0].Y, -10);
    EXPECT_EQ(guest.blnShowBG, vbFalse);
    EXPECT_EQ(guest.blnCmdShown, vbTrue);
    EXPECT_EQ(guest.intKeys[vkW], vbTrue);
}

// A feed scenario: packets (sequence, keys newest first) arrive before some host ticks;
// each host tick takes one step.
struct FeedTick
{
    // Packets handed to the feed, in this order, before the host tick takes its step. Empty stands
    // for a tick that no packet reached.
    std::vector<GuestKeys> arriving;
    KeyFeed::Step expected;
};

struct FeedCase
{
    const char *name;
    std::vector<FeedTick> ticks;
};

[[maybe_unused]] std::ostream &operator<<(std::ostream &os, const FeedCase &c)
{
    return os << c.name;
}

class KeyFeedTest : public ::testing::TestWithParam<FeedCase>
{
};

// Runs one scenario through a single KeyFeed, so what one tick leaves waiting carries over to the
// next.
TEST_P(KeyFeedTest, GivesEachGuestTickOnceInOrder)
{
    KeyFeed feed;
    int tick = 0;
    for (const FeedTick &t : GetParam().ticks) {
        for (const GuestKeys &k : t.arriving)
            feed.receive(k);
        // Called once per host tick even when nothing arrived. The feed then gives no keys,
        // repeats the last sequence and clears fresh.
        const KeyFeed::Step step = feed.next();
        EXPECT_EQ(step.keys, t.expected.keys) << "host tick " << tick;
        EXPECT_EQ(step.sequence, t.expected.sequence) << "host tick " << tick;
        EXPECT_EQ(step.fresh, t.expected.fresh) << "host tick " << tick;
        EXPECT_EQ(step.earlier, t.expected.earlier) << "host tick " << tick;
        ++tick;
    }
}

// A packet's sequence belongs to its first key byte, and the bytes after it count down. Packet 3
// with {bitS, bitD, bitW} holds S for guest tick 3, D for 2 and W for 1. If 1 was given and one
// host tick then went without keys, the step gives 3 and lists 2 in earlier. Without a missed
// tick, at most three guest ticks stay waiting: packet 5 with five bytes drops 1 and 2, and gives
// 3, 4 and 5 over the next three host ticks.
INSTANTIATE_TEST_SUITE_P(Feeds, KeyFeedTest,
    ::testing::Values(
        FeedCase{"in_order",
            {{{{1, {bitW}}}, {bitW, 1, true, {}}}, {{{2, {bitA, bitW}}}, {bitA, 2, true, {}}},
                {{{3, {0, bitA, bitW}}}, {0, 3, true, {}}}}},
        FeedCase{"a_lost_packet_comes_with_the_next_and_is_caught_up",
            {{{{1, {bitW}}}, {bitW, 1, true, {}}}, {{}, {0, 1, false, {}}},
                {{{3, {bitS, bitD, bitW}}}, {bitS, 3, true, {{2, bitD}}}},
                {{}, {0, 3, false, {}}}}},
        FeedCase{"nothing_new_holds_still",
            {{{{1, {bitFire}}}, {bitFire, 1, true, {}}}, {{}, {0, 1, false, {}}},
                {{}, {0, 1, false, {}}}}},
        FeedCase{"an_old_packet_changes_nothing",
            {{{{1, {bitW}}}, {bitW, 1, true, {}}}, {{{2, {bitA, bitW}}}, {bitA, 2, true, {}}},
                {{{1, {bitS}}}, {0, 2, false, {}}}}},
        FeedCase{"too_many_waiting_skips_the_oldest",
            {{{{5, {bitFire, bitD, bitS, bitA, bitW}}}, {bitS, 3, true, {}}},
                {{}, {bitD, 4, true, {}}}, {{}, {bitFire, 5, true, {}}}, {{}, {0, 5, false, {}}}}},
        // Two guest ticks per host tick: still one a tick, the surplus skipped.
        FeedCase{"a_faster_sender_gains_no_speed",
            {{{{1, {bitA}}, {2, {bitA, bitA}}}, {bitA, 1, true, {}}},
                {{{3, {bitD, bitA, bitA}}, {4, {bitD, bitD, bitA, bitA}}}, {bitA, 2, true, {}}},
                {{{5, {bitW, bitD, bitD, bitA}}, {6, {bitS, bitW, bitD, bitD}}},
                    {bitD, 4, true, {}}}}},
        // One host tick without keys earns one catch-up, no more.
        FeedCase{"catch_up_only_for_ticks_missed",
            {{{{1, {bitW}}}, {bitW, 1, true, {}}}, {{}, {0, 1, false, {}}},
                {{{4, {bitS, bitD, bitA}}}, {bitD, 3, true, {{2, bitA}}}},
                {{{5, {bitFire, bitS}}}, {bitS, 4, true, {}}}, {{}, {bitFire, 5, true, {}}}}}),
    [](const auto &testInfo) { return std::string(testInfo.param.name); });

TEST(StateMailbox, KeepsTheNewestStateWithTheLastSoundStarted)
{
    StateMailbox box;
    EXPECT_FALSE(box.take());
    // Writes the tick into p1X as well, so a position kept from another state would show.
    auto state = [](std::uint32_t tick, TickSound sound) {
        HostState s;
        s.tick = tick;
        s.p1X = static_cast<std::int16_t>(tick);
        s.sound = sound;
        return s;
    };
    box.put(state(5, TickSound::hit));
    box.put(state(6, TickSound::shot));
    box.put(state(7, TickSound::none));
    box.put(state(4, TickSound::none)); // late: changes nothing
    // Four puts come out as one state. The position is from tick 7, but the sound is the shot of
    // tick 6, because a newer state without a sound must not silence one that was never taken.
    const std::optional<HostState> got = box.take();
    ASSERT_TRUE(got);
    EXPECT_EQ(got->tick, 7u);
    EXPECT_EQ(got->p1X, 7);
    EXPECT_EQ(got->sound, TickSound::shot);
    EXPECT_FALSE(box.take());
    box.put(state(8, TickSound::none));
    // The shot went out with the earlier take and must not play a second time.
    EXPECT_EQ(box.take()->sound, TickSound::none);
}

class PredictionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        v.strPlayers = "HH";
        startMatch(v, sizes);
        // Copied only after startMatch, so guest and host begin from the same place and later
        // differences come from the keys alone.
        hostVars = v;
    }
    /// One host tick with the keys of one guest tick, as the host's rules would run it.
    HostState hostTick(std::uint8_t keys, std::uint32_t sequence)
    {
        // The keys must be in place before moveP2 reads them. The tick number rises with each
        // call, so correct sees each of these states as newer than the last.
        setKeyBits(hostVars, keys);
        moveP2(hostVars, sizes);
        return captureState(hostVars, ++hostTicks, sequence, TickSound::none);
    }

    MatchVars v;
    // Built from v, so v has to be declared before it.
    RecordingHost sizes{v};
    MatchVars hostVars;
    std::uint32_t hostTicks = 0;
    Prediction prediction;
};

TEST_F(PredictionTest, TheOwnTankMovesInTheTickItsKeyGoesDown)
{
    const std::int16_t x = v.intP2X;
    const GuestKeys sent = prediction.tick(v, sizes, bitA);
    EXPECT_EQ(v.intP2X, x - tankStep);
    EXPECT_EQ(sent.sequence, 1u);
    EXPECT_EQ(sent.recent, std::vector<std::uint8_t>{bitA});
}

TEST_F(PredictionTest, ARightGuessIsNeverMovedByTheHostsLateStates)
{
    // The host is two ticks behind, as over a slow line.
    std::vector<std::uint8_t> keys = {bitA, bitA, bitW, bitW | bitA, 0, bitD, bitS, bitS};
    // Two more rounds than there are keys, so that the host's states for the last two guest ticks
    // still arrive.
    for (std::size_t i = 0; i < keys.size() + 2; ++i) {
        if (i < keys.size())
            prediction.tick(v, sizes, keys[i]);
        if (i >= 2) {
            const std::int16_t x = v.intP2X, y = v.intP2Y;
            // With i at 2 the guest has run ticks 1 to 3 while the host has applied only tick 1.
            // The correction starts from the host's place and replays 2 and 3, which must end
            // where the guest already stood.
            prediction.correct(v, sizes, hostTick(keys[i - 2], std::uint32_t(i - 1)));
            EXPECT_EQ(v.intP2X, x) << "tick " << i;
            EXPECT_EQ(v.intP2Y, y) << "tick " << i;
        }
    }
    EXPECT_EQ(v.intP2X, hostVars.intP2X);
    EXPECT_EQ(v.intP2Y, hostVars.intP2Y);
}

TEST_F(PredictionTest, AWrongGuessIsSetRightFromTheHost)
{
    prediction.tick(v, sizes, bitA);
    prediction.tick(v, sizes, bitA);
    // The host never saw the first tick's keys: it applied the second only.
    HostState s = hostTick(bitA, 2);
    // The guest went two steps left, the host one. As the state says that sequence 2 is applied,
    // nothing is left to replay and the guest takes the host's place.
    prediction.correct(v, sizes, s);
    EXPECT_EQ(v.intP2X, hostVars.intP2X);
    // A third tick still unapplied is replayed on top of the host's place.
    prediction.tick(v, sizes, bitA);
    // A newer host tick that still reports sequence 2: the guest's third tick stays unapplied and
    // is run again, one step left of the host.
    s = hostTick(0, 2);
    prediction.correct(v, sizes, s);
    EXPECT_EQ(v.intP2X, hostVars.intP2X - tankStep);
}

TEST_F(PredictionTest, TheGuessKeepsTheRulesBounds)
{
    for (int i = 0; i < 60; ++i)
        prediction.tick(v, sizes, bitA | bitW);
    EXPECT_EQ(v.intP2X, 6);
    EXPECT_EQ(v.intP2Y, 137);
}

TEST_F(PredictionTest, AnOlderStateIsIgnoredAndPacketsRepeatTheLastTicks)
{
    for (int i = 0; i < 10; ++i)
        prediction.tick(v, sizes, i % 2 ? bitD : bitA);
    const GuestKeys sent = prediction.tick(v, sizes, bitFire);
    EXPECT_EQ(sent.sequence, 11u);
    ASSERT_EQ(sent.recent.size(), maxRecentKeys);
    EXPECT_EQ(sent.recent[0], bitFire);
    EXPECT_EQ(sent.recent[1], bitD);
    EXPECT_EQ(sent.recent[2], bitA);

    // Reports sequence 11 as applied, so no guest tick is replayed and the 100 set below must come
    // through unchanged.
    HostState newer = captureState(hostVars, 5, 11, TickSound::none);
    newer.p2X = 100;
    prediction.correct(v, sizes, newer);
    HostState older = newer;
    // Age goes by the host's tick, as keysApplied is the same in both states.
    older.tick = 4;
    older.p2X = 300;
    prediction.correct(v, sizes, older);
    EXPECT_EQ(v.intP2X, 100);
}

} // namespace
