// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

namespace artgen {

/// A small fixed-seed generator (xorshift64*), so every run draws the same texture.
class Rng
{
public:
    explicit Rng(std::uint64_t seed) : state(seed ? seed : 1) { }

    std::uint32_t next();
    /// A value in [lo, hi], both ends included.
    int range(int lo, int hi);
    /// A value in [0, 1).
    double unit();

private:
    std::uint64_t state;
};

} // namespace artgen
