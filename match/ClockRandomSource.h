// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#pragma once

#include "match/MatchHost.h"

#include <random>

namespace tarnwick {

/// The game's random numbers for the computer player: a generator reseeded from the clock
/// at each computer move, drawing uniform numbers in [0, 1).
class ClockRandomSource final : public RandomSource
{
public:
    void reseedFromClock() override;
    float next() override;

private:
    std::mt19937 generator;
};

} // namespace tarnwick
