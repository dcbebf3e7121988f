// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
// The intro's three stages, stepped one timer event at a time.
#include "screens/Fonts.h"
#include "tests/screens/ScreensTestSupport.h"

#include <QTest>
#include <QTimer>

using namespace tarnwick;
using namespace tarnwick::test;

namespace {
// Pixels within the intro frame; the layout gives twips, 15 to a pixel.
constexpr int bannerStart = -1560 / 15;
// 5160 / 15 = 344 pixels, below its final place at 3360 / 15 = 224.
constexpr int woodStart = 5160 / 15;
constexpr int bombStart = 5280 / 15;
// 7365 / 15 = 491 pixels, the edge the banner has to pass.
constexpr int windowWidth = 7365 / 15;
// At 8 pixels a step from -104, step 74 leaves the banner at 488, still inside 491, and step 75
// takes it to 496, outside.
constexpr int stage0Steps = 75;
// At 4 pixels a step, 344 - 4 * 30 = 224.
constexpr int stage1Steps = 30;
// Counts 1 to 43 show the shot. Count 43 then sets the counter to -500, and 500 more steps bring
// it back to 0 before the next count 1.
constexpr int bombCycle = 43 + 500;
const std::string shot = "SND\\Shot.wav";
const std::string hit = "SND\\Hit.wav";
} // namespace

// Every test builds a window whose intro timer is held, then drives the intro by calling the
// timer's handler through steps. Positions, the stage number, the tick counters and the recorded
// sounds are read back between calls. The step counts above tie the tests together: 75 for the
// banner, 30 for the tank, then bomb cycles without end.
class IntroTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<RecordingWindow> w;

    // Calls the handler straight, without an event loop, so a count of steps is exact and no test
    // waits for real time.
    void steps(int count)
    {
        for (int i = 0; i < count; ++i)
            w->tmrIntroTimer();
    }
    QWidget *banner() { return child(w.get(), "picBlueScroll"); }
    QWidget *wood() { return child(w.get(), "imgIntroWood"); }
    QWidget *bomb() { return child(w.get(), "imgIntroBomb"); }
    int stage() const { return w->matchVars().intIntroStage; }

