// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

// The pad controls the game reads, named by their place on the pad rather than by a label,
// as the controller database names them alike on every common pad.
namespace tarnwick {

/// A connected pad, by an id its driver gives it for as long as it stays connected.
using PadId = std::int32_t;

enum class PadButton : std::uint8_t {
    dPadUp,
    dPadDown,
    dPadLeft,
    dPadRight,
    south, ///< the bottom face button
    start,
    back,
};

enum class PadAxis : std::uint8_t {
    leftX, ///< left stick, negative to the left
    leftY, ///< left stick, negative upward
    rightTrigger, ///< 0 at rest
};

/// An axis reads -32768 to 32767 (a trigger 0 to 32767). A stick direction or the trigger
/// counts as pressed beyond a quarter of its travel, so a stick resting a little off centre
/// presses nothing.
inline constexpr int axisDeadZone = 8192;

/// What a pad's buttons and axes come to: each either pressed or not.
enum class PadInput : std::uint8_t {
    dPadUp,
    dPadDown,
    dPadLeft,
    dPadRight,
    stickUp,
    stickDown,
    stickLeft,
    stickRight,
    south,
    rightTrigger,
    start,
    back,
};
inline constexpr int padInputCount = 12;

} // namespace tarnwick
