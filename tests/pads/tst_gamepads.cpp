// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
// The SDL layer with SDL's own virtual pads: what reaches the key table, seats, plugging.
#include "match/MatchRules.h"
#include "pads/GamePads.h"
#include "tests/pads/VirtualPad.h"

#include <QSignalSpy>
#include <QTest>
#include <memory>

using namespace tarnwick;
using namespace tarnwick::test;

namespace {
// Runs the game's pad reader against virtual SDL pads and reads the outcome from the key table in
// the match variables. The SDL session lives as long as the test object, while each test gets
// fresh variables and a fresh reader. A test changes a virtual pad, polls so that the reader takes
// in what SDL gathered, and then looks at held keys, seats or signals. The last test does not poll
// and leaves that to the reader's own timer.
constexpr int noButton = -1;
constexpr std::uint16_t firstModel = 1;
constexpr std::uint16_t secondModel = 2;
constexpr std::uint16_t thirdModel = 3;
} // namespace

class GamePadsTest : public QObject
{
    Q_OBJECT

private:
    // Declared before the reader, so it is destroyed after it.
    SdlSession sdl;
    MatchVars v;
    // Writes its keys into v, so v has to outlive it.
    std::unique_ptr<GamePads> pads;

    // The code is used directly as an index, so a row's -1 for "no key" must be sorted out before
    // calling this.
    bool held(int code) const { return v.intKeys[code] == vbTrue; }
    int heldCount() const
    {
        return static_cast<int>(std::count(v.intKeys.begin(), v.intKeys.end(), vbTrue));
    }
    /// A play tick as the rules see it, with everything SDL gathered before it.
    void tick()
    {
        pads->poll();
        pads->keySlots().tickBegins();
        pads->keySlots().tickEnded();
    }

private slots:
    // A failure here makes Qt Test skip the test functions, which could not attach a pad anyway.
    void initTestCase() { QVERIFY(sdl.ok()); }

    void init()
    {
        // Assigned while no reader exists, so keys still held at the end of the previous test do
        // not carry over.
        v = MatchVars{};
        v.strPlayers = "HH";
        pads = std::make_unique<GamePads>(v);
        QVERIFY(pads->running());
    }

    // Runs after a failed test too. The test's own virtual pads are locals and are already gone by
    // now.
    void cleanup() { pads.reset(); }

    // A row names either a button, with axis and value unused, or noButton with an axis and its
    // value. The code is the one key expected, or -1 when the control must hold none.
    void aControlHoldsItsPlayersKey_data()
    {
        QTest::addColumn<int>("player");
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("axis");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("code");
        const int none = -1;
        QTest::newRow("P1 D-pad left")
            << 1 << int(SDL_CONTROLLER_BUTTON_DPAD_LEFT) << 0 << 1 << vkLeft;
        QTest::newRow("P1 D-pad right")
            << 1 << int(SDL_CONTROLLER_BUTTON_DPAD_RIGHT) << 0 << 1 << vkRight;
        QTest::newRow("P1 D-pad up") << 1 << int(SDL_CONTROLLER_BUTTON_DPAD_UP) << 0 << 1 << vkUp;
        QTest::newRow("P1 D-pad down")
            << 1 << int(SDL_CONTROLLER_BUTTON_DPAD_DOWN) << 0 << 1 << vkDown;
        QTest::newRow("P1 South") << 1 << int(SDL_CONTROLLER_BUTTON_A) << 0 << 1 << vk0;
        QTest::newRow("P1 Start") << 1 << int(SDL_CONTROLLER_BUTTON_START) << 0 << 1 << vkEscape;
        QTest::newRow("P2 D-pad left")
            << 2 << int(SDL_CONTROLLER_BUTTON_DPAD_LEFT) << 0 << 1 << vkA;
        QTest::newRow("P2 D-pad down")
            << 2 << int(SDL_CONTROLLER_BUTTON_DPAD_DOWN) << 0 << 1 << vkS;
        QTest::newRow("P2 South") << 2 << int(SDL_CONTROLLER_BUTTON_A) << 0 << 1 << vk1;
        QTest::newRow("P2 Start") << 2 << int(SDL_CONTROLLER_BUTTON_START) << 0 << 1 << vkEscape;
        // Other face buttons and shoulders are no key.
        QTest::newRow("P1 East") << 1 << int(SDL_CONTROLLER_BUTTON_B) << 0 << 1 << none;
        QTest::newRow("P1 West") << 1 << int(SDL_CONTROLLER_BUTTON_X) << 0 << 1 << none;
        QTest::newRow("P1 shoulder")
            << 1 << int(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER) << 0 << 1 << none;
        // This row and the next pin the edge of the dead zone: -8192 still holds nothing, and one
        // step further, -8193, holds Left.
        QTest::newRow("P1 stick left, in the dead zone")
            << 1 << noButton << int(SDL_CONTROLLER_AXIS_LEFTX) << -8192 << none;
        QTest::newRow("P1 stick left, beyond")
            << 1 << noButton << int(SDL_CONTROLLER_AXIS_LEFTX) << -8193 << vkLeft;
        QTest::newRow("P1 stick right, in the dead zone")
            << 1 << noButton << int(SDL_CONTROLLER_AXIS_LEFTX) << 8192 << none;
        QTest::newRow("P1 stick right, full")
            << 1 << noButton << int(SDL_CONTROLLER_AXIS_LEFTX) << 32767 << vkRight;
        QTest::newRow("P1 stick up, beyond")
            << 1 << noButton << int(SDL_CONTROLLER_AXIS_LEFTY) << -9000 << vkUp;
        QTest::newRow("P1 stick down, in the dead zone")
            << 1 << noButton << int(SDL_CONTROLLER_AXIS_LEFTY) << 5000 << none;
        QTest::newRow("P2 stick up, full")
            << 2 << noButton << int(SDL_CONTROLLER_AXIS_LEFTY) << -32768 << vkW;
        QTest::newRow("P2 stick right, beyond")
            << 2 << noButton << int(SDL_CONTROLLER_AXIS_LEFTX) << 12000 << vkD;
        QTest::newRow("P1 right trigger")
            << 1 << noButton << int(SDL_CONTROLLER_AXIS_TRIGGERRIGHT) << 32767 << vk0;
        QTest::newRow("P2 right trigger")
            << 2 << noButton << int(SDL_CONTROLLER_AXIS_TRIGGERRIGHT) << 20000 << vk1;
        // With the row above this brackets the trigger's threshold: 4000 holds nothing, 20000
        // holds the key.
        QTest::newRow("P2 right trigger, a touch")
            << 2 << noButton << int(SDL_CONTROLLER_AXIS_TRIGGERRIGHT) << 4000 << none;
        QTest::newRow("P1 left trigger")
            << 1 << noButton << int(SDL_CONTROLLER_AXIS_TRIGGERLEFT) << 32767 << none;
        QTest::newRow("P1 right stick")
            << 1 << noButton << int(SDL_CONTROLLER_AXIS_RIGHTX) << -32768 << none;
    }

