// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#pragma once

#include "match/MatchVars.h"

#include <string_view>

namespace tarnwick {

/// Where the intro's moving pictures start, pixels within the intro frame (the layout's twips
/// divided by 15).
inline constexpr int introBannerStartLeft = -104;
inline constexpr int introWoodStartTop = 344;
inline constexpr int introBombStartTop = 352;

/// What the intro shows: the places of its three moving pictures and whether the bomb is
/// visible. The counters that drive it are the intro fields of MatchVars.
struct IntroScene
{
    int bannerLeft = introBannerStartLeft; ///< left edge of the scrolling banner
    int woodTop = introWoodStartTop; ///< top edge of the rising tank
    int bombTop = introBombStartTop; ///< top edge of the bomb
    bool bombShown = true;
};

/// Puts the intro back at its start: every counter 0, the pictures at their first places.
/// The bomb keeps its visibility.
void resetIntro(MatchVars &v, IntroScene &scene);

/// One intro step (every 50 ms): stage 0 slides the banner until it has passed the window's
/// right edge, stage 1 raises the tank for 30 steps, stage 2 fires the bomb again and again.
/// Returns the sound that starts with this step, or an empty name.
std::string_view introStep(MatchVars &v, IntroScene &scene, int windowWidth);

} // namespace tarnwick
