// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#include "media/Drawing.h"
#include "tests/media/PixelTesting.h"
#include "tests/media/SyntheticSheet.h"

#include <gtest/gtest.h>

namespace tarnwick::test {
namespace {

// Paints whole match states with DrawField onto a surface filled with stale red and checks single
// pixels against the known colours of a synthetic sheet. The order under test is clear,
// background, tank 1, tank 2, Player 1's shots, Player 2's shots, so a later layer hides an
// earlier one where it is opaque. Errors reach the fixture through a callback and add up over a
// test, which lets the tests check that a failing step ends the frame with a single report.
constexpr int fieldWidth = 453;
constexpr int fieldHeight = 237;
constexpr QRgb stale = 0xFFFF0000; ///< what a previous frame might have left

// The sheet is shared by the suite, while each test gets a new fixture and so begins with an empty
// error list.
class DrawFieldTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { art = new SyntheticSheet; }
    static void TearDownTestSuite()
    {
        delete art;
        art = nullptr;
    }

    // Draws v onto a surface that still holds a stale frame; collects the reported errors.
    QImage draw(const MatchVars &v, const SpriteSheet &sheet)
    {
        QImage s = surface(fieldWidth, fieldHeight, stale);
        // The callback stores into this fixture, so a test can look at the errors after draw has
        // returned.
        DrawField(s, sheet, v, [this](const std::string &e) { errors.push_back(e); });
        return s;
    }
    QImage draw(const MatchVars &v) { return draw(v, art->sheet()); }

    static SyntheticSheet *art;
    std::vector<std::string> errors;
};

SyntheticSheet *DrawFieldTest::art = nullptr;

// Sets nothing but the tank places; a test adds shots and the background flag itself. The
// arguments must fit in 16 bits, as the casts would change larger values.
MatchVars tanksAt(int x1, int y1, int x2, int y2)
{
    MatchVars v;
    v.intP1X = static_cast<std::int16_t>(x1);
    v.intP1Y = static_cast<std::int16_t>(y1);
    v.intP2X = static_cast<std::int16_t>(x2);
    v.intP2Y = static_cast<std::int16_t>(y2);
    return v;
}

// Despite the name, passing vbFalse gives a free slot that still has a position, which is how a
// wrongly drawn free slot can be noticed.
ShotRec flying(int x, int y, std::int16_t active = vbTrue)
{
    return ShotRec{active, static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)};
}

struct PixelFact
{
    int x;
    int y;
    QRgb expected;
    const char *why;
};

TEST_F(DrawFieldTest, StacksBackgroundTanksThenPlayerOneShotsThenPlayerTwoShots)
{
    // Player 1's hull covers x 15-24, y 11-37; Player 2's hull x 20-29, y 16-42.
    MatchVars v = tanksAt(10, 10, 15, 12);
    // Both pools hold a shot at (40, 100), so the pixels there show which pool is drawn last and
    // where each shape is clear.
    v.P1Shots = {flying(21, 20), flying(40, 100)};
    v.P2Shots = {flying(16, 12), flying(40, 100)};
    const QImage s = draw(v);
    // A failed step would end the drawing early and make the pixel checks below misleading, so the
    // test stops here in that case.
    ASSERT_TRUE(errors.empty());

    const PixelFact facts[] = {
        {200, 200, SyntheticSheet::black, "background off: the cleared surface"},
        {17, 30, SyntheticSheet::blueHull, "Player 1's tank alone"},
        {27, 40, SyntheticSheet::woodHull, "Player 2's tank alone"},
        {24, 30, SyntheticSheet::woodHull, "Player 2's tank covers Player 1's"},
        {14, 20, SyntheticSheet::outlineInk, "grey outline pixel on black"},
        {21, 21, SyntheticSheet::downFlame, "Player 1's shot covers Player 2's tank"},
        {21, 20, SyntheticSheet::woodHull, "shot's clear top row leaves the tank"},
        {22, 21, SyntheticSheet::woodHull, "shot's clear second-row middle leaves the tank"},
        {16, 12, SyntheticSheet::upFlame, "Player 2's shot covers Player 1's tank"},
        {16, 19, SyntheticSheet::blueHull, "upward shot's clear bottom row"},
        {17, 18, SyntheticSheet::blueHull, "upward shot's clear middle pixel"},
        {40, 103, SyntheticSheet::upFlame, "Player 2's shot drawn over Player 1's"},
        {40, 100, SyntheticSheet::upFlame, "only the upward shot is opaque here"},
        {40, 107, SyntheticSheet::downFlame, "only the downward shot is opaque here"},
        {41, 106, SyntheticSheet::downFlame, "the upward shot is clear here"},
    };
    for (const PixelFact &f : facts)
        EXPECT_EQ(hex(word(s, f.x, f.y)), hex(f.expected)) << f.why << " at " << f.x << "," << f.y;
}

