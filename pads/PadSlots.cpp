// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#include "pads/PadSlots.h"

#include "pads/PadMapping.h"

namespace tarnwick {

namespace {
// Collects input per pad and turns it into held key slots. Buttons and axes both end in setInput,
// which records changes; update then works out which slots the seated pads hold and passes the
// differences to SharedSlots. A tap that is down and up between two ticks stays in fresh, becomes
// seen at tickBegins and lets go at tickEnded.
std::size_t bit(PadInput input)
{
    return static_cast<std::size_t>(input);
}
} // namespace

int PadSlots::connect(PadId pad, const std::string &identity)
{
    pads.try_emplace(pad);
    return seats.connect(pad, identity);
}

void PadSlots::disconnect(PadId pad)
{
    pads.erase(pad);
    seats.disconnect(pad);
    update();
}

void PadSlots::setButton(PadId pad, PadButton button, bool down)
{
    setInput(pad, inputOf(button), down);
}

void PadSlots::setAxis(PadId pad, PadAxis axis, int value)
{
    // A value of 8192 is still at rest, 8193 is pressed.
    const bool negative = value < -axisDeadZone;
    const bool positive = value > axisDeadZone;
    switch (axis) {
    case PadAxis::leftX:
        setInput(pad, PadInput::stickLeft, negative);
        setInput(pad, PadInput::stickRight, positive);
        break;
    case PadAxis::leftY:
        setInput(pad, PadInput::stickUp, negative);
        setInput(pad, PadInput::stickDown, positive);
        break;
    case PadAxis::rightTrigger:
        setInput(pad, PadInput::rightTrigger, positive);
        break;
    }
}

void PadSlots::setInput(PadId pad, PadInput input, bool down)
{
    const auto found = pads.find(pad);
    if (found == pads.end())
        return;
    Pad &p = found->second;
    const std::size_t i = bit(input);
    // Axis reports repeat while a stick moves, and without this each one past the dead zone would
    // count as a new press.
    if (p.down.test(i) == down)
        return;
    p.down.set(i, down);
    if (down)
        p.fresh.set(i);
    else
        p.ignored.reset(i);
    update();
}

void PadSlots::tickBegins()
{
    for (auto &[id, p] : pads) {
        p.seen |= p.fresh;
        p.fresh.reset();
    }
}

void PadSlots::tickEnded()
{
    for (auto &[id, p] : pads)
        p.seen.reset();
    update();
}

void PadSlots::matchStarted()
{
    shared.forgetAll();
    // The table is already cleared, so held must be empty too, or update would skip slots it takes
    // as still held.
    held.reset();
    for (auto &[id, p] : pads) {
        p.ignored = p.down;
        p.fresh.reset();
        p.seen.reset();
    }
}

void PadSlots::setGuest(bool guest)
{
    if (guest == onGuest)
        return;
    onGuest = guest;
    update();
}

PadSlots::Inputs PadSlots::holding(const Pad &pad) const
{
    Inputs steady = pad.down & ~pad.ignored;
    // Back is left to fresh and seen, which end with the tick.
    steady.reset(bit(PadInput::back));
    return steady | pad.fresh | pad.seen;
}

void PadSlots::update()
{
    std::bitset<keyCount> now;
    for (const auto &[id, p] : pads) {
        const int seat = seats.seatOf(id);
        const int player = onGuest ? (seat == 1 ? 2 : 0) : seat;
        if (player == 0)
            continue;
        const Inputs inputs = holding(p);
        for (int i = 0; i < padInputCount; ++i) {
            if (!inputs.test(static_cast<std::size_t>(i)))
                continue;
            const int slot = slotFor(player, v.strPlayers, static_cast<PadInput>(i));
            if (slot != noSlot)
                now.set(static_cast<std::size_t>(slot));
        }
    }
    // With D-pad and stick both held left, letting go of one leaves the slot in now, so nothing is
    // written.
    for (int code = 0; code < keyCount; ++code) {
        const auto c = static_cast<std::size_t>(code);
        if (now.test(c) != held.test(c))
            shared.setPadHeld(code, now.test(c));
    }
    held = now;
}

} // namespace tarnwick
