// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

// The fixed numbers of a match. Sprite sizes are not here: they are read from the sprite
// sheet at each use.
namespace tarnwick {

/// Key codes read by the rules (the Windows virtual-key codes).
inline constexpr int vkEscape = 27;
inline constexpr int vkF1 = 112;
inline constexpr int vkF2 = 113;
inline constexpr int vkLeft = 37;
inline constexpr int vkUp = 38;
inline constexpr int vkRight = 39;
inline constexpr int vkDown = 40;
inline constexpr int vk0 = 48;
inline constexpr int vk1 = 49;
inline constexpr int vkA = 65;
inline constexpr int vkD = 68;
inline constexpr int vkS = 83;
inline constexpr int vkW = 87;
inline constexpr int keyCount = 256;

/// Names of the sprite-sheet pictures whose sizes the rules read.
inline constexpr std::string_view picBlue = "picBlue";
inline constexpr std::string_view picBlueMask = "picBlueMask";
inline constexpr std::string_view PicWoodMask = "PicWoodMask";
inline constexpr std::string_view picShotDownMask = "picShotDownMask";
inline constexpr std::string_view picShotUpMask = "picShotUpMask";

inline constexpr char humanKind = 'H';
inline constexpr char computerKind = 'C';
inline constexpr std::string_view bothComputers = "CC";

inline bool firstPlayerIs(const std::string &players, char kind)
{
    return !players.empty() && players.front() == kind;
}

inline bool lastPlayerIs(const std::string &players, char kind)
{
    return !players.empty() && players.back() == kind;
}

/// The two sound files, relative to the working directory.
inline constexpr std::string_view shotSound = "SND\\Shot.wav";
inline constexpr std::string_view hitSound = "SND\\Hit.wav";

/// A human tank's step per tick, and the margin its moves keep from the field's edges.
inline constexpr int tankStep = 10;
inline constexpr int edgeMargin = 10;
/// Player 1 moves down while its top edge is above this row.
inline constexpr int p1LowestTop = 60;
/// Player 2 may rise this far above its bottom row (measured from the field's bottom).
inline constexpr int p2RiseReach = 60;
inline constexpr int p1StartTop = 5;
inline constexpr int p2StartGap = 5;

inline constexpr int shotSpeed = 24;
inline constexpr int poolStartSlots = 6;
inline constexpr int poolGrowth = 3;

/// Health bar widths, twips.
inline constexpr float barFull = 2000;
inline constexpr float hitDamage = 50;
inline constexpr float barOutAt = 15;

/// Computer steps are Int(spread * r + compStepBase).
inline constexpr int compStepBase = 5;
inline constexpr int compSpreadOne = 5;
inline constexpr int compSpreadBoth = 15;
/// A computer chases right only while its right edge stays this far inside the field.
inline constexpr int chaseMargin = 10;

} // namespace tarnwick
