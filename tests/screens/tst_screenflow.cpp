// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
// The game's flow through its screens, driven by clicks and keys as a player drives it.
#include "screens/AdvertWindow.h"
#include "screens/CommandsWindow.h"
#include "screens/Fonts.h"
#include "screens/widgets/ClickLabel.h"
#include "screens/widgets/ShapeWidget.h"
#include "tests/screens/ScreensTestSupport.h"

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <stdexcept>
#include <utility>

using namespace tarnwick;
using namespace tarnwick::test;

namespace {
/// A host whose match start fails part-way, as a run-time error would make it.
class FailingPlayFrame : public RecordingGameHost
{
public:
    using RecordingGameHost::RecordingGameHost;
    // Throws where the switch to the play screen calls the host, so ShowScreen has to deal with a
    // half-done switch.
    void showPlayFrame() override { throw std::runtime_error("Out of memory"); }
};
using FailingMatchStart = RecordingWindowWith<FailingPlayFrame>;

/// A host whose drawing can open the real error box, and that counts how deep drawings (one
/// a tick) nest.
class BoxInTickHost : public RecordingGameHost
{
public:
    using RecordingGameHost::RecordingGameHost;
    // Keeps depth raised while the base drawing and the box run. A tick that started inside
    // another would enter here again and push deepest to 2.
    void DrawField() override
    {
        ++drawings;
        deepest = std::max(deepest, ++depth);
        // Clears the flag before the box opens, so one request opens one box even if a drawing
        // nested inside it.
        if (std::exchange(boxDue, false)) {
            // Queued before the box opens, because showError() returns only when the box is
            // closed. The box's own event loop then runs the callback.
            QTimer::singleShot(0, whileBoxOpen);
            // The real box, not the recorder's note of it.
            GameHost::showError("Out of memory"); // NOLINT(bugprone-parent-virtual-call)
        }
        GameHost::DrawField();
        --depth;
    }

    // Set by the test to ask for one box at the next drawing.
    bool boxDue = false;
    std::function<void()> whileBoxOpen;
    int drawings = 0;
    int depth = 0;
    // The greatest depth seen. It stays 1 as long as no drawing begins inside another.
    int deepest = 0;
};
using BoxInTickWindow = RecordingWindowWith<BoxInTickHost>;
} // namespace

// Each test gets a window made by init() and moves through it with passIntro(), passSetup() and
// startMatch(). The timers are held, so loading and play advance only when a test calls
// tmrLoadingTimer() or tmrPlayTimer(). RecordingWindow notes sounds and errors for the tests to
// compare.
class ScreenFlowTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<RecordingWindow> w;

    void passIntro() { clickAt(child(w.get(), "lblIntroPlay")); }
    // Goes through one setup screen, which must already be shown. With computer false nothing is
    // clicked, so an earlier choice of Computer stays in force; with a null name the text box
    // keeps its text.
    void passSetup(int player, bool computer, const QString *name = nullptr)
    {
        // Builds the object names: player 1 gives "lblDisP1Comp", "txtP1" and "lblP1Play".
        const QByteArray p = QByteArray::number(player);
        if (computer)
            clickAt(child(w.get(), "lblDisP" + p + "Comp"));
        if (name) {
            auto *text = child<QLineEdit>(w.get(), "txtP" + p);
            clickAt(text);
            text->selectAll();
            // Deletes the old text explicitly, because typing an empty name would send no keys and
            // leave it in place.
            QTest::keyClick(text, Qt::Key_Delete);
            QTest::keyClicks(text, *name);
        }
        clickAt(child(w.get(), "lblP" + p + "Play"));
        // Player 2's Next leads to the loading screen and starts its timer, which is held so that
        // the test decides when loading ends.
        if (player == 2)
            holdTimer(w.get(), "tmrLoading");
    }
    // Must start from the intro. It leaves the match on its play screen before the first tick.
    void startMatch(bool p1Computer, bool p2Computer)
    {
        passIntro();
        passSetup(1, p1Computer);
        passSetup(2, p2Computer);
        w->tmrLoadingTimer();
        holdTimer(w.get(), "tmrPlay");
    }
    bool timerActive(const char *name) { return child<QTimer>(w.get(), name)->isActive(); }
    ShapeWidget *shape(const char *name) { return child<ShapeWidget>(w.get(), name); }
    // Sent to the window rather than to a widget, so the key goes to whatever has the focus, as a
    // real one does.
    void pressKey(Qt::Key key) { QTest::keyPress(w->windowHandle(), key); }
    void releaseKey(Qt::Key key) { QTest::keyRelease(w->windowHandle(), key); }
    // Ticks until the game-over screen appears and returns the number of ticks. The limit keeps a
    // match that never ends from hanging the test; the result is then 2000, so the frame has to be
    // checked to tell a finished match from a stopped one.
    int playUntilOver()
    {
        constexpr int tickLimit = 2000;
        int ticks = 0;
        while (shownFrame(*w) != QLatin1String("fraOver") && ticks < tickLimit) {
            w->tmrPlayTimer();
            ++ticks;
        }
        return ticks;
    }

