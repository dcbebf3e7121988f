// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#include "tests/match/MatchFixture.h"

#include <climits>

#include <ostream>

using namespace tarnwick;

namespace {

// Checks how key codes enter the key table and what ReadKeys makes of them. keyDown and keyUp
// write -1 and 0 into v.intKeys; ReadKeys then reads the table to move human tanks, fire shots and
// act on Esc, F1 and F2, with outward effects going to the recording host. The match tests call
// start before holding keys, because a match start drops keys held earlier. Those keys stay down
// between ticks, so each ReadKeys call sees them again.
struct KeyCodeCase
{
    // A full int, so that codes far outside the table reach keyDown unchanged.
    int code;
    bool stored;
};

[[maybe_unused]] std::ostream &operator<<(std::ostream &os, const KeyCodeCase &c)
{
    return os << "code " << c.code;
}

class KeyTableTest : public ::testing::TestWithParam<KeyCodeCase>
{
};

TEST_P(KeyTableTest, StoresOnlyCodesInsideTheTable)
{
    MatchVars v;
    const int code = GetParam().code;
    keyDown(v, code);
    // Counting over the whole table, not just one slot, also shows that a rejected code did not
    // land in some other slot.
    const int heldCount = static_cast<int>(std::count(v.intKeys.begin(), v.intKeys.end(), -1));
    EXPECT_EQ(heldCount, GetParam().stored ? 1 : 0);
    // A rejected code must not be used as an index here: -1 or 256 would read outside the table.
    if (GetParam().stored) {
        EXPECT_EQ(v.intKeys[code], -1);
    }
    // The rejected codes are released too, since keyUp needs the same range check as keyDown.
    keyUp(v, code);
    EXPECT_TRUE(std::all_of(v.intKeys.begin(), v.intKeys.end(), [](auto k) { return k == 0; }));
}

// 255 is the last slot and 256 the first code past it. Large codes must be refused, not narrowed:
// 0x01000012 cut to its low byte would be 18, which is a valid slot.
INSTANTIATE_TEST_SUITE_P(Codes, KeyTableTest,
    ::testing::Values(KeyCodeCase{0, true}, KeyCodeCase{48, true}, KeyCodeCase{255, true},
        KeyCodeCase{256, false}, KeyCodeCase{-1, false},
        KeyCodeCase{0x01000012, false}, // a toolkit key id
        KeyCodeCase{INT_MIN, false}, KeyCodeCase{INT_MAX, false}));

TEST(KeyTable, KeyUpReleasesOnlyItsOwnKey)
{
    MatchVars v;
    keyDown(v, vkLeft);
    keyDown(v, vk0);
    keyUp(v, vkLeft);
    EXPECT_EQ(v.intKeys[vkLeft], 0);
    EXPECT_EQ(v.intKeys[vk0], -1);
}

// One player's tank, from a start place, with keys held for some ticks.
struct MoveCase
{
    const char *name;
    const char *players;
    int player;
    // Held together; their order has no effect, because the table records only which codes are
    // down.
    std::vector<int> keys;
    int ticks;
    int startX, startY;
    int endX, endY;
};

[[maybe_unused]] std::ostream &operator<<(std::ostream &os, const MoveCase &c)
{
    return os << c.name;
}

class MovementTest : public MatchFixture, public ::testing::WithParamInterface<MoveCase>
{
};

// The bound is checked before a whole step of 10 pixels, so a tank can come to rest past it: from
// x 422 Player 1 goes to 432, from 423 it stays. From 218, Right takes 21 steps to 428 and the
// rest of the 40 ticks change nothing. Left is handled before Right and Up before Down: at x 8
// Left is refused and Right then moves to 18, while in mid-field the two cancel.
TEST_P(MovementTest, HumanTankStaysInsideItsRange)
{
    const MoveCase &c = GetParam();
    start(c.players);
    std::int16_t &x = c.player == 1 ? v.intP1X : v.intP2X;
    std::int16_t &y = c.player == 1 ? v.intP1Y : v.intP2Y;
    x = static_cast<std::int16_t>(c.startX);
    y = static_cast<std::int16_t>(c.startY);
    for (int k : c.keys)
        keyDown(v, k);
    // ReadKeys runs without the rest of the tick, so a computer's tank that moved here could only
    // have obeyed a key.
    for (int tick = 0; tick < c.ticks; ++tick)
        ReadKeys(v, host);
    EXPECT_EQ(x, c.endX);
    EXPECT_EQ(y, c.endY);
    // ReadKeys reports a RunTimeError through showError instead of letting it out, so a failure
    // would show only in this list.
    EXPECT_TRUE(host.errors.empty());
}

// Player 1 moves in x 8..428, y 5..65; Player 2 in x 6..426, y 137..197 (W 453, H 237).
INSTANTIATE_TEST_SUITE_P(Ranges, MovementTest,
    ::testing::Values(MoveCase{"P1LeftToItsBound", "HH", 1, {vkLeft}, 40, 218, 5, 8, 5},
        MoveCase{"P1RightToItsBound", "HH", 1, {vkRight}, 40, 218, 5, 428, 5},
        MoveCase{"P1DownToItsBound", "HH", 1, {vkDown}, 20, 218, 5, 218, 65},
        MoveCase{"P1UpToItsBound", "HH", 1, {vkUp}, 20, 218, 65, 218, 5},
        MoveCase{"P1AtBottomStays", "HH", 1, {vkDown}, 1, 218, 65, 218, 65},
        MoveCase{"P1AtTopStays", "HH", 1, {vkUp}, 1, 218, 5, 218, 5},
        MoveCase{"P1LeftAndRightCancel", "HH", 1, {vkLeft, vkRight}, 3, 218, 5, 218, 5},
        MoveCase{"P1UpAndDownCancel", "HH", 1, {vkUp, vkDown}, 3, 218, 35, 218, 35},
        MoveCase{"P1LeftAndRightAtLeftBound", "HH", 1, {vkLeft, vkRight}, 1, 8, 5, 18, 5},
        MoveCase{"P1UpAndDownAtTop", "HH", 1, {vkUp, vkDown}, 1, 218, 5, 218, 15},
        MoveCase{"P1IgnoresPlayer2Keys", "HH", 1, {vkA, vkD, vkW, vkS}, 3, 218, 5, 218, 5},
        MoveCase{"P2LeftToItsBound", "HH", 2, {vkA}, 40, 216, 197, 6, 197},
        MoveCase{"P2RightToItsBound", "HH", 2, {vkD}, 40, 216, 197, 426, 197},
        MoveCase{"P2UpToItsBound", "HH", 2, {vkW}, 20, 216, 197, 216, 137},
        MoveCase{"P2DownToItsBound", "HH", 2, {vkS}, 20, 216, 137, 216, 197},
        MoveCase{"P2AtLeftStays", "HH", 2, {vkA}, 1, 6, 197, 6, 197},
        MoveCase{"P2LeftAndRightAtLeftBound", "HH", 2, {vkA, vkD}, 1, 6, 197, 16, 197},
        MoveCase{"P2UpAndDownCancel", "HH", 2, {vkW, vkS}, 3, 216, 167, 216, 167},
        MoveCase{"P2UpAndDownAtBottom", "HH", 2, {vkW, vkS}, 1, 216, 197, 216, 197},
        MoveCase{"P2IgnoresPlayer1Keys", "HH", 2, {vkLeft, vkRight, vkUp, vkDown}, 3, 216, 197, 216,
            197},
        // Just at and just inside each bound.
        MoveCase{"P1AtRightBoundStays", "HH", 1, {vkRight}, 1, 423, 5, 423, 5},
        MoveCase{"P1InsideRightBoundMoves", "HH", 1, {vkRight}, 1, 422, 5, 432, 5},
        MoveCase{"P1AtLeftBoundStays", "HH", 1, {vkLeft}, 1, 10, 5, 10, 5},
        MoveCase{"P1InsideLeftBoundMoves", "HH", 1, {vkLeft}, 1, 11, 5, 1, 5},
        MoveCase{"P1AtLowestRowStays", "HH", 1, {vkDown}, 1, 218, 60, 218, 60},
        MoveCase{"P1AboveLowestRowMoves", "HH", 1, {vkDown}, 1, 218, 59, 218, 69},
        MoveCase{"P2AtRiseBoundStays", "HH", 2, {vkW}, 1, 216, 142, 216, 142},
        MoveCase{"P2BelowRiseBoundMoves", "HH", 2, {vkW}, 1, 216, 143, 216, 133},
        MoveCase{"P2AtBottomBoundStays", "HH", 2, {vkS}, 1, 216, 192, 216, 192},
        MoveCase{"P2AboveBottomBoundMoves", "HH", 2, {vkS}, 1, 216, 191, 216, 201},
        MoveCase{"P2AtRightBoundStays", "HH", 2, {vkD}, 1, 423, 197, 423, 197},
        MoveCase{"ComputerP1IgnoresItsKeys", "CH", 1, {vkLeft, vkDown}, 3, 218, 5, 218, 5},
        MoveCase{"ComputerP2IgnoresItsKeys", "HC", 2, {vkA, vkW}, 3, 216, 197, 216, 197},
        MoveCase{"HumanP2BesideComputerP1", "CH", 2, {vkA}, 1, 216, 197, 206, 197},
        MoveCase{"HumanP1BesideComputerP2", "HC", 1, {vkRight}, 1, 218, 5, 228, 5}),
    [](const auto &testInfo) { return std::string(testInfo.param.name); });

TEST_F(MatchFixture, FireKeysFireOnceEveryTickWhileHeldByHumansOnly)
{
    start("HC");
    hold({vk0, vk1});
    for (int tick = 0; tick < 3; ++tick)
        ReadKeys(v, host);
    // The pools also hold inactive records, six from the match start, so the flag is counted and
    // not the pool's size.
    auto active = [](const std::vector<ShotRec> &pool) {
        return std::count_if(pool.begin(), pool.end(), [](const ShotRec &s) { return s.Active; });
    };
    EXPECT_EQ(active(v.P1Shots), 3);
    EXPECT_EQ(active(v.P2Shots), 0); // Player 2 is the computer: its key does nothing
    EXPECT_EQ(host.count("PlayWav SND\\Shot.wav"), 3);
}

// The game keys act whatever the players are.
class GameKeysTest : public MatchFixture, public ::testing::WithParamInterface<const char *>
{
};

TEST_P(GameKeysTest, EscEndsTheMatchAndTheReaderGoesOn)
{
    start(GetParam());
    hold({vkEscape, vkF1});
    ReadKeys(v, host);
    EXPECT_FALSE(host.timerEnabled);
    // at() throws if too few calls were recorded, which fails the test instead of reading past the
    // end.
    EXPECT_EQ(host.names().at(0), "timer off");
    EXPECT_EQ(host.names().at(1), "ShowScreen Over");
    EXPECT_EQ(v.blnShowBG, 0); // the F1 step after Esc still ran
}

TEST_P(GameKeysTest, F1TogglesTheBackgroundOnEveryTickItIsHeld)
{
    start(GetParam());
    hold({vkF1});
    std::vector<int> seen;
    for (int tick = 0; tick < 3; ++tick) {
        ReadKeys(v, host);
        seen.push_back(v.blnShowBG);
    }
    // The match start leaves -1, so the first tick clears the flag, the second sets it and the
    // third clears it again.
    EXPECT_EQ(seen, (std::vector<int>{0, -1, 0}));
    v.blnShowBG = 1; // true, but not -1: the toggle tests for -1 exactly
    ReadKeys(v, host);
    EXPECT_EQ(v.blnShowBG, -1);
}

TEST_P(GameKeysTest, F2UnloadsAndShowsTheCommandsWindowOnAlternateTicks)
{
    start(GetParam());
    hold({vkF2});
    ReadKeys(v, host);
    EXPECT_FALSE(host.commandsLoaded);
    EXPECT_EQ(v.blnCmdShown, 0);
    ReadKeys(v, host);
    EXPECT_TRUE(host.commandsLoaded);
    EXPECT_EQ(v.blnCmdShown, -1);
    // Comparing the whole list also fixes the order: the focus returns to the play surface after
    // the window is shown, and an unload moves no focus.
    EXPECT_EQ(host.names(),
        (std::vector<std::string>{"unloadCommands", "showCommands", "focusPlaySurface"}));
    // Only -1 counts as shown: any other value shows the window.
    host.calls.clear();
    v.blnCmdShown = 1;
    // The window is still loaded at this point, so the host only records showCommands and does not
    // write the flag.
    ReadKeys(v, host);
    EXPECT_EQ(host.names(), (std::vector<std::string>{"showCommands", "focusPlaySurface"}));
}

INSTANTIATE_TEST_SUITE_P(AllKinds, GameKeysTest, ::testing::Values("HH", "HC", "CH", "CC"));

} // namespace