class DrawFieldBackground : public DrawFieldTest, public ::testing::WithParamInterface<int>
{
};

// The flag counts as set for 1 as well as for -1, so it must be tested against zero and not
// compared with vbTrue.
TEST_P(DrawFieldBackground, ShownForAnyNonZeroFlagAndClippedToTheSurface)
{
    MatchVars v = tanksAt(100, 5, 100, 197);
    v.blnShowBG = static_cast<VbBool>(GetParam());
    const QImage s = draw(v);
    ASSERT_TRUE(errors.empty());
    const bool shown = GetParam() != 0;
    // The four corners and one inner point, all clear of the tanks; (452, 236) is the last pixel
    // of the 453 x 237 surface.
    for (const auto &[x, y] : {std::pair{0, 0}, {452, 0}, {0, 236}, {452, 236}, {300, 120}}) {
        // Cleared first, so the picture shows exactly and nothing of the stale frame remains.
        const QRgb expected = shown ? SyntheticSheet::bgPixel(x, y) : SyntheticSheet::black;
        EXPECT_EQ(hex(word(s, x, y)), hex(expected)) << x << "," << y;
    }
    EXPECT_EQ(hex(word(s, 110, 20)), hex(SyntheticSheet::blueHull)); // tanks either way
    EXPECT_EQ(hex(word(s, 110, 210)), hex(SyntheticSheet::woodHull));
}

INSTANTIATE_TEST_SUITE_P(Flags, DrawFieldBackground, ::testing::Values(0, -1, 1));

TEST_F(DrawFieldTest, GrownPoolIsDrawnToItsUpperBoundAndFreeSlotsAreSkipped)
{
    MatchVars v = tanksAt(0, 0, 0, 197);
    // Eight free slots come first, so the flying shot behind them is reached only if drawing
    // neither stops at a free slot nor at the sixth.
    for (int i = 0; i < 8; ++i)
        v.P1Shots.push_back(flying(200 + 10 * i, 50, vbFalse));
    v.P1Shots.push_back(flying(300, 100)); // slot 8, beyond the six a match starts with
    v.P2Shots.resize(7); // all free but the last
    v.P2Shots[6] = flying(350, 100, 1); // any non-zero Active flies
    const QImage s = draw(v);
    ASSERT_TRUE(errors.empty());
    // Sampled one row below the shot's top, because the downward shot's top row is clear. The
    // upward shot is opaque at its top left corner, so row 100 serves for it.
    EXPECT_EQ(hex(word(s, 300, 101)), hex(SyntheticSheet::downFlame));
    EXPECT_EQ(hex(word(s, 350, 100)), hex(SyntheticSheet::upFlame));
    // Row 52 is two below the slots' top, past the clear first row, where black would prove
    // nothing.
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(hex(word(s, 200 + 10 * i, 52)), hex(SyntheticSheet::black)) << "slot " << i;
}

TEST_F(DrawFieldTest, EmptyPoolsAndSpritesOffTheSurfaceDrawNothingAndRaiseNothing)
{
    // These places are at or near the 16-bit limits, so adding a sprite's size to 32767 must not
    // wrap round to a place on the surface.
    MatchVars v = tanksAt(-100, -100, 32767, 32767);
    v.P1Shots = {flying(-32768, 5), flying(5, 32767)};
    const QImage s = draw(v);
    EXPECT_TRUE(errors.empty());
    // Comparing whole images also catches a stray pixel far from the sprites and any red left from
    // the stale frame.
    EXPECT_TRUE(s == surface(fieldWidth, fieldHeight, SyntheticSheet::black));
}

