// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#pragma once

#include "pads/PadInput.h"

#include <array>
#include <optional>
#include <string>

namespace tarnwick {

/// Which pad is which player. The first pad connected takes seat 1 (Player 1), the second
/// seat 2; a seat left by a pad that was pulled out goes to the next pad that connects, and
/// first to that same pad (by its identity) when it comes back. A pad connected while both
/// seats are taken gets none and stays without one, even when a seat frees later, so that a
/// seat waits for its own pad to return.
class SeatTable
{
public:
    static constexpr int seatCount = 2;

    /// Seats a newly connected pad; returns its seat (1 or 2), or 0 when both are taken.
    /// The identity names the device across plugging (same model and serial, same identity).
    int connect(PadId pad, const std::string &identity);
    /// Frees the pad's seat, remembering whose it was.
    void disconnect(PadId pad);
    /// The pad's seat, or 0.
    int seatOf(PadId pad) const;

private:
    struct Seat
    {
        std::optional<PadId> pad;
        std::string lastIdentity; ///< of the pad that sat here last
    };
    std::array<Seat, seatCount> seats;
};

} // namespace tarnwick
