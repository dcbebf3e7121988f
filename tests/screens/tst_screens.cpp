// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
// Each screen on its own, outside the main window: what its clicks, its timer and its keys
// report, and that its controls are told apart by their class.
#include "match/MatchVars.h"
#include "screens/Fonts.h"
#include "screens/IntroScreen.h"
#include "screens/LoadingScreen.h"
#include "screens/OverScreen.h"
#include "screens/PlayScreen.h"
#include "screens/SetupScreen.h"
#include "screens/widgets/EnlargedView.h"
#include "screens/widgets/PictureWidget.h"
#include "screens/widgets/ShapeWidget.h"
#include "tests/screens/ScreensTestSupport.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace tarnwick;
using namespace tarnwick::test;

namespace {
/// A stand-in for the main window: a plain window of its size with one screen shown in it.
struct Stage
{
    // The members are already built when this body runs, so the address of window and the
    // reference to vars can be passed on. A name that matches none of the branches gives the
    // OverScreen, so a mistyped name does not fail here. The window stays hidden: tests that send
    // clicks or need focus show it themselves afterwards.
    explicit Stage(const QByteArray &screen)
    {
        // The same 491 by 311 appears as the base picture in the enlarged view test, whose factors
        // and origins are worked out from it.
        window.resize(491, 311);
        if (screen == "fraIntro")
            frame = new IntroScreen(vars, &window);
        else if (screen == "fraP1")
            frame = new SetupScreen(1, &window);
        else if (screen == "fraP2")
            frame = new SetupScreen(2, &window);
        else if (screen == "fraLoading")
            frame = new LoadingScreen(&window);
        else if (screen == "fraPlay")
            frame = new PlayScreen(&window);
        else
            frame = new OverScreen(&window);
        frame->placeAndShow();
    }
    // Declared before window so that it is destroyed after it: members go in reverse order, and
    // the IntroScreen built on vars is deleted together with the window.
    MatchVars vars;
    QWidget window;
    // Created with window as its parent, so the window deletes it and Stage must not. Tests cast
    // it with static_cast to the concrete screen, which holds only if the name given to the
    // constructor matches.
    ScreenFrame *frame = nullptr;
};

/// The click signals of each screen; a click must raise its own and none of the others.
QList<QByteArray> clickSignals(const QByteArray &screen)
{
    // SIGNAL() yields plain text, so these entries can be compared with the text in a test row and
    // also handed to QSignalSpy. The list order matters to the caller, which pairs spies and names
    // by index.
    if (screen == "fraIntro")
        return {SIGNAL(nextClicked()), SIGNAL(closeClicked())};
    if (screen == "fraOver")
        return {SIGNAL(newGameClicked()), SIGNAL(exitClicked())};
    // Reached for both setup screens, which share one class and so one pair of signals.
    return {SIGNAL(nextClicked()), SIGNAL(closeClicked())};
}
} // namespace