struct MissingCase
{
    const char *name;
    const char *missing;
    VbBool showBG;
    // Counts the steps finished before the missing picture is needed; 5 means that nothing fails,
    // as when the background is off and picBG is not read.
    int drawnSteps; ///< of background, tank 1, tank 2, P1 shots, P2 shots
};

class DrawFieldMissing : public DrawFieldTest, public ::testing::WithParamInterface<MissingCase>
{
};

TEST_P(DrawFieldMissing, FailingStepStopsTheDrawingAndIsReportedOnce)
{
    const MissingCase &c = GetParam();
    const SyntheticSheet broken({c.missing});
    MatchVars v = tanksAt(100, 5, 300, 197);
    v.blnShowBG = c.showBG;
    v.P1Shots = {flying(20, 100)};
    v.P2Shots = {flying(60, 100)};
    const QImage s = draw(v, broken.sheet());

    const bool fails = c.drawnSteps < 5;
    ASSERT_EQ(errors.size(), fails ? 1U : 0U);
    if (fails) {
        // The report has to name the picture that could not be used.
        EXPECT_NE(errors[0].find(c.missing), std::string::npos) << errors[0];
    }
    // The flag is needed as well as the count: with the background off, all 5 steps finish and yet
    // no background is there.
    const bool bgDrawn = c.showBG != 0 && c.drawnSteps >= 1;
    EXPECT_EQ(
        hex(word(s, 200, 120)), hex(bgDrawn ? SyntheticSheet::bgPixel(200, 120) : 0xFF000000));
    // Each sprite's pixel is either drawn over the background or the background alone.
    const auto under = [&](int x, int y) {
        return bgDrawn ? SyntheticSheet::bgPixel(x, y) : SyntheticSheet::black;
    };
    const PixelFact sprites[] = {
        {110, 20, SyntheticSheet::blueHull, "tank 1"},
        {310, 210, SyntheticSheet::woodHull, "tank 2"},
        {20, 101, SyntheticSheet::downFlame, "P1 shot"},
        {60, 100, SyntheticSheet::upFlame, "P2 shot"},
    };
    for (int step = 0; step < 4; ++step) {
        const PixelFact &f = sprites[step];
        // The background is step 1, so the sprite at index step needs step + 2 finished steps.
        // With PicWoodMask missing the count is 2: tank 1 at index 0 is drawn, while tank 2 at
        // index 1 would need 3 and is not.
        const QRgb expected = c.drawnSteps >= step + 2 ? f.expected : under(f.x, f.y);
        EXPECT_EQ(hex(word(s, f.x, f.y)), hex(expected)) << f.why;
    }
}

INSTANTIATE_TEST_SUITE_P(Pictures, DrawFieldMissing,
    ::testing::Values(MissingCase{"Background", "picBG", vbTrue, 0},
        MissingCase{"BackgroundOffIsNeverRead", "picBG", vbFalse, 5},
        MissingCase{"TankOneImage", "picBlue", vbTrue, 1},
        MissingCase{"TankTwoMask", "PicWoodMask", vbTrue, 2},
        MissingCase{"DownShot", "picShotDownMask", vbTrue, 3},
        MissingCase{"UpShot", "picShotUp", vbTrue, 4}),
    [](const auto &testInfo) { return std::string(testInfo.param.name); });

// Both frames go onto the same surface. The second must complete by itself and add no error, so
// the count stays at the one from the first frame.
TEST_F(DrawFieldTest, NextFrameAfterAFailureStartsAgainFromACleanSurface)
{
    const SyntheticSheet broken({"picBlue"});
    MatchVars v = tanksAt(100, 5, 300, 197);
    QImage s = surface(fieldWidth, fieldHeight, stale);
    DrawField(s, broken.sheet(), v, [this](const std::string &e) { errors.push_back(e); });
    DrawField(s, art->sheet(), v, [this](const std::string &e) { errors.push_back(e); });
    EXPECT_EQ(errors.size(), 1U);
    EXPECT_EQ(hex(word(s, 110, 20)), hex(SyntheticSheet::blueHull));
    EXPECT_EQ(hex(word(s, 310, 210)), hex(SyntheticSheet::woodHull));
}

} // namespace
} // namespace tarnwick::test
