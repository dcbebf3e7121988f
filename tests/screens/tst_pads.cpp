// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
// The game played with SDL's virtual pads beside the keyboard, in the real window.
#include "match/MatchRules.h"
#include "pads/GamePads.h"
#include "screens/Fonts.h"
#include "screens/widgets/ClickLabel.h"
#include "tests/pads/VirtualPad.h"
#include "tests/screens/ScreensTestSupport.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <algorithm>
#include <memory>

using namespace tarnwick;
using namespace tarnwick::test;

namespace {
/// The computer's steps the same in every run.
class SteadyRandom : public RandomSource
{
public:
    // Reseeding is a no-op and every draw is 0.5, so two matches given the same input take the
    // same course. The computer's-pad test compares two runs on this ground.
    void reseedFromClock() override { }
    float next() override { return 0.5f; }
};

// Counts only the entries whose Active is not zero. The pool's size would not do, because a pool
// may hold entries that are not flying.
int flying(const std::vector<ShotRec> &pool)
{
    return static_cast<int>(
        std::count_if(pool.begin(), pool.end(), [](const ShotRec &s) { return s.Active != 0; }));
}

struct Snapshot
{
    std::int16_t p1X, p1Y, p2X, p2Y;
    int p1Shots, p2Shots;
    // Compares all six members, so two vectors of snapshots are equal only if they match tick for
    // tick.
    bool operator==(const Snapshot &) const = default;
};
} // namespace

// Each test starts with an active window and two seated pads, made anew by init(). Pad input set
// through VirtualPad takes effect at the next read: outside a match the test calls poll(), while
// in play tmrPlayTimer() reads the pads itself. The timers are held so that a test runs each tick
// by hand and can count the steps exactly.
class PadScreensTest : public QObject
{
    Q_OBJECT

private:
    // Declared first and so destroyed last: the SDL session outlives the window and the pads that
    // use it.
    SdlSession sdl;
    std::unique_ptr<RecordingWindow> w;
    std::unique_ptr<VirtualPad> pad1;
    std::unique_ptr<VirtualPad> pad2;

    MatchVars &v() { return w->matchVars(); }
    void poll() { w->gamePads().poll(); }
    // Polls after each pad is attached, so the game meets pad 1 before pad 2 exists and the order
    // of arrival is fixed. The checks make sure of the seats, since the tests take pad1 for Player
    // 1 and pad2 for Player 2.
    void plugPads()
    {
        pad1 = std::make_unique<VirtualPad>(1);
        poll();
        pad2 = std::make_unique<VirtualPad>(2);
        poll();
        QCOMPARE(w->gamePads().seatOf(pad1->instanceId()), 1);
        QCOMPARE(w->gamePads().seatOf(pad2->instanceId()), 2);
    }
    // Polls once with the button down and once with it up, so the press and the release are seen
    // as two separate changes.
    void tapSouth(VirtualPad &pad)
    {
        pad.press(SDL_CONTROLLER_BUTTON_A);
        poll();
        pad.release(SDL_CONTROLLER_BUTTON_A);
        poll();
    }
    /// From the intro to the match by South alone; Player 1 may be set to Computer first.
    void startMatchByPads(bool p1Computer = false)
    {
        tapSouth(*pad1);
        if (p1Computer)
            clickAt(child(w.get(), "lblDisP1Comp"));
        // Either pad may press Next: here Player 2's pad passes Player 1's screen, and Player 1's
        // pad then passes Player 2's.
        tapSouth(*pad2);
        tapSouth(*pad1);
        QCOMPARE(shownFrame(*w), QStringLiteral("fraLoading"));
        holdTimer(w.get(), "tmrLoading");
        // Runs the loading screen's tick at once instead of waiting for its interval. The play
        // timer it starts is then held, so no tick comes between the test's own.
        w->tmrLoadingTimer();
        holdTimer(w.get(), "tmrPlay");
        QCOMPARE(shownFrame(*w), QStringLiteral("fraPlay"));
    }
    // Returns copies, so a snapshot keeps its values while later ticks change the match variables.
    Snapshot snapshot()
    {
        return {v().intP1X, v().intP1Y, v().intP2X, v().intP2Y, flying(v().P1Shots),
            flying(v().P2Shots)};
    }
    // May be called with a window already open, as the computer's-pad test does. A failed check in
    // here ends only this helper, not the test that called it.
    void openWindow(std::unique_ptr<RandomSource> random = nullptr)
    {
        // The old pads and the old window go first, so the new window starts without them and
        // seats the new pads from the beginning.
        pad1.reset();
        pad2.reset();
        w.reset();
        w = std::make_unique<RecordingWindow>(
            std::make_unique<AnsweringOpener>(33), std::move(random));
        holdTimer(w.get(), "tmrIntro");
        QVERIFY(showActive(*w));
        QVERIFY(w->gamePads().running());
        plugPads();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(sdl.ok());
        registerFontStandIns();
    }

