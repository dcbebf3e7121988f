// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#include "match/IntroStep.h"

#include "match/MatchRules.h"

#include <cstdint>
#include <limits>

namespace tarnwick {

namespace {
constexpr int bannerStep = 8;
constexpr int woodStep = 4;
constexpr int woodRiseSteps = 30;
constexpr int bombStep = 12;
constexpr int bombShownAt = 1;
constexpr int bombHitSoundAt = 23;
constexpr int bombStopsAt = 40;
constexpr int bombCycleEnd = 43;
constexpr int bombPauseStart = -500;
} // namespace

void resetIntro(MatchVars &v, IntroScene &scene)
{
    v.intIntroTicks = 0;
    v.intIntroStage = 0;
    v.intBombTicks = 0;
    scene.bannerLeft = introBannerStartLeft;
    scene.woodTop = introWoodStartTop;
    scene.bombTop = introBombStartTop;
}

std::string_view introStep(MatchVars &v, IntroScene &scene, int windowWidth)
{
    std::string_view sound;
    // Stage 2 counts steps without end and nothing reads them there: the counter stops at
    // its top rather than run past the 16-bit range.
    if (v.intIntroTicks < std::numeric_limits<std::int16_t>::max())
        ++v.intIntroTicks;
    switch (v.intIntroStage) {
    case 0:
        scene.bannerLeft += bannerStep;
        // From -104 in steps of 8, a window 640 pixels wide is passed on step 93, when the left
        // edge reaches 640.
        if (scene.bannerLeft >= windowWidth) {
            v.intIntroStage = 1;
            v.intIntroTicks = 0;
        }
        break;
    case 1:
        scene.woodTop -= woodStep;
        // The counter rises before the switch, so this is the stage's 30th step: from its start at
        // 344 the tank has climbed 120 pixels to 224, and the bomb is then set to the same top
        // edge.
        if (v.intIntroTicks == woodRiseSteps) {
            v.intIntroStage = 2;
            v.intIntroTicks = 0;
            scene.bombTop = scene.woodTop;
        }
        break;
    case 2:
        ++v.intBombTicks;
        if (v.intBombTicks == bombShownAt) {
            scene.bombShown = true;
            sound = shotSound;
        }
        if (v.intBombTicks == bombHitSoundAt)
            sound = hitSound;
        if (v.intBombTicks == bombCycleEnd) {
            // The count climbs back from -500, so 501 steps pass before it reads 1 again and the
            // next shot starts.
            v.intBombTicks = bombPauseStart;
            scene.bombShown = false;
            scene.bombTop = scene.woodTop;
        }
        // Must follow the wrap above: the count is then -500, so the bomb stays at the tank's top
        // edge. Counts 1 to 39 lift it 468 pixels in all; 40 to 42 leave it still.
        if (v.intBombTicks > 0 && v.intBombTicks < bombStopsAt)
            scene.bombTop -= bombStep;
        break;
    default:
        break;
    }
    return sound;
}

} // namespace tarnwick
