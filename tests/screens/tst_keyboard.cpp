// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
// The game by keyboard alone and as a screen reader sees it: Enter, Tab, Shift+Tab and Space
// on every screen, the focus mark that only Tab brings, and each control's role, name and
// press action.
#include "screens/AdvertWindow.h"
#include "screens/Fonts.h"
#include "screens/PlayScreen.h"
#include "screens/SetupScreen.h"
#include "screens/widgets/ClickLabel.h"
#include "screens/widgets/ShapeWidget.h"
#include "tests/screens/ScreensTestSupport.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

using namespace tarnwick;
using namespace tarnwick::test;

namespace {
/// The object name of the widget that has the keyboard in the window, or "" when none has.
/// The window's own focus, as the Commands window may be the active one offscreen.
QString focusedIn(QWidget *window)
{
    QWidget *widget = window->focusWidget();
    return widget ? widget->objectName() : QString();
}
} // namespace

// The tests send keys to whichever window has them, main window or advert, and read back the shown
// screen, the focused control and the focus marks. Most begin with reach, which clicks through the
// game's own flow to a screen, so that no Tab has been pressed before the test starts. Timers are
// held along the way and their handlers called by hand. The accessibility tests ask Qt for the
// same interfaces a screen reader would use.
class KeyboardTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<RecordingWindow> w;

    /// The window the keys go to: the main window until it has closed, then the advert.
    QWidget *keyWindow() const
    {
        // The cast gives both branches one pointer type, since the two windows have different
        // classes.
        return w->isVisible() ? static_cast<QWidget *>(w.get()) : w->advertWindow();
    }
    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // Sent to the native window and not to a widget, so that Qt itself finds the focused
        // control and handles Tab as it would for a player.
        QTest::keyClick(keyWindow()->windowHandle(), k, modifiers);
    }
    QString focused() const { return focusedIn(keyWindow()); }
    /// Shows the screen by the game's own flow, clicks only, then leaves the keys to the test.
    void reach(const QString &screen)
    {
        const QStringList order{"fraIntro", "fraP1", "fraP2", "fraLoading", "fraPlay", "fraOver"};
        // Performs one step for each screen before the wanted one: fraP2 is at index 2, so the
        // intro and Player 1 are clicked through. A name not in the list gives -1 and no steps,
        // and the comparison at the end then fails.
        for (int i = 0; i < order.indexOf(screen); ++i) {
            const QString &now = order[i];
            if (now == "fraIntro")
                clickAt(child(w.get(), "lblIntroPlay"));
            else if (now == "fraP1")
                clickAt(child(w.get(), "lblP1Play"));
            else if (now == "fraP2")
                clickAt(child(w.get(), "lblP2Play"));
            else if (now == "fraLoading")
                w->tmrLoadingTimer();
            else {
                // Held first, so that the single tick below is the one that sees Escape down. The
                // key is released only after it, because the tick works from the key's state.
                holdTimer(w.get(), "tmrPlay");
                QTest::keyPress(w->windowHandle(), Qt::Key_Escape);
                w->tmrPlayTimer();
                QTest::keyRelease(w->windowHandle(), Qt::Key_Escape);
            }
        }
        // Stops the loading screen from moving on by itself while a test is looking at it.
        holdTimer(w.get(), "tmrLoading");
        QCOMPARE(shownFrame(*w), screen);
    }
    bool marked(const char *name) { return child<ClickLabel>(w.get(), name)->showsFocusMark(); }

