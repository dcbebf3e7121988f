// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
// Any bytes as a discovery datagram: either refused with a reason, or a query or answer that
// encodes back to exactly the same bytes.
#include "net/Discovery.h"

#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const tarnwick::net::DecodedDiscovery decoded = tarnwick::net::decodeDiscovery({data, size});
    if (!decoded.message) {
        if (decoded.error.empty())
            std::abort();
        return 0;
    }
    if (!decoded.error.empty() || !tarnwick::net::isDiscovery({data, size}))
        std::abort();
    try {
        const std::vector<std::uint8_t> again = tarnwick::net::encodeDiscovery(*decoded.message);
        if (again != std::vector<std::uint8_t>(data, data + size))
            std::abort();
    } catch (const std::invalid_argument &) {
        std::abort(); // the decoder let through what may not be sent
    }
    return 0;
}