// Qt Test calls the private slots by itself and runs a slot once for each row that the slot with
// the same name plus _data supplies. Every test builds its own Stage, so no screen state passes
// from one test or row to the next.
class ScreensTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the first test, so the fonts are registered before any screen is built.
    void initTestCase() { registerFontStandIns(); }

    void aClickRaisesItsScreensSignalOnly_data()
    {
        // Column names and types must match the QFETCH lines of the test below, which looks values
        // up by name at run time.
        QTest::addColumn<QByteArray>("screen");
        QTest::addColumn<QByteArray>("label");
        QTest::addColumn<QByteArray>("signal");
        QTest::newRow("intro Next") << QByteArray("fraIntro") << QByteArray("lblIntroPlay")
                                    << QByteArray(SIGNAL(nextClicked()));
        QTest::newRow("intro X") << QByteArray("fraIntro") << QByteArray("lblIntroX")
                                 << QByteArray(SIGNAL(closeClicked()));
        QTest::newRow("Player 1 Next")
            << QByteArray("fraP1") << QByteArray("lblP1Play") << QByteArray(SIGNAL(nextClicked()));
        QTest::newRow("Player 1 X") << QByteArray("fraP1") << QByteArray("lblP1Close")
                                    << QByteArray(SIGNAL(closeClicked()));
        QTest::newRow("Player 2 Next")
            << QByteArray("fraP2") << QByteArray("lblP2Play") << QByteArray(SIGNAL(nextClicked()));
        QTest::newRow("Player 2 X") << QByteArray("fraP2") << QByteArray("lblP2Close")
                                    << QByteArray(SIGNAL(closeClicked()));
        // The empty signal equals no entry of clickSignals, so the test expects a count of 0 from
        // both spies: choosing the computer must neither move on nor close.
        QTest::newRow("Player 2 Computer")
            << QByteArray("fraP2") << QByteArray("lblDisP2Comp") << QByteArray();
        QTest::newRow("New Game") << QByteArray("fraOver") << QByteArray("lblOverNew")
                                  << QByteArray(SIGNAL(newGameClicked()));
        QTest::newRow("Exit Game") << QByteArray("fraOver") << QByteArray("lblOverExit")
                                   << QByteArray(SIGNAL(exitClicked()));
    }
    void aClickRaisesItsScreensSignalOnly()
    {
        QFETCH(QByteArray, screen);
        QFETCH(QByteArray, label);
        QFETCH(QByteArray, signal);
        Stage stage(screen);
        QVERIFY(showActive(stage.window));
        // The spies are attached before the click because a spy records only what is emitted after
        // its creation. They are held by pointer so that the growing vector does not have to move
        // them.
        std::vector<std::unique_ptr<QSignalSpy>> spies;
        for (const QByteArray &each : clickSignals(screen))
            spies.push_back(std::make_unique<QSignalSpy>(stage.frame, each.constData()));
        clickAt(child(stage.frame, label.constData()));
        // The same call filled the spies, so names[i] belongs to spies[i]. For "intro X" the names
        // are next and close, and the expected counts are 0 and 1; a second emission of close
        // would fail as well.
        const QList<QByteArray> names = clickSignals(screen);
        for (qsizetype i = 0; i < names.size(); ++i)
            QCOMPARE(spies[i]->count(), names[i] == signal ? 1 : 0);
    }

    void theSetupScreenReportsTheChosenKindAndName()
    {
        Stage stage("fraP1");
        auto *setup = static_cast<SetupScreen *>(stage.frame);
        QVERIFY(showActive(stage.window));
        // A fresh setup screen starts with kind 'H' and a default name, before any click or
        // typing.
        QCOMPARE(setup->playerKind(), 'H');
        QCOMPARE(setup->playerName(), QStringLiteral("Player 1"));
        clickAt(child(setup, "lblDisP1Comp"));
        QCOMPARE(setup->playerKind(), 'C');
        // setText() emits textChanged but not textEdited, so the name has to follow changes made
        // by code as well as those typed by a user.
        child<QLineEdit>(setup, "txtP1")->setText(QStringLiteral("Ada"));
        QCOMPARE(setup->playerName(), QStringLiteral("Ada"));
    }

    // Each row gives the name before, the cursor position, the text put in there and the expected
    // result. The limit of ten counts UTF-16 units, not visible characters.
    void aNameKeepsWholeCharactersWithinTenUnits_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QString>("inserted");
        QTest::addColumn<QString>("after");
        const QString grin = QString::fromUtf8("\xF0\x9F\x98\x80"); // two UTF-16 units
        const QString eAcute = QStringLiteral("e\u0301"); // a letter and its combining mark
        // Twelve letters into an empty field: the first ten stay and K and L are dropped.
        QTest::newRow("ASCII pasted past the limit")
            << QString() << 0 << QStringLiteral("ABCDEFGHIJKL") << QStringLiteral("ABCDEFGHIJ");
        QTest::newRow("ASCII filling the last unit") << QStringLiteral(
            "ABCDEFGHI") << 9 << QStringLiteral("JK") << QStringLiteral("ABCDEFGHIJ");
        // Nine units plus two would make eleven. The emoji goes as a whole, since keeping its
        // first unit would leave half a surrogate pair.
        QTest::newRow("emoji at the cut left out")
            << QStringLiteral("ABCDEFGHI") << 9 << grin << QStringLiteral("ABCDEFGHI");
        QTest::newRow("emoji that fits kept")
            << QStringLiteral("ABCDEFGH") << 8 << grin << QStringLiteral("ABCDEFGH") + grin;
        // After nine letters the emoji does not fit, and Z is dropped too although one unit is
        // free: taking text ends at the first character that does not fit.
        QTest::newRow("emoji at the cut of a longer paste")
            << QString() << 0 << QStringLiteral("ABCDEFGHI") + grin + QStringLiteral("Z")
            << QStringLiteral("ABCDEFGHI");
        // X is the ninth unit, the letter e would be the tenth and its mark the eleventh. Keeping
        // e alone would change the character, so both go.
        QTest::newRow("combining mark at the cut: letter left out too") << QStringLiteral(
            "ABCDEFGH") << 8 << QStringLiteral("X") + eAcute << QStringLiteral("ABCDEFGHX");
        QTest::newRow("letter with its mark that fits kept")
            << QStringLiteral("ABCDEFG") << 7 << eAcute << QStringLiteral("ABCDEFG") + eAcute;
        // Eight units are there already, so "12" fills the two free ones and the emoji is left
        // out. The inserted text is shortened, not the letters behind the cursor.
        QTest::newRow("inserted in the middle, the rest of the name stays") << QStringLiteral(
            "ABCDEFGH") << 2 << QStringLiteral("12") + grin << QStringLiteral("AB12CDEFGH");
        // Dropped here are NUL, tab, U+0085 and the direction characters U+202E and U+2066. C, D
        // and E between them are kept, so an unwanted character does not end the insertion.
        QTest::newRow("control and direction characters left out")
            << QStringLiteral("AB") << 2
            << QStringLiteral("C") + QChar(0) + QStringLiteral("D\u202E\tE\u2066\u0085")
            << QStringLiteral("ABCDE");
        // With nine units present, J fits only if U+202B is removed before the length is counted;
        // otherwise J would be the eleventh unit.
        QTest::newRow("a left-out override takes no room") << QStringLiteral(
            "ABCDEFGHI") << 9 << QStringLiteral("\u202BJ") << QStringLiteral("ABCDEFGHIJ");
    }
    void aNameKeepsWholeCharactersWithinTenUnits()
    {
        QFETCH(QString, before);
        QFETCH(int, cursor);
        QFETCH(QString, inserted);
        QFETCH(QString, after);
        Stage stage("fraP1");
        auto *text = child<QLineEdit>(stage.frame, "txtP1");
        text->setText(before);
        // Must follow setText(), which moves the cursor to the end of the text.
        text->setCursorPosition(cursor);
        text->insert(inserted); // the way a paste inserts
        QCOMPARE(text->text(), after);
        // The screen must report the shortened text too, not the text as it was pasted.
        QCOMPARE(static_cast<SetupScreen *>(stage.frame)->playerName(), after);
    }

    void theIntrosNextStopsItsTimerBeforeItReports()
    {
        Stage stage("fraIntro");
        auto *intro = static_cast<IntroScreen *>(stage.frame);
        QVERIFY(showActive(stage.window));
        intro->showFromStart();
        auto *timer = child<QTimer>(intro, "tmrIntro");
        holdTimer(intro, "tmrIntro");
        // Starts as true so that the test also fails when the signal does not arrive at all.
        bool activeAtSignal = true;
        // The connection is direct, so the lambda runs inside the emit and sees the timer as a
        // receiver of the signal would. Checking after the click could not tell which came first.
        connect(
            intro, &IntroScreen::nextClicked, this, [&] { activeAtSignal = timer->isActive(); });
        clickAt(child(intro, "lblIntroPlay"));
        QVERIFY(!activeAtSignal);
    }

    void theIntroReportsItsSoundsAsItSteps()
    {
        Stage stage("fraIntro");
        auto *intro = static_cast<IntroScreen *>(stage.frame);
        QSignalSpy sounds(intro, &IntroScreen::soundDue);
        // Calls the timer's handler directly, 128 times in all, so the result depends on the
        // number of steps and not on elapsed time.
        for (int step = 0; step < 75 + 30 + 23; ++step)
            intro->tmrIntroTimer();
        QCOMPARE(sounds.count(), 2);
        QCOMPARE(sounds.at(0).at(0).value<std::string>(), std::string("SND\\Shot.wav"));
        QCOMPARE(sounds.at(1).at(0).value<std::string>(), std::string("SND\\Hit.wav"));
        // The expected value is 224 - 276 = -52, which puts the picture above the top edge of its
        // parent after the last 23 steps.
        QCOMPARE(child(intro, "imgIntroBomb")->y(), 224 - 12 * 23);
    }

    void theLoadingScreenReportsOnceWhenItsTimerEnds()
    {
        Stage stage("fraLoading");
        auto *loading = static_cast<LoadingScreen *>(stage.frame);
        QSignalSpy over(loading, &LoadingScreen::waitOver);
        loading->showAndWait();
        auto *timer = child<QTimer>(loading, "tmrLoading");
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 2000);
        // Calls the handler in place of waiting out the 2000 milliseconds. The handler itself has
        // to stop the timer, or the report would come again after the next interval.
        loading->tmrLoadingTimer();
        QCOMPARE(over.count(), 1);
        QVERIFY(!timer->isActive());
    }

    void thePlayScreenReportsItsKeysAndTicks()
    {
        Stage stage("fraPlay");
        auto *play = static_cast<PlayScreen *>(stage.frame);
        QVERIFY(showActive(stage.window));
        QSignalSpy down(play, &PlayScreen::keyCodeDown);
        QSignalSpy up(play, &PlayScreen::keyCodeUp);
        QSignalSpy ticks(play, &PlayScreen::tickDue);
        QWidget *field = child(play, "picPlay");
        field->setFocus();
        QTest::keyPress(field, Qt::Key_0);
        QTest::keyRelease(field, Qt::Key_0);
        QCOMPARE(down.count(), 1);
        // Qt::Key_0 is 0x30, which is 48 in decimal; press and release must carry the same code.
        QCOMPARE(down.at(0).at(0).toInt(), 48);
        QCOMPARE(up.count(), 1);
        QCOMPARE(up.at(0).at(0).toInt(), 48);
        auto *timer = child<QTimer>(play, "tmrPlay");
        // Checked before the interval is shortened below, since afterwards the real value is gone.
        QCOMPARE(timer->interval(), 80);
        play->setTimerEnabled(true);
        QVERIFY(timer->isActive());
        // Changing the interval of a running timer restarts it, so the first tick comes after
        // about a millisecond.
        timer->setInterval(1);
        // Lets events run until a tick has arrived. More than one may come before the check, hence
        // the lower bound in place of an exact count.
        QTRY_VERIFY(ticks.count() >= 1);
        play->setTimerEnabled(false);
        QVERIFY(!timer->isActive());
    }

    void theEnlargedViewTakesTheLargestWholeFactorAndPassesClicksOn_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<int>("factor");
        QTest::addColumn<QPoint>("origin");
        // 1024 / 491 and 768 / 311 both give 2 when rounded down. The picture is 982 by 622, and
        // half of the space left over is (42 / 2, 146 / 2) = (21, 73).
        QTest::newRow("1024 x 768") << QSize(1024, 768) << 2 << QPoint(21, 73);
        // The width would allow 7 but the height only 6, and the smaller one wins: (3840 - 2946) /
        // 2 = 447 and (2160 - 1866) / 2 = 147.
        QTest::newRow("4K") << QSize(3840, 2160) << 6 << QPoint(447, 147);
        // Twice the height needs 622 rows, so 621 falls back to 1. The left margin is 491 / 2 =
        // 245, rounded down.
        QTest::newRow("one row short of twice") << QSize(982, 621) << 1 << QPoint(245, 155);
        QTest::newRow("the window's own size") << QSize(491, 311) << 1 << QPoint(0, 0);
    }
    void theEnlargedViewTakesTheLargestWholeFactorAndPassesClicksOn()
    {
        QFETCH(QSize, screen);
        QFETCH(int, factor);
        QFETCH(QPoint, origin);
        Stage stage("fraIntro");
        const QImage base(491, 311, QImage::Format_RGB32);
        // Made after the screen, so it lies above it. The window is resized only afterwards, so
        // the view has to follow the window to the new size.
        auto *view = new EnlargedView(base, &stage.window);
        stage.window.resize(screen);
        stage.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&stage.window));
        QCOMPARE(view->geometry(), QRect(QPoint(0, 0), screen));
        QCOMPARE(view->factor(), factor);
        QCOMPARE(view->pictureRect(), QRect(origin, QSize(491, 311) * factor));

        // A click on Next where the enlarged picture shows it reaches the label itself.
        auto *next = stage.window.findChild<QWidget *>("lblIntroPlay");
        QVERIFY(next);
        const QPoint centre = next->mapTo(&stage.window, next->rect().center());
        // One pixel of the window becomes a block of factor by factor pixels; adding half the
        // factor aims inside the block, not at its corner. With factor 6 and x = 10 this gives 447
        // + 60 + 3 = 510, and windowPoint must return (510 - 447) / 6 = 10.
        const QPoint onView = origin + centre * factor + QPoint(factor / 2, factor / 2);
        QCOMPARE(view->windowPoint(onView), centre);
        QSignalSpy nextClicked(stage.frame, SIGNAL(nextClicked()));
        // The event goes to the view and not to the label, so the signal can only come from the
        // view passing the click on.
        QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, onView);
        QCOMPARE(nextClicked.count(), 1);
        // Black around the picture is no control.
        QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, QPoint(0, 0));
        // The count stays at 1 from the first click. In the row with the window's own size there
        // is no black border, so there the point (0, 0) is the picture's corner, which must not
        // raise Next either.
        QCOMPARE(nextClicked.count(), 1);
    }

    void controlsAreFoundByTheirOwnClass_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<bool>("isShape");
        QTest::addColumn<bool>("isPicture");
        QTest::newRow("a shape") << QByteArray("shpPlay1") << true << false;
        QTest::newRow("a picture") << QByteArray("picBlueScroll") << false << true;
        QTest::newRow("a label") << QByteArray("lblIntroPlay") << false << false;
    }
    void controlsAreFoundByTheirOwnClass()
    {
        QFETCH(QByteArray, name);
        QFETCH(bool, isShape);
        QFETCH(bool, isPicture);
        Stage stage("fraIntro");
        const QString objectName = QString::fromLatin1(name);
        // Makes sure that the name exists; without this the label row, which expects two null
        // results, would also pass for a misspelt name.
        QVERIFY(stage.frame->findChild<QWidget *>(objectName));
        // findChild() matches by meta object. A widget class without its own Q_OBJECT would be
        // taken for its base class, and a label could then be found as a shape.
        QCOMPARE(stage.frame->findChild<ShapeWidget *>(objectName) != nullptr, isShape);
        QCOMPARE(stage.frame->findChild<PictureWidget *>(objectName) != nullptr, isPicture);
        QCOMPARE(qobject_cast<ScreenFrame *>(stage.frame) != nullptr, true);
    }
};

// Supplies main() with an application object and runs the slots. The moc output included after it
// is needed because the Q_OBJECT class is declared in this source and not in a header.
QTEST_MAIN(ScreensTest)
#include "tst_screens.moc"
