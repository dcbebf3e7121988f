// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#include "tests/match/MatchFixture.h"

using namespace tarnwick;

namespace {

// Every picture gets a size of its own, so a rule that reads the wrong picture, or keeps a
// size of its own, lands somewhere else.
class SpriteSizesTest : public MatchFixture
{
protected:
    void SetUp() override
    {
        host.sprites["picBlue"] = {24, 35};
        host.sprites["picBlueMask"] = {30, 40};
        host.sprites["PicWoodMask"] = {26, 45};
        host.sprites["picShotDownMask"] = {5, 10};
        host.sprites["picShotUpMask"] = {7, 12};
        start("HH");
    }
};

TEST_F(SpriteSizesTest, StartPlacesComeFromPlayerOnesPictureAndPlayerTwosMask)
{
    EXPECT_EQ(v.intP1X, 216); // 226.5 - 12 + 1 = 215.5, to even
    EXPECT_EQ(v.intP2X, 214); // 214.5, to even
    EXPECT_EQ(v.intP2Y, 187); // 237 - (45 + 5)
}

TEST_F(SpriteSizesTest, MovementLimitsComeFromTheMasks)
{
    hold({vkRight, vkD, vkW});
    for (int tick = 0; tick < 40; ++tick)
        ReadKeys(v, host);
    EXPECT_EQ(v.intP1X, 416); // moves while 453 - 40 > x
    EXPECT_EQ(v.intP2X, 424); // moves while 453 - 36 > x
    EXPECT_EQ(v.intP2Y, 127); // moves while y > 237 - 105
    releaseAll();
    hold({vkS});
    for (int tick = 0; tick < 40; ++tick)
        ReadKeys(v, host);
    EXPECT_EQ(v.intP2Y, 187); // moves while 237 - 55 > y
}

TEST_F(SpriteSizesTest, ShotsStartFromTheMaskAndShotSizes)
{
    FireP1(v, host);
    FireP2(v, host);
    EXPECT_EQ(v.P1Shots[0].X, 228); // 15 + 216 - 2.5 = 228.5, to even
    EXPECT_EQ(v.P1Shots[0].Y, 45); // 5 + 40
    EXPECT_EQ(v.P2Shots[0].X, 224); // 13 + 214 - 3.5 = 223.5, to even
    EXPECT_EQ(v.P2Shots[0].Y, 187);
}

TEST_F(SpriteSizesTest, HitWindowsComeFromTheMaskAndShotSizes)
{
    // Player 2's mask is 26 x 45 at (214, 187): a downward shot's left edge must lie in
    // columns 214..239 and its bottom (top + 10) strictly between rows 188 and 232.
    auto down = [](int x, int topAfterMove) {
        return ShotRec{
            -1, static_cast<std::int16_t>(x), static_cast<std::int16_t>(topAfterMove - 24)};
    };
    v.P1Shots[0] = down(239, 211);
    v.P1Shots[1] = down(240, 211);
    v.P1Shots[2] = down(220, 231 - 10);
    v.P1Shots[3] = down(220, 189 - 10);
    // Player 1's mask is 30 x 40 at (216, 35): an upward shot (12 high) must start above
    // row 74 and end below row 35.
    v.intP1Y = 35;
    auto up = [](int x, int topAfterMove) {
        return ShotRec{
            -1, static_cast<std::int16_t>(x), static_cast<std::int16_t>(topAfterMove + 24)};
    };
    v.P2Shots[0] = up(245, 73);
    v.P2Shots[1] = up(245, 74);
    v.P2Shots[2] = up(220, 24);
    MoveShots(v, host);
    EXPECT_EQ(v.shpP2TOPWidth, 2000 - 3 * 50);
    EXPECT_EQ(v.P1Shots[1].Active, -1);
    EXPECT_EQ(v.shpP1TOPWidth, 2000 - 2 * 50);
    EXPECT_EQ(v.P2Shots[1].Active, -1);
}

TEST_F(SpriteSizesTest, ComputerGuardsReadTheirOwnMaskAndFireReadsTheOpponents)
{
    v.intCompStep = 5;
    // Right chase only while x + own mask width + 10 < 453: 413 + 40 and 417 + 36 are not.
    v.intP1X = 413;
    v.intP2X = 450;
    CompMoveP1(v, host, random);
    EXPECT_EQ(v.intP1X, 413);
    v.intP1X = 450;
    v.intP2X = 417;
    CompMoveP2(v, host, random);
    EXPECT_EQ(v.intP2X, 417);
    EXPECT_EQ(v.P1Shots[0].Active, 0);
    EXPECT_EQ(v.P2Shots[0].Active, 0);

    // Fire while the left edges are less than the opponent's mask width apart; both movers
    // sit at the left guard, with the opponent further left, so neither moves.
    v.intP1X = 10;
    v.intP2X = -15; // 25 apart: inside Player 2's 26
    CompMoveP1(v, host, random);
    EXPECT_EQ(v.P1Shots[0].Active, -1);
    v.intP2X = 10;
    v.intP1X = -19; // 29 apart: inside Player 1's 30
    CompMoveP2(v, host, random);
    EXPECT_EQ(v.P2Shots[0].Active, -1);

    random.numbers = {0.0f};
    v.intP1X = 450;
    v.intP2X = 416; // 416 + 36 < 453: Player 2's own mask lets it move
    CompMoveP2(v, host, random);
    EXPECT_EQ(v.intP2X, 421);
    EXPECT_TRUE(host.errors.empty());
}

} // namespace
