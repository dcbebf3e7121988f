// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#include "tests/match/MatchFixture.h"

#include <tuple>

#include <ostream>

using namespace tarnwick;

namespace {

// The mover chases the target's column; each row holds for Player 1 chasing Player 2 and,
// mirrored, for Player 2 chasing Player 1 (both tanks are 20 wide, W is 453).
struct ChaseCase
{
    const char *name;
    // A step is the whole part of spread * random + 5: a spread of 5 gives 5 to 9, a spread of 15
    // gives 5 to 19.
    int spread;
    int moverX, targetX;
    // One number for each step taken, in drawing order; empty where a guard or equal columns
    // prevent a step.
    std::vector<float> randoms;
    // May be negative: 15 * 0.99 + 5 = 19.85 gives a step of 19, and 11 - 19 = -8.
    int endX;
    // True when the columns end fewer than 20 apart: 423 and 442 fire, 423 and 443 do not.
    bool fires;
};

[[maybe_unused]] std::ostream &operator<<(std::ostream &os, const ChaseCase &c)
{
    return os << c.name;
}

class ChaseTest : public MatchFixture,
                  public ::testing::WithParamInterface<std::tuple<ChaseCase, int>>
{
};

TEST_P(ChaseTest, ComputerStepsTowardTheOpponentAndFiresWhenColumnsOverlap)
{
    const auto &[c, mover] = GetParam();
    start("CC");
    v.intCompStep = static_cast<std::int16_t>(c.spread);
    // References into the game state, so the checks below see what the move wrote.
    std::int16_t &moverX = mover == 1 ? v.intP1X : v.intP2X;
    std::int16_t &targetX = mover == 1 ? v.intP2X : v.intP1X;
    moverX = static_cast<std::int16_t>(c.moverX);
    targetX = static_cast<std::int16_t>(c.targetX);
    random.numbers.assign(c.randoms.begin(), c.randoms.end());

    if (mover == 1)
        CompMoveP1(v, host, random);
    else
        CompMoveP2(v, host, random);

    EXPECT_EQ(moverX, c.endX);
    EXPECT_EQ(targetX, c.targetX);
    EXPECT_EQ(v.intP1Y, 5);
    EXPECT_EQ(v.intP2Y, 197);
    EXPECT_TRUE(random.numbers.empty()) << "a random number was left undrawn";
    const auto &pool = mover == 1 ? v.P1Shots : v.P2Shots;
    EXPECT_EQ(pool[0].Active, c.fires ? -1 : 0);
    std::vector<std::string> expected{"reseed"};
    if (c.fires)
        expected.push_back("PlayWav SND\\Shot.wav");
    EXPECT_EQ(host.names(), expected);
}

// The largest float below 1. Here 5 * r + 5 is just under 10 but rounds to 10 as a float, so the
// expected step of 9 needs a wider type until it is truncated.
constexpr float justBelowOne = 0x1.fffffep-1f;

// Eleven rows for two movers give 22 tests. In OvershootsAndComesBack one call steps right by 19
// to 219, then left by 5 to 214, so the rightward check comes first.
INSTANTIATE_TEST_SUITE_P(Steps, ChaseTest,
    ::testing::Combine(
        ::testing::Values(ChaseCase{"SameColumnStaysAndFires", 15, 200, 200, {}, 200, true},
            ChaseCase{"SmallestStepRight", 5, 200, 210, {0.0f}, 205, true},
            ChaseCase{"LargestStepRight", 5, 200, 210, {0.999f}, 209, true},
            ChaseCase{"TopOfTheRangeStillNine", 5, 200, 300, {justBelowOne}, 209, false},
            ChaseCase{"OvershootsAndComesBack", 15, 200, 210, {0.99f, 0.0f}, 214, true},
            ChaseCase{"LeftStepGoesBelowZero", 15, 11, 0, {0.99f}, -8, true},
            ChaseCase{"AtLeftGuardStays", 15, 10, 0, {}, 10, true},
            ChaseCase{"RightGuardBlocks", 5, 423, 442, {}, 423, true},
            ChaseCase{"LastStepRightPassesGuard", 15, 422, 452, {0.99f}, 441, true},
            ChaseCase{"OneTankWidthApartHoldsFire", 5, 423, 443, {}, 423, false},
            ChaseCase{"ChasesLeftWithoutFiring", 5, 300, 100, {0.5f}, 293, false}),
        ::testing::Values(1, 2)),
    [](const auto &testInfo) {
        return std::string(std::get<0>(testInfo.param).name) + "_P"
            + std::to_string(std::get<1>(testInfo.param));
    });

TEST_F(MatchFixture, BothComputersConvergeAndPlayerOneMovesFirst)
{
    start("CC");
    v.intP1X = 100;
    v.intP2X = 300;
    random.numbers = {0.5f, 0.5f}; // 15 * 0.5 + 5 = 12.5: steps of 12
    playTick(v, host, random);
    EXPECT_EQ(v.intP1X, 112);
    EXPECT_EQ(v.intP2X, 288);
    // The second reseed opens Player 2's move, so its snapshot falls between the two steps: Player
    // 1 has moved and Player 2 still stands at 300.
    const auto reseeds = host.calls[0].what == "reseed" && host.calls[1].what == "reseed";
    ASSERT_TRUE(reseeds);
    EXPECT_EQ(host.calls[1].state.intP1X, 112); // Player 2's move sees Player 1's new column
    EXPECT_EQ(host.calls[1].state.intP2X, 300);
}

} // namespace