    // Qt Test runs this before every test function and before each row of a data-driven one, so no
    // row inherits the state of another.
    void init() { openWindow(); }

    void cleanup()
    {
        pad1.reset();
        pad2.reset();
        w.reset();
    }

    // Each row gives a screen, the frame expected after one tap of South, and the number of sounds
    // that tap makes. New Game is silent, and loading has no main button at all.
    void southIsTheScreensMainButton_data()
    {
        QTest::addColumn<Screen>("screen");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("sounds");
        QTest::newRow("intro: Next") << Screen::Intro << "fraP1" << 1;
        QTest::newRow("Player 1: Next") << Screen::Player1 << "fraP2" << 1;
        QTest::newRow("Player 2: Next") << Screen::Player2 << "fraLoading" << 1;
        QTest::newRow("game over: New Game") << Screen::Over << "fraIntro" << 0;
        QTest::newRow("loading: nothing") << Screen::Loading << "fraLoading" << 0;
    }

    void southIsTheScreensMainButton()
    {
        QFETCH(Screen, screen);
        QFETCH(QString, after);
        QFETCH(int, sounds);
        // Jumps straight to the screen under test without passing the ones before it.
        QVERIFY(w->ShowScreen(screen));
        holdTimer(w.get(), "tmrLoading");
        w->sounds.clear();
        tapSouth(*pad2);
        QCOMPARE(shownFrame(*w), after);
        QCOMPARE(static_cast<int>(w->sounds.size()), sounds);
        // Only the press counts: holding it or letting it go does nothing more.
        pad2->press(SDL_CONTROLLER_BUTTON_A);
        poll();
        // The second press acts on the screen the first one led to. From the intro it is Next on
        // fraP1, making 1 + 1 = 2 sounds; from the game-over screen it is Next on the intro,
        // making 0 + 1 = 1. On fraLoading it adds nothing.
        QCOMPARE(static_cast<int>(w->sounds.size()), sounds + (after == "fraLoading" ? 0 : 1));
        pad2->release(SDL_CONTROLLER_BUTTON_A);
        poll();
        QVERIFY(w->errors.empty());
    }

    void southNextOnTheIntroStopsItsTimerAsAClickDoes()
    {
        // Without this check the one after the tap would also pass with a timer that had never
        // run.
        QVERIFY(child<QTimer>(w.get(), "tmrIntro")->isActive());
        tapSouth(*pad1);
        QVERIFY(!child<QTimer>(w.get(), "tmrIntro")->isActive());
    }

    void southKeepsTheChoicesMadeWithTheMouse()
    {
        tapSouth(*pad1);
        clickAt(child(w.get(), "lblDisP1Comp"));
        tapSouth(*pad1);
        // Each setup screen's Next adds one letter to strPlayers: "C" after Player 1's, then "CH"
        // because Player 2 was left at Human.
        QCOMPARE(v().strPlayers, std::string("C"));
        tapSouth(*pad1);
        QCOMPARE(v().strPlayers, std::string("CH"));
    }