    // Presses one control and expects exactly one key or none, then lets go and expects none. Both
    // pads are plugged in for every row, so that a press taken for the other player's would show
    // as the wrong key.
    void aControlHoldsItsPlayersKey()
    {
        QFETCH(int, player);
        QFETCH(int, button);
        QFETCH(int, axis);
        QFETCH(int, value);
        QFETCH(int, code);
        VirtualPad first(firstModel);
        VirtualPad second(secondModel);
        QVERIFY(first.attached() && second.attached());
        // One poll takes in both arrivals in the order of attaching, which gives the first pad
        // seat 1 and the second seat 2.
        pads->poll();
        VirtualPad &pad = player == 1 ? first : second;
        QCOMPARE(pads->seatOf(pad.instanceId()), player);

        if (button != noButton)
            pad.setButton(SDL_GameControllerButton(button), true);
        else
            pad.setAxis(SDL_GameControllerAxis(axis), value);
        tick();
        // The count catches stray keys that looking up the expected one alone would miss.
        QCOMPARE(heldCount(), code < 0 ? 0 : 1);
        if (code >= 0)
            QVERIFY(held(code));

        if (button != noButton)
            pad.setButton(SDL_GameControllerButton(button), false);
        else
            pad.setAxis(SDL_GameControllerAxis(axis), 0);
        // Letting go must clear the key on a bare poll, with no tick after it. Axis value 0 is the
        // centre for a stick and rest for a trigger.
        pads->poll();
        QCOMPARE(heldCount(), 0);
    }

    // Back stays pressed through all five rounds, yet F2 may be seen in only one. The table is
    // read between tickBegins and tickEnded, as the rules would see it during a tick.
    void backHoldsF2ForOneTickOnly()
    {
        VirtualPad pad(firstModel);
        pads->poll();
        pad.press(SDL_CONTROLLER_BUTTON_BACK);
        int ticksWithF2 = 0;
        for (int i = 0; i < 5; ++i) {
            pads->poll();
            pads->keySlots().tickBegins();
            ticksWithF2 += held(vkF2) ? 1 : 0;
            pads->keySlots().tickEnded();
        }
        QCOMPARE(ticksWithF2, 1);
    }

    void padsTakeSeatsInTheOrderTheyCome()
    {
        // Polled in alone, so that its seat is settled before the other two arrive.
        VirtualPad first(firstModel);
        pads->poll();
        VirtualPad second(secondModel);
        VirtualPad third(thirdModel);
        pads->poll();
        QCOMPARE(pads->seatOf(first.instanceId()), 1);
        QCOMPARE(pads->seatOf(second.instanceId()), 2);
        QCOMPARE(pads->seatOf(third.instanceId()), 0);
        // A pad in seat 0 drives nobody: its Start must not reach Escape, which both seated
        // players' Start buttons hold.
        third.press(SDL_CONTROLLER_BUTTON_START);
        tick();
        QCOMPARE(heldCount(), 0);
    }

