// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
// The intro's steps without a window: its stages, the bomb's cycle and its sounds.
#include "match/IntroStep.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

using namespace tarnwick;

namespace {

constexpr int mainWindowWidth = 491;
const std::string shot = "SND\\Shot.wav";
const std::string hit = "SND\\Hit.wav";

/// The state after a number of steps from the start, and the sound of the last step.
struct StepCase
{
    const char *name;
    int steps;
    int windowWidth;
    int stage;
    int ticks;
    int bombTicks;
    int bannerLeft;
    int woodTop;
    int bombTop;
    bool bombShown;
    std::string sound;
};

[[maybe_unused]] std::ostream &operator<<(std::ostream &os, const StepCase &c)
{
    return os << c.name;
}

class IntroStepTest : public ::testing::TestWithParam<StepCase>
{
};

TEST_P(IntroStepTest, StepsFromTheStartLeaveTheIntroWhereTheTableSays)
{
    const StepCase &c = GetParam();
    MatchVars v;
    IntroScene scene;
    resetIntro(v, scene);
    std::string lastSound;
    for (int i = 0; i < c.steps; ++i)
        lastSound = std::string(introStep(v, scene, c.windowWidth));
    EXPECT_EQ(v.intIntroStage, c.stage);
    EXPECT_EQ(v.intIntroTicks, c.ticks);
    EXPECT_EQ(v.intBombTicks, c.bombTicks);
    EXPECT_EQ(scene.bannerLeft, c.bannerLeft);
    EXPECT_EQ(scene.woodTop, c.woodTop);
    EXPECT_EQ(scene.bombTop, c.bombTop);
    EXPECT_EQ(scene.bombShown, c.bombShown);
    EXPECT_EQ(lastSound, c.sound);
}

// Stage 0 moves the banner 8 pixels a step from -104; stage 1 raises the tank 4 a step from
// 344; the bomb starts at the tank's top (224) and flies 12 a step.
INSTANTIATE_TEST_SUITE_P(Steps, IntroStepTest,
    ::testing::Values(StepCase{"Start", 0, mainWindowWidth, 0, 0, 0, -104, 344, 352, true, ""},
        StepCase{"BannerOneStepShort", 74, mainWindowWidth, 0, 74, 0, 488, 344, 352, true, ""},
        StepCase{"BannerPastTheEdge", 75, mainWindowWidth, 1, 0, 0, 496, 344, 352, true, ""},
        StepCase{"NarrowerWindowEndsTheBannerSooner", 73, 473, 1, 0, 0, 480, 344, 352, true, ""},
        StepCase{"TankOneStepShort", 104, mainWindowWidth, 1, 29, 0, 496, 228, 352, true, ""},
        StepCase{"TankUpBombAtItsGun", 105, mainWindowWidth, 2, 0, 0, 496, 224, 224, true, ""},
        StepCase{"BombFired", 106, mainWindowWidth, 2, 1, 1, 496, 224, 212, true, shot},
        StepCase{"BombStillQuiet", 127, mainWindowWidth, 2, 22, 22, 496, 224, -40, true, ""},
        StepCase{"BombHits", 128, mainWindowWidth, 2, 23, 23, 496, 224, -52, true, hit},
        StepCase{"BombAtItsTop", 144, mainWindowWidth, 2, 39, 39, 496, 224, -244, true, ""},
        StepCase{"BombWaitsAtItsTop", 147, mainWindowWidth, 2, 42, 42, 496, 224, -244, true, ""},
        StepCase{"CycleEndsHidden", 148, mainWindowWidth, 2, 43, -500, 496, 224, 224, false, ""},
        StepCase{"PauseEnds", 648, mainWindowWidth, 2, 543, 0, 496, 224, 224, false, ""},
        StepCase{"NextCycleFires", 649, mainWindowWidth, 2, 544, 1, 496, 224, 212, true, shot},
        // Half an hour of steps: the stage counter stops at its 16-bit top.
        StepCase{"LongRunHoldsTheCounter", 36000, mainWindowWidth, 2, 32767, -486, 496, 224, 224,
            false, ""}),
    [](const ::testing::TestParamInfo<StepCase> &testInfo) {
        return std::string(testInfo.param.name);
    });

TEST(IntroResetTest, ResetStartsOverButKeepsTheBombsVisibility)
{
    MatchVars v;
    IntroScene scene;
    resetIntro(v, scene);
    for (int i = 0; i < 148; ++i) // to the end of the first bomb cycle: hidden
        introStep(v, scene, mainWindowWidth);
    ASSERT_FALSE(scene.bombShown);
    resetIntro(v, scene);
    EXPECT_EQ(v.intIntroStage, 0);
    EXPECT_EQ(v.intIntroTicks, 0);
    EXPECT_EQ(v.intBombTicks, 0);
    EXPECT_EQ(scene.bannerLeft, -104);
    EXPECT_EQ(scene.woodTop, 344);
    EXPECT_EQ(scene.bombTop, 352);
    EXPECT_FALSE(scene.bombShown);
    // The bomb shows again with the next cycle's first count.
    for (int i = 0; i < 106; ++i)
        introStep(v, scene, mainWindowWidth);
    EXPECT_TRUE(scene.bombShown);
}

TEST(IntroResetTest, EachCycleSoundsTheShotThenTheHit)
{
    MatchVars v;
    IntroScene scene;
    resetIntro(v, scene);
    std::vector<std::pair<int, std::string>> sounds;
    for (int step = 1; step <= 105 + 2 * 543; ++step) {
        const std::string_view sound = introStep(v, scene, mainWindowWidth);
        if (!sound.empty())
            sounds.emplace_back(step, std::string(sound));
    }
    EXPECT_EQ(sounds,
        (std::vector<std::pair<int, std::string>>{
            {106, shot}, {128, hit}, {106 + 543, shot}, {128 + 543, hit}}));
}

} // namespace