private slots:
    void initTestCase() { registerFontStandIns(); }

    void init()
    {
        w = std::make_unique<RecordingWindow>(std::make_unique<AnsweringOpener>(33));
        holdTimer(w.get(), "tmrIntro");
        QVERIFY(showActive(*w));
    }

    void cleanup() { w.reset(); }

    void theWindowOpensOnTheIntro()
    {
        QCOMPARE(w->objectName(), QStringLiteral("frmMain"));
        QCOMPARE(w->windowTitle(), QStringLiteral("Tarnwick"));
        QCOMPARE(w->size(), QSize(491, 311));
        QVERIFY(w->windowFlags().testFlag(Qt::FramelessWindowHint));
        QVERIFY(!w->windowIcon().isNull());
        QCOMPARE(shownFrame(*w), QStringLiteral("fraIntro"));
        // A held timer still counts as active, so the tests can check which timers the game has
        // started.
        QVERIFY(timerActive("tmrIntro"));
        QVERIFY(!timerActive("tmrLoading"));
        QVERIFY(!timerActive("tmrPlay"));
        // Intervals are in milliseconds. The precise type is checked because Qt's default coarse
        // timer may be off by about 5 per cent, or 4 ms on the 80 ms play tick.
        for (auto [name, interval] : {std::pair{"tmrLoading", 2000}, std::pair{"tmrPlay", 80}}) {
            auto *timer = child<QTimer>(w.get(), name);
            QCOMPARE(timer->interval(), interval);
            QCOMPARE(timer->timerType(), Qt::PreciseTimer);
        }
        QVERIFY(w->commandsWindow() == nullptr);
        QVERIFY(w->errors.empty());
    }

    void escAtTheStartEndsTheMatchAsATie()
    {
        passIntro();
        QCOMPARE(shownFrame(*w), QStringLiteral("fraP1"));
        QVERIFY(!timerActive("tmrIntro"));
        const QString ada = QStringLiteral("Ada");
        passSetup(1, false, &ada);
        QCOMPARE(shownFrame(*w), QStringLiteral("fraP2"));
        QCOMPARE(w->matchVars().strPlayers, std::string("H"));
        passSetup(2, true);
        QCOMPARE(shownFrame(*w), QStringLiteral("fraLoading"));
        QCOMPARE(w->matchVars().strPlayers, std::string("HC"));
        QVERIFY(timerActive("tmrLoading"));
        // Each Next sounds the shot: the intro's before its switch, the setup screens' after
        // theirs and before the player's kind is written down.
        QCOMPARE(w->sounds, std::vector<std::string>(3, "SND\\Shot.wav"));
        QCOMPARE(w->framesAtSound, (std::vector<QString>{"fraIntro", "fraP2", "fraLoading"}));
        // The three lists run in parallel, one entry a sound. The second sound is Player 1's Next:
        // fraP2 is already shown but strPlayers is still empty. At the third it holds "H", and the
        // "C" follows after the sound.
        QCOMPARE(w->playersAtSound, (std::vector<std::string>{"", "", "H"}));

        // The tick stops its own timer, so loading ends once and does not start the match again.
        w->tmrLoadingTimer();
        QVERIFY(!timerActive("tmrLoading"));
        QCOMPARE(shownFrame(*w), QStringLiteral("fraPlay"));
        QVERIFY(timerActive("tmrPlay"));
        holdTimer(w.get(), "tmrPlay");
        QCOMPARE(child<QLabel>(w.get(), "lblDisP1")->text(), ada);
        QCOMPARE(child<QLabel>(w.get(), "lblDisP2")->text(), QStringLiteral("Player 2"));
        QVERIFY(w->commandsWindow() && w->commandsWindow()->isVisible());
        // Keys reach the match only through the focused widget, so the switch has to give the play
        // surface the focus.
        QCOMPARE(w->focusWidget(), child(w.get(), "picPlay"));

        // Esc comes before any shot has been fired, so neither player is ahead and the match is a
        // tie.
        pressKey(Qt::Key_Escape);
        w->tmrPlayTimer();
        QCOMPARE(shownFrame(*w), QStringLiteral("fraOver"));
        QVERIFY(!timerActive("tmrPlay"));
        QCOMPARE(child<QLabel>(w.get(), "lblDisCongrats")->text(), QStringLiteral("It Was A Tie!"));
        QCOMPARE(child<QLabel>(w.get(), "lblDisWinner")->text(), QStringLiteral("Fair Game"));
        QVERIFY(w->errors.empty());
    }

    void aWonMatchNamesTheWinner_data()
    {
        QTest::addColumn<Qt::Key>("fireKey");
        QTest::addColumn<QString>("winner");
        QTest::newRow("Player 1 fires 0") << Qt::Key_0 << QStringLiteral("Ada");
        // "Grace Hopp" has exactly ten characters, the most a name box takes, so it must come
        // through whole.
        QTest::newRow("Player 2 fires 1") << Qt::Key_1 << QStringLiteral("Grace Hopp");
    }
    void aWonMatchNamesTheWinner()
    {
        QFETCH(Qt::Key, fireKey);
        QFETCH(QString, winner);
        const QString p1 = QStringLiteral("Ada");
        const QString p2 = QStringLiteral("Grace Hopp");
        passIntro();
        passSetup(1, false, &p1);
        passSetup(2, false, &p2);
        w->tmrLoadingTimer();
        holdTimer(w.get(), "tmrPlay");
        // The tanks start face to face, so a held fire key keeps hitting until the bar is out.
        pressKey(fireKey);
        const int ticks = playUntilOver();
        QCOMPARE(shownFrame(*w), QStringLiteral("fraOver"));
        // Fewer than forty ticks would mean that a hit took too much or that two counted in one
        // tick. The frame check before it rules out a match that merely ran into the tick limit.
        QVERIFY2(ticks >= 40, "forty hits empty a bar");
        QVERIFY(!timerActive("tmrPlay"));
        QCOMPARE(child<QLabel>(w.get(), "lblDisCongrats")->text(),
            QStringLiteral("Game Over!  The Winner Was..."));
        QCOMPARE(child<QLabel>(w.get(), "lblDisWinner")->text(), winner);
        releaseKey(fireKey);
        QVERIFY(w->errors.empty());
    }

    // A tie changes the heading as well as the name. The second match shows that a win writes the
    // heading afresh and does not leave the tie's text standing.
    void aTieThenAWinShowsTheWinnerHeadingAgain()
    {
        startMatch(false, false);
        pressKey(Qt::Key_Escape);
        w->tmrPlayTimer();
        releaseKey(Qt::Key_Escape);
        QCOMPARE(child<QLabel>(w.get(), "lblDisCongrats")->text(), QStringLiteral("It Was A Tie!"));
        clickAt(child(w.get(), "lblOverNew"));
        // New Game starts the intro's timer again, so it has to be held again.
        holdTimer(w.get(), "tmrIntro");
        startMatch(false, false);
        pressKey(Qt::Key_1);
        playUntilOver();
        QCOMPARE(child<QLabel>(w.get(), "lblDisCongrats")->text(),
            QStringLiteral("Game Over!  The Winner Was..."));
        QCOMPARE(child<QLabel>(w.get(), "lblDisWinner")->text(), QStringLiteral("Player 2"));
    }

    void newGameGoesBackToAFreshIntroWithTheLastChoicesKept()
    {
        // Run the intro into its bomb stage first, so there is something to reset.
        for (int step = 0; step < 75 + 30 + 5; ++step)
            w->tmrIntroTimer();
        // The 75 + 30 + 5 = 110 ticks above have brought the intro to stage 2. Without this check
        // the zeros expected further down might be values that had never changed.
        QCOMPARE(w->matchVars().intIntroStage, std::int16_t(2));
        const QString name = QStringLiteral("Zed");
        passIntro();
        passSetup(1, true, &name);
        passSetup(2, true);
        w->tmrLoadingTimer();
        holdTimer(w.get(), "tmrPlay");
        pressKey(Qt::Key_Escape);
        w->tmrPlayTimer();
        releaseKey(Qt::Key_Escape);
        QCOMPARE(shownFrame(*w), QStringLiteral("fraOver"));

        clickAt(child(w.get(), "lblOverNew"));
        QCOMPARE(shownFrame(*w), QStringLiteral("fraIntro"));
        QVERIFY(timerActive("tmrIntro"));
        QCOMPARE(w->matchVars().intIntroTicks, std::int16_t(0));
        QCOMPARE(w->matchVars().intIntroStage, std::int16_t(0));
        QCOMPARE(w->matchVars().intBombTicks, std::int16_t(0));
        // The pictures moved by the intro must also return to their starting places, or the second
        // intro would begin where the first one broke off.
        QCOMPARE(child(w.get(), "picBlueScroll")->pos(), QPoint(-104, 24));
        QCOMPARE(child(w.get(), "imgIntroWood")->pos(), QPoint(64, 344));
        QCOMPARE(child(w.get(), "imgIntroBomb")->pos(), QPoint(80, 352));

        holdTimer(w.get(), "tmrIntro");
        passIntro();
        // A border of 3 marks the chosen option and 1 the other, so Computer is still chosen from
        // the last match.
        QCOMPARE(shape("shpP1Comp")->borderWidth(), 3);
        QCOMPARE(shape("shpP1Human")->borderWidth(), 1);
        QCOMPARE(child<QLineEdit>(w.get(), "txtP1")->text(), name);
        QCOMPARE(child<QLineEdit>(w.get(), "txtP2")->text(), QStringLiteral("Player 2"));
        // Back to Human for both: the first character is replaced, the second appended.
        clickAt(child(w.get(), "lblDisP1Human"));
        clickAt(child(w.get(), "lblP1Play"));
        // The last match was "CC". Player 1's Next leaves "H" alone and not "HC", and Player 2's
        // Next then makes it "HH".
        QCOMPARE(w->matchVars().strPlayers, std::string("H"));
        // Changing Player 1's kind leaves Player 2's choice from the last match as it was.
        QCOMPARE(shape("shpP2Comp")->borderWidth(), 3);
        clickAt(child(w.get(), "lblDisP2Human"));
        clickAt(child(w.get(), "lblP2Play"));
        QCOMPARE(w->matchVars().strPlayers, std::string("HH"));
    }

    void thePlayerKindsSetTheComputersStep_data()
    {
        QTest::addColumn<bool>("p1Computer");
        QTest::addColumn<bool>("p2Computer");
        QTest::addColumn<QString>("players");
        QTest::addColumn<int>("step");
        QTest::newRow("HH") << false << false << "HH" << 5;
        QTest::newRow("HC") << false << true << "HC" << 5;
        QTest::newRow("CH") << true << false << "CH" << 5;
        // Only a match between two computers takes the step of 15. With a human on either side it
        // is 5.
        QTest::newRow("CC") << true << true << "CC" << 15;
    }
    void thePlayerKindsSetTheComputersStep()
    {
        QFETCH(bool, p1Computer);
        QFETCH(bool, p2Computer);
        QFETCH(QString, players);
        QFETCH(int, step);
        startMatch(p1Computer, p2Computer);
        QCOMPARE(QString::fromStdString(w->matchVars().strPlayers), players);
        QCOMPARE(int(w->matchVars().intCompStep), step);
    }

    void theOptionRuleKeepsExactlyOneChoice()
    {
        passIntro();
        ShapeWidget *human = shape("shpP1Human");
        ShapeWidget *comp = shape("shpP1Comp");
        // Reads border width and opacity of both shapes in one list, Human first, so one
        // comparison covers the whole look. {3, 1, 1, 0} means Human has the thick border and is
        // filled, while Computer has the thin one and is not.
        auto look = [&] {
            return QList<int>{human->borderWidth(), int(human->isOpaque()), comp->borderWidth(),
                int(comp->isOpaque())};
        };
        const QList<int> humanChosen{3, 1, 1, 0};
        const QList<int> computerChosen{1, 0, 3, 1};
        QCOMPARE(look(), humanChosen);
        // A click on the option already chosen must neither clear it nor pass the choice to the
        // other.
        clickAt(child(w.get(), "lblDisP1Human"));
        QCOMPARE(look(), humanChosen);
        // The shape reaches 4 pixels above its label; a click there is no click on the label.
        clickWindowAt(w.get(), comp->mapTo(w.get(), QPoint(80, 1)));
        QCOMPARE(look(), humanChosen);
        clickAt(child(w.get(), "lblDisP1Comp"));
        QCOMPARE(look(), computerChosen);
        clickAt(child(w.get(), "lblDisP1Comp"));
        QCOMPARE(look(), computerChosen);
        clickAt(child(w.get(), "lblDisP1Human"));
        QCOMPARE(look(), humanChosen);
    }

    void aNameBoxTakesTenCharactersAndMayBeEmptied()
    {
        passIntro();
        auto *text = child<QLineEdit>(w.get(), "txtP1");
        text->selectAll();
        // Eleven characters are typed over the selected text. The box keeps the first ten and
        // drops the K.
        QTest::keyClicks(text, QStringLiteral("ABCDEFGHIJK"));
        QCOMPARE(text->text(), QStringLiteral("ABCDEFGHIJ"));
        text->clear();
        // No name is passed, so passSetup() leaves the box empty.
        passSetup(1, false);
        passSetup(2, false);
        w->tmrLoadingTimer();
        holdTimer(w.get(), "tmrPlay");
        // An empty name stays empty and does not fall back to "Player 1". To QCOMPARE a null
        // QString equals an empty one.
        QCOMPARE(child<QLabel>(w.get(), "lblDisP1")->text(), QString());
        pressKey(Qt::Key_0);
        playUntilOver();
        releaseKey(Qt::Key_0);
        QCOMPARE(child<QLabel>(w.get(), "lblDisCongrats")->text(),
            QStringLiteral("Game Over!  The Winner Was..."));
        QCOMPARE(child<QLabel>(w.get(), "lblDisWinner")->text(), QString());
    }

    // A QLabel left to detect the format itself would take this name for rich text and show a bold
    // "Bo". Plain text has to be set for the tags to appear.
    void markupInANameIsShownAsTyped()
    {
        const QString name = QStringLiteral("<b>Bo</b>");
        passIntro();
        passSetup(1, false, &name);
        passSetup(2, false);
        w->tmrLoadingTimer();
        auto *label = child<QLabel>(w.get(), "lblDisP1");
        QCOMPARE(label->text(), name);
        QCOMPARE(label->textFormat(), Qt::PlainText);
    }

    // The number says how many screens to pass before the label can be clicked: 0 stays on the
    // intro, and 3 plays a match and ends it with Esc.
    void theCloseLabelsAndExitGameShowTheAdvert_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<QString>("label");
        QTest::newRow("intro X") << 0 << "lblIntroX";
        QTest::newRow("Player 1 X") << 1 << "lblP1Close";
        QTest::newRow("Player 2 X") << 2 << "lblP2Close";
        QTest::newRow("Exit Game") << 3 << "lblOverExit";
    }
    void theCloseLabelsAndExitGameShowTheAdvert()
    {
        QFETCH(int, screen);
        QFETCH(QString, label);
        if (screen >= 1)
            passIntro();
        if (screen >= 2)
            passSetup(1, false);
        if (screen == 3) {
            passSetup(2, false);
            w->tmrLoadingTimer();
            holdTimer(w.get(), "tmrPlay");
            pressKey(Qt::Key_Escape);
            w->tmrPlayTimer();
            releaseKey(Qt::Key_Escape);
        }
        clickAt(child(w.get(), label.toLatin1().constData()));
        QVERIFY(!w->isVisible());
        // Matters most in the intro row, where the timer was still running at the click.
        QVERIFY(!timerActive("tmrIntro"));
        QWidget *advert = topLevel("frmAddIn");
        QVERIFY(advert);
        QVERIFY(advert->isVisible());
        QCOMPARE(advert->objectName(), QStringLiteral("frmAddIn"));
        QVERIFY(w->advertWindow() != nullptr);
        // After a match the Commands window stays open beside the advert.
        QCOMPARE(w->commandsWindow() != nullptr && w->commandsWindow()->isVisible(), screen == 3);
    }

    void closingDuringLoadingOrPlayStopsTheirTimers_data()
    {
        QTest::addColumn<bool>("playing");
        QTest::newRow("loading") << false;
        QTest::newRow("play") << true;
    }
    void closingDuringLoadingOrPlayStopsTheirTimers()
    {
        QFETCH(bool, playing);
        passIntro();
        passSetup(1, true);
        passSetup(2, true);
        if (playing) {
            w->tmrLoadingTimer();
            holdTimer(w.get(), "tmrPlay");
            // Makes sure the timer is running before the close, or finding it stopped afterwards
            // would prove nothing.
            QVERIFY(timerActive("tmrPlay"));
        } else {
            QVERIFY(timerActive("tmrLoading"));
        }
        // Closes the window directly, so the stopping of the timers is tested on the close itself
        // and not on a label's click.
        w->close();
        QVERIFY(topLevel("frmAddIn") && topLevel("frmAddIn")->isVisible());
        // No match starts or runs on behind the advert window, and none makes a sound.
        QVERIFY(!timerActive("tmrLoading"));
        QVERIFY(!timerActive("tmrPlay"));
        QVERIFY(!timerActive("tmrIntro"));
    }

    void aWrongKeyHidesEveryScreen()
    {
        // Values beside the six, on either side of them.
        QVERIFY(w->ShowScreen(static_cast<Screen>(6)));
        // The call succeeds, yet no frame is left visible: an unknown value hides the old screen
        // and shows none.
        QCOMPARE(shownFrame(*w), QString());
        QVERIFY(!timerActive("tmrPlay"));
        QVERIFY(w->commandsWindow() == nullptr);
        // Shows a real screen in between, so that the second wrong value has something to hide.
        QVERIFY(w->ShowScreen(Screen::Over));
        QCOMPARE(shownFrame(*w), QStringLiteral("fraOver"));
        QVERIFY(w->ShowScreen(static_cast<Screen>(-1)));
        QCOMPARE(shownFrame(*w), QString());
        QVERIFY(w->errors.empty());
    }

    void anErrorInASwitchIsShownAndReturnsFalse()
    {
        FailingMatchStart failing(std::make_unique<AnsweringOpener>(33));
        holdTimer(&failing, "tmrIntro");
        // Set by hand, since the setup screens that write it are passed over here.
        failing.matchVars().strPlayers = "HH";
        QVERIFY(!failing.ShowScreen(Screen::Play));
        // The exception does not leave ShowScreen: its text is recorded as an error and the call
        // returns false.
        QCOMPARE(failing.errors, std::vector<std::string>{"Out of memory"});
        // The old screen was already hidden when the failure came, so no frame is shown and the
        // play timer has not been started. A later switch still works.
        QCOMPARE(shownFrame(failing), QString());
        QVERIFY(!child<QTimer>(&failing, "tmrPlay")->isActive());
        QVERIFY(failing.ShowScreen(Screen::Over));
        QCOMPARE(shownFrame(failing), QStringLiteral("fraOver"));
    }

    void aTickNeverStartsInsideAnotherWhileItsBoxIsOpen()
    {
        BoxInTickWindow boxed(std::make_unique<AnsweringOpener>(33));
        holdTimer(&boxed, "tmrIntro");
        holdTimer(&boxed, "tmrPlay");
        boxed.show();
        boxed.matchVars().strPlayers = "HH";
        QVERIFY(boxed.ShowScreen(Screen::Play));
        auto *tmrPlay = child<QTimer>(&boxed, "tmrPlay");
        BoxInTickHost &host = boxed.recorder();
        int firedInBox = 0;
        // Runs inside the box's event loop, while the first tick is still waiting in DrawField().
        host.whileBoxOpen = [&] {
            // Started again, as a new match starts it: to Qt a timer of its own, which the box's
            // event loop serves while the first tick waits for the box.
            QSignalSpy fired(tmrPlay, &QTimer::timeout);
            tmrPlay->start(0);
            // Lets the timer fire at least three times. The loop also ends if wait() times out, so
            // a timer that stays silent cannot hang the test.
            while (fired.count() < 3 && fired.wait())
                ;
            // Kept for a check outside, because a failed QCOMPARE in here would return from the
            // lambda only and leave the box open.
            firedInBox = int(fired.count());
            holdTimer(&boxed, "tmrPlay");
            // Closing the box lets showError() return, and with it the first tick.
            if (QWidget *box = QApplication::activeModalWidget())
                box->close();
        };
        host.boxDue = true;
        // Drops the drawings made while the play screen was opened, so that only those of the
        // ticks below are counted.
        host.drawings = 0;
        boxed.tmrPlayTimer();
        QCOMPARE(firedInBox, 3);
        // The timer fired three times behind the box, yet there was one drawing at depth 1: those
        // ticks were turned away, not run nested or made up for later.
        QCOMPARE(host.deepest, 1);
        QCOMPARE(host.drawings, 1);
        // Once the box is closed, the next tick runs as ever.
        boxed.tmrPlayTimer();
        QCOMPARE(host.drawings, 2);
    }

    void heldKeysReachThePlaySurface()
    {
        startMatch(false, false);
        // A reference to the live table, so each check reads the current state. A held key's slot
        // holds -1 and a free one 0.
        auto &keys = w->matchVars().intKeys;
        pressKey(Qt::Key_0);
        QCOMPARE(keys[48], std::int16_t(-1));
        // X11 sends a release before every repeated press while a key is held.
        QKeyEvent repeatRelease(QEvent::KeyRelease, Qt::Key_0, Qt::NoModifier, QString(), true);
        // Marked as auto-repeat, unlike a true release. If it cleared the slot, a held key would
        // flicker between ticks.
        QApplication::sendEvent(child(w.get(), "picPlay"), &repeatRelease);
        QCOMPARE(keys[48], std::int16_t(-1));
        releaseKey(Qt::Key_0);
        QCOMPARE(keys[48], std::int16_t(0));
        // With Shift the key still goes to slot 65, the same as without.
        QTest::keyPress(w->windowHandle(), Qt::Key_A, Qt::ShiftModifier);
        QCOMPARE(keys[65], std::int16_t(-1));
        QTest::keyRelease(w->windowHandle(), Qt::Key_A, Qt::ShiftModifier);
        QCOMPARE(keys[65], std::int16_t(0));
        // Shift pressed while 0 is held turns its release into "=" on a German keyboard; the
        // key must still let go.
        constexpr quint32 scanOf0 = 19;
        QKeyEvent down(QEvent::KeyPress, Qt::Key_0, Qt::NoModifier, scanOf0, 0, 0, "0");
        // The two events name different keys and agree only in the scan code, so the release has
        // to be matched to its press by that code. Matched by key, slot 48 would stay at -1 and
        // the tank would go on firing.
        QKeyEvent up(QEvent::KeyRelease, Qt::Key_Equal, Qt::ShiftModifier, scanOf0, 0, 0, "=");
        QApplication::sendEvent(child(w.get(), "picPlay"), &down);
        QCOMPARE(keys[48], std::int16_t(-1));
        QApplication::sendEvent(child(w.get(), "picPlay"), &up);
        QCOMPARE(keys[48], std::int16_t(0));
        // Tab stays on the field instead of moving the focus away.
        pressKey(Qt::Key_Tab);
        QCOMPARE(w->focusWidget(), child(w.get(), "picPlay"));
        releaseKey(Qt::Key_Tab);
        // A key beyond the table is stored nowhere.
        const auto before = keys;
        pressKey(Qt::Key_MediaPlay);
        // Compares the whole table with a copy taken before the press, so a write to any slot
        // would show, not only to an expected one.
        QCOMPARE(keys, before);
    }
};

// As the test class is defined in this .cpp, its .moc file has to be included here for the
// Q_OBJECT code to be built.
QTEST_MAIN(ScreenFlowTest)
#include "tst_screenflow.moc"
