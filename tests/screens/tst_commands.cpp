// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
// The Commands window: its rows, its window kind, F2 and the keyboard.
#include "screens/CommandsWindow.h"
#include "screens/Fonts.h"
#include "tests/screens/ScreensTestSupport.h"

#include <QListWidget>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

using namespace tarnwick;
using namespace tarnwick::test;

namespace {
// Compared row by row and blank for blank, so the two empty separator rows and the odd spacing
// belong to the expected result. Counted from zero, row 15 has two blanks after its colon and one
// at its end.
const QStringList expectedRows{
    "Esc: Exit Game",
    "F1: Toggle Background",
    "F2: Toggle Command List",
    "",
    "Player 1:",
    "  Move Up: Up Arrow",
    "  Move Down: Down Arrow",
    "  Move Left: Left Arrow",
    "  Move Right: Right Arrow",
    "  Shoot: 0",
    "",
    "Player 2:",
    "  Move Up: W",
    "  Move Down: S",
    "  Move Left: A",
    "  Move Right:  D ",
    "  Shoot: 1",
};

// Takes the texts from the list lstShow in display order, empty rows included, so that a
// comparison also catches a missing separator.
QStringList rowsOf(QWidget *window)
{
    QStringList rows;
    auto *list = child<QListWidget>(window, "lstShow");
    for (int i = 0; i < list->count(); ++i)
        rows << list->item(i)->text();
    return rows;
}
} // namespace

// Each test gets a main window of its own from init, starts a match with startMatch and then looks
// up the Commands window by name among the top-level windows. Play ticks come from direct calls to
// tmrPlayTimer, so F2 acts at moments the test chooses. Pointers to the Commands window hold only
// until F2 unloads it.
class CommandsTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<RecordingWindow> w;

    // The player kinds go into the match variables before ShowScreen, as the match starts with
    // what it finds there. The play timer is held right afterwards, so that only the test's own
    // calls tick.
    void startMatch(const char *players)
    {
        w->matchVars().strPlayers = players;
        QVERIFY(w->ShowScreen(Screen::Play));
        holdTimer(w.get(), "tmrPlay");
    }
    QWidget *picPlay() { return child(w.get(), "picPlay"); }