    void southDoesNothingBehindAMessageBoxNorAfterTheWindowClosed()
    {
        {
            QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Tarnwick"),
                QStringLiteral("Out of memory"), QMessageBox::Ok, w.get());
            // show() returns at once, unlike exec(), so the test can go on while the box is open.
            // The modality must be set before showing, or the box would not block the window.
            box.setWindowModality(Qt::ApplicationModal);
            box.show();
            QVERIFY(QApplication::activeModalWidget() == &box);
            tapSouth(*pad1);
            QCOMPARE(shownFrame(*w), QStringLiteral("fraIntro"));
        }
        // The same tap works once the box is gone, which shows that the box was what held it back.
        tapSouth(*pad1);
        QCOMPARE(shownFrame(*w), QStringLiteral("fraP1"));
        w->close();
        QVERIFY(w->advertWindow() != nullptr);
        const QString before = shownFrame(*w);
        tapSouth(*pad1);
        QCOMPARE(shownFrame(*w), before);
    }

    void aWholeMatchIsPlayedOnTwoPads()
    {
        // South still held from Player 2's Next through the loading screen fires nothing.
        tapSouth(*pad1);
        tapSouth(*pad2);
        // This press is Player 2's Next and is not released, so the button is still down when the
        // match begins.
        pad1->press(SDL_CONTROLLER_BUTTON_A);
        poll();
        QCOMPARE(shownFrame(*w), QStringLiteral("fraLoading"));
        holdTimer(w.get(), "tmrLoading");
        w->tmrLoadingTimer();
        holdTimer(w.get(), "tmrPlay");
        QCOMPARE(v().strPlayers, std::string("HH"));
        w->tmrPlayTimer();
        QCOMPARE(flying(v().P1Shots), 0);
        // Nor does a tap of its key bring the held button's old press back.
        QTest::keyClick(w->windowHandle(), Qt::Key_0);
        // Player 1's fire key has gone down and up again. The pad's South is still physically
        // held, and must not fill the slot the key has just cleared.
        w->tmrPlayTimer();
        QCOMPARE(flying(v().P1Shots), 0);
        pad1->release(SDL_CONTROLLER_BUTTON_A);

        // Moves: Player 1 right by the stick, Player 2 left and up by the D-pad.
        const Snapshot start = snapshot();
        pad1->setAxis(SDL_CONTROLLER_AXIS_LEFTX, 30000);
        pad2->press(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
        pad2->press(SDL_CONTROLLER_BUTTON_DPAD_UP);
        for (int i = 0; i < 3; ++i)
            w->tmrPlayTimer();
        // A tank moves 10 a tick along each axis that is pushed, so three ticks give 30. Player 2
        // holds two directions and moves 30 on both axes.
        QCOMPARE(v().intP1X, std::int16_t(start.p1X + 30));
        QCOMPARE(v().intP2X, std::int16_t(start.p2X - 30));
        QCOMPARE(v().intP2Y, std::int16_t(start.p2Y - 30));
        QCOMPARE(v().intP1Y, start.p1Y);
        pad1->setAxis(SDL_CONTROLLER_AXIS_LEFTX, 0);
        pad2->release(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
        pad2->release(SDL_CONTROLLER_BUTTON_DPAD_UP);
        // This tick takes in the releases. Only the snapshot after it is a sound base for checking
        // that the tanks stand still.
        w->tmrPlayTimer();
        const Snapshot stopped = snapshot();
        w->tmrPlayTimer();
        QCOMPARE(v().intP1X, stopped.p1X);
        QCOMPARE(v().intP2X, stopped.p2X);

        // Shots: South for Player 1, the right trigger for Player 2, one a tick while held.
        pad1->press(SDL_CONTROLLER_BUTTON_A);
        pad2->setAxis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
        w->tmrPlayTimer();
        w->tmrPlayTimer();
        QCOMPARE(flying(v().P1Shots), 2);
        QCOMPARE(flying(v().P2Shots), 2);
        pad1->release(SDL_CONTROLLER_BUTTON_A);
        pad2->setAxis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0);
        // A tick with nothing held adds no shot, and the two already fired are still in flight.
        w->tmrPlayTimer();
        QCOMPARE(flying(v().P1Shots), 2);

        // Start is Esc; South on the game-over screen is New Game, and the next match starts.
        pad2->press(SDL_CONTROLLER_BUTTON_START);
        w->tmrPlayTimer();
        pad2->release(SDL_CONTROLLER_BUTTON_START);
        QCOMPARE(shownFrame(*w), QStringLiteral("fraOver"));
        QVERIFY(!child<QTimer>(w.get(), "tmrPlay")->isActive());
        tapSouth(*pad2);
        QCOMPARE(shownFrame(*w), QStringLiteral("fraIntro"));
        startMatchByPads();
        // A slot left set by Start would end the new match at its first tick.
        QCOMPARE(v().intKeys[vkEscape], std::int16_t(0));
        QVERIFY(w->errors.empty());
    }

    void keyboardAndPadHoldTheSameKey_data()
    {
        QTest::addColumn<bool>("keyLetsGoFirst");
        QTest::newRow("key let go first") << true;
        QTest::newRow("pad let go first") << false;
    }

    // The Right key and pad 1's D-pad share the slot vkRight. The slot must stay set until both
    // have let go, in whichever order, and two holders must not double the step.
    void keyboardAndPadHoldTheSameKey()
    {
        QFETCH(bool, keyLetsGoFirst);
        startMatchByPads();
        auto letGo = [&](bool key) {
            if (key)
                QTest::keyRelease(w->windowHandle(), Qt::Key_Right);
            else
                pad1->release(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
        };
        QTest::keyPress(w->windowHandle(), Qt::Key_Right);
        pad1->press(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
        const std::int16_t x = v().intP1X;
        w->tmrPlayTimer();
        // Held twice, yet one step of 10. After the first release the tank goes on to x + 20, and
        // after the second it stays there.
        QCOMPARE(v().intP1X, std::int16_t(x + 10));
        letGo(keyLetsGoFirst);
        // Takes in the pad's release when the pad lets go first. The key's release needs no poll.
        poll();
        w->tmrPlayTimer();
        QCOMPARE(v().intP1X, std::int16_t(x + 20));
        letGo(!keyLetsGoFirst);
        w->tmrPlayTimer();
        QCOMPARE(v().intP1X, std::int16_t(x + 20));
        QCOMPARE(v().intKeys[vkRight], std::int16_t(0));
    }

    void focusLostLetsGoOfTheKeysButNotOfThePads_data()
    {
        QTest::addColumn<bool>("padHolds");
        QTest::newRow("key alone") << false;
        QTest::newRow("pad holds the same slot") << true;
    }

    void focusLostLetsGoOfTheKeysButNotOfThePads()
    {
        QFETCH(bool, padHolds);
        startMatchByPads();
        // Here the Commands window took the activation as it showed; the game's has it back.
        QVERIFY(showActive(*w));
        // Player 1 drives right and fires; Player 2 drives left, by its pad or not at all.
        QTest::keyPress(w->windowHandle(), Qt::Key_Right);
        QTest::keyPress(w->windowHandle(), Qt::Key_0);
        if (padHolds)
            pad2->press(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
        w->tmrPlayTimer();
        // Taken after one tick with the keys down, so it holds the positions and shot count from
        // which the next ticks are measured.
        const Snapshot held = snapshot();

        // The key's release goes to another window.
        QWidget other;
        other.setObjectName(QStringLiteral("otherWindow"));
        QVERIFY(showActive(other));
        QVERIFY(!w->isActiveWindow());
        // The slots are cleared by the loss of focus itself, before any tick runs.
        for (int code : {vkRight, vk0})
            QCOMPARE(v().intKeys[code], std::int16_t(0));
        w->tmrPlayTimer();
        QCOMPARE(v().intP1X, held.p1X);
        // Only a direction held on a pad outlives the loss of focus: Player 2 moves another 10 to
        // the left if its pad holds, and otherwise stays put.
        QCOMPARE(v().intP2X, std::int16_t(padHolds ? held.p2X - 10 : held.p2X));
        QCOMPARE(flying(v().P1Shots), held.p1Shots);

        // Back in the window, a key pressed again counts again.
        QVERIFY(showActive(*w));
        QTest::keyPress(w->windowHandle(), Qt::Key_Right);
        w->tmrPlayTimer();
        QCOMPARE(v().intP1X, std::int16_t(held.p1X + 10));
        QTest::keyRelease(w->windowHandle(), Qt::Key_Right);
        if (padHolds)
            pad2->release(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    }

    void backHeldForFiveTicksTogglesTheCommandsWindowOnce()
    {
        startMatchByPads();
        QVERIFY(w->commandsWindow() != nullptr);
        // Back held for five ticks: whether the window is shown after each.
        auto holdBack = [this] {
            pad2->press(SDL_CONTROLLER_BUTTON_BACK);
            QString shown;
            for (int i = 0; i < 5; ++i) {
                w->tmrPlayTimer();
                shown += w->commandsWindow() ? QLatin1Char('+') : QLatin1Char('-');
            }
            pad2->release(SDL_CONTROLLER_BUTTON_BACK);
            w->tmrPlayTimer();
            return shown;
        };
        // The first tick closes the window and the other four leave it closed. A toggle on every
        // tick would give "-+-+-".
        QCOMPARE(holdBack(), QStringLiteral("-----"));
        // The next press opens it again, once.
        QCOMPARE(holdBack(), QStringLiteral("+++++"));
    }

    void aPadPulledOutMidMatchStopsItsTankAtOnce()
    {
        startMatchByPads();
        pad1->press(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
        pad1->setAxis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
        pad2->press(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
        w->tmrPlayTimer();
        pad1->detach();
        // One poll after the pad is gone empties its slots, so the tank does not drive on with a
        // direction nobody can release.
        poll();
        for (int code : {vkLeft, vk0})
            QCOMPARE(v().intKeys[code], std::int16_t(0));
        const Snapshot before = snapshot();
        w->tmrPlayTimer();
        QCOMPARE(v().intP1X, before.p1X);
        QCOMPARE(v().intP2X, std::int16_t(before.p2X + 10));
        std::vector<ShotRec> pool = v().P1Shots;
        w->tmrPlayTimer();
        // At most as many, not exactly as many, because a shot already in flight may end during
        // this tick.
        QVERIFY(flying(v().P1Shots) <= flying(pool));

        // Plugged back in, the same pad drives Player 1 again.
        pad1 = std::make_unique<VirtualPad>(1);
        poll();
        QCOMPARE(w->gamePads().seatOf(pad1->instanceId()), 1);
        pad1->press(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
        const std::int16_t x = v().intP1X;
        w->tmrPlayTimer();
        QCOMPARE(v().intP1X, std::int16_t(x + 10));
    }

    void aComputersPadChangesNothingButEndsTheMatch()
    {
        // The same match twice, Player 1 the computer: once with its pad pushed everywhere,
        // once untouched.
        std::vector<Snapshot> runs[2];
        for (int run = 0; run < 2; ++run) {
            // Replaces the window that init() opened. Both runs need the constant random source,
            // or the computer's own choices could make them differ.
            openWindow(std::make_unique<SteadyRandom>());
            startMatchByPads(true);
            QCOMPARE(v().strPlayers, std::string("CH"));
            // Only the first run touches the pad, with the stick, the D-pad and both fire controls
            // held through all eight ticks.
            if (run == 0) {
                pad1->setAxis(SDL_CONTROLLER_AXIS_LEFTX, -32768);
                pad1->setAxis(SDL_CONTROLLER_AXIS_LEFTY, 32767);
                pad1->press(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
                pad1->press(SDL_CONTROLLER_BUTTON_A);
                pad1->setAxis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
            }
            for (int i = 0; i < 8; ++i) {
                w->tmrPlayTimer();
                runs[run].push_back(snapshot());
                // Checked after every tick, so that even a slot set for a single tick would be
                // noticed.
                for (int code : {vkLeft, vkRight, vkUp, vkDown, vk0})
                    QCOMPARE(v().intKeys[code], std::int16_t(0));
            }
        }
        QVERIFY(runs[0] == runs[1]);
        // Start is the game's Esc whoever holds the pad.
        pad1->press(SDL_CONTROLLER_BUTTON_START);
        w->tmrPlayTimer();
        QCOMPARE(shownFrame(*w), QStringLiteral("fraOver"));
    }
};

// Supplies main() with an application object and runs the private slots as tests. The .moc file is
// included after it because the Q_OBJECT class is defined in this .cpp.
QTEST_MAIN(PadScreensTest)
#include "tst_pads.moc"