private slots:
    void initTestCase() { registerFontStandIns(); }
    void init()
    {
        w = std::make_unique<RecordingWindow>(std::make_unique<AnsweringOpener>(33));
        auto *timer = child<QTimer>(w.get(), "tmrIntro");
        // Read before the timer is held: the constructor alone must have set it up and started it,
        // even before the window is shown.
        QCOMPARE(timer->interval(), 50);
        QCOMPARE(timer->timerType(), Qt::PreciseTimer);
        QVERIFY(timer->isActive());
        holdTimer(w.get(), "tmrIntro");
        w->show();
    }
    void cleanup() { w.reset(); }

    void theIntroStartsWithEveryPictureInItsPlace()
    {
        QCOMPARE(banner()->geometry(), QRect(bannerStart, 24, 433, 49));
        QCOMPARE(wood()->geometry(), QRect(64, woodStart, 40, 70));
        QCOMPARE(bomb()->geometry(), QRect(80, bombStart, 5, 12));
        // isHidden tells of the bomb's own setting, whatever its parents do, where isVisible would
        // also depend on the window.
        QVERIFY(!bomb()->isHidden());
        QCOMPARE(stage(), 0);
    }

    void theBannerSlidesForSeventyFiveSteps()
    {
        // One step short of the end, to pin the change to step 75 exactly.
        steps(stage0Steps - 1);
        QCOMPARE(stage(), 0);
        QCOMPARE(banner()->x(), bannerStart + 8 * (stage0Steps - 1));
        QVERIFY(banner()->x() < windowWidth);
        QCOMPARE(int(w->matchVars().intIntroTicks), stage0Steps - 1);
        steps(1);
        QCOMPARE(stage(), 1);
        QCOMPARE(banner()->x(), 7440 / 15);
        // The tick counter starts again from 0 with each new stage, in the same step that moves
        // the stage on.
        QCOMPARE(int(w->matchVars().intIntroTicks), 0);
        QCOMPARE(wood()->y(), woodStart);
        QVERIFY(w->sounds.empty());
    }

    void theTankRisesForThirtySteps()
    {
        steps(stage0Steps + stage1Steps - 1);
        QCOMPARE(stage(), 1);
        QCOMPARE(wood()->y(), woodStart - 4 * (stage1Steps - 1));
        // The bomb stays at 352 while the tank rises, and jumps to the tank's top, 224, only in
        // the last step.
        QCOMPARE(bomb()->y(), bombStart);
        steps(1);
        QCOMPARE(stage(), 2);
        QCOMPARE(wood()->y(), 3360 / 15);
        QCOMPARE(bomb()->y(), 3360 / 15);
        QCOMPARE(banner()->x(), 7440 / 15);
        QVERIFY(w->sounds.empty());
    }

    void theBombCycleLastsFiveHundredFortyThreeSteps()
    {
        steps(stage0Steps + stage1Steps);
        const int tankTop = wood()->y();
        // Count 1: shown at once with the shot sound, and up it goes.
        steps(1);
        QVERIFY(!bomb()->isHidden());
        QCOMPARE(w->sounds, std::vector<std::string>{shot});
        QCOMPARE(bomb()->y(), tankTop - 12);
        // Counts 2 to 22 are silent; the hit sound belongs to count 23.
        steps(21);
        QCOMPARE(w->sounds.size(), std::size_t(1));
        steps(1); // count 23
        QCOMPARE(w->sounds, (std::vector<std::string>{shot, hit}));
        // Counts 24 to 39 go on climbing 12 pixels each: 224 - 12 * 39 = -244, above the window's
        // top edge.
        steps(39 - 23);
        QCOMPARE(bomb()->y(), tankTop - 12 * 39);
        steps(3); // counts 40 to 42: no move
        QCOMPARE(bomb()->y(), tankTop - 12 * 39);
        QVERIFY(!bomb()->isHidden());
        steps(1); // count 43: back at the gun, hidden, a long pause ahead
        QVERIFY(bomb()->isHidden());
        QCOMPARE(bomb()->y(), tankTop);
        // The pause is a negative start for the same counter, so no second timer or flag shows up
        // here.
        QCOMPARE(int(w->matchVars().intBombTicks), -500);
        steps(500);
        QVERIFY(bomb()->isHidden());
        QCOMPARE(bomb()->y(), tankTop);
        QCOMPARE(w->sounds.size(), std::size_t(2));
        steps(1); // the next cycle's count 1
        QCOMPARE(int(w->matchVars().intBombTicks), 1);
        QVERIFY(!bomb()->isHidden());
        QCOMPARE(w->sounds, (std::vector<std::string>{shot, hit, shot}));
        QCOMPARE(stage(), 2);
        QCOMPARE(wood()->y(), tankTop);
    }

    void halfAnHourOnTheIntroKeepsItRunning()
    {
        constexpr int total = 36000; // 30 minutes of 50 ms steps
        steps(total);
        // 36000 - 75 - 30 = 35895 steps fall in the bomb stage.
        const int bombSteps = total - stage0Steps - stage1Steps;
        QCOMPARE(stage(), 2);
        // 35895 steps are more than a 16-bit counter can hold. It has to stop at its highest
        // value, 32767, and not wrap round to negative numbers.
        QCOMPARE(int(w->matchVars().intIntroTicks), 32767);
        // Shots come at bomb steps 1, 544, 1087 and so on: 35894 / 543 is 66 in whole numbers,
        // plus the first makes 67. Hits start 22 steps later, and 35872 / 543 + 1 is 67 as well.
        const std::size_t shots = (bombSteps - 1) / bombCycle + 1;
        const std::size_t hits = (bombSteps - 23) / bombCycle + 1;
        QCOMPARE(std::size_t(std::count(w->sounds.begin(), w->sounds.end(), shot)), shots);
        QCOMPARE(std::size_t(std::count(w->sounds.begin(), w->sounds.end(), hit)), hits);
    }

    void nextDuringTheBombStageAndNewGameStartAgainFromTheTop()
    {
        steps(stage0Steps + stage1Steps + 10);
        QVERIFY(!bomb()->isHidden());
        clickAt(child(w.get(), "lblIntroPlay"));
        QVERIFY(!child<QTimer>(w.get(), "tmrIntro")->isActive());
        QCOMPARE(shownFrame(*w), QStringLiteral("fraP1"));
        QCOMPARE(w->sounds.back(), shot);
        // Next leaves the pictures where they were...
        QCOMPARE(banner()->x(), 7440 / 15);
        // ...and the next showing puts them back; the bomb keeps its visibility.
        QVERIFY(w->ShowScreen(Screen::Intro));
        // Showing the intro starts its timer again, so it has to be held a second time before
        // stepping.
        QVERIFY(child<QTimer>(w.get(), "tmrIntro")->isActive());
        holdTimer(w.get(), "tmrIntro");
        QCOMPARE(banner()->x(), bannerStart);
        QCOMPARE(wood()->y(), woodStart);
        QCOMPARE(bomb()->y(), bombStart);
        QVERIFY(!bomb()->isHidden());
        QCOMPARE(stage(), 0);
        QCOMPARE(int(w->matchVars().intBombTicks), 0);
        // A full 75 steps are needed again, which shows that the tick counter was reset along with
        // the positions.
        steps(stage0Steps);
        QCOMPARE(stage(), 1);
    }

    void nextDuringTheBannerStopsTheIntroAtOnce()
    {
        steps(3);
        const int left = banner()->x();
        clickAt(child(w.get(), "lblIntroPlay"));
        // No sound had been played by step 3, so this one shot comes from the click itself.
        QCOMPARE(w->sounds, std::vector<std::string>{shot});
        QCOMPARE(shownFrame(*w), QStringLiteral("fraP1"));
        QVERIFY(!child<QTimer>(w.get(), "tmrIntro")->isActive());
        QCOMPARE(banner()->x(), left);
    }

    void theBannerIsInFrontOfEverythingOnTheIntro()
    {
        QWidget *frame = child(w.get(), "fraIntro");
        const QObjectList &order = frame->children(); // back to front
        QWidget *front = nullptr;
        // Later children are drawn over earlier ones, so the last widget found is the front one.
        // The cast skips children that are no widgets.
        for (QObject *object : order) {
            if (auto *widget = qobject_cast<QWidget *>(object))
                front = widget;
        }
        QCOMPARE(front, banner());
    }
};

QTEST_MAIN(IntroTest)
#include "tst_intro.moc"
