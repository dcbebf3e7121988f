// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#include "pads/PadMapping.h"

#include "match/MatchRules.h"

#include <array>

namespace tarnwick {

namespace {
// Turns a pad's buttons, sticks and trigger into slots of the key table. inputOf reduces a button
// to an input, and slotFor finds the key for that input from the seat and the kind of player on
// it. Neither keeps any state, so a change of the players string shows at the next call.
struct PlayerKeys
{
    int left, right, up, down, fire;
};
constexpr std::array<PlayerKeys, 2> seatKeys{{
    {vkLeft, vkRight, vkUp, vkDown, vk0},
    {vkA, vkD, vkW, vkS, vk1},
}};

bool seatIsComputer(int seat, const std::string &players)
{
    return seat == 1 ? firstPlayerIs(players, computerKind) : lastPlayerIs(players, computerKind);
}
} // namespace

int slotFor(int seat, const std::string &players, PadInput input)
{
    if (seat != 1 && seat != 2)
        return noSlot;
    // Start and Back come before the computer test, so a pad on a computer's seat still reaches
    // Esc and F2.
    if (input == PadInput::start)
        return vkEscape;
    if (input == PadInput::back)
        return vkF2;
    if (seatIsComputer(seat, players))
        return noSlot;
    // Seats count from 1, the array from 0: stickLeft on seat 2 reads seatKeys[1] and gives vkA.
    const PlayerKeys &keys = seatKeys[seat - 1];
    switch (input) {
    case PadInput::dPadLeft:
    case PadInput::stickLeft:
        return keys.left;
    case PadInput::dPadRight:
    case PadInput::stickRight:
        return keys.right;
    case PadInput::dPadUp:
    case PadInput::stickUp:
        return keys.up;
    case PadInput::dPadDown:
    case PadInput::stickDown:
        return keys.down;
    case PadInput::south:
    case PadInput::rightTrigger:
        return keys.fire;
    default:
        return noSlot;
    }
}

PadInput inputOf(PadButton button)
{
    switch (button) {
    case PadButton::dPadUp:
        return PadInput::dPadUp;
    case PadButton::dPadDown:
        return PadInput::dPadDown;
    case PadButton::dPadLeft:
        return PadInput::dPadLeft;
    case PadButton::dPadRight:
        return PadInput::dPadRight;
    case PadButton::south:
        return PadInput::south;
    case PadButton::start:
        return PadInput::start;
    case PadButton::back:
        break;
    }
    return PadInput::back;
}

} // namespace tarnwick
