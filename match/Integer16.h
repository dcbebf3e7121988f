// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#pragma once

#include "match/MatchVars.h"

#include <cstdint>

// The rules' arithmetic: 16-bit integers that raise "Overflow" instead of wrapping, and
// conversions from single-precision geometry that round halves to even.
namespace tarnwick {

inline constexpr bool isTrue(VbBool value)
{
    return value != 0;
}

/// Widens an integer for a comparison or sum made in single precision.
inline constexpr float single(int value)
{
    return static_cast<float>(value);
}

/// Rounds to the nearest integer, halves to even; throws RunTimeError "Overflow" when the
/// result does not fit in 16 bits (NaN and infinities included).
std::int16_t toInteger(double value);

/// 16-bit sum and difference; throw RunTimeError "Overflow" when the result does not fit.
std::int16_t addInteger(std::int16_t a, int b);
std::int16_t subtractInteger(std::int16_t a, int b);

} // namespace tarnwick
