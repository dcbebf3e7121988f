// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
// Any bytes as a discovery datagram: refused with a reason, or a query or answer that encodes
// back to exactly the same bytes; what is read always starts as discovery's.
#include "net/Discovery.h"
#include "tests/net/fuzz/RoundTrip.h"

#include <cstdint>
#include <cstdlib>

using namespace tarnwick::net;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzz::checkRoundTrip(
        data, size,
        [](const std::uint8_t *bytes, std::size_t length) {
            DecodedDiscovery decoded = decodeDiscovery({bytes, length});
            if (decoded.message && !isDiscovery({bytes, length}))
                std::abort();
            return decoded;
        },
        [](const DiscoveryMessage &message) { return encodeDiscovery(message); });
    return 0;
}
