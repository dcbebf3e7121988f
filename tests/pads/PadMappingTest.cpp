// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#include "pads/PadMapping.h"
#include "match/MatchRules.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

using namespace tarnwick;

namespace {

struct MappingCase
{
    int seat;
    std::string players;
    PadInput input;
    int slot;
};

[[maybe_unused]] std::ostream &operator<<(std::ostream &os, const MappingCase &c)
{
    return os << "seat " << c.seat << " of \"" << c.players << "\", input "
              << static_cast<int>(c.input);
}

class SlotForTest : public ::testing::TestWithParam<MappingCase>
{
};

TEST_P(SlotForTest, HoldsTheKeyOfItsPlayer)
{
    const MappingCase &c = GetParam();
    EXPECT_EQ(slotFor(c.seat, c.players, c.input), c.slot);
}

INSTANTIATE_TEST_SUITE_P(Table, SlotForTest,
    ::testing::Values(
        // Player 1: the arrows and 0, from the D-pad and the stick alike.
        MappingCase{1, "HH", PadInput::dPadLeft, vkLeft},
        MappingCase{1, "HH", PadInput::stickLeft, vkLeft},
        MappingCase{1, "HH", PadInput::dPadRight, vkRight},
        MappingCase{1, "HH", PadInput::stickRight, vkRight},
        MappingCase{1, "HH", PadInput::dPadUp, vkUp}, MappingCase{1, "HH", PadInput::stickUp, vkUp},
        MappingCase{1, "HH", PadInput::dPadDown, vkDown},
        MappingCase{1, "HH", PadInput::stickDown, vkDown},
        MappingCase{1, "HH", PadInput::south, vk0},
        MappingCase{1, "HH", PadInput::rightTrigger, vk0},
        // Player 2: W A S D and 1.
        MappingCase{2, "HH", PadInput::dPadLeft, vkA},
        MappingCase{2, "HH", PadInput::stickLeft, vkA},
        MappingCase{2, "HH", PadInput::dPadRight, vkD},
        MappingCase{2, "HH", PadInput::stickRight, vkD},
        MappingCase{2, "HH", PadInput::dPadUp, vkW}, MappingCase{2, "HH", PadInput::stickUp, vkW},
        MappingCase{2, "HH", PadInput::dPadDown, vkS},
        MappingCase{2, "HH", PadInput::stickDown, vkS}, MappingCase{2, "HH", PadInput::south, vk1},
        MappingCase{2, "HH", PadInput::rightTrigger, vk1},
        // The game keys, for every seat and every kind of player.
        MappingCase{1, "HH", PadInput::start, vkEscape}, MappingCase{2, "HH", PadInput::back, vkF2},
        MappingCase{1, "CC", PadInput::start, vkEscape}, MappingCase{2, "CC", PadInput::back, vkF2},
        // A computer's pad moves and fires nothing; the other seat's pad is untouched.
        MappingCase{1, "CH", PadInput::dPadLeft, noSlot},
        MappingCase{1, "CH", PadInput::south, noSlot},
        MappingCase{1, "CH", PadInput::rightTrigger, noSlot},
        MappingCase{2, "CH", PadInput::dPadLeft, vkA},
        MappingCase{2, "HC", PadInput::stickDown, noSlot},
        MappingCase{2, "HC", PadInput::south, noSlot}, MappingCase{1, "HC", PadInput::south, vk0},
        // Before the setup screens ran, nobody is the computer yet.
        MappingCase{1, "", PadInput::south, vk0}, MappingCase{2, "", PadInput::dPadUp, vkW},
        // No seat, no slot.
        MappingCase{0, "HH", PadInput::south, noSlot},
        MappingCase{3, "HH", PadInput::start, noSlot}));

} // namespace