    // Both pads carry product 1, so only their instance ids tell them apart. South on the twin
    // must hold vk1, the second player's key, and not vk0.
    void twoPadsOfOneModelTakeBothSeats()
    {
        VirtualPad first(firstModel);
        VirtualPad twin(firstModel);
        pads->poll();
        QCOMPARE(pads->seatOf(first.instanceId()), 1);
        QCOMPARE(pads->seatOf(twin.instanceId()), 2);
        twin.press(SDL_CONTROLLER_BUTTON_A);
        tick();
        QVERIFY(held(vk1));
        QVERIFY(!held(vk0));
    }

    void aPadPulledOutLetsGoAtOnceAndGetsItsSeatBack()
    {
        // Held by pointer so that the pad can be replaced by a new one in the middle of the test.
        auto first = std::make_unique<VirtualPad>(firstModel);
        VirtualPad second(secondModel);
        pads->poll();
        first->press(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
        first->setAxis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
        second.press(SDL_CONTROLLER_BUTTON_DPAD_UP);
        tick();
        QVERIFY(held(vkRight) && held(vk0) && held(vkW));

        // Detached by hand because the assignment below builds the new pad before it destroys the
        // old one; otherwise two pads of this model would be plugged in for a moment.
        first->detach();
        pads->poll();
        // One poll without a tick must clear both of the lost pad's keys, though no release was
        // sent, and leave the other player's alone.
        QVERIFY(!held(vkRight));
        QVERIFY(!held(vk0));
        QVERIFY(held(vkW));

        // Plugged back in, it drives Player 1 again; Player 2 keeps the other pad.
        first = std::make_unique<VirtualPad>(firstModel);
        // The new pad has a new instance id and shares only its model with the old one, so the
        // seat has to be found by that.
        pads->poll();
        QCOMPARE(pads->seatOf(first->instanceId()), 1);
        QCOMPARE(pads->seatOf(second.instanceId()), 2);
        first->press(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
        tick();
        QVERIFY(held(vkLeft));
    }

    void aPadConnectedBeforeTheGameStartedIsSeated()
    {
        // Drops the reader that init made, so that the pad is attached while none is running.
        pads.reset();
        VirtualPad early(secondModel);
        pads = std::make_unique<GamePads>(v);
        // Checked before any poll: the reader's constructor itself has to seat pads already
        // present.
        QCOMPARE(pads->seatOf(early.instanceId()), 1);
        // Its arrival, still queued in SDL, does not seat it twice.
        VirtualPad later(firstModel);
        pads->poll();
        // Had the queued arrival taken seat 2 for the early pad as well, this pad would get 0.
        QCOMPARE(pads->seatOf(later.instanceId()), 2);
    }

    void aControlHeldAsThePadArrivesCounts()
    {
        pads.reset();
        VirtualPad early(firstModel);
        early.press(SDL_CONTROLLER_BUTTON_A);
        early.setAxis(SDL_CONTROLLER_AXIS_LEFTX, -32768);
        // SDL applies virtual button and axis settings only at its next update, so this makes them
        // the pad's current state before the reader first sees it.
        SDL_JoystickUpdate();
        pads = std::make_unique<GamePads>(v);
        tick();
        QVERIFY(held(vk0));
        QVERIFY(held(vkLeft));
    }

    // The signal count runs on through the test: 1 after the first pad's South, still 1 after the
    // unseated pad's South and the first pad's East and right trigger, then 2 after the second
    // pad's South. The trigger holds the same key as South but is not the main button.
    void southOnASeatedPadIsTheMainButton()
    {
        QSignalSpy main(pads.get(), &GamePads::mainButtonPressed);
        VirtualPad first(firstModel);
        VirtualPad second(secondModel);
        VirtualPad third(thirdModel);
        pads->poll();
        first.press(SDL_CONTROLLER_BUTTON_A);
        pads->poll();
        QCOMPARE(main.count(), 1);
        first.release(SDL_CONTROLLER_BUTTON_A);
        third.press(SDL_CONTROLLER_BUTTON_A);
        first.press(SDL_CONTROLLER_BUTTON_B);
        first.setAxis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
        pads->poll();
        QCOMPARE(main.count(), 1);
        second.press(SDL_CONTROLLER_BUTTON_A);
        pads->poll();
        QCOMPARE(main.count(), 2);
    }

    void theTimerReadsThePads()
    {
        VirtualPad pad(firstModel);
        // The waiting macros run the event loop, which lets the reader's timer fire; each wait
        // gives up after 5 seconds.
        QTRY_COMPARE_WITH_TIMEOUT(pads->seatOf(pad.instanceId()), 1, 5000);
        pad.press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
        QTRY_VERIFY_WITH_TIMEOUT(held(vkDown), 5000);
    }
};

// Timers need an event loop but no test opens a window, so an application without a GUI is enough.
QTEST_GUILESS_MAIN(GamePadsTest)
#include "tst_gamepads.moc"
