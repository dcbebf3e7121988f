// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#include "tools/artgen/Rng.h"

namespace artgen {

std::uint32_t Rng::next()
{
    // Zero would stay zero for good; the constructor rules it out, and these reversible steps
    // never reach it.
    state ^= state >> 12;
    state ^= state << 25;
    state ^= state >> 27;
    return static_cast<std::uint32_t>((state * 0x2545F4914F6CDD1DULL) >> 32);
}

int Rng::range(int lo, int hi)
{
    const auto span = static_cast<std::uint32_t>(hi - lo + 1);
    return lo + static_cast<int>(next() % span);
}

double Rng::unit()
{
    // Dividing by 2^32 keeps the largest draw, 2^32 - 1, below 1.
    constexpr double scale = 1.0 / 4294967296.0;
    return next() * scale;
}

} // namespace artgen
