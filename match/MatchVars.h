// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

namespace tarnwick {

/// A 16-bit boolean: -1 is true, 0 is false, and any non-zero value tests as true.
using VbBool = std::int16_t;
inline constexpr VbBool vbTrue = -1;
inline constexpr VbBool vbFalse = 0;

/// One shot of a pool.
struct ShotRec
{
    std::int16_t Active = 0; ///< -1 while the shot flies, 0 when the slot is free
    std::int16_t X = 0; ///< left edge of the shot sprite on the play surface, pixels
    std::int16_t Y = 0; ///< top edge of the shot sprite on the play surface, pixels
};

/// The shared state of the game: the match, the keys, the window flags and the intro counters.
/// One instance lives for the whole run; the rules and the screens work on it directly.
struct MatchVars
{
    std::string strPlayers; ///< player kinds, Player 1 first: "H" human, "C" computer
    std::array<std::int16_t, 256> intKeys{}; ///< by key code: -1 while held, 0 otherwise
    std::int16_t intCompStep = 0; ///< spread of the computer's random step, pixels
    VbBool blnCmdShown = vbFalse; ///< the Commands window is loaded
    VbBool blnShowBG = vbFalse; ///< the play field's background picture is drawn
    std::int16_t intP1X = 0; ///< Player 1's tank, left edge, pixels
    std::int16_t intP1Y = 0; ///< Player 1's tank, top edge, pixels
    std::int16_t intP2X = 0; ///< Player 2's tank, left edge, pixels
    std::int16_t intP2Y = 0; ///< Player 2's tank, top edge, pixels
    std::vector<ShotRec> P1Shots; ///< Player 1's shot pool, lower bound 0
    std::vector<ShotRec> P2Shots; ///< Player 2's shot pool, lower bound 0
    std::int16_t intIntroTicks = 0; ///< intro steps since the current stage began
    std::int16_t intIntroStage = 0; ///< intro stage: 0, 1 or 2
    std::int16_t intBombTicks = 0; ///< position in the intro's bomb cycle
    float shpP1TOPWidth = 0; ///< Player 1's health bar width, twips (2000 full)
    float shpP2TOPWidth = 0; ///< Player 2's health bar width, twips (2000 full)
};

static_assert(std::is_same_v<decltype(ShotRec::Active), std::int16_t>);
static_assert(std::is_same_v<decltype(ShotRec::X), std::int16_t>);
static_assert(std::is_same_v<decltype(ShotRec::Y), std::int16_t>);
static_assert(std::is_same_v<decltype(MatchVars::intKeys)::value_type, std::int16_t>);
static_assert(std::is_same_v<decltype(MatchVars::intCompStep), std::int16_t>);
static_assert(std::is_same_v<decltype(MatchVars::blnCmdShown), std::int16_t>);
static_assert(std::is_same_v<decltype(MatchVars::blnShowBG), std::int16_t>);
static_assert(std::is_same_v<decltype(MatchVars::intP1X), std::int16_t>);
static_assert(std::is_same_v<decltype(MatchVars::intP1Y), std::int16_t>);
static_assert(std::is_same_v<decltype(MatchVars::intP2X), std::int16_t>);
static_assert(std::is_same_v<decltype(MatchVars::intP2Y), std::int16_t>);
static_assert(std::is_same_v<decltype(MatchVars::intIntroTicks), std::int16_t>);
static_assert(std::is_same_v<decltype(MatchVars::intIntroStage), std::int16_t>);
static_assert(std::is_same_v<decltype(MatchVars::intBombTicks), std::int16_t>);

} // namespace tarnwick
