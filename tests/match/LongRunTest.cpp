// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#include "tests/match/MatchFixture.h"

#include <cstdint>

using namespace tarnwick;

namespace {

/// Reproducible numbers for a long run: a small linear congruential generator.
class SequenceRandom : public RandomSource
{
public:
    void reseedFromClock() override { }
    float next() override
    {
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
    }

private:
    std::uint32_t state = 73;
};

TEST(LongRun, ComputerAgainstComputerKeepsPoolsBoundedAndStateInRange)
{
    constexpr int ticks = 100000;
    MatchVars v;
    v.strPlayers = "CC";
    RecordingHost host(v);
    SequenceRandom random;
    startMatch(v, host);
    int matches = 0;
    std::size_t largestPool = 0;
    for (int tick = 0; tick < ticks; ++tick) {
        playTick(v, host, random);
        host.calls.clear();
        ASSERT_TRUE(host.errors.empty()) << host.errors.front();
        // A shot lives at most nine ticks, and each computer fires at most once a tick.
        ASSERT_LE(v.P1Shots.size(), 9u);
        ASSERT_LE(v.P2Shots.size(), 9u);
        largestPool = std::max({largestPool, v.P1Shots.size(), v.P2Shots.size()});
        // Computers stay on their rows and at most one step of 19 past a human's limits.
        ASSERT_EQ(v.intP1Y, 5);
        ASSERT_EQ(v.intP2Y, 197);
        for (int x : {v.intP1X, v.intP2X}) {
            ASSERT_GE(x, -8);
            ASSERT_LE(x + 20, 453 + 8);
        }
        for (float bar : {v.shpP1TOPWidth, v.shpP2TOPWidth}) {
            ASSERT_GE(bar, 0);
            ASSERT_LE(bar, 2000);
        }
        for (const auto *pool : {&v.P1Shots, &v.P2Shots})
            for (const ShotRec &s : *pool)
                ASSERT_TRUE(s.Active == 0 || (s.Y >= 0 && s.Y <= 237));
        if (!host.timerEnabled) {
            ++matches;
            startMatch(v, host);
        }
    }
    EXPECT_GT(matches, 100);
    EXPECT_GT(largestPool, 6u);
}

} // namespace
