// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <vector>

namespace tarnwick::net::fuzz {

/// The decoders' property: any bytes are either refused with a reason, or read as a message
/// that encodes back to exactly the same bytes (so nothing was read past, skipped or left
/// unchecked); the encoder never refuses what the decoder let through. Aborts otherwise.
template <typename DecodeFn, typename EncodeFn>
void checkRoundTrip(
    const std::uint8_t *data, std::size_t size, DecodeFn decodeIt, EncodeFn encodeIt)
{
    const auto decoded = decodeIt(data, size);
    if (!decoded.message) {
        if (decoded.error.empty())
            std::abort();
        return;
    }
    if (!decoded.error.empty())
        std::abort();
    try {
        if (encodeIt(*decoded.message) != std::vector<std::uint8_t>(data, data + size))
            std::abort();
    } catch (const std::invalid_argument &) {
        std::abort();
    }
}

} // namespace tarnwick::net::fuzz
