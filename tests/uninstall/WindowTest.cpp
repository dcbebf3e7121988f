// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#include "tests/uninstall/TempDir.h"
#include "tests/uninstall/TestScramble.h"
#include "uninstall/Startup.h"
#include "uninstall/window/ErrorReport.h"
#include "uninstall/window/UninstallWindow.h"

#include <QApplication>
#include <QDialog>
#include <QFrame>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <gtest/gtest.h>
#include <unistd.h>

using tarnwick::RemovalOutcome;
using tarnwick::UninstallVars;
using tarnwick::UninstallWindow;

namespace {

/// An install tree with the working directory at its folder, and the window over it.
class WindowTest : public testing::Test
{
protected:
    void SetUp() override
    {
        game = dir.mkdir("game").string();
        dir.write("game/tarnwick");
        dir.write("game/SND/Hit.wav");
        dir.write(
            "game/info/Install_Info.txt", "File: tarnwick\r\nFile: SND/Hit.wav\r\nDir:  SND\r\n");
        // Filled in by hand, so these tests need no executable with a trailer; a test that wants
        // game/uninstall on disk writes it itself.
        vars = {game + "/uninstall", "Tarnwick", "info", game + "/info/Install_Info.txt", {}};
        // The record names its files relative to the game folder, so the removal must start from
        // there.
        ASSERT_EQ(::chdir(game.c_str()), 0);
        window = std::make_unique<UninstallWindow>(vars);
        window->show();
    }
    void TearDown() override
    {
        window.reset();
        // Goes back before TempDir deletes the folder. A process left in a deleted directory would
        // make current_path throw when the next test's fixture is built.
        ASSERT_EQ(::chdir(oldDir.c_str()), 0);
    }
    template <typename T> T *child(const char *name) const
    {
        auto *w = window->findChild<T *>(QString::fromLatin1(name));
        // A missing control is recorded as a failure without returning here, since the function
        // has to give back a pointer.
        EXPECT_NE(w, nullptr);
        return w;
    }
    QString confirmText() const { return child<QLabel>("lblConfirm")->text(); }

