// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
// The menu entry the install registers outside its folder: the removal run takes it away only
// when it is a regular file that names the uninstaller's own install, and keeps anything else
// at that place.
#include "uninstall/MenuEntry.h"
#include "tests/uninstall/TempDir.h"
#include "tests/uninstall/TestScramble.h"
#include "uninstall/DesktopEntry.h"
#include "uninstall/RemovalRun.h"
#include "uninstall/Startup.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <unistd.h>
#include <vector>

using tarnwick::MenuEntryState;
using Outcome = tarnwick::RemovalOutcome::Kind;

namespace {

// Runs a whole removal over a temporary install whose record lists one desktop entry beside the
// game folder, and compares what menuEntryState says of that entry before the run with whether it
// is still there afterwards. Each MenuCase brings a function that puts something at the entry's
// place; the parameterized test builds the install, calls that function, writes the record and
// runs. The window does nothing, as RemovalRun needs one but no case here looks at it. A separate
// test calls menuEntryState and removeOwnMenuEntry directly, for the file's name and for a folder
// with a '%'.
class SilentWindow : public tarnwick::RemovalWindow
{
public:
    void setWindowEnabled(bool) override { }
    void setBusyPointer(bool) override { }
    void setConfirmText(const std::string &) override { }
    void hideYesButton() override { }
    void setNoCaption(const std::string &) override { }
    void processEvents() override { }
};

// Relative to the temporary root, so it lies beside game/ and thus outside the install folder.
constexpr const char *entryName = "applications/io.github.tarnwick.Tarnwick.desktop";

/// An entry as the install writes it, for the game in `folder`, with `extra` lines after.
std::string entryFor(const std::string &folder, const std::string &extra = "")
{
    return tarnwick::fillDesktopEntry("[Desktop Entry]\nType=Application\nName=Tarnwick\n"
                                      "Exec=@EXEC@\nPath=@PATH@\n",
               folder + "/tarnwick", folder)
        + extra;
}

struct MenuCase
{
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char *name;
    /// What is put at the entry's place, given the install folder and the test's root.
    std::function<void(const TempDir &, const std::string &game)> put;
    // Whether the run takes the entry away; false also where nothing was there.
    bool removed;
    MenuEntryState before;
};

// GoogleTest finds this by argument lookup when it prints a parameter; without it a failing case
// would be shown as raw bytes.
[[maybe_unused]] std::ostream &operator<<(std::ostream &os, const MenuCase &c)
{
    return os << c.name;
}

class MenuEntries : public testing::TestWithParam<MenuCase>
{
};

TEST_P(MenuEntries, goOnlyWhenTheyNameThisInstall)
{
    TempDir dir;
    // Stands in for the uninstaller's binary: 100 filler bytes, then the trailer that readStartup
    // takes the product name and the record's folder from.
    const auto exe
        = dir.write("game/uninstall", std::string(100, 'P') + testscramble::trailer("T", "info"));
    tarnwick::UninstallVars vars = tarnwick::readStartup(exe.string());
    // canonical fails on a path that does not exist, so this has to come after game/uninstall is
    // written.
    const std::string game = std::filesystem::canonical(dir.path() / "game").string();
    const std::string entry = dir.str() + "/" + entryName;
    // Made before the case's function runs, because create_symlink does not create missing parent
    // folders.
    std::filesystem::create_directories(dir.path() / "applications");
    GetParam().put(dir, game);
    dir.write("game/info/Install_Info.txt", "File: " + entry + "\r\n");
    // Checked before the run, which may delete the entry; a setup that does not give the meant
    // state ends the test here.
    ASSERT_EQ(tarnwick::menuEntryState(entry, game), GetParam().before);

    SilentWindow window;
    const tarnwick::RemovalOutcome outcome = tarnwick::RemovalRun(vars, window).run();

    // The same in every case: an entry kept because it is foreign is no failure and does not count
    // as stayed.
    EXPECT_EQ(outcome.kind, Outcome::finished);
    EXPECT_TRUE(outcome.stayed.empty());
    const bool present = dir.has(entryName);
    // The absent case has removed = false too, so that flag alone would wrongly expect the entry
    // to be present and kept.
    const bool wasThere = GetParam().before != MenuEntryState::absent;
    EXPECT_EQ(present, wasThere && !GetParam().removed);
    EXPECT_EQ(outcome.kept.size(), wasThere && !GetParam().removed ? 1u : 0u);
}

const std::string other = "/somewhere/else/Tarnwick";

INSTANTIATE_TEST_SUITE_P(Entries, MenuEntries,
    testing::Values(
        MenuCase{"ThisInstallsGoes",
            [](const TempDir &d, const std::string &game) { d.write(entryName, entryFor(game)); },
            true, MenuEntryState::ours},
        MenuCase{"AnotherInstallsStays",
            [](const TempDir &d, const std::string &) { d.write(entryName, entryFor(other)); },
            false, MenuEntryState::foreign},
        MenuCase{"PathOfAnotherStays",
            [](const TempDir &d, const std::string &game) {
                std::string text = entryFor(game);
                // Exec still names this install; only the folder after the five characters of
                // "Path=" is swapped, so one wrong key is enough to make the entry foreign.
                text.replace(text.find("Path=") + 5, game.size(), other);
                d.write(entryName, text);
            },
            false, MenuEntryState::foreign},
        MenuCase{"ExecOfAnotherStays",
            [](const TempDir &d, const std::string &game) {
                std::string text = entryFor(game);
                // Skips "Exec=" and one more character that stands before the path, hence 6 and
                // not 5. The "/tarnwick" after the folder stays as it was.
                text.replace(text.find("Exec=") + 6, game.size(), other);
                d.write(entryName, text);
            },
            false, MenuEntryState::foreign},
        MenuCase{"SecondExecStays",
            [](const TempDir &d, const std::string &game) {
                // The first Exec and the Path both match this install; the second Exec alone makes
                // the entry foreign.
                d.write(entryName, entryFor(game, "Exec=rm -rf ~\n"));
            },
            false, MenuEntryState::foreign},
        MenuCase{"OursInAnotherGroupOnlyStays",
            [](const TempDir &d, const std::string &game) {
                std::string text = entryFor(game);
                // 15 is the length of "[Desktop Entry]", so exactly the group header is replaced
                // and the matching keys land in an action group.
                text.replace(0, 15, "[Desktop Action x]");
                d.write(entryName, "[Desktop Entry]\nName=Mine\n" + text);
            },
            false, MenuEntryState::foreign},
        MenuCase{"LinkToOursStays",
            [](const TempDir &d, const std::string &game) {
                // The target would count as ours by its text and name, so the link itself has to
                // be noticed rather than followed.
                const auto target
                    = d.write("mine/io.github.tarnwick.Tarnwick.desktop", entryFor(game));
                std::filesystem::create_symlink(target, d.path() / entryName);
            },
            false, MenuEntryState::foreign},
        MenuCase{"FolderStays",
            [](const TempDir &d, const std::string &) {
                std::filesystem::create_directories(d.path() / entryName / "x");
            },
            false, MenuEntryState::foreign},
        MenuCase{"NothingThereIsNothingToDo", [](const TempDir &, const std::string &) {}, false,
            MenuEntryState::absent}),
    [](const auto &testInfo) { return std::string(testInfo.param.name); });

TEST(MenuEntryState, OnlyADesktopFileCanBeOurs)
{
    TempDir dir;
    const std::string game = dir.str();
    // The text names this install correctly; only the ending .txt speaks against it.
    const auto text = dir.write("applications/tarnwick.txt", entryFor(game));
    EXPECT_EQ(tarnwick::menuEntryState(text.string(), game), MenuEntryState::foreign);
    // The result is an errno value, 0 for success; a refused entry gives EPERM and is left in
    // place.
    EXPECT_EQ(tarnwick::removeOwnMenuEntry(text.string(), game), EPERM);
    EXPECT_TRUE(std::filesystem::exists(text));
    // A folder holding a '%' is started through a shell; its entry is still told as ours.
    const std::string odd = dir.str() + "/100% game";
    // The folder "100% game" is never created, so the answer has to come from the entry's text and
    // not from looking the folder up.
    const auto entry = dir.write("applications/a.desktop", entryFor(odd));
    EXPECT_EQ(tarnwick::menuEntryState(entry.string(), odd), MenuEntryState::ours);
    EXPECT_EQ(tarnwick::removeOwnMenuEntry(entry.string(), odd), 0);
    EXPECT_FALSE(std::filesystem::exists(entry));
}

} // namespace
