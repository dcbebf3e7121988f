// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#include "match/ClockRandomSource.h"

#include <chrono>
#include <cstdint>

namespace tarnwick {

namespace {
// 24 random bits fill a float's mantissa exactly, so the result can never round up to 1.
constexpr int floatBits = 24;
constexpr int droppedBits = 32 - floatBits;
constexpr float unit = 1.0f / static_cast<float>(1u << floatBits);
} // namespace

void ClockRandomSource::reseedFromClock()
{
    const auto ticks
        = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    generator.seed(static_cast<std::uint32_t>(ticks ^ (ticks >> 32)));
}

float ClockRandomSource::next()
{
    return static_cast<float>(static_cast<std::uint32_t>(generator()) >> droppedBits) * unit;
}

} // namespace tarnwick
