// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#include "pads/PadMapping.h"

#include "match/MatchRules.h"

#include <array>

namespace tarnwick {

namespace {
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
    if (input == PadInput::Start)
        return vkEscape;
    if (input == PadInput::Back)
        return vkF2;
    if (seatIsComputer(seat, players))
        return noSlot;
    const PlayerKeys &keys = seatKeys[seat - 1];
    switch (input) {
    case PadInput::DPadLeft:
    case PadInput::StickLeft:
        return keys.left;
    case PadInput::DPadRight:
    case PadInput::StickRight:
        return keys.right;
    case PadInput::DPadUp:
    case PadInput::StickUp:
        return keys.up;
    case PadInput::DPadDown:
    case PadInput::StickDown:
        return keys.down;
    case PadInput::South:
    case PadInput::RightTrigger:
        return keys.fire;
    default:
        return noSlot;
    }
}

PadInput inputOf(PadButton button)
{
    switch (button) {
    case PadButton::DPadUp:
        return PadInput::DPadUp;
    case PadButton::DPadDown:
        return PadInput::DPadDown;
    case PadButton::DPadLeft:
        return PadInput::DPadLeft;
    case PadButton::DPadRight:
        return PadInput::DPadRight;
    case PadButton::South:
        return PadInput::South;
    case PadButton::Start:
        return PadInput::Start;
    case PadButton::Back:
        break;
    }
    return PadInput::Back;
}

} // namespace tarnwick
