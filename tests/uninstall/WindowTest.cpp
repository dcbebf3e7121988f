// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#include "tests/uninstall/TempDir.h"
#include "uninstall/window/UninstallWindow.h"

#include <QApplication>
#include <QDialog>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>
#include <unistd.h>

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
        vars = {game + "/uninstall", "Tarnwick", "info", game + "/info/Install_Info.txt", {}};
        ASSERT_EQ(::chdir(game.c_str()), 0);
        window = std::make_unique<UninstallWindow>(vars);
        window->show();
    }
    void TearDown() override
    {
        window.reset();
        ASSERT_EQ(::chdir(oldDir.c_str()), 0);
    }
    template <typename T> T *child(const char *name) const
    {
        auto *w = window->findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr);
        return w;
    }
    QString confirmText() const { return child<QLabel>("lblConfirm")->text(); }

    TempDir dir;
    std::string oldDir = std::filesystem::current_path().string();
    std::string game;
    UninstallVars vars;
    std::unique_ptr<UninstallWindow> window;
};

TEST_F(WindowTest, isLaidOutInTwipsAtFifteenToAPixel)
{
    EXPECT_EQ(window->objectName(), "frmMain");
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
        EXPECT_GE(line->width(), window->width()) << l.name;
        EXPECT_EQ(line->height(), 1) << l.name;
        EXPECT_EQ(line->palette().color(QPalette::Window), l.colour) << l.name;
    }

    const Qt::WindowFlags flags = window->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    for (const char *button : {"cmdYes", "cmdNo"}) {
        const QFont font = child<QPushButton>(button)->font();
        EXPECT_EQ(font.family(), "Arial") << button;
        EXPECT_EQ(font.pointSize(), 9) << button;
        EXPECT_TRUE(font.bold()) << button;
    }
    EXPECT_DOUBLE_EQ(child<QLabel>("lblProgTitle")->font().pointSizeF(), 14.25);
    EXPECT_TRUE(child<QLabel>("lblProgTitle")->font().bold());
}

TEST_F(WindowTest, drawsTheBannerUnscaledAtTheTopLeftAndCarriesTheIcon)
{
    const QImage banner(QStringLiteral(":/uninstall/banner.png"));
    ASSERT_EQ(banner.size(), QSize(350, 75));
    EXPECT_FALSE(window->windowIcon().isNull());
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
    EXPECT_GE(label->sizeHint().width(), rich.sizeHint().width() + tagsWidth / 2);
    EXPECT_EQ(other.findChild<QLabel *>(QStringLiteral("lblConfirm"))->textFormat(), Qt::PlainText);
}

TEST_F(WindowTest, yesRunsTheRemovalLockedAndEndsFinished)
{
    struct Seen
    {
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
        window->close();
        seen.stillShownAfterClose = window->isVisible();
    });

    child<QPushButton>("cmdYes")->click();

    EXPECT_FALSE(seen.enabled);
    EXPECT_TRUE(seen.hourglass);
    EXPECT_TRUE(seen.stillShownAfterClose) << "closing must be refused during the run";
    EXPECT_EQ(seen.text, "Now Removing All Files And Directories...");

    EXPECT_EQ(confirmText(), "Finished Removing Tarnwick.");
    EXPECT_TRUE(child<QPushButton>("cmdYes")->isHidden());
    EXPECT_EQ(child<QPushButton>("cmdNo")->text(), "Finish");
    EXPECT_TRUE(window->isEnabled());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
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
    dir.write("game/" + longName);
    // And an entry outside the install, kept and listed with its reason.
    dir.write("game/info/Install_Info.txt",
        "File: tarnwick\r\nDir:  " + longName
            + "\r\nFile: SND/Hit.wav\r\nDir:  SND\r\nFile: /nonexistent/x\r\n");
    dir.write("game/uninstall", "program");

    child<QPushButton>("cmdYes")->click();

    EXPECT_EQ(confirmText(),
        "Could not remove 1 entry of Tarnwick (see Details). Uninstall and its record stay: "
        "run it again once they can be removed.\nKept 1 entry outside the install (see "
        "Details).");
    auto *details = child<QPushButton>("cmdDetails");
    EXPECT_TRUE(details->isVisible());
    EXPECT_EQ(details->geometry(), QRect(152, 136, 89, 33));
    // The text fits the label: no line of it is cut off below.
    const auto *label = child<QLabel>("lblConfirm");
    EXPECT_LE(label->heightForWidth(label->width()), label->height());
    EXPECT_LE(label->geometry().bottom(), details->geometry().top());

    QStringList listed;
    QString heading;
    Qt::TextElideMode elide = Qt::ElideNone;
    QTimer::singleShot(0, window.get(), [&] {
        auto *box = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        auto *list = box->findChild<QListWidget *>(QStringLiteral("lstStayed"));
        ASSERT_NE(list, nullptr);
        elide = list->textElideMode();
        for (const QLabel *boxLabel : box->findChildren<QLabel *>())
            heading += boxLabel->text();
        for (int i = 0; i < list->count(); ++i)
            listed << list->item(i)->text();
        box->accept();
    });
    details->click();
    EXPECT_EQ(listed,
        (QStringList{QString::fromStdString(longName), "/nonexistent/x (outside the install)"}));
    EXPECT_EQ(elide, Qt::ElideMiddle);
    EXPECT_EQ(heading, "Not removed from Tarnwick:");

    // The close box is Finish: the program ends with the status that says something stayed,
    // and nothing of the uninstaller or its record is deleted.
    QTimer::singleShot(0, window.get(), [&] { window->close(); });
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

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
