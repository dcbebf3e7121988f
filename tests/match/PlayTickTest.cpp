// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#include "tests/match/MatchFixture.h"

#include "match/RunTimeError.h"

#include <ostream>

using namespace tarnwick;

namespace {

using PlayTickTest = MatchFixture;

TEST_F(PlayTickTest, StepsRunInOrderAndAllRunAfterEscEndedTheMatch)
{
    start("CC");
    v.intP1X = 100;
    v.intP2X = 300;
    v.shpP2TOPWidth = 50;
    v.P1Shots[0] = ShotRec{-1, static_cast<std::int16_t>(300 + 5), 180}; // hits in MoveShots
    random.numbers = {0.0f, 0.0f};
    hold({vkEscape});

    playTick(v, host, random);

    EXPECT_EQ(host.names(),
        (std::vector<std::string>{"timer off", "ShowScreen Over", // ReadKeys
            "reseed", // CompMoveP1
            "reseed", // CompMoveP2
            "DrawField", "timer off",
            "ShowScreen Over", // MoveShots: the bar ran out
            "processEvents"}));
    // What each step saw: the computers moved before the drawing, the shots after it.
    const auto &drawn = host.calls[4].state;
    EXPECT_EQ(drawn.intP1X, 105);
    EXPECT_EQ(drawn.intP2X, 295);
    EXPECT_EQ(drawn.P1Shots[0].Y, 180);
    EXPECT_EQ(host.calls[7].state.P1Shots[0].Active, 0);
    EXPECT_EQ(host.calls[7].state.shpP2TOPWidth, 0);
}

struct KindCase
{
    const char *players;
    int compMoves;
};

[[maybe_unused]] std::ostream &operator<<(std::ostream &os, const KindCase &c)
{
    return os << c.players;
}

class TickKindsTest : public MatchFixture, public ::testing::WithParamInterface<KindCase>
{
};

TEST_P(TickKindsTest, ComputerMovesRunOnlyForComputerPlayers)
{
    start(GetParam().players);
    v.intP1X = 100;
    v.intP2X = 300;
    random.numbers = {0.0f, 0.0f};
    playTick(v, host, random);
    EXPECT_EQ(host.count("reseed"), GetParam().compMoves);
    EXPECT_EQ(v.intP1X, GetParam().players[0] == 'C' ? 105 : 100);
    EXPECT_EQ(v.intP2X, GetParam().players[1] == 'C' ? 295 : 300);
    EXPECT_EQ(host.names().back(), "processEvents");
}

INSTANTIATE_TEST_SUITE_P(AllKinds, TickKindsTest,
    ::testing::Values(KindCase{"HH", 0}, KindCase{"HC", 1}, KindCase{"CH", 1}, KindCase{"CC", 2}));

// Errors forced near the 16-bit edge: each trapped procedure reports "Overflow" through the
// message box and returns; the tick goes on and nothing is thrown out of it.
using ErrorTrapTest = MatchFixture;

TEST_F(ErrorTrapTest, FireP1OverflowEndsTheKeyReaderButNotTheTick)
{
    start("HH");
    v.intP1X = 32760; // the shot's column would be 32768
    hold({vk0, vkA});
    EXPECT_NO_THROW(playTick(v, host, random));
    EXPECT_EQ(host.errors, std::vector<std::string>{"Overflow"});
    EXPECT_EQ(v.intP2X, 216); // Player 2's keys come after the failed fire and did not run
    EXPECT_EQ(host.count("PlayWav SND\\Shot.wav"), 0);
    EXPECT_TRUE(std::none_of(
        v.P1Shots.begin(), v.P1Shots.end(), [](const ShotRec &s) { return s.Active; }));
    EXPECT_EQ(host.count("DrawField"), 1);
    EXPECT_EQ(host.names().back(), "processEvents");
}

TEST_F(ErrorTrapTest, FireP1HasNoTrapOfItsOwn)
{
    start("HH");
    v.intP1X = 32760;
    EXPECT_THROW(FireP1(v, host), RunTimeError);
    EXPECT_TRUE(host.errors.empty());
}

TEST_F(ErrorTrapTest, FireP2TrapsItsOwnErrorAndLeavesThePoolAsItWas)
{
    start("HH");
    v.intP2X = 32760;
    EXPECT_NO_THROW(FireP2(v, host));
    EXPECT_EQ(host.errors, std::vector<std::string>{"Overflow"});
    EXPECT_EQ(v.P2Shots.size(), 6u);
    EXPECT_TRUE(std::none_of(
        v.P2Shots.begin(), v.P2Shots.end(), [](const ShotRec &s) { return s.Active; }));
}

TEST_F(ErrorTrapTest, ComputerMoveOverflowIsReportedAndTheMoveEnds)
{
    start("CH");
    host.width = 40000;
    v.intP1X = 32760;
    v.intP2X = 32767;
    random.numbers = {0.99f};
    EXPECT_NO_THROW(CompMoveP1(v, host, random));
    EXPECT_EQ(host.errors, std::vector<std::string>{"Overflow"});
    EXPECT_EQ(v.intP1X, 32760);
    EXPECT_EQ(host.count("PlayWav SND\\Shot.wav"), 0);
}

TEST_F(ErrorTrapTest, ComputerMoveTrapsTheErrorOfItsFire)
{
    start("CH");
    v.intP1X = 32760;
    v.intP2X = 32760;
    EXPECT_NO_THROW(CompMoveP1(v, host, random));
    EXPECT_EQ(host.errors, std::vector<std::string>{"Overflow"});
}

TEST_F(ErrorTrapTest, MoveShotsOverflowStopsTheRestOfTheMove)
{
    start("HH");
    host.height = 40000; // a shot this low is still on the field
    v.P1Shots[0] = ShotRec{-1, 20, 32750};
    v.P2Shots[0] = ShotRec{-1, 20, 100};
    EXPECT_NO_THROW(playTick(v, host, random));
    EXPECT_EQ(host.errors, std::vector<std::string>{"Overflow"});
    EXPECT_EQ(v.P1Shots[0].Y, 32750);
    EXPECT_EQ(v.P2Shots[0].Y, 100); // Player 2's loop never ran
    EXPECT_EQ(host.names().back(), "processEvents");
}

// A host whose own steps fail: the tick reports and carries on.
class FailingDrawHost : public RecordingHost
{
public:
    using RecordingHost::RecordingHost;
    void DrawField() override { throw std::runtime_error("drawing failed"); }
};

TEST(PlayTickErrors, AFailingHostStepIsReportedAndTheTickGoesOn)
{
    MatchVars v;
    v.strPlayers = "HH";
    FailingDrawHost host(v);
    FixedRandom random(host);
    startMatch(v, host);
    v.P1Shots[0] = ShotRec{-1, 20, 100};
    EXPECT_NO_THROW(playTick(v, host, random));
    EXPECT_EQ(host.errors, std::vector<std::string>{"drawing failed"});
    EXPECT_EQ(v.P1Shots[0].Y, 124);
    EXPECT_EQ(host.names().back(), "processEvents");
}

TEST(MatchStartErrors, AnAbsurdSurfaceRaisesOverflowToTheSwitcher)
{
    MatchVars v;
    RecordingHost host(v);
    host.width = 70000;
    EXPECT_THROW(startMatch(v, host), RunTimeError);
}

} // namespace
