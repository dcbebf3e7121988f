// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
// The main window as the game makes it: the intro alone until its first picture is painted,
// then the other screens, the host and the pads; any use before that builds them at once.
#include "pads/GamePads.h"
#include "screens/AdvertWindow.h"
#include "screens/Fonts.h"
#include "screens/IntroScreen.h"
#include "screens/LoadingScreen.h"
#include "screens/PlayScreen.h"
#include "screens/SetupScreen.h"
#include "tests/screens/ScreensTestSupport.h"

#include <QTest>
#include <QTimer>

using namespace tarnwick;
using namespace tarnwick::test;

namespace {
// The tests compare laterBuilt() with the size of this list, so a name added here is checked at
// once by them all. Timers stand next to screens because the parts have to appear together with
// their screens.
const char *const laterNames[]
    = {"fraP1", "fraP2", "fraLoading", "fraPlay", "fraOver", "tmrLoading", "tmrPlay", "picPlay"};

/// How many of the later screens and their parts the window holds.
int laterBuilt(const MainWindow &window)
{
    int built = 0;
    // Looks for QObject and not QWidget, since the tmr names belong to timers, which are no
    // widgets.
    for (const char *name : laterNames)
        built += window.findChild<QObject *>(QString::fromLatin1(name)) != nullptr ? 1 : 0;
    return built;
}

/// A use of the window that needs the later screens.
void use(MainWindow &window, const QByteArray &what)
{
    // The results are dropped because the call alone has to trigger the building. Text that
    // matches no branch does nothing, and the caller's count of built parts then fails.
    if (what == "setup")
        window.setupScreen(2).playerName();
    else if (what == "play")
        window.playScreen().timerEnabled();
    else if (what == "loading")
        window.loadingScreen().stopTimer();
    else if (what == "host")
        window.host().commandsWindow();
    else if (what == "pads")
        window.gamePads().poll();
    else if (what == "next")
        child<IntroScreen>(&window, "fraIntro")->pressMainButton();
    else if (what == "switch")
        window.ShowScreen(Screen::Player2);
    else if (what == "tick")
        window.tmrPlayTimer();
}
} // namespace

// Each test makes its own MainWindow, because the building happens once in a window's life and
// could not be observed again.
class StartupTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { registerFontStandIns(); }

    void theIntroAloneIsBuiltUntilItsFirstPicture()
    {
        MainWindow window(std::make_unique<AnsweringOpener>(33));
        // Done before any event loop runs, as a timer can fire only from one.
        holdTimer(&window, "tmrIntro");
        QCOMPARE(shownFrame(window), QStringLiteral("fraIntro"));
        QCOMPARE(laterBuilt(window), 0);
        QTest::qWait(20); // events alone, without a picture, build nothing
        QCOMPARE(laterBuilt(window), 0);

        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Keeps trying, because the window may count as exposed before the work that follows the
        // first picture is done.
        QTRY_COMPARE(laterBuilt(window), int(std::size(laterNames)));
        // Built behind the intro, which goes on from its start.
        QCOMPARE(shownFrame(window), QStringLiteral("fraIntro"));
        // Building the other screens must not advance or restart the intro's count.
        QCOMPARE(window.matchVars().intIntroTicks, 0);
    }

    void theFirstPictureIsTheSameOnceTheRestIsBuilt()
    {
        MainWindow window(std::make_unique<AnsweringOpener>(33));
        holdTimer(&window, "tmrIntro");
        // grab() paints the window without showing it. The next line checks that this has not
        // built the later screens, so the picture really is that of the intro alone.
        const QImage before = window.grab().toImage();
        QCOMPARE(laterBuilt(window), 0);
        // Used only to have the rest built; the returned screen is not needed.
        window.playScreen();
        QCOMPARE(laterBuilt(window), int(std::size(laterNames)));
        // Compares the pixels, so a later screen that showed through or covered part of the intro
        // would fail here.
        QCOMPARE(window.grab().toImage(), before);
    }

    void aUseBeforeTheFirstPictureBuildsTheRestAtOnce_data()
    {
        // The second column is the screen in front afterwards. Asking for a screen, the host or
        // the pads, or running a play tick, must leave the intro there; only Next and the switch
        // change it.
        QTest::addColumn<QByteArray>("what");
        QTest::addColumn<QString>("shown");
        const QString intro = QStringLiteral("fraIntro");
        QTest::newRow("a setup screen") << QByteArray("setup") << intro;
        QTest::newRow("the play screen") << QByteArray("play") << intro;
        QTest::newRow("the loading screen") << QByteArray("loading") << intro;
        QTest::newRow("the host") << QByteArray("host") << intro;
        QTest::newRow("the pads") << QByteArray("pads") << intro;
        QTest::newRow("a play tick") << QByteArray("tick") << intro;
        QTest::newRow("the intro's Next") << QByteArray("next") << QStringLiteral("fraP1");
        QTest::newRow("a switch") << QByteArray("switch") << QStringLiteral("fraP2");
    }
    void aUseBeforeTheFirstPictureBuildsTheRestAtOnce()
    {
        QFETCH(QByteArray, what);
        QFETCH(QString, shown);
        MainWindow window(std::make_unique<AnsweringOpener>(33));
        holdTimer(&window, "tmrIntro");
        // The starting point: without it the count below could not be credited to the use.
        QCOMPARE(laterBuilt(window), 0);
        use(window, what);
        // A plain comparison without waiting, since everything must exist when the call returns.
        // Code that used the window would otherwise meet missing screens.
        QCOMPARE(laterBuilt(window), int(std::size(laterNames)));
        QCOMPARE(shownFrame(window), shown);
    }

    void closingBeforeTheRestIsBuiltStopsTheIntroAndShowsTheAdvert()
    {
        MainWindow window(std::make_unique<AnsweringOpener>(33));
        auto *timer = child<QTimer>(&window, "tmrIntro");
        // Shows that the timer was running, so that finding it stopped after close() means
        // something.
        QVERIFY(timer->isActive());
        // The window was not shown before; close() still delivers its close event, and the
        // handling must work without the later screens.
        window.close();
        QVERIFY(!timer->isActive());
        QVERIFY(window.advertWindow() != nullptr);
        QVERIFY(window.advertWindow()->isVisible());
        // Closing from the intro goes to the advert without passing through the over screen.
        QVERIFY(!window.overShown());
    }
};

QTEST_MAIN(StartupTest)
#include "tst_startup.moc"