    // Declared first and so destroyed last: the files outlive the window that works on them.
    TempDir dir;
    // Read while the fixture is being built, before SetUp changes the directory.
    std::string oldDir = std::filesystem::current_path().string();
    std::string game;
    UninstallVars vars;
    std::unique_ptr<UninstallWindow> window;
};

TEST_F(WindowTest, isLaidOutInTwipsAtFifteenToAPixel)
{
    EXPECT_EQ(window->objectName(), "frmMain");
    // 5220 by 2670 twips, each divided by 15. The places below follow the same rule: a button 89
    // pixels wide is 1335 twips.
    EXPECT_EQ(window->size(), QSize(348, 178));
    const struct
    {
        const char *name;
        QRect place;
    } controls[] = {
        {"lblProgTitle", {8, 8, 337, 65}},
        {"lblConfirm", {8, 88, 329, 33}},
        {"cmdYes", {152, 136, 89, 33}},
        {"cmdNo", {248, 136, 89, 33}},
    };
    for (const auto &c : controls)
        EXPECT_EQ(child<QWidget>(c.name)->geometry(), c.place) << c.name;
    // The etched separator runs across the whole window, grey over white.
    const struct
    {
        const char *name;
        int y;
        QColor colour;
    } lines[] = {{"L1", 75, QColor(128, 128, 128)}, {"L2", 76, QColor(255, 255, 255)}};
    for (const auto &l : lines) {
        const auto *line = child<QFrame>(l.name);
        EXPECT_EQ(line->x(), 0) << l.name;
        EXPECT_EQ(line->y(), l.y) << l.name;
        // The line may run past the right edge but must not end before it.
        EXPECT_GE(line->width(), window->width()) << l.name;
        EXPECT_EQ(line->height(), 1) << l.name;
        // The lines are plain frames one pixel high, so the background colour is what shows.
        EXPECT_EQ(line->palette().color(QPalette::Window), l.colour) << l.name;
    }

    const Qt::WindowFlags flags = window->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    for (const char *button : {"cmdYes", "cmdNo"}) {
        const QFont font = child<QPushButton>(button)->font();
        // QFont gives back the family that was asked for, so this holds even where the system
        // draws another font in its place.
        EXPECT_EQ(font.family(), "Arial") << button;
        EXPECT_EQ(font.pointSize(), 9) << button;
        EXPECT_TRUE(font.bold()) << button;
    }
    // Read as a fraction, because pointSize gives whole points and would lose the quarter.
    EXPECT_DOUBLE_EQ(child<QLabel>("lblProgTitle")->font().pointSizeF(), 14.25);
    EXPECT_TRUE(child<QLabel>("lblProgTitle")->font().bold());
}

TEST_F(WindowTest, drawsTheBannerUnscaledAtTheTopLeftAndCarriesTheIcon)
{
    const QImage banner(QStringLiteral(":/uninstall/banner.png"));
    // Stops the test on a missing or wrong picture, whose pixels could not be compared below. The
    // banner is two pixels wider than the window, so its right edge is cut off.
    ASSERT_EQ(banner.size(), QSize(350, 75));
    EXPECT_FALSE(window->windowIcon().isNull());
    // The title label covers x 8 to 344 and y 8 to 72, and the grey line starts at y 75. The four
    // points below lie outside both, so they show the banner alone.
    const QImage shown = window->grab().toImage();
    // Corners of the banner that no control covers: unscaled, each pixel lands where it is.
    for (const QPoint p : {QPoint(0, 0), QPoint(346, 74), QPoint(2, 74), QPoint(346, 2)})
        EXPECT_EQ(QColor(shown.pixel(p)), QColor(banner.pixel(p))) << p.x() << "," << p.y();
}

TEST_F(WindowTest, asksWithTheTitleInEveryCaption)
{
    EXPECT_EQ(window->windowTitle(), "Uninstall Tarnwick");
    EXPECT_EQ(child<QLabel>("lblProgTitle")->text(), "Tarnwick");
    EXPECT_EQ(confirmText(),
        "Are you sure you want to fully remove Tarnwick and all of it's components?");
    // The space in front belongs to the caption, and the German " Ja" carries it too.
    EXPECT_EQ(child<QPushButton>("cmdYes")->text(), " Yes");
    EXPECT_EQ(child<QPushButton>("cmdNo")->text(), "No");
    EXPECT_TRUE(window->isEnabled());
}

TEST_F(WindowTest, showsATitleHoldingMarkupAsItIs)
{
    UninstallVars marked = vars;
    marked.strTitle = "<b>Big</b> <i>Game</i>";
    UninstallWindow other(marked);
    auto *label = other.findChild<QLabel *>(QStringLiteral("lblProgTitle"));
    ASSERT_NE(label, nullptr);
    // Read as markup, the tags would vanish and the text would be narrower than they are.
    const int tagsWidth = QFontMetrics(label->font()).horizontalAdvance("<b></b><i></i>");
    QLabel rich(label->text());
    rich.setFont(label->font());
    rich.setTextFormat(Qt::RichText);
    // Compares the label with the same text read as markup, in the same font. Half the tags' width
    // is enough to tell them apart and leaves room for the markup's bold and italic letters, which
    // have other widths.
    EXPECT_GE(label->sizeHint().width(), rich.sizeHint().width() + tagsWidth / 2);
    // A label left to choose its format would guess from the text, and a title with tags could
    // turn the question into markup.
    EXPECT_EQ(other.findChild<QLabel *>(QStringLiteral("lblConfirm"))->textFormat(), Qt::PlainText);
}

TEST_F(WindowTest, yesRunsTheRemovalLockedAndEndsFinished)
{
    struct Seen
    {
        // The three flags start at the values the checks below refuse, so the test fails if the
        // timer never fires during the run.
        bool enabled = true;
        bool hourglass = false;
        bool stillShownAfterClose = false;
        QString text;
    } seen;
    // Fires at the run's first chance to let events run.
    QTimer::singleShot(0, window.get(), [&] {
        seen.enabled = window->isEnabled();
        const QCursor *cursor = QApplication::overrideCursor();
        seen.hourglass = cursor && cursor->shape() == Qt::WaitCursor;
        seen.text = confirmText();
        // Tries to close the window in the middle of the run, as a click on its close box would.
        window->close();
        seen.stillShownAfterClose = window->isVisible();
    });

    // Returns only when the whole removal is over, so the timer above must be set first. What
    // follows sees the finished window.
    child<QPushButton>("cmdYes")->click();

    EXPECT_FALSE(seen.enabled);
    EXPECT_TRUE(seen.hourglass);
    EXPECT_TRUE(seen.stillShownAfterClose) << "closing must be refused during the run";
    EXPECT_EQ(seen.text, "Now Removing All Files And Directories...");

    EXPECT_EQ(confirmText(), "Finished Removing Tarnwick.");
    // isHidden asks about the button's own state, so it does not depend on whether the window is
    // on the screen.
    EXPECT_TRUE(child<QPushButton>("cmdYes")->isHidden());
    EXPECT_EQ(child<QPushButton>("cmdNo")->text(), "Finish");
    EXPECT_TRUE(window->isEnabled());
    // Override cursors are stacked, and each one set needs its own restore. Null here means the
    // run put back as many as it set.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // The run changes this value: it named the record file before and names the record's folder
    // afterwards.
    EXPECT_EQ(window->vars().strInfoPath, game + "/info");
    for (const char *gone : {"game/tarnwick", "game/SND", "game/info"})
        EXPECT_FALSE(dir.has(gone)) << gone;
    EXPECT_TRUE(child<QPushButton>("cmdDetails")->isHidden());
    EXPECT_EQ(window->outcome().exitStatus(), 0);
}

TEST_F(WindowTest, whatStayedIsSaidListedAndKeepsTheUninstallerWhicheverWayItCloses)
{
    // A folder entry naming a file cannot go; a long path shows elided in the middle.
    const std::string longName = std::string(200, 'x') + "-end";
    // A file of 204 characters in its name, below the usual limit of 255 but far too long for one
    // row of the list.
    dir.write("game/" + longName);
    // And an entry outside the install, kept and listed with its reason.
    dir.write("game/info/Install_Info.txt",
        "File: tarnwick\r\nDir:  " + longName
            + "\r\nFile: SND/Hit.wav\r\nDir:  SND\r\nFile: /nonexistent/x\r\n");
    // The fixture writes no uninstaller, so one is put here to show at the end that it stays.
    dir.write("game/uninstall", "program");

    child<QPushButton>("cmdYes")->click();

    EXPECT_EQ(confirmText(),
        "Could not remove 1 entry of Tarnwick (see Details). Uninstall and its record stay: "
        "run it again once they can be removed.\nKept 1 entry outside the install (see "
        "Details).");
    auto *details = child<QPushButton>("cmdDetails");
    EXPECT_TRUE(details->isVisible());
    // Details takes the very place of Yes, which is hidden after the run.
    EXPECT_EQ(details->geometry(), QRect(152, 136, 89, 33));
    // The text fits the label: no line of it is cut off below.
    const auto *label = child<QLabel>("lblConfirm");
    // The text runs over several lines here, so the label has to grow for it, and the next check
    // sees that it does not reach the buttons.
    EXPECT_LE(label->heightForWidth(label->width()), label->height());
    EXPECT_LE(label->geometry().bottom(), details->geometry().top());

    QStringList listed;
    QString heading;
    Qt::TextElideMode elide = Qt::ElideNone;
    // Details opens a modal box, and click does not return until that box is closed. The timer is
    // therefore set beforehand and runs inside the box's own event loop, where it reads the list
    // and then accepts the box.
    QTimer::singleShot(0, window.get(), [&] {
        auto *box = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        auto *list = box->findChild<QListWidget *>(QStringLiteral("lstStayed"));
        ASSERT_NE(list, nullptr);
        elide = list->textElideMode();
        // The texts of all labels are joined, so the heading check also shows that the box has no
        // other text in a label.
        for (const QLabel *boxLabel : box->findChildren<QLabel *>())
            heading += boxLabel->text();
        for (int i = 0; i < list->count(); ++i)
            listed << list->item(i)->text();
        box->accept();
    });
    details->click();
    // An entry that could not be removed is listed by name alone, one kept on purpose with its
    // reason in brackets, and the failed ones come first.
    EXPECT_EQ(listed,
        (QStringList{QString::fromStdString(longName), "/nonexistent/x (outside the install)"}));
    EXPECT_EQ(elide, Qt::ElideMiddle);
    EXPECT_EQ(heading, "Not removed from Tarnwick:");

    // The close box is Finish: the program ends with the status that says something stayed,
    // and nothing of the uninstaller or its record is deleted.
    QTimer::singleShot(0, window.get(), [&] { window->close(); });
    // exec blocks until the program quits, so the close above is queued before it. Its result is
    // the exit status: 8 because an entry stayed, where the run that removed everything gives 0.
    EXPECT_EQ(QApplication::exec(), 8);
    EXPECT_TRUE(dir.has("game/uninstall"));
    EXPECT_TRUE(dir.has("game/info/Install_Info.txt"));
    EXPECT_TRUE(dir.has("game/" + longName));
    EXPECT_FALSE(dir.has("game/tarnwick"));
}

TEST_F(WindowTest, noInTheAskingStateWritesAndRemovesNothing)
{
    child<QPushButton>("cmdNo")->click();
    EXPECT_FALSE(dir.has("game/Del.sh"));
    EXPECT_TRUE(dir.has("game/tarnwick"));
    EXPECT_TRUE(dir.has("game/info/Install_Info.txt"));
}

/// The name of the button that has the window's keyboard focus, or "".
QString focusedButton(const QWidget &window)
{
    // Asks the window and not the application, so the answer is the child that holds the window's
    // focus even while another window is active.
    const QWidget *focus = window.focusWidget();
    return focus && focus->isVisible() ? focus->objectName() : QString();
}

TEST_F(WindowTest, tabReachesYesAndNoAndEnterPressesTheFocusedButton)
{
    window->activateWindow();
    // Key presses follow the focus only in an active window, so the test stops here if the window
    // system does not activate it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    EXPECT_EQ(focusedButton(*window), "cmdYes");
    QTest::keyClick(window.get(), Qt::Key_Tab);
    EXPECT_EQ(focusedButton(*window), "cmdNo");
    QTest::keyClick(window.get(), Qt::Key_Tab);
    // Two buttons can take the focus, so the second Tab comes round to the first again. The hidden
    // Details button is passed over.
    EXPECT_EQ(focusedButton(*window), "cmdYes");
    QTest::keyClick(window.get(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(focusedButton(*window), "cmdNo");
    // Moves from No back to Yes, because Enter below has to start the removal.
    QTest::keyClick(window.get(), Qt::Key_Backtab, Qt::ShiftModifier);

    // Sent to the widget with the focus, as a real key press would be, and not to the window.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(confirmText(), "Finished Removing Tarnwick.");
    EXPECT_FALSE(dir.has("game/tarnwick"));
    // Finish has the keys now, and shows it no more than before for a mouse player.
    EXPECT_EQ(focusedButton(*window), "cmdNo");
    QTest::keyClick(window.get(), Qt::Key_Tab);
    // Finish is the only button left to reach, so Tab ends where it began.
    EXPECT_EQ(focusedButton(*window), "cmdNo");
}

TEST_F(WindowTest, afterARunThatLeftSomethingTabGoesDetailsThenFinishAndEnterFinishes)
{
    // Replaces the fixture's record. The second entry calls tarnwick-x a folder although it is a
    // file, so it cannot be removed as one and the run ends with something left.
    dir.write("game/info/Install_Info.txt", "File: tarnwick\r\nDir:  tarnwick-x\r\n");
    dir.write("game/tarnwick-x");
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    // Runs the removal, then takes a picture with the focus cleared and gives the focus back. The
    // same window with the focus on Finish must then look the same, pixel for pixel.
    const QImage unfocused = [this] {
        child<QPushButton>("cmdYes")->click();
        QWidget *focus = window->focusWidget();
        EXPECT_EQ(focusedButton(*window), "cmdNo");
        focus->clearFocus();
        QImage picture = window->grab().toImage();
        focus->setFocus();
        return picture;
    }();
    // The focus that the run hands to Finish draws nothing a mouse player would see.
    EXPECT_EQ(window->grab().toImage(), unfocused);
    // Finish is last in the order, so Tab wraps round to Details first and then comes back.
    QTest::keyClick(window.get(), Qt::Key_Tab);
    EXPECT_EQ(focusedButton(*window), "cmdDetails");
    QTest::keyClick(window.get(), Qt::Key_Tab);
    EXPECT_EQ(focusedButton(*window), "cmdNo");
    // The key must arrive while exec is running, or the quit it causes would have no event loop to
    // end. This is the Enter of the number pad; the other test presses Return.
    QTimer::singleShot(
        0, window.get(), [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter); });
    EXPECT_EQ(QApplication::exec(), 8);
}

/// The uninstaller's translation into one language, installed while it lives.
struct Translation
{
    explicit Translation(const QString &language)
    {
        // An empty language means English: nothing is loaded and the result still counts as
        // loaded. For any other language a missing resource leaves it false, and the tests stop on
        // that.
        loaded
            = language.isEmpty() || translator.load(QStringLiteral(":/i18n/uninstall_") + language);
        QCoreApplication::installTranslator(&translator);
    }
    // The application keeps only a pointer to the translator, so it must be taken out before the
    // member is destroyed. It also puts the next test back into English.
    ~Translation() { QCoreApplication::removeTranslator(&translator); }
    QTranslator translator;
    bool loaded = false;
};

class TranslatedWindowTest : public WindowTest, public testing::WithParamInterface<const char *>
{
};

TEST_P(TranslatedWindowTest, everyTextFitsItsControl)
{
    const Translation translation(QString::fromLatin1(GetParam()));
    ASSERT_TRUE(translation.loaded);
    // Built after the translation is installed, so its captions are translated. The fixture's own
    // window was built before and stays English.
    UninstallWindow translated(vars);
    const auto *confirm = translated.findChild<QLabel *>(QStringLiteral("lblConfirm"));
    QStringList misfits;
    // Every caption a button takes, with room for the button's frame.
    const auto *yes = translated.findChild<QPushButton *>(QStringLiteral("cmdYes"));
    // One font and one width serve for all the captions, since the buttons share both.
    const QFontMetrics buttonFont(yes->font());
    for (const QString &caption :
        {yes->text(), translated.findChild<QPushButton *>(QStringLiteral("cmdNo"))->text(),
            translated.findChild<QPushButton *>(QStringLiteral("cmdDetails"))->text(),
            QString::fromStdString(translated.translated("Finish"))}) {
        // With 89 pixels for the button and 8 for its frame, a caption may be 81 pixels wide.
        if (buttonFont.horizontalAdvance(caption) + 8 > yes->width())
            misfits << caption;
    }
    // Each text of the label, wrapped, within its height: the question, and each finished
    // text in the room it gets. A case whose English itself runs over (every kind of kept
    // entry at once) only has to fit as far as the English does.
    const auto lines = [&](const QString &text) {
        // Gives a height in pixels, not a number of lines. The label is never shown; it only wraps
        // the text with the font and width of the real one.
        QLabel label(text);
        label.setFont(confirm->font());
        label.setWordWrap(true);
        return label.heightForWidth(confirm->width());
    };
    const auto fits = [&](const QString &text, const QString &english, int height) {
        // The larger of the two sets the limit: with 55 pixels of room and an English text that
        // needs 70, a translation may take up to 70.
        if (lines(text) > std::max(height, lines(english)))
            misfits << text;
    };
    fits(confirm->text(), confirm->text(), confirm->height());
    // The room the label takes once a run has left or kept something: down to the buttons.
    constexpr int leftSomethingHeight = 825 / 15;
    RemovalOutcome outcome;
    // Holds the outcome by reference, so each call describes the outcome as the loops below have
    // just set it.
    const auto finished = [&outcome](const tarnwick::RunTexts &texts) {
        return QString::fromStdString(outcome.finishedText("Tarnwick", texts));
    };
    // An outcome as first made, with nothing left or kept, has only the label's normal height,
    // because no Details button is shown then.
    fits(finished(translated), finished(tarnwick::RunTexts()), confirm->height());
    // Each reason an entry can be kept for in these texts, with the last one twice so that a count
    // of more than one is measured too.
    const std::vector<tarnwick::KeptEntry> keptOfEach{{"a", std::string(tarnwick::outsideInstall)},
        {"b", std::string(tarnwick::holdsOtherFiles)}, {"c", std::string(tarnwick::lineTooLong)},
        {"d", std::string(tarnwick::lineTooLong)}};
    for (const RemovalOutcome::Kind kind : {RemovalOutcome::Kind::finished,
             RemovalOutcome::Kind::entriesStayed, RemovalOutcome::Kind::recordEmpty,
             RemovalOutcome::Kind::recordUnreadable, RemovalOutcome::Kind::alreadyRemoved}) {
        // Runs from none kept to all four, so the five kinds give 25 texts, from the shortest to
        // the longest.
        for (std::size_t kept = 0; kept <= keptOfEach.size(); ++kept) {
            outcome.kind = kind;
            outcome.stayed = {"a", "b"};
            outcome.reason = "it is larger than %1 MiB";
            outcome.kept.assign(keptOfEach.begin(), keptOfEach.begin() + kept);
            fits(finished(translated), finished(tarnwick::RunTexts()), leftSomethingHeight);
        }
    }
    // The texts that do not fit are gathered and reported together, so one run shows each of them
    // for the language.
    EXPECT_TRUE(misfits.isEmpty()) << misfits.join(QStringLiteral("\n")).toStdString();
}

/// The error readStartup reports for the file at `path`, its texts through `texts`.
tarnwick::UninstallError startupError(const std::string &path, const tarnwick::RunTexts &texts)
{
    try {
        tarnwick::readStartup(path, texts);
    } catch (const tarnwick::UninstallError &e) {
        return e;
    }
    // Records the failure and still returns an error, as the callers need one to go on with.
    ADD_FAILURE() << "no error for " << path;
    return {tarnwick::ErrorNumber{}, ""};
}

/// The text and the box of an error report, as the player sees them.
struct ShownReport
{
    QString text;
    int lines = 0; ///< of the label, at the width the box gives it
    // True until the label has been measured, so a box without its label counts as a misfit.
    bool cut = true;
    QSize box;
};

ShownReport showReport(const tarnwick::UninstallError &error)
{
    ShownReport shown;
    // The report's box is modal, so this is set before it opens and runs inside it. Holding the
    // result by reference is sound because reportError returns only after the box is closed.
    QTimer::singleShot(0, [&shown] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        // The name Qt itself gives to the text label of a message box.
        const auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
        if (label) {
            shown.text = label->text();
            const int lineHeight = QFontMetrics(label->font()).lineSpacing();
            shown.lines = label->heightForWidth(label->width()) / lineHeight;
            // The text is cut when it needs more height than the label has at its width, or when
            // its preferred width is more than the label got.
            shown.cut = label->heightForWidth(label->width()) > label->height()
                || label->sizeHint().width() > label->width();
        }
        shown.box = box->size();
        // Closes the box; without this reportError would wait for a user.
        box->accept();
    });
    tarnwick::reportError(error);
    return shown;
}

TEST_P(TranslatedWindowTest, everyErrorReportIsTranslatedAndFitsItsBox)
{
    // Each error a player can meet: at the start, from the file the uninstaller is, and at
    // Finish, when it cannot remove itself.
    dir.write("short", std::string(79, 'x'));
    dir.write("noTrailer", std::string(4096, '\0'));
    // The title field decodes to "T" and the folder field fails at its last byte, 1 - 73, so this
    // gives the error about the folder and not the one about the title.
    dir.write("damagedFolder",
        std::string(4096, 'x') + std::string(30, '\x01') + testscramble::scramble("T", 50));
    const std::string where = dir.str() + "/";
    // The texts are put into an error when it is made, so each set is built whole in one language:
    // the first three in English form here, the second after the translation is in place.
    const auto errors = [&](const tarnwick::RunTexts &startTexts,
                            const tarnwick::RunTexts &finishTexts) {
        std::vector<tarnwick::UninstallError> made;
        for (const char *file : {"missing", "short", "noTrailer", "damagedFolder"})
            made.push_back(startupError(where + file, startTexts));
        // Made by hand, with the same pattern and values in each language, so that no removal has
        // to fail for it.
        made.emplace_back(tarnwick::ErrorNumber::selfNotRemoved,
            finishTexts.format("cannot remove %1: %2", {where + "uninstall", "Permission denied"}));
        return made;
    };
    const std::vector<tarnwick::UninstallError> inEnglish
        = errors(tarnwick::RunTexts(), tarnwick::RunTexts());
    std::vector<ShownReport> englishShown;
    // The English boxes are shown before the translator is installed. Their line counts are the
    // measure for the translations.
    englishShown.reserve(inEnglish.size());
    for (const tarnwick::UninstallError &error : inEnglish)
        englishShown.push_back(showReport(error));

    const Translation translation(QString::fromLatin1(GetParam()));
    ASSERT_TRUE(translation.loaded);
    // Start and Finish errors look up their texts under separate names, so each gets its own
    // object.
    const std::vector<tarnwick::UninstallError> translated
        = errors(tarnwick::TranslatedTexts("Startup"), tarnwick::TranslatedTexts("RemovalRun"));
    const QSize screen = QGuiApplication::primaryScreen()->availableSize();
    QStringList misfits;
    for (std::size_t i = 0; i < translated.size(); ++i) {
        const ShownReport shown = showReport(translated[i]);
        EXPECT_EQ(translated[i].number(), inEnglish[i].number());
        EXPECT_EQ(englishShown[i].text, QString::fromStdString(inEnglish[i].report()));
        // The comparison from the third word on leaves out the "Error" and its number at the
        // front. The number is the same in each language, and a translated first word alone would
        // not show that the message is translated.
        if (*GetParam() == '\0')
            EXPECT_EQ(shown.text, englishShown[i].text);
        else
            EXPECT_NE(shown.text.section(QLatin1Char(' '), 2),
                englishShown[i].text.section(QLatin1Char(' '), 2))
                << "not translated: " << shown.text.toStdString();
        // The whole text in its box, in the lines the English takes and one more at most.
        if (shown.cut || shown.lines > englishShown[i].lines + 1
            || shown.box.width() > screen.width() || shown.box.height() > screen.height())
            misfits << QStringLiteral("%1 (%2 lines, English %3)")
                           .arg(shown.text)
                           .arg(shown.lines)
                           .arg(englishShown[i].lines);
    }
    EXPECT_TRUE(misfits.isEmpty()) << misfits.join(QStringLiteral("\n")).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslatedWindowTest,
    testing::Values("", "de", "fr", "es", "pt_BR"),
    [](const testing::TestParamInfo<const char *> &language) {
        // A test name cannot be empty, so the case with no translation is called English.
        return *language.param ? std::string(language.param) : std::string("English");
    });

TEST_F(WindowTest, speaksTheTranslationThroughTheRun)
{
    const Translation german(QStringLiteral("de"));
    ASSERT_TRUE(german.loaded);
    // The German window works on the same install tree as the fixture's window, which is never
    // clicked here.
    UninstallWindow translated(vars);
    EXPECT_EQ(translated.windowTitle(), QString::fromUtf8("Tarnwick deinstallieren"));
    EXPECT_EQ(translated.findChild<QPushButton *>(QStringLiteral("cmdYes"))->text(), " Ja");
    // Calls the handler directly, without a click, and the removal really runs on the fixture's
    // files.
    translated.cmdYesClick();
    EXPECT_EQ(translated.findChild<QLabel *>(QStringLiteral("lblConfirm"))->text(),
        QString::fromUtf8("Tarnwick wurde vollständig entfernt."));
    EXPECT_EQ(translated.findChild<QPushButton *>(QStringLiteral("cmdNo"))->text(), "Fertig");
    // Built by hand with a single entry, to check the singular form without a second run.
    RemovalOutcome stayed;
    stayed.kind = RemovalOutcome::Kind::entriesStayed;
    stayed.stayed = {"a"};
    // The window itself serves as the source of the texts, so this is the wording its own label
    // would get.
    EXPECT_EQ(stayed.finishedText("T", translated),
        "1 Eintrag von T nicht entfernt (siehe Details). Programm und Liste bleiben: "
        "Starten Sie es erneut, sobald sich alles entfernen lässt.");
}

} // namespace

int main(int argc, char *argv[])
{
    // Must exist before the first widget and outlive the last, so it is made here ahead of the
    // tests. Qt takes its own options out of the arguments first, and GoogleTest reads what is
    // left.
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
