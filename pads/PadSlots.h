// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#pragma once

#include "match/MatchVars.h"
#include "pads/PadInput.h"
#include "pads/SeatTable.h"
#include "pads/SharedSlots.h"

#include <bitset>
#include <map>
#include <string>

namespace tarnwick {

/// The pads' side of the key table: each seated pad's controls hold the slots of their keys,
/// beside the keyboard and never against it.
///
/// The rules read the table once per play tick, so a press must last until a tick has seen
/// it: a control that went down holds its slot through the next tick even when it came up
/// before. Back is F2 as one tap: its press holds F2's slot for exactly one tick however long
/// it stays down, because a held F2 toggles the Commands window on every tick. A control
/// still down when a match starts counts as up until it is pressed again, as a key does.
/// A pad that is pulled out lets go of everything at once.
class PadSlots
{
public:
    explicit PadSlots(MatchVars &vars) : v(vars), shared(vars.intKeys) { }

    /// The keyboard, told after the rules' keyDown and keyUp wrote the table.
    void keyPressed(int code) { shared.keyPressed(code); }
    void keyReleased(int code) { shared.keyReleased(code); }

    /// A pad came: returns its seat (1 or 2), or 0 when it has none.
    int connect(PadId pad, const std::string &identity);
    void disconnect(PadId pad);
    int seatOf(PadId pad) const { return seats.seatOf(pad); }
    void setButton(PadId pad, PadButton button, bool down);
    void setAxis(PadId pad, PadAxis axis, int value);

    /// Around each play tick: what went down before tickBegins is what this tick sees.
    void tickBegins();
    void tickEnded();
    /// After the match start cleared the key table.
    void matchStarted();
    /// On a network game's guest only Player 2 plays at this computer: the first seat's pad
    /// drives Player 2's controls (what the guest sends), and the second seat's holds nothing.
    void setGuest(bool guest);

private:
    using Inputs = std::bitset<padInputCount>;
    struct Pad
    {
        Inputs down;
        Inputs ignored; ///< down since before the match start
        Inputs fresh; ///< went down since the last tick began
        Inputs seen; ///< went down before the tick now running
    };

    void setInput(PadId pad, PadInput input, bool down);
    Inputs holding(const Pad &pad) const;
    void update();

    MatchVars &v;
    SharedSlots shared;
    SeatTable seats;
    std::map<PadId, Pad> pads;
    std::bitset<keyCount> held;
    bool onGuest = false;
};

} // namespace tarnwick
