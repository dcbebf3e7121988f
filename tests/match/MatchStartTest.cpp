// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#include "tests/match/MatchFixture.h"

#include <algorithm>

#include <ostream>

using namespace tarnwick;

namespace {

// Checks the state startMatch leaves behind, both on fresh variables and on those of a match
// already played. One suite reads the computers' spread for each player string; the other tests
// compare places, bars, shot pools, flags, keys and host calls. The fixture's start clears the
// call log, so tests that look at the calls of startMatch, or hold keys before it, call it
// directly.
struct CompStepCase
{
    const char *players;
    int expected;
};

[[maybe_unused]] std::ostream &operator<<(std::ostream &os, const CompStepCase &c)
{
    return os << '"' << c.players << '"';
}

class CompStepTest : public MatchFixture, public ::testing::WithParamInterface<CompStepCase>
{
};

TEST_P(CompStepTest, SpreadIsFifteenOnlyWhenBothPlayersAreComputer)
{
    start(GetParam().players);
    EXPECT_EQ(v.intCompStep, GetParam().expected);
}

// The whole string has to match: "CCC" begins like "CC" and still gets 5.
INSTANTIATE_TEST_SUITE_P(AllKinds, CompStepTest,
    ::testing::Values(CompStepCase{"CC", 15}, CompStepCase{"CH", 5}, CompStepCase{"HC", 5},
        CompStepCase{"HH", 5}, CompStepCase{"", 5}, CompStepCase{"CCC", 5}));

using MatchStartTest = MatchFixture;

TEST_F(MatchStartTest, PutsTanksBarsFlagsAndWindowsIntoTheirStartState)
{
    v.strPlayers = "HH";
    startMatch(v, host);

    // W = 453, tanks 20 x 35: 453/2 - 10 + 1 = 217.5 rounds to even 218; 216.5 to 216.
    EXPECT_EQ(v.intP1X, 218);
    EXPECT_EQ(v.intP1Y, 5);
    EXPECT_EQ(v.intP2X, 216);
    EXPECT_EQ(v.intP2Y, 237 - 40);
    EXPECT_EQ(v.shpP1TOPWidth, 2000);
    EXPECT_EQ(v.shpP2TOPWidth, 2000);
    EXPECT_EQ(v.blnCmdShown, -1);
    EXPECT_EQ(v.blnShowBG, -1);
    EXPECT_TRUE(host.timerEnabled);
    EXPECT_EQ(host.names(),
        (std::vector<std::string>{
            "showPlayFrame", "timer on", "copyPlayerNames", "showCommands", "focusPlaySurface"}));
    for (const auto *pool : {&v.P1Shots, &v.P2Shots}) {
        ASSERT_EQ(pool->size(), 6u);
        for (const ShotRec &s : *pool)
            EXPECT_TRUE(s.Active == 0 && s.X == 0 && s.Y == 0);
    }
}

TEST_F(MatchStartTest, SecondMatchForgetsEverythingOfTheFirst)
{
    start("HH");
    hold({vkA, vkW, vk0, vk1, vkF1});
    // One shot a tick outgrows the six starting records, so a pool that was not reset would show.
    // Nine is also odd: F1 toggles the background from -1 to 0, which gives the later check for -1
    // something to prove.
    for (int tick = 0; tick < 9; ++tick)
        playTick(v, host, random);
    ASSERT_EQ(v.P1Shots.size(), 9u); // nine shots in flight at once
    host.calls.clear();
    // This also sets blnCmdShown to 0 through the host, so the -1 below must come from the new
    // match start.
    host.unloadCommands(); // F2 closed the window before the next match

    startMatch(v, host);

    EXPECT_EQ(v.P1Shots.size(), 6u);
    EXPECT_EQ(v.P2Shots.size(), 6u);
    EXPECT_TRUE(std::all_of(
        v.P1Shots.begin(), v.P1Shots.end(), [](const ShotRec &s) { return s.Active == 0; }));
    EXPECT_EQ(std::vector<int>({v.intP1X, v.intP1Y, v.intP2X, v.intP2Y}),
        std::vector<int>({218, 5, 216, 197}));
    EXPECT_EQ(v.shpP1TOPWidth, 2000);
    EXPECT_EQ(v.blnShowBG, -1);
    EXPECT_TRUE(host.commandsLoaded);
    EXPECT_EQ(v.blnCmdShown, -1);
    EXPECT_TRUE(std::all_of(v.intKeys.begin(), v.intKeys.end(), [](auto k) { return k == 0; }));
}

TEST_F(MatchStartTest, KeyHeldWhenTheMatchStartsReadsAsReleased)
{
    v.strPlayers = "HH";
    hold({vkRight, vk0, vkEscape});
    startMatch(v, host);
    host.calls.clear();

    playTick(v, host, random);

    // Had the keys survived, Right would have moved the tank to 228.
    EXPECT_EQ(v.intP1X, 218);
    EXPECT_EQ(host.count("PlayWav SND\\Shot.wav"), 0);
    EXPECT_EQ(host.count("ShowScreen Over"), 0);

    keyDown(v, vkRight); // the next key-down counts again
    playTick(v, host, random);
    EXPECT_EQ(v.intP1X, 228);
}

} // namespace
