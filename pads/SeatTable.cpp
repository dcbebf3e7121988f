// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#include "pads/SeatTable.h"

namespace tarnwick {

// Gives pads their seats and finds them again. A pad that already sits keeps its seat; otherwise a
// free seat last used by the same identity wins over the first free one, so with both free, seat
// 2's old pad returns to seat 2.
int SeatTable::connect(PadId pad, const std::string &identity)
{
    if (const int seat = seatOf(pad); seat != 0)
        return seat;
    Seat *chosen = nullptr;
    for (Seat &seat : seats) {
        if (seat.pad)
            continue;
        if (seat.lastIdentity == identity) {
            chosen = &seat;
            break;
        }
        if (!chosen)
            chosen = &seat;
    }
    if (!chosen)
        return 0;
    chosen->pad = pad;
    chosen->lastIdentity = identity;
    return static_cast<int>(chosen - seats.data()) + 1;
}

void SeatTable::disconnect(PadId pad)
{
    for (Seat &seat : seats) {
        // lastIdentity stays, as connect looks for it.
        if (seat.pad == pad)
            seat.pad.reset();
    }
}

int SeatTable::seatOf(PadId pad) const
{
    for (int i = 0; i < seatCount; ++i) {
        if (seats[i].pad == pad)
            return i + 1;
    }
    return 0;
}

} // namespace tarnwick
