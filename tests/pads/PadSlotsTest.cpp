// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
// The pads' holds in the key table, beside the keyboard's, tick by tick; no SDL, no window.
#include "pads/PadSlots.h"
#include "match/MatchRules.h"
#include "match/PlayTick.h"

#include <gtest/gtest.h>
#include <ostream>
#include <set>
#include <string>
#include <variant>

using namespace tarnwick;

namespace {

constexpr PadId pad1 = 7;
constexpr PadId pad2 = 9;
constexpr PadId pad3 = 12;

class PadSlotsFixture : public ::testing::Test
{
protected:
    PadSlotsFixture()
    {
        v.strPlayers = "HH";
        pads.connect(pad1, "first");
        pads.connect(pad2, "second");
    }

    /// The codes held in the key table.
    std::set<int> heldCodes() const
    {
        std::set<int> codes;
        for (int code = 0; code < keyCount; ++code) {
            if (v.intKeys[code] != 0)
                codes.insert(code);
        }
        return codes;
    }
    bool held(int code) const { return v.intKeys[code] == vbTrue; }

    /// One play tick as the rules see it: the codes held when the tick reads the keys.
    std::set<int> tick()
    {
        pads.tickBegins();
        std::set<int> seen = heldCodes();
        pads.tickEnded();
        return seen;
    }

    // The keyboard, as the play surface delivers it: the rules write the table, then the pads
    // are told.
    void pressKey(int code)
    {
        keyDown(v, code);
        pads.keyPressed(code);
    }
    void releaseKey(int code)
    {
        keyUp(v, code);
        pads.keyReleased(code);
    }