private slots:
    void initTestCase() { registerFontStandIns(); }

    void init()
    {
        w = std::make_unique<RecordingWindow>(std::make_unique<AnsweringOpener>(33));
        holdTimer(w.get(), "tmrIntro");
        // Tab and the focus checks need a window that is shown and active.
        QVERIFY(showActive(*w));
    }

    void cleanup() { w.reset(); }

    // A whole round of the game without the mouse, then a second one from New Game, and out by way
    // of the advert. It keeps one window throughout, so names and player kinds carry over from
    // step to step.
    void keysAloneGoFromTheIntroToTheAdvertAndBackThroughNewGame()
    {
        key(Qt::Key_Return);
        QCOMPARE(shownFrame(*w), QStringLiteral("fraP1"));
        // Player 1: Computer by Tab and Space, a new name, and Enter in the name box.
        key(Qt::Key_Tab);
        // The first Tab goes from the screen to Human, the second to Computer.
        key(Qt::Key_Tab);
        QCOMPARE(focused(), QStringLiteral("lblDisP1Comp"));
        key(Qt::Key_Space);
        // The thick border is how the chosen option shows on the screen.
        QCOMPARE(child<ShapeWidget>(w.get(), "shpP1Comp")->borderWidth(), 3);
        key(Qt::Key_Tab);
        QCOMPARE(focused(), QStringLiteral("txtP1"));
        // Typing replaces a selection, so the name becomes Ada and isn't added to the one already
        // there.
        child<QLineEdit>(w.get(), "txtP1")->selectAll();
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Ada"));
        // The keypad's Enter is a key of its own in Qt, apart from Return, and must work just as
        // well, even from inside a text box.
        key(Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(shownFrame(*w), QStringLiteral("fraP2"));
        key(Qt::Key_Return);
        QCOMPARE(shownFrame(*w), QStringLiteral("fraLoading"));
        // One letter for each player in order: C for the computer chosen as Player 1, H for Player
        // 2 left as a human.
        QCOMPARE(w->matchVars().strPlayers, std::string("CH"));
        // Enter does nothing on the loading screen; the match's keys are its own.
        key(Qt::Key_Return);
        QCOMPARE(shownFrame(*w), QStringLiteral("fraLoading"));
        w->tmrLoadingTimer();
        holdTimer(w.get(), "tmrPlay");
        QCOMPARE(focused(), QStringLiteral("picPlay"));
        for (Qt::Key k : {Qt::Key_Return, Qt::Key_Tab, Qt::Key_Space})
            key(k);
        // In a match Tab must not move the focus away, or the game would lose its keys to another
        // control.
        QCOMPARE(focused(), QStringLiteral("picPlay"));
        QCOMPARE(shownFrame(*w), QStringLiteral("fraPlay"));
        // The name typed on the setup screen has come through to the match.
        QCOMPARE(child<QLabel>(w.get(), "lblDisP1")->text(), QStringLiteral("Ada"));
        QTest::keyPress(w->windowHandle(), Qt::Key_Escape);
        // Escape takes effect in the tick, so the key has to be down when the tick runs.
        w->tmrPlayTimer();
        QTest::keyRelease(w->windowHandle(), Qt::Key_Escape);
        QCOMPARE(shownFrame(*w), QStringLiteral("fraOver"));

        key(Qt::Key_Return);
        QCOMPARE(shownFrame(*w), QStringLiteral("fraIntro"));
        // Showing the intro again starts its timer anew, so it is held again.
        holdTimer(w.get(), "tmrIntro");
        key(Qt::Key_Return);
        key(Qt::Key_Return);
        // Third Enter in a row: from the intro past both setup screens to loading, with nothing
        // chosen on the way.
        key(Qt::Key_Return);
        w->tmrLoadingTimer();
        holdTimer(w.get(), "tmrPlay");
        // Player 1 is still the computer, so New Game keeps the choices of the round before.
        QCOMPARE(w->matchVars().strPlayers, std::string("CH"));
        QTest::keyPress(w->windowHandle(), Qt::Key_Escape);
        w->tmrPlayTimer();
        QTest::keyRelease(w->windowHandle(), Qt::Key_Escape);
        QCOMPARE(shownFrame(*w), QStringLiteral("fraOver"));

        // Exit Game by Tab and Space; the advert window takes the keys.
        key(Qt::Key_Tab);
        key(Qt::Key_Tab);
        QCOMPARE(focused(), QStringLiteral("lblOverExit"));
        key(Qt::Key_Space);
        // From here on keyWindow gives the advert, as the main window is no longer visible.
        QVERIFY(!w->isVisible());
        AdvertWindow *advert = w->advertWindow();
        QVERIFY(advert);
        bool ended = false;
        // Puts a flag in place of ending the program, so the test can see the end being asked for
        // and go on.
        advert->setProgramEnd([&ended] { ended = true; });
        // The advert has to be active before it is sent a key.
        QVERIFY(QTest::qWaitForWindowActive(advert));
        key(Qt::Key_Return);
        QVERIFY(ended);
        QVERIFY(w->errors.empty());
    }

    void tabOrderFollowsReadingOrder_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QStringList>("order");
        // Each list is in the order read on the screen: options and name box first, then Next, and
        // the way out last.
        QTest::newRow("intro") << "fraIntro" << QStringList{"lblIntroPlay", "lblIntroX"};
        QTest::newRow("Player 1") << "fraP1"
                                  << QStringList{"lblDisP1Human", "lblDisP1Comp", "txtP1",
                                         "lblP1Play", "lblP1Close"};
        QTest::newRow("Player 2") << "fraP2"
                                  << QStringList{"lblDisP2Human", "lblDisP2Comp", "txtP2",
                                         "lblP2Play", "lblP2Close"};
        QTest::newRow("game over") << "fraOver" << QStringList{"lblOverNew", "lblOverExit"};
    }
    void tabOrderFollowsReadingOrder()
    {
        QFETCH(QString, screen);
        QFETCH(QStringList, order);
        reach(screen);
        // The screen holds the keys first; Tab then goes round its controls and back.
        QCOMPARE(focused(), screen);
        QStringList forward;
        // One Tab more than there are controls, to see it come round: on the intro that is Next,
        // X, Next.
        for (int i = 0; i < order.size() + 1; ++i) {
            key(Qt::Key_Tab);
            forward << focused();
        }
        QCOMPARE(forward, order + QStringList{order.first()});
        QStringList backward;
        // The focus is back on the first control, so the first step backwards wraps to the last,
        // and as many steps as there are controls end on the first again.
        for (int i = 0; i < order.size(); ++i) {
            // Qt reports Shift+Tab as a key of its own, Backtab, with Shift held.
            key(Qt::Key_Backtab, Qt::ShiftModifier);
            backward << focused();
        }
        QStringList reversed(order.rbegin(), order.rend());
        QCOMPARE(backward, reversed);
    }

    void theAdvertWindowTabsThroughItsLinksThenCloseWindow()
    {
        clickAt(child(w.get(), "lblIntroX"));
        AdvertWindow *advert = w->advertWindow();
        QVERIFY(QTest::qWaitForWindowActive(advert));
        QStringList order;
        // Four Tabs for three controls, so the last one shows the wrap and leaves the focus on the
        // first link.
        for (int i = 0; i < 4; ++i) {
            key(Qt::Key_Tab);
            order << focused();
        }
        QCOMPARE(order, (QStringList{"lblWebSite", "lblFeedBack", "lblClose", "lblWebSite"}));
        // Each is a button with its caption to a screen reader.
        for (auto [name, caption] : {std::pair{"lblWebSite", "WebSite"},
                 std::pair{"lblFeedBack", "Feedback"}, std::pair{"lblClose", "Close Window"}}) {
            QAccessibleInterface *face
                = QAccessible::queryAccessibleInterface(child<ClickLabel>(advert, name));
            QCOMPARE(face->role(), QAccessible::Button);
            QCOMPARE(face->text(QAccessible::Name), QString::fromLatin1(caption));
            QVERIFY(face->actionInterface()->actionNames().contains(
                QAccessibleActionInterface::pressAction()));
        }
        bool ended = false;
        advert->setProgramEnd([&ended] { ended = true; });
        key(Qt::Key_Space);
        // Space on a link must press that link only. The two Tabs that follow move on to Close
        // Window, which does end the program.
        QVERIFY(!ended);
        key(Qt::Key_Tab);
        key(Qt::Key_Tab);
        key(Qt::Key_Space);
        QVERIFY(ended);
    }

    void spaceOnAnOptionChoosesIt()
    {
        reach("fraP1");
        key(Qt::Key_Tab);
        key(Qt::Key_Tab);
        key(Qt::Key_Space);
        // Checks the value the match will be given and not only the look of the option.
        QCOMPARE(child<SetupScreen>(w.get(), "fraP1")->playerKind(), 'C');
        key(Qt::Key_Backtab, Qt::ShiftModifier);
        key(Qt::Key_Space);
        QCOMPARE(child<SetupScreen>(w.get(), "fraP1")->playerKind(), 'H');
    }

    void onlyTabBringsAFocusMark()
    {
        reach("fraP1");
        // The reference picture, taken before any click or Tab.
        const QImage asLaidOut = w->grab().toImage();
        // Clicks on every control leave the picture as laid out, pixel for pixel.
        clickAt(child(w.get(), "lblDisP1Comp"));
        // Human is the choice the screen starts with, so clicking it last puts the options back
        // and lets the pictures be compared.
        clickAt(child(w.get(), "lblDisP1Human"));
        QVERIFY(!marked("lblDisP1Human") && !marked("lblDisP1Comp"));
        QCOMPARE(w->grab().toImage(), asLaidOut);
        key(Qt::Key_Tab);
        QVERIFY(marked("lblDisP1Human"));
        // The mark has to be visible in the picture, not just set on the control.
        QVERIFY(w->grab().toImage() != asLaidOut);
        // A click elsewhere does not take the focus, nor the mark, from the option.
        clickAt(child(w.get(), "lblDisP1Comp"));
        QVERIFY(marked("lblDisP1Human"));
        key(Qt::Key_Tab);
        // There is one mark at a time: it leaves Human as it reaches Computer.
        QVERIFY(!marked("lblDisP1Human") && marked("lblDisP1Comp"));
    }

    void noFocusMarkOnAnyScreenAMousePlayerSees_data()
    {
        QTest::addColumn<QString>("screen");
        for (const char *screen : {"fraIntro", "fraP1", "fraP2", "fraOver"})
            QTest::newRow(screen) << screen;
    }
    void noFocusMarkOnAnyScreenAMousePlayerSees()
    {
        QFETCH(QString, screen);
        reach(screen);
        // Whatever was clicked on the way, no control shows a mark and none has the keys.
        for (ClickLabel *label : w->findChildren<ClickLabel *>())
            QVERIFY2(!label->showsFocusMark(), qPrintable(label->objectName()));
        QCOMPARE(focused(), screen);
    }

    void everyClickableControlIsAButtonToAScreenReader_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("checked"); // -1 no option, 0 not chosen, 1 chosen
        QTest::newRow("intro Next") << "fraIntro"
                                    << "lblIntroPlay"
                                    << "Next" << -1;
        QTest::newRow("intro X") << "fraIntro"
                                 << "lblIntroX"
                                 << "Close" << -1;
        QTest::newRow("Human") << "fraP1"
                               << "lblDisP1Human"
                               << "Human" << 1;
        QTest::newRow("Computer") << "fraP1"
                                  << "lblDisP1Comp"
                                  << "Computer" << 0;
        QTest::newRow("Player 1 Next") << "fraP1"
                                       << "lblP1Play"
                                       << "Next" << -1;
        QTest::newRow("Player 1 X") << "fraP1"
                                    << "lblP1Close"
                                    << "Close" << -1;
        QTest::newRow("Player 2 Next") << "fraP2"
                                       << "lblP2Play"
                                       << "Next" << -1;
        QTest::newRow("New Game") << "fraOver"
                                  << "lblOverNew"
                                  << "New Game" << -1;
        QTest::newRow("Exit Game") << "fraOver"
                                   << "lblOverExit"
                                   << "Exit Game" << -1;
    }
    // Looks at one control from both sides: what it tells about itself, and whether it can be
    // reached from its screen. Pressing it comes last, as that may change the screen.
    void everyClickableControlIsAButtonToAScreenReader()
    {
        QFETCH(QString, screen);
        QFETCH(QString, control);
        QFETCH(QString, name);
        QFETCH(int, checked);
        reach(screen);
        auto *label = child<ClickLabel>(w.get(), control.toLatin1().constData());
        // Qt owns the interface and keeps it for the widget, so the test doesn't delete it.
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(label);
        QVERIFY(face);
        QCOMPARE(face->role(), QAccessible::Button);
        QCOMPARE(face->text(QAccessible::Name), name);
        // The -1 rows are plain buttons, so they must report neither checkable nor checked. For
        // options, 0 and 1 are both checkable and differ only in checked.
        QCOMPARE(face->state().checkable, checked >= 0);
        QCOMPARE(face->state().checked, checked == 1);
        // It is in the screen's tree, where a screen reader walks to it.
        QAccessibleInterface *screenFace
            = QAccessible::queryAccessibleInterface(child(w.get(), screen.toLatin1().constData()));
        QVERIFY(screenFace->indexOfChild(face) >= 0);
        // The way down and the way up have to agree. The objects are compared, as they are what
        // the interfaces stand for.
        QCOMPARE(face->parent()->object(), screenFace->object());
        QAccessibleActionInterface *actions = face->actionInterface();
        QVERIFY(actions);
        QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
        // The press action is a click.
        int clicks = 0;
        connect(label, &ClickLabel::clicked, this, [&clicks] { ++clicks; });
        actions->doAction(QAccessibleActionInterface::pressAction());
        // Exactly one: the action must neither be lost nor count twice.
        QCOMPARE(clicks, 1);
    }

    void pressingAnOptionTellsAScreenReaderWhichIsChosen()
    {
        reach("fraP2");
        auto *human = child<ClickLabel>(w.get(), "lblDisP2Human");
        auto *computer = child<ClickLabel>(w.get(), "lblDisP2Comp");
        // Presses the option by the accessibility action alone, without mouse or key.
        QAccessible::queryAccessibleInterface(computer)->actionInterface()->doAction(
            QAccessibleActionInterface::pressAction());
        QVERIFY(QAccessible::queryAccessibleInterface(computer)->state().checked);
        // Choosing one option has to clear the other, or a screen reader would announce both as
        // chosen.
        QVERIFY(!QAccessible::queryAccessibleInterface(human)->state().checked);
        QCOMPARE(child<SetupScreen>(w.get(), "fraP2")->playerKind(), 'C');
    }

    // The bars report percent and not their width, so a full bar is 100 of 100 whatever its size
    // on the screen.
    void theHealthBarsReportTheirValues()
    {
        reach("fraPlay");
        for (const char *bar : {"shpP1TOP", "shpP2TOP"}) {
            QAccessibleInterface *face
                = QAccessible::queryAccessibleInterface(child<ShapeWidget>(w.get(), bar));
            QCOMPARE(face->role(), QAccessible::ProgressBar);
            QVERIFY(face->valueInterface());
            QCOMPARE(face->valueInterface()->currentValue().toInt(), 100);
            QCOMPARE(face->valueInterface()->maximumValue().toInt(), 100);
        }
        QCOMPARE(QAccessible::queryAccessibleInterface(child<ShapeWidget>(w.get(), "shpP1TOP"))
                     ->text(QAccessible::Name),
            QStringLiteral("Player 1's health"));
        // A hit shortens the bar and its value with it.
        w->matchVars().shpP2TOPWidth -= 500;
        // The match variable alone changes nothing on the screen; this call carries it over to the
        // bar.
        w->playScreen().syncHealthBars(w->matchVars());
        QAccessibleInterface *p2
            = QAccessible::queryAccessibleInterface(child<ShapeWidget>(w.get(), "shpP2TOP"));
        // The width is kept in twips, 15 to a pixel, so 500 of them are 33 whole pixels. Of 133
        // pixels 100 are left, and 10000 / 133 gives 75 percent, rounded down.
        QCOMPARE(p2->valueInterface()->currentValue().toInt(), (133 - 33) * 100 / 133);
        // The other shapes are no meters.
        QVERIFY(!QAccessible::queryAccessibleInterface(child<ShapeWidget>(w.get(), "shpP1BG"))
                     ->valueInterface());
    }
};

// Creates the application object that widgets need, then runs the private slots as tests, with
// init and cleanup around each.
QTEST_MAIN(KeyboardTest)
#include "tst_keyboard.moc"
