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
        MappingCase{1, "HH", PadInput::DPadLeft, vkLeft},
        MappingCase{1, "HH", PadInput::StickLeft, vkLeft},
        MappingCase{1, "HH", PadInput::DPadRight, vkRight},
        MappingCase{1, "HH", PadInput::StickRight, vkRight},
        MappingCase{1, "HH", PadInput::DPadUp, vkUp}, MappingCase{1, "HH", PadInput::StickUp, vkUp},
        MappingCase{1, "HH", PadInput::DPadDown, vkDown},
        MappingCase{1, "HH", PadInput::StickDown, vkDown},
        MappingCase{1, "HH", PadInput::South, vk0},
        MappingCase{1, "HH", PadInput::RightTrigger, vk0},
        // Player 2: W A S D and 1.
        MappingCase{2, "HH", PadInput::DPadLeft, vkA},
        MappingCase{2, "HH", PadInput::StickLeft, vkA},
        MappingCase{2, "HH", PadInput::DPadRight, vkD},
        MappingCase{2, "HH", PadInput::StickRight, vkD},
        MappingCase{2, "HH", PadInput::DPadUp, vkW}, MappingCase{2, "HH", PadInput::StickUp, vkW},
        MappingCase{2, "HH", PadInput::DPadDown, vkS},
        MappingCase{2, "HH", PadInput::StickDown, vkS}, MappingCase{2, "HH", PadInput::South, vk1},
        MappingCase{2, "HH", PadInput::RightTrigger, vk1},
        // The game keys, for every seat and every kind of player.
        MappingCase{1, "HH", PadInput::Start, vkEscape}, MappingCase{2, "HH", PadInput::Back, vkF2},
        MappingCase{1, "CC", PadInput::Start, vkEscape}, MappingCase{2, "CC", PadInput::Back, vkF2},
        // A computer's pad moves and fires nothing; the other seat's pad is untouched.
        MappingCase{1, "CH", PadInput::DPadLeft, noSlot},
        MappingCase{1, "CH", PadInput::South, noSlot},
        MappingCase{1, "CH", PadInput::RightTrigger, noSlot},
        MappingCase{2, "CH", PadInput::DPadLeft, vkA},
        MappingCase{2, "HC", PadInput::StickDown, noSlot},
        MappingCase{2, "HC", PadInput::South, noSlot}, MappingCase{1, "HC", PadInput::South, vk0},
        // Before the setup screens ran, nobody is the computer yet.
        MappingCase{1, "", PadInput::South, vk0}, MappingCase{2, "", PadInput::DPadUp, vkW},
        // No seat, no slot.
        MappingCase{0, "HH", PadInput::South, noSlot},
        MappingCase{3, "HH", PadInput::Start, noSlot}));

} // namespace
