// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#include "match/Integer16.h"

#include "match/RunTimeError.h"

#include <cmath>
#include <limits>

namespace tarnwick {

namespace {

constexpr int lowest = std::numeric_limits<std::int16_t>::min();
constexpr int highest = std::numeric_limits<std::int16_t>::max();

// Takes the value wide, so that the range test sees the true result before the narrowing cast.
std::int16_t checked(long long value)
{
    if (value < lowest || value > highest)
        throw RunTimeError::overflow();
    return static_cast<std::int16_t>(value);
}

} // namespace

std::int16_t toInteger(double value)
{
    // Anything outside this window cannot round into range; the test also rejects NaN.
    if (!(value > lowest - 1.0 && value < highest + 1.0))
        throw RunTimeError::overflow();
    const double below = std::floor(value);
    const double fraction = value - below;
    double rounded = below;
    // A tie goes up only from an odd floor, which gives the even neighbour: 2.5 stays 2, 3.5
    // becomes 4. For -2.5 the floor is -3 and fmod gives -1, hence the test against 0 and not 1.
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(below, 2.0) != 0.0))
        rounded = below + 1.0;
    // 32767.5 passes the window but rounds to 32768, so the range is tested again.
    return checked(static_cast<long long>(rounded));
}

std::int16_t addInteger(std::int16_t a, int b)
{
    return checked(static_cast<long long>(a) + b);
}

std::int16_t subtractInteger(std::int16_t a, int b)
{
    return checked(static_cast<long long>(a) - b);
}

} // namespace tarnwick