private slots:
    void initTestCase() { registerFontStandIns(); }
    void init()
    {
        w = std::make_unique<RecordingWindow>(std::make_unique<AnsweringOpener>(33));
        holdTimer(w.get(), "tmrIntro");
        QVERIFY(showActive(*w));
    }
    // Assigning in init would build the new window before destroying the old one. Resetting here
    // keeps two main windows from existing at once.
    void cleanup() { w.reset(); }

    void theMatchStartShowsTheRowsByteForByte()
    {
        // Nothing may show the window before the match does, or the check after startMatch would
        // prove nothing.
        QVERIFY(topLevel("frmCMD") == nullptr);
        startMatch("HH");
        QWidget *cmd = topLevel("frmCMD");
        QVERIFY(cmd);
        QVERIFY(cmd->isVisible());
        QCOMPARE(rowsOf(cmd), expectedRows);
        // The blanks are written as escapes to be seen and counted. The literal is split before
        // the D because D is a hex digit: joined up, the compiler would read it as part of the
        // escape.
        QCOMPARE(rowsOf(cmd).at(15).toLatin1(),
            QByteArray("\x20\x20Move Right:\x20\x20"
                       "D\x20"));
        QCOMPARE(cmd->windowTitle(), QStringLiteral("Commands"));
        QCOMPARE(cmd->size(), QSize(145, 301));
        QCOMPARE(child(cmd, "lstShow")->geometry(), QRect(0, 0, 145, 301));
        QCOMPARE(cmd->frameGeometry().topLeft(), QPoint(0, 0));
        // Qt gives no mouse or key input to a disabled window, which is how the list can be shown
        // without reacting.
        QVERIFY(!cmd->isEnabled());
        const Qt::WindowFlags flags = cmd->windowFlags();
        // Qt::Tool shares bits with other window types, so the type is compared whole instead of
        // with testFlag.
        QCOMPARE(cmd->windowType(), Qt::Tool);
        QVERIFY(flags.testFlag(Qt::WindowDoesNotAcceptFocus));
        // This hint turns off the platform's default title bar set. What remains is what is asked
        // for by name: a title, but no close, minimize, maximize or system menu.
        QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
        QVERIFY(flags.testFlag(Qt::WindowTitleHint));
        QVERIFY(!flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowSystemMenuHint));
        QVERIFY(cmd->parent() == nullptr);
        // The flag is -1 while the window is shown and 0 after F2 has unloaded it. The cast gives
        // QCOMPARE the same type on both sides.
        QCOMPARE(int(w->matchVars().blnCmdShown), -1);
        // It asks for no keyboard at all; that a window manager then gives it none is checked
        // end to end (the offscreen platform activates whatever it shows).
        QVERIFY(cmd->testAttribute(Qt::WA_ShowWithoutActivating));
        QCOMPARE(child(cmd, "lstShow")->focusPolicy(), Qt::NoFocus);
        QCOMPARE(w->focusWidget(), picPlay());
    }

    void everyRowIsReadableInTheNarrowWindow()
    {
        startMatch("HH");
        auto *list = child<QListWidget>(topLevel("frmCMD"), "lstShow");
        QVERIFY(list);
        // The whole window is disabled, yet the rows must not be greyed out or cut off.
        QCOMPARE(list->palette().color(QPalette::Disabled, QPalette::Text), QColor(0, 0, 0));
        QCOMPARE(list->palette().color(QPalette::Disabled, QPalette::Base), QColor(255, 255, 255));
        // The viewport leaves out the list's frame and any scroll bar, so this is the width a row
        // can really use.
        const int room = list->viewport()->width();
        for (int i = 0; i < list->count(); ++i) {
            const QRect row = list->visualItemRect(list->item(i));
            const int textWidth = list->fontMetrics().horizontalAdvance(list->item(i)->text());
            QVERIFY2(row.left() + textWidth <= room, qPrintable(list->item(i)->text()));
        }
        QVERIFY(!list->horizontalScrollBar()->isVisible());
    }

    void f2UnloadsAndShowsItOnAlternateTicks_data()
    {
        QTest::addColumn<QString>("players");
        QTest::newRow("HH") << "HH";
        QTest::newRow("CC") << "CC";
    }
    // The match starts with the window shown, so odd ticks unload it and even ticks bring it back:
    // gone at 1, there at 2, gone again at 3.
    void f2UnloadsAndShowsItOnAlternateTicks()
    {
        QFETCH(QString, players);
        startMatch(players.toLatin1().constData());
        // Pressed once and held down over all five ticks, since it is the tick that acts on the
        // key's state.
        QTest::keyPress(w->windowHandle(), Qt::Key_F2);
        for (int tick = 1; tick <= 5; ++tick) {
            w->tmrPlayTimer();
            const bool shown = tick % 2 == 0;
            // Looked up anew on each tick, because an earlier pointer is dead once the window is
            // unloaded.
            QWidget *cmd = topLevel("frmCMD");
            QCOMPARE(cmd != nullptr, shown);
            QCOMPARE(int(w->matchVars().blnCmdShown), shown ? -1 : 0);
            if (shown) {
                QVERIFY(cmd->isVisible());
                QCOMPARE(rowsOf(cmd), expectedRows);
            }
            QCOMPARE(w->focusWidget(), picPlay());
        }
        QTest::keyRelease(w->windowHandle(), Qt::Key_F2);
        // Index 113 is F2's place in the key table. Releasing the key must clear it, or later
        // ticks would go on toggling.
        QCOMPARE(w->matchVars().intKeys[113], std::int16_t(0));
    }

    void aMatchStartedAfterF2ClosedItOpensItAgain()
    {
        startMatch("HH");
        QTest::keyPress(w->windowHandle(), Qt::Key_F2);
        w->tmrPlayTimer();
        QTest::keyRelease(w->windowHandle(), Qt::Key_F2);
        QVERIFY(topLevel("frmCMD") == nullptr);
        startMatch("HH");
        QWidget *cmd = topLevel("frmCMD");
        QVERIFY(cmd && cmd->isVisible());
        QCOMPARE(rowsOf(cmd).size(), 17);
    }

    void aSecondMatchStartReusesTheShownWindow()
    {
        startMatch("HH");
        QWidget *first = topLevel("frmCMD");
        startMatch("HC");
        // The same pointer means the window was kept. With 17 rows still in it, the second start
        // has not appended them again, which would give 34.
        QCOMPARE(topLevel("frmCMD"), first);
        QCOMPARE(rowsOf(first).size(), 17);
    }

    void clicksAndCloseRequestsOnItChangeNothing()
    {
        startMatch("HH");
        QWidget *cmd = topLevel("frmCMD");
        QTest::mouseClick(child(cmd, "lstShow"), Qt::LeftButton, {}, QPoint(40, 40));
        QCOMPARE(w->focusWidget(), picPlay());
        // close() returns false when the window refuses the close event, so it must still be
        // visible with its flag unchanged.
        QVERIFY(!cmd->close());
        QVERIFY(cmd->isVisible());
        QCOMPARE(int(w->matchVars().blnCmdShown), -1);
        QTest::keyPress(w->windowHandle(), Qt::Key_Left);
        // The main window still gets the keys after the click: Left marks its entry, 37, as down
        // with -1.
        QCOMPARE(w->matchVars().intKeys[37], std::int16_t(-1));
    }
};

QTEST_MAIN(CommandsTest)
#include "tst_commands.moc"