    MatchVars v;
    PadSlots pads{v};
};

// A control of a pad at a position, and the codes it then holds.
using Control = std::variant<PadButton, PadAxis>;
struct ControlCase
{
    PadId pad;
    Control control;
    int value; ///< a button's 1 or 0, an axis's position
    std::set<int> codes;
};

[[maybe_unused]] std::ostream &operator<<(std::ostream &os, const ControlCase &c)
{
    os << "pad " << c.pad << (std::holds_alternative<PadAxis>(c.control) ? " axis " : " button ")
       << std::visit([](auto control) { return static_cast<int>(control); }, c.control) << " at "
       << c.value;
    return os;
}

class ControlTest : public PadSlotsFixture, public ::testing::WithParamInterface<ControlCase>
{
protected:
    void set(const Control &control, int value)
    {
        if (const auto *button = std::get_if<PadButton>(&control))
            pads.setButton(GetParam().pad, *button, value != 0);
        else
            pads.setAxis(GetParam().pad, std::get<PadAxis>(control), value);
    }
};

TEST_P(ControlTest, HoldsItsKeysUntilLetGo)
{
    const ControlCase &c = GetParam();
    set(c.control, c.value);
    EXPECT_EQ(heldCodes(), c.codes);
    EXPECT_EQ(tick(), c.codes);
    EXPECT_EQ(tick(), c.codes) << "held for a second tick";
    set(c.control, 0);
    EXPECT_EQ(heldCodes(), std::set<int>{});
}

INSTANTIATE_TEST_SUITE_P(Table, ControlTest,
    ::testing::Values(ControlCase{pad1, PadButton::dPadLeft, 1, {vkLeft}},
        ControlCase{pad1, PadButton::dPadRight, 1, {vkRight}},
        ControlCase{pad1, PadButton::dPadUp, 1, {vkUp}},
        ControlCase{pad1, PadButton::dPadDown, 1, {vkDown}},
        ControlCase{pad1, PadButton::south, 1, {vk0}},
        ControlCase{pad1, PadButton::start, 1, {vkEscape}},
        ControlCase{pad2, PadButton::dPadLeft, 1, {vkA}},
        ControlCase{pad2, PadButton::dPadRight, 1, {vkD}},
        ControlCase{pad2, PadButton::dPadUp, 1, {vkW}},
        ControlCase{pad2, PadButton::dPadDown, 1, {vkS}},
        ControlCase{pad2, PadButton::south, 1, {vk1}},
        ControlCase{pad2, PadButton::start, 1, {vkEscape}},
        // The stick: a quarter of its travel either way presses nothing.
        ControlCase{pad1, PadAxis::leftX, -axisDeadZone, {}},
        ControlCase{pad1, PadAxis::leftX, -axisDeadZone - 1, {vkLeft}},
        ControlCase{pad1, PadAxis::leftX, -32768, {vkLeft}},
        ControlCase{pad1, PadAxis::leftX, axisDeadZone, {}},
        ControlCase{pad1, PadAxis::leftX, axisDeadZone + 1, {vkRight}},
        ControlCase{pad1, PadAxis::leftX, 32767, {vkRight}},
        ControlCase{pad1, PadAxis::leftY, -axisDeadZone - 1, {vkUp}},
        ControlCase{pad1, PadAxis::leftY, 3000, {}},
        ControlCase{pad1, PadAxis::leftY, 32767, {vkDown}},
        ControlCase{pad2, PadAxis::leftX, -20000, {vkA}},
        ControlCase{pad2, PadAxis::leftY, 20000, {vkS}},
        // The right trigger fires past the same quarter.
        ControlCase{pad1, PadAxis::rightTrigger, axisDeadZone, {}},
        ControlCase{pad1, PadAxis::rightTrigger, axisDeadZone + 1, {vk0}},
        ControlCase{pad2, PadAxis::rightTrigger, 32767, {vk1}},
        // A pad beyond the two seats holds nothing.
        ControlCase{pad3, PadButton::south, 1, {}}, ControlCase{pad3, PadButton::start, 1, {}}));

TEST_F(PadSlotsFixture, AStickPushedAlongTheDiagonalHoldsBothDirections)
{
    pads.setAxis(pad1, PadAxis::leftX, -20000);
    pads.setAxis(pad1, PadAxis::leftY, 20000);
    EXPECT_EQ(tick(), (std::set<int>{vkLeft, vkDown}));
    pads.setAxis(pad1, PadAxis::leftX, 0);
    EXPECT_EQ(heldCodes(), std::set<int>{vkDown});
}

TEST_F(PadSlotsFixture, AThirdPadIsSeatedNowhereAndHoldsNothing)
{
    EXPECT_EQ(pads.connect(pad3, "third"), 0);
    pads.setButton(pad3, PadButton::south, true);
    pads.setAxis(pad3, PadAxis::leftX, -32768);
    EXPECT_EQ(tick(), std::set<int>{});
    // Nor does a pad that never connected.
    pads.setButton(99, PadButton::start, true);
    EXPECT_EQ(tick(), std::set<int>{});
}

// Keyboard and pad on one slot: whichever lets go first, the other still holds it.
struct BothOrder
{
    bool keyLetsGoFirst;
    PadId pad;
    Control control;
    int code;
};

[[maybe_unused]] std::ostream &operator<<(std::ostream &os, const BothOrder &c)
{
    return os << (c.keyLetsGoFirst ? "key" : "pad") << " first, code " << c.code;
}

class KeyAndPadTest : public PadSlotsFixture, public ::testing::WithParamInterface<BothOrder>
{
protected:
    void setPad(bool down)
    {
        const BothOrder &c = GetParam();
        if (const auto *button = std::get_if<PadButton>(&c.control))
            pads.setButton(c.pad, *button, down);
        else
            pads.setAxis(c.pad, std::get<PadAxis>(c.control), down ? -32768 : 0);
    }
};

TEST_P(KeyAndPadTest, TheSlotIsHeldWhileEitherHoldsIt)
{
    const BothOrder &c = GetParam();
    pressKey(c.code);
    setPad(true);
    EXPECT_TRUE(tick().count(c.code));
    if (c.keyLetsGoFirst)
        releaseKey(c.code);
    else
        setPad(false);
    EXPECT_TRUE(held(c.code)) << "the first to let go dropped the other's hold";
    EXPECT_TRUE(tick().count(c.code));
    if (c.keyLetsGoFirst)
        setPad(false);
    else
        releaseKey(c.code);
    EXPECT_FALSE(held(c.code));
    EXPECT_EQ(tick(), std::set<int>{});
}

INSTANTIATE_TEST_SUITE_P(Orders, KeyAndPadTest,
    ::testing::Values(BothOrder{true, pad1, PadButton::dPadLeft, vkLeft},
        BothOrder{false, pad1, PadButton::dPadLeft, vkLeft},
        BothOrder{true, pad1, PadAxis::leftX, vkLeft},
        BothOrder{false, pad1, PadAxis::leftX, vkLeft},
        BothOrder{true, pad2, PadButton::south, vk1}, BothOrder{false, pad2, PadButton::south, vk1},
        BothOrder{true, pad2, PadButton::start, vkEscape},
        BothOrder{false, pad2, PadButton::start, vkEscape}));

TEST_F(PadSlotsFixture, TwoControlsOfOnePadHoldASlotUntilBothLetGo)
{
    pads.setButton(pad1, PadButton::south, true);
    pads.setAxis(pad1, PadAxis::rightTrigger, 32767);
    tick();
    pads.setButton(pad1, PadButton::south, false);
    EXPECT_TRUE(held(vk0));
    pads.setAxis(pad1, PadAxis::rightTrigger, 0);
    EXPECT_FALSE(held(vk0));
}

TEST_F(PadSlotsFixture, BackHeldForFiveTicksHoldsF2ForTheFirstOnly)
{
    pads.setButton(pad1, PadButton::back, true);
    int ticksWithF2 = 0;
    for (int i = 0; i < 5; ++i)
        ticksWithF2 += tick().count(vkF2) ? 1 : 0;
    EXPECT_EQ(ticksWithF2, 1);
    EXPECT_FALSE(held(vkF2));
    // The next press is the next tap.
    pads.setButton(pad1, PadButton::back, false);
    EXPECT_EQ(tick(), std::set<int>{});
    pads.setButton(pad1, PadButton::back, true);
    EXPECT_EQ(tick(), std::set<int>{vkF2});
    EXPECT_EQ(tick(), std::set<int>{});
}

TEST_F(PadSlotsFixture, BackLeavesAnF2OfTheKeyboardAlone)
{
    pressKey(vkF2);
    pads.setButton(pad2, PadButton::back, true);
    tick();
    tick();
    EXPECT_TRUE(held(vkF2));
    releaseKey(vkF2);
    EXPECT_FALSE(held(vkF2));
}

// A press that comes and goes between two ticks is seen by the next tick, once.
struct ShortPress
{
    PadId pad;
    Control control;
    int code;
};

[[maybe_unused]] std::ostream &operator<<(std::ostream &os, const ShortPress &c)
{
    return os << "code " << c.code;
}

class ShortPressTest : public PadSlotsFixture, public ::testing::WithParamInterface<ShortPress>
{
};

TEST_P(ShortPressTest, IsSeenByExactlyTheNextTick)
{
    const ShortPress &c = GetParam();
    if (const auto *button = std::get_if<PadButton>(&c.control)) {
        pads.setButton(c.pad, *button, true);
        pads.setButton(c.pad, *button, false);
    } else {
        pads.setAxis(c.pad, std::get<PadAxis>(c.control), 32767);
        pads.setAxis(c.pad, std::get<PadAxis>(c.control), 0);
    }
    EXPECT_EQ(tick(), std::set<int>{c.code});
    EXPECT_FALSE(held(c.code));
    EXPECT_EQ(tick(), std::set<int>{});
}

INSTANTIATE_TEST_SUITE_P(Controls, ShortPressTest,
    ::testing::Values(ShortPress{pad1, PadButton::south, vk0},
        ShortPress{pad1, PadButton::start, vkEscape}, ShortPress{pad2, PadButton::back, vkF2},
        ShortPress{pad2, PadButton::dPadUp, vkW}, ShortPress{pad1, PadAxis::leftX, vkRight},
        ShortPress{pad2, PadAxis::rightTrigger, vk1}));

TEST_F(PadSlotsFixture, APressDuringATickIsLeftForTheNextOne)
{
    pads.tickBegins();
    // The tick lets pending events run after it read the keys: this press came too late.
    pads.setButton(pad1, PadButton::south, true);
    pads.setButton(pad1, PadButton::south, false);
    pads.tickEnded();
    EXPECT_EQ(tick(), std::set<int>{vk0});
    EXPECT_EQ(tick(), std::set<int>{});
}

TEST_F(PadSlotsFixture, APadPulledOutLetsGoOfEverythingAtOnce)
{
    pads.setButton(pad1, PadButton::dPadRight, true);
    pads.setAxis(pad1, PadAxis::leftY, 32767);
    pads.setButton(pad1, PadButton::south, true);
    pads.setButton(pad1, PadButton::start, true);
    pads.setButton(pad2, PadButton::start, true);
    pressKey(vk0);
    pads.disconnect(pad1);
    // Only what the keyboard and the other pad hold is left, before any tick.
    EXPECT_EQ(heldCodes(), (std::set<int>{vk0, vkEscape}));
    EXPECT_EQ(pads.seatOf(pad1), 0);
    // Its late events change nothing.
    pads.setButton(pad1, PadButton::dPadLeft, true);
    EXPECT_EQ(tick(), (std::set<int>{vk0, vkEscape}));
}

TEST_F(PadSlotsFixture, APressNotYetSeenIsDroppedWithItsPad)
{
    pads.setButton(pad1, PadButton::south, true);
    pads.setButton(pad1, PadButton::south, false);
    pads.disconnect(pad1);
    EXPECT_EQ(tick(), std::set<int>{});
}

TEST_F(PadSlotsFixture, ARePluggedPadDrivesItsPlayerAgain)
{
    pads.disconnect(pad1);
    constexpr PadId again = 30;
    EXPECT_EQ(pads.connect(again, "first"), 1);
    pads.setButton(again, PadButton::dPadLeft, true);
    EXPECT_EQ(tick(), std::set<int>{vkLeft});
}

TEST_F(PadSlotsFixture, AtTheMatchStartAControlStillDownCountsAsUp)
{
    pads.setAxis(pad1, PadAxis::leftX, -32768);
    pads.setButton(pad2, PadButton::south, true);
    pressKey(vkUp);
    tick();
    // The match start clears the key table, then tells the pads.
    v.intKeys.fill(0);
    pads.matchStarted();
    EXPECT_EQ(tick(), std::set<int>{});
    // A stick still pushed does not come back with a small movement...
    pads.setAxis(pad1, PadAxis::leftX, -30000);
    EXPECT_EQ(tick(), std::set<int>{});
    // ...but with its next push, as a key with its next press.
    pads.setAxis(pad1, PadAxis::leftX, 0);
    pads.setAxis(pad1, PadAxis::leftX, -30000);
    pads.setButton(pad2, PadButton::south, false);
    pads.setButton(pad2, PadButton::south, true);
    EXPECT_EQ(tick(), (std::set<int>{vkLeft, vk1}));
    // The key held before the start does not hold the slot for the pad's release.
    pads.setButton(pad1, PadButton::dPadUp, true);
    tick();
    pads.setButton(pad1, PadButton::dPadUp, false);
    EXPECT_FALSE(held(vkUp));
}

TEST_F(PadSlotsFixture, AMatchStartDropsPressesNoTickHasSeen)
{
    pads.setButton(pad1, PadButton::back, true);
    pads.setButton(pad1, PadButton::back, false);
    pads.setButton(pad2, PadButton::south, true);
    pads.setButton(pad2, PadButton::south, false);
    v.intKeys.fill(0);
    pads.matchStarted();
    EXPECT_EQ(tick(), std::set<int>{});
}

TEST_F(PadSlotsFixture, AComputersPadNeitherMovesNorFiresButEndsTheMatch)
{
    v.strPlayers = "CH";
    pads.setAxis(pad1, PadAxis::leftX, 32767);
    pads.setButton(pad1, PadButton::dPadUp, true);
    pads.setButton(pad1, PadButton::south, true);
    pads.setAxis(pad1, PadAxis::rightTrigger, 32767);
    pads.setButton(pad2, PadButton::dPadLeft, true);
    EXPECT_EQ(tick(), std::set<int>{vkA});
    pads.setButton(pad1, PadButton::start, true);
    EXPECT_EQ(tick(), (std::set<int>{vkA, vkEscape}));
}

TEST_F(PadSlotsFixture, OnAGuestTheFirstPadPlaysPlayer2AndTheSecondNothing)
{
    pads.setButton(pad1, PadButton::dPadLeft, true);
    EXPECT_EQ(tick(), std::set<int>{vkLeft});
    // Held through the switch: the hold moves to the guest's player at once.
    pads.setGuest(true);
    EXPECT_EQ(heldCodes(), std::set<int>{vkA});
    pads.setAxis(pad1, PadAxis::leftY, -32768);
    pads.setAxis(pad1, PadAxis::rightTrigger, 32767);
    pads.setButton(pad2, PadButton::dPadRight, true);
    pads.setButton(pad2, PadButton::south, true);
    pads.setButton(pad2, PadButton::start, true);
    EXPECT_EQ(tick(), (std::set<int>{vkA, vkW, vk1}));
    pads.setButton(pad1, PadButton::start, true);
    EXPECT_EQ(tick(), (std::set<int>{vkA, vkW, vk1, vkEscape}));
    // Back to the local game: each pad its own player again.
    pads.setGuest(false);
    EXPECT_EQ(heldCodes(), (std::set<int>{vkLeft, vkUp, vk0, vkEscape, vkD, vk1}));
}

} // namespace
