// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#include "match/RunTimeError.h"
#include "tests/match/MatchFixture.h"

#include <ostream>

using namespace tarnwick;

namespace {

using ShotPoolTest = MatchFixture;

// Sets up a match, puts shots into it through FireP1, FireP2 or a ShotRec written straight into a
// pool, advances it with MoveShots or playTick, and then reads back the pools, the bar widths and
// the calls the host recorded. A slot is free when Active is 0 and in flight at -1. Player 1's
// shots move down and Player 2's up, 24 rows a move, and a hit takes 50 off the other player's
// bar. The match must be started first, because the expected numbers build on its starting places,
// pools and full bars of 2000.
int activeCount(const std::vector<ShotRec> &pool)
{
    return static_cast<int>(
        std::count_if(pool.begin(), pool.end(), [](const ShotRec &s) { return s.Active != 0; }));
}

// A pool starts with six slots and grows by three when none is free, so shot seven takes it from 6
// to 9 and lands in the first new slot.
TEST_F(ShotPoolTest, SeventhShotGrowsThePoolToNineAndTakesIndexSix)
{
    start("HH");
    for (int shot = 0; shot < 7; ++shot)
        FireP1(v, host);
    ASSERT_EQ(v.P1Shots.size(), 9u);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(v.P1Shots[i].Active, -1) << i;
    for (int i = 7; i < 9; ++i) {
        EXPECT_EQ(v.P1Shots[i].Active, 0);
        EXPECT_EQ(v.P1Shots[i].X, 0);
        EXPECT_EQ(v.P1Shots[i].Y, 0);
    }
    EXPECT_EQ(host.count("PlayWav SND\\Shot.wav"), 7);
    EXPECT_EQ(v.P2Shots.size(), 6u);

    // Shots eight and nine fill indices 7 and 8 without growth; the tenth finds nothing free and
    // takes the pool from 9 to 12.
    FireP1(v, host);
    FireP1(v, host);
    EXPECT_EQ(v.P1Shots.size(), 9u);
    FireP1(v, host);
    EXPECT_EQ(v.P1Shots.size(), 12u);
}

TEST_F(ShotPoolTest, FreeSlotIsReusedBeforeThePoolGrows)
{
    start("HH");
    for (int shot = 0; shot < 6; ++shot)
        FireP2(v, host);
    // Slot 4 is freed before slot 2, so a pool that reused slots in their order of release would
    // pick 4 and fail below.
    v.P2Shots[4].Active = 0;
    v.P2Shots[2].Active = 0;
    // The new place marks the next shot: 100 + 8.5 = 108.5 goes to the even 108, which tells it
    // from the shots fired earlier.
    v.intP2X = 100;
    FireP2(v, host);
    EXPECT_EQ(v.P2Shots.size(), 6u);
    EXPECT_EQ(v.P2Shots[2].X, 108); // the lowest free index is taken first
    EXPECT_EQ(v.P2Shots[4].Active, 0);
    // The first of these fills slot 4. The second finds no free slot and grows the pool, which
    // leaves 6 + 1 = 7 shots in flight and slots 7 and 8 free.
    FireP2(v, host);
    FireP2(v, host);
    EXPECT_EQ(v.P2Shots.size(), 9u);
    EXPECT_EQ(v.P2Shots[6].Active, -1);
    EXPECT_EQ(activeCount(v.P2Shots), 7);
}

// The rows involve no rounding: Player 1's shot starts 35 below the tank's top (5 gives 40),
// Player 2's at the tank's own top (197 stays 197).
struct SpawnCase
{
    int player;
    int tankX, tankY;
    int shotX, shotY;
};

// GoogleTest uses this operator to describe the parameter of a failing case; without it the report
// would show raw bytes.
[[maybe_unused]] std::ostream &operator<<(std::ostream &os, const SpawnCase &c)
{
    return os << "P" << c.player << " at " << c.tankX << "," << c.tankY;
}

class ShotSpawnTest : public MatchFixture, public ::testing::WithParamInterface<SpawnCase>
{
};

// The negative columns tell the rounding rules apart: -8 gives 0.5 and -9 gives -0.5, and both go
// to 0, where rounding half away from zero would give 1 and -1.
TEST_P(ShotSpawnTest, ShotStartsAtTheBarrelRoundedHalfToEven)
{
    const SpawnCase &c = GetParam();
    start("HH");
    if (c.player == 1) {
        v.intP1X = static_cast<std::int16_t>(c.tankX);
        v.intP1Y = static_cast<std::int16_t>(c.tankY);
        FireP1(v, host);
    } else {
        v.intP2X = static_cast<std::int16_t>(c.tankX);
        v.intP2Y = static_cast<std::int16_t>(c.tankY);
        FireP2(v, host);
    }
    const ShotRec &s = (c.player == 1 ? v.P1Shots : v.P2Shots)[0];
    EXPECT_EQ(s.Active, -1);
    EXPECT_EQ(s.X, c.shotX);
    EXPECT_EQ(s.Y, c.shotY);
}

// x + 10 - 1.5 = x + 8.5: even x rounds down to x + 8, odd x up to x + 9.
INSTANTIATE_TEST_SUITE_P(Places, ShotSpawnTest,
    ::testing::Values(SpawnCase{1, 218, 5, 226, 40}, SpawnCase{1, 219, 65, 228, 100},
        SpawnCase{1, -8, 5, 0, 40}, SpawnCase{1, -9, 5, 0, 40}, SpawnCase{2, 216, 197, 224, 197},
        SpawnCase{2, 7, 137, 16, 137}, SpawnCase{2, -3, 197, 6, 197}));

// One shot, placed before MoveShots moves it by 24, against the other player's tank.
struct HitCase
{
    // Also serves as the test's name, so it must be unique in the suite and hold nothing but
    // letters, digits and underscores.
    const char *name;
    int shooter;
    int dx; // shot's left edge minus the target tank's left edge
    int yBefore; // shot's top before the move
    bool hits;
};

[[maybe_unused]] std::ostream &operator<<(std::ostream &os, const HitCase &c)
{
    return os << c.name;
}

class HitTest : public MatchFixture, public ::testing::WithParamInterface<HitCase>
{
};

// The shot is written into the pool rather than fired, so that its row is exact. A downward shot
// at 167 moves to 191, has its bottom at 199 and hits; one at 166 has its bottom at 198 and
// misses.
TEST_P(HitTest, ShotHitsOnlyInsideTheTargetWindow)
{
    const HitCase &c = GetParam();
    start("HH");
    // Player 1 at (218, 35), Player 2 at (216, 197): the tanks are apart vertically.
    v.intP1Y = 35;
    // This has to be a reference: a copy of the pool would neither hand the shot to MoveShots nor
    // show what became of it.
    auto &pool = c.shooter == 1 ? v.P1Shots : v.P2Shots;
    const int targetX = c.shooter == 1 ? v.intP2X : v.intP1X;
    pool[0] = ShotRec{
        -1, static_cast<std::int16_t>(targetX + c.dx), static_cast<std::int16_t>(c.yBefore)};

    MoveShots(v, host);

    // Both widths are copies, so they have to be read after MoveShots.
    const float victimBar = c.shooter == 1 ? v.shpP2TOPWidth : v.shpP1TOPWidth;
    const float shooterBar = c.shooter == 1 ? v.shpP1TOPWidth : v.shpP2TOPWidth;
    EXPECT_EQ(victimBar, c.hits ? 1950 : 2000);
    EXPECT_EQ(shooterBar, 2000);
    EXPECT_EQ(pool[0].Active, c.hits ? 0 : -1);
    // A shot that hits is freed but keeps the row it moved to, so this holds for hits and misses
    // alike.
    EXPECT_EQ(pool[0].Y, c.yBefore + (c.shooter == 1 ? 24 : -24));
    EXPECT_EQ(host.count("ShowScreen Over"), 0);
}

// Player 2's tank spans rows 197..231: a downward shot's bottom edge (top + 8) must lie
// strictly between 198 and 232. Player 1's tank spans rows 35..69: an upward shot must
// start above row 69 and end below row 35.
INSTANTIATE_TEST_SUITE_P(Edges, HitTest,
    ::testing::Values(HitCase{"DownLeftEdge", 1, 0, 180, true},
        HitCase{"DownLastColumn", 1, 19, 180, true},
        HitCase{"DownPastRightEdge", 1, 20, 180, false},
        HitCase{"DownBeforeLeftEdge", 1, -1, 180, false},
        HitCase{"DownBottomAtTopRowPlusOne", 1, 5, 198 - 8 - 24, false},
        HitCase{"DownBottomOneLower", 1, 5, 199 - 8 - 24, true},
        HitCase{"DownBottomOneAboveTankBottom", 1, 5, 231 - 8 - 24, true},
        HitCase{"DownBottomAtTankBottom", 1, 5, 232 - 8 - 24, false},
        HitCase{"UpLeftEdge", 2, 0, 60, true}, HitCase{"UpLastColumn", 2, 19, 60, true},
        HitCase{"UpPastRightEdge", 2, 20, 60, false},
        HitCase{"UpTopAtSecondLastRow", 2, 5, 68 + 24, true},
        HitCase{"UpTopAtLastRow", 2, 5, 69 + 24, false},
        HitCase{"UpBottomOnTopRow", 2, 5, 28 + 24, true},
        HitCase{"UpBottomAboveTank", 2, 5, 27 + 24, false}),
    [](const auto &testInfo) { return std::string(testInfo.param.name); });

TEST_F(MatchFixture, OwnShotsNeverHurtTheShooter)
{
    start("HH");
    // With the tanks 200 columns apart neither shot can reach the opponent, so a changed bar could
    // come only from the shooter's own shot.
    v.intP1X = 100;
    v.intP2X = 300;
    // Each shot lands, after its move, squarely inside its own shooter's tank.
    v.P1Shots[0] = ShotRec{-1, 105, 20 - 24};
    v.P2Shots[0] = ShotRec{-1, 305, 205 + 24};
    MoveShots(v, host);
    EXPECT_EQ(v.shpP1TOPWidth, 2000);
    EXPECT_EQ(v.shpP2TOPWidth, 2000);
    EXPECT_EQ(v.P1Shots[0].Active, -1);
    EXPECT_EQ(v.P2Shots[0].Active, -1);
}

struct LeaveCase
{
    int shooter;
    int yAfter;
    bool stillFlying;
};

[[maybe_unused]] std::ostream &operator<<(std::ostream &os, const LeaveCase &c)
{
    return os << "P" << c.shooter << " at " << c.yAfter;
}

class LeaveFieldTest : public MatchFixture, public ::testing::WithParamInterface<LeaveCase>
{
};

// Each shot is placed one move short of yAfter: for 238 it starts at 214. Rows 237 and 0 are the
// last ones where a shot still flies. Using slot 3 also shows that free slots ahead of a shot do
// not end the sweep.
TEST_P(LeaveFieldTest, ShotRetiresOnlyOnceItIsBeyondTheEdge)
{
    const LeaveCase &c = GetParam();
    start("HH");
    auto &pool = c.shooter == 1 ? v.P1Shots : v.P2Shots;
    // Column 20 is far from both tanks.
    pool[3] = ShotRec{-1, 20, static_cast<std::int16_t>(c.yAfter + (c.shooter == 1 ? -24 : 24))};
    MoveShots(v, host);
    EXPECT_EQ(pool[3].Active, c.stillFlying ? -1 : 0);
    EXPECT_EQ(pool[3].Y, c.yAfter);
}

INSTANTIATE_TEST_SUITE_P(Edges, LeaveFieldTest,
    ::testing::Values(LeaveCase{1, 237, true}, LeaveCase{1, 238, false}, LeaveCase{2, 0, true},
        LeaveCase{2, -1, false}));

// Row 100 is well inside the field, so a slot wrongly treated as flying would show up at 124 or
// 76.
TEST_F(MatchFixture, FreeSlotsAreNotMoved)
{
    start("HH");
    v.P1Shots[1] = ShotRec{0, 20, 100};
    v.P2Shots[1] = ShotRec{0, 20, 100};
    MoveShots(v, host);
    EXPECT_EQ(v.P1Shots[1].Y, 100);
    EXPECT_EQ(v.P2Shots[1].Y, 100);
}

// Victim 1 or 2 is hit once per MoveShots by a shot placed in its path.
class BarTest : public MatchFixture, public ::testing::WithParamInterface<int>
{
protected:
    // Slot 0 is written afresh on each call, since the hit before freed it. The rows rely on the
    // tanks' starting places: a shot at 180 moves to 204, and its bottom at 212 is inside Player
    // 2's window of 198 to 232.
    void hitOnce()
    {
        if (GetParam() == 2)
            v.P1Shots[0] = ShotRec{-1, static_cast<std::int16_t>(v.intP2X + 5), 180};
        else
            v.P2Shots[0] = ShotRec{-1, static_cast<std::int16_t>(v.intP1X + 5), 40};
        MoveShots(v, host);
    }
    // The parameter names the victim, so this reads that player's own bar while hitOnce fills the
    // other player's pool.
    float bar() const { return GetParam() == 1 ? v.shpP1TOPWidth : v.shpP2TOPWidth; }
};

TEST_P(BarTest, FortiethHitEndsTheMatchAndLaterHitsKeepZero)
{
    start("HH");
    // 39 hits take 1950 from 2000 and leave 50, which is still enough to play on.
    for (int hit = 1; hit <= 39; ++hit)
        hitOnce();
    EXPECT_EQ(bar(), 50);
    EXPECT_EQ(host.count("ShowScreen Over"), 0);
    EXPECT_TRUE(host.timerEnabled);

    hitOnce();
    EXPECT_EQ(bar(), 0);
    EXPECT_FALSE(host.timerEnabled);
    ASSERT_EQ(host.count("ShowScreen Over"), 1);
    // Comparing the whole list fixes the order as well: the timer is stopped before the game-over
    // screen is shown.
    EXPECT_EQ(host.names(), (std::vector<std::string>{"timer off", "ShowScreen Over"}));

    // MoveShots still handles hits once the match is over: the bar stays at 0 instead of going to
    // -50.
    hitOnce();
    EXPECT_EQ(bar(), 0);
    EXPECT_EQ((GetParam() == 2 ? v.P1Shots : v.P2Shots)[0].Active, 0); // the shot is used up
    EXPECT_EQ(GetParam() == 1 ? v.shpP2TOPWidth : v.shpP1TOPWidth, 2000);
    EXPECT_TRUE(host.errors.empty());
}

INSTANTIATE_TEST_SUITE_P(BothPlayers, BarTest, ::testing::Values(1, 2));

struct BarOutCase
{
    float before;
    bool out;
};

[[maybe_unused]] std::ostream &operator<<(std::ostream &os, const BarOutCase &c)
{
    return os << "bar " << c.before;
}

class BarOutTest : public MatchFixture, public ::testing::WithParamInterface<BarOutCase>
{
};

// The limit is tested against the width after the hit. 65 - 50 = 15 ends the match although the
// bar is not empty, 65.5 leaves 15.5 and play goes on, and 30 is held at 0 instead of -20.
TEST_P(BarOutTest, BarHasRunOutAtFifteenTwipsOrLess)
{
    start("HH");
    v.shpP2TOPWidth = GetParam().before;
    v.P1Shots[0] = ShotRec{-1, static_cast<std::int16_t>(v.intP2X + 5), 180};
    MoveShots(v, host);
    EXPECT_EQ(v.shpP2TOPWidth, std::max(0.0f, GetParam().before - 50));
    EXPECT_EQ(host.count("ShowScreen Over"), GetParam().out ? 1 : 0);
    EXPECT_EQ(host.timerEnabled, !GetParam().out);
}

INSTANTIATE_TEST_SUITE_P(Edges, BarOutTest,
    ::testing::Values(BarOutCase{66, false}, BarOutCase{65.5f, false}, BarOutCase{65, true},
        BarOutCase{30, true}));

// Fire, move down 10 and fire again: the two shots fly 14 pixels apart and both hit in the
// same tick.
struct TwoShotsCase
{
    float barBefore;
    float barAfter;
    int gameOvers;
};

[[maybe_unused]] std::ostream &operator<<(std::ostream &os, const TwoShotsCase &c)
{
    return os << "bar " << c.barBefore;
}

class TwoShotsTest : public MatchFixture, public ::testing::WithParamInterface<TwoShotsCase>
{
};

TEST_P(TwoShotsTest, TwoShotsOfOnePlayerHitInOneTick)
{
    const float barBefore = GetParam().barBefore;
    start("HH");
    v.shpP2TOPWidth = barBefore;
    hold({vk0});
    playTick(v, host, random);
    // The fire key is still held from the tick before, so this tick both moves the tank and fires
    // the second shot.
    hold({vkDown});
    playTick(v, host, random);
    // With the fire key still down, later ticks would add shots and the count of flying ones could
    // not be expected to reach 0.
    releaseAll();
    // The first shot is one move of 24 ahead and the second starts 10 lower: 10 - 24 = -14. The
    // target accepts shot tops from 191 to 223, a span wide enough to hold both at once.
    ASSERT_EQ(v.P1Shots[1].Y - v.P1Shots[0].Y, -14);

    int hitTick = -1;
    // Stopping at the first change ties the checks below to one tick. Had the shots hit in
    // separate ticks, a bar of 2000 would read 1950 here and one shot would still be flying.
    for (int tick = 0; tick < 10 && hitTick < 0; ++tick) {
        playTick(v, host, random);
        if (v.shpP2TOPWidth != barBefore)
            hitTick = tick;
    }
    ASSERT_GE(hitTick, 0);
    EXPECT_EQ(v.shpP2TOPWidth, GetParam().barAfter);
    EXPECT_EQ(activeCount(v.P1Shots), 0);
    EXPECT_EQ(host.count("ShowScreen Over"), GetParam().gameOvers);
}

INSTANTIATE_TEST_SUITE_P(Bars, TwoShotsTest,
    ::testing::Values(TwoShotsCase{2000, 1900, 0}, TwoShotsCase{100, 0, 1},
        // the second hit finds the bar at 0 and keeps it there
        TwoShotsCase{50, 0, 2}));

// Player 1's shots are handled first, so the first screen appears with Player 1's bar still at 50.
// MoveShots then carries on, and Player 2's shot brings up the second screen.
TEST_F(MatchFixture, BothBarsRunningOutInOneTickShowGameOverTwiceLastOnFinalWidths)
{
    start("HH");
    v.shpP1TOPWidth = 50;
    v.shpP2TOPWidth = 50;
    v.P1Shots[0] = ShotRec{-1, static_cast<std::int16_t>(v.intP2X + 5), 180};
    v.P2Shots[0] = ShotRec{-1, static_cast<std::int16_t>(v.intP1X + 5), 40};
    playTick(v, host, random);

    // The widths come from the state stored with each call, because v itself holds just the final
    // 0 and 0 by now.
    std::vector<std::pair<float, float>> shown;
    for (const auto &call : host.calls)
        if (call.what == "ShowScreen Over")
            shown.emplace_back(call.state.shpP1TOPWidth, call.state.shpP2TOPWidth);
    EXPECT_EQ(shown, (std::vector<std::pair<float, float>>{{50, 0}, {0, 0}}));
    EXPECT_EQ(host.names().back(), "processEvents");
    EXPECT_FALSE(host.timerEnabled);
}

} // namespace

