// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#pragma once

#include <string>

// The tests' own scramble, written from the trailer's rule alone (stored code = plain code +
// the plain code to its right, the last one + the seed), so the reader is checked against
// something it does not share code with.
namespace testscramble {

constexpr int knownSeed = 73;

/// `value` padded with carriage returns to `length` and scrambled; the sums are wrapped to a
/// byte, so a caller can also build a field the reader must reject.
inline std::string scramble(const std::string &value, std::size_t length, int seed = knownSeed)
{
    std::string plain = value;
    plain.resize(length, '\r');
    std::string out(length, '\0');
    int right = seed;
    for (std::size_t i = length; i-- > 0;) {
        const int code = static_cast<unsigned char>(plain[i]);
        out[i] = static_cast<char>((code + right) & 0xFF);
        right = code;
    }
    return out;
}

/// The 80 trailer bytes: the folder field (30) then the title field (50).
inline std::string trailer(
    const std::string &title, const std::string &folder, int seed = knownSeed)
{
    return scramble(folder, 30, seed) + scramble(title, 50, seed);
}

} // namespace testscramble
