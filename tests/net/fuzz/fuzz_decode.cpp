// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
// Any bytes as a network packet: either refused with a reason, or a message that encodes
// back to exactly the same bytes (so nothing was read past, skipped or left unchecked).
#include "net/Protocol.h"
#include "tests/net/fuzz/RoundTrip.h"

#include <cstdint>

using namespace tarnwick::net;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzz::checkRoundTrip(
        data, size,
        [](const std::uint8_t *bytes, std::size_t length) {
            return decode({bytes, length});
        },
        [](const Message &message) { return encode(message); });
    return 0;
}