namespace {

TEST_F(ShotPoolTest, PoolGrowsUpToTheSixteenBitIndexAndNoFurther)
{
    start("HH");
    constexpr std::size_t lastFitting = 32766; // indices 0..32765
    // Filling the pool with 32763 flying shots leaves no free slot, so the next shot must grow it
    // by three, to exactly 32766.
    v.P1Shots.assign(lastFitting - 3, ShotRec{-1, 0, 0});
    FireP1(v, host);
    ASSERT_EQ(v.P1Shots.size(), lastFitting);
    EXPECT_EQ(v.P1Shots[lastFitting - 3].Active, -1);
    v.P1Shots.assign(lastFitting, ShotRec{-1, 0, 0});
    // Three more slots would make the highest index 32768, one above what a signed 16-bit value
    // can hold. The size check after it shows that the failed growth left the pool as it was.
    EXPECT_THROW(FireP1(v, host), RunTimeError);
    EXPECT_EQ(v.P1Shots.size(), lastFitting);

    // Through the key reader the overflow becomes a message.
    hold({vk0});
    ReadKeys(v, host);
    EXPECT_EQ(host.errors, std::vector<std::string>{"Overflow"});
}

// A host whose game-over screen starts the next match at once: the pools shrink under the
// running MoveShots, which must report it rather than read past the end.
class RestartingHost : public RecordingHost
{
public:
    // The reference is kept for ShowScreen, so the MatchVars must outlive this host.
    RestartingHost(MatchVars &matchVars) : RecordingHost(matchVars), vars(matchVars) { }
    bool ShowScreen(Screen screen) override
    {
        // The call is recorded before startMatch replaces the state.
        RecordingHost::ShowScreen(screen);
        startMatch(vars, *this);
        return true;
    }

private:
    MatchVars &vars;
};

TEST(ShotPoolReplaced, PoolsReplacedDuringMoveShotsAreReportedNotOverrun)
{
    MatchVars v;
    v.strPlayers = "HH";
    RestartingHost host(v);
    startMatch(v, host);
    // Nine slots are needed here: a restarted match has six, so a sweep that began with nine runs
    // past the end at index 6. With six slots before and after there would be nothing to report.
    v.P1Shots.assign(9, ShotRec{});
    v.P1Shots[0] = ShotRec{-1, static_cast<std::int16_t>(v.intP2X + 5), 180};
    // A bar of 50 makes the single hit in slot 0 end the match, which triggers the restart in the
    // middle of the sweep.
    v.shpP2TOPWidth = 50;
    EXPECT_NO_THROW(MoveShots(v, host));
    EXPECT_EQ(host.errors, std::vector<std::string>{"Subscript out of range"});
    EXPECT_EQ(v.P1Shots.size(), 6u);
}

} // namespace
