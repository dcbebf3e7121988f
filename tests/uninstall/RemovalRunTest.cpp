// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#include "uninstall/RemovalRun.h"
#include "tests/uninstall/TempDir.h"
#include "tests/uninstall/TestScramble.h"
#include "uninstall/Startup.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <vector>

using namespace std::chrono_literals;
using tarnwick::RemovalRun;
using tarnwick::UninstallVars;

namespace {

// Short enough to keep the cases that wait to their limit quick.
constexpr std::chrono::milliseconds kTestWaitLimit = 300ms;

/// Records what the run does to its window, as readable lines.
class RecordingWindow : public tarnwick::RemovalWindow
{
public:
    std::vector<std::string> calls;
    std::vector<std::string> texts;
    int eventRuns = 0;
    std::function<void()> onEvents;

    void setWindowEnabled(bool enabled) override
    {
        calls.push_back(enabled ? "enable" : "disable");
    }
    void setBusyPointer(bool busy) override { calls.push_back(busy ? "hourglass" : "default"); }
    void setConfirmText(const std::string &text) override
    {
        calls.push_back("text " + text);
        texts.push_back(text);
    }
    void hideYesButton() override { calls.push_back("hide yes"); }
    void setNoCaption(const std::string &caption) override { calls.push_back("no " + caption); }
    void processEvents() override
    {
        ++eventRuns;
        if (onEvents)
            onEvents();
    }
};

/// An install tree: the uninstaller in game/, its record in game/<infoDir>/, and the
/// working directory at game/.
class RemovalRunTest : public testing::Test
{
protected:
    void install(const std::string &record, const std::string &infoDir = "info")
    {
        const auto exe = dir.write(
            "game/uninstall", std::string(100, 'P') + testscramble::trailer("Tarnwick", infoDir));
        vars = tarnwick::readStartup(exe.string());
        game = dir.str() + "/game";
        dir.write("game/" + (infoDir.empty() ? "" : infoDir + "/") + "Install_Info.txt", record);
        ASSERT_EQ(::chdir(game.c_str()), 0);
    }
    void TearDown() override { ASSERT_EQ(::chdir(oldDir.c_str()), 0); }

    /// Runs and returns how long the run took.
    std::chrono::steady_clock::duration run(std::chrono::milliseconds limit = kTestWaitLimit)
    {
        const auto start = std::chrono::steady_clock::now();
        RemovalRun(vars, window, limit).run();
        return std::chrono::steady_clock::now() - start;
    }

    TempDir dir;
    std::string oldDir = std::filesystem::current_path().string();
    std::string game;
    UninstallVars vars;
    RecordingWindow window;
};

TEST_F(RemovalRunTest, removesTheListedEntriesInOrderWithItsMessages)
{
    dir.write("game/tarnwick");
    dir.write("game/SND/Shot.wav");
    dir.write("game/keep.txt");
    const std::string absolute = dir.write("elsewhere/tarnwick.desktop").string();
    install("File: tarnwick\r\nFile: SND/Shot.wav\r\nDir:  SND\r\nFile: " + absolute + "\r\n");

    run();

    const std::string info = game + "/info";
    const std::vector<std::string> expected = {
        "disable",
        "hourglass",
        "text Now Removing All Files And Directories...",
        "text Now Removing File tarnwick...",
        "text Now Removing File SND/Shot.wav...",
        "text Now Removing Directory SND...",
        "text Now Removing File " + absolute + "...",
        "text Now Removing File " + info + "/Install_Info.txt...",
        "text Now Removing Directory " + info + "...",
        "text Finished Removing Tarnwick.",
        "default",
        "hide yes",
        "no Finish",
        "enable",
    };
    EXPECT_EQ(window.calls, expected);
    EXPECT_EQ(vars.strInfoPath, info);
    for (const char *gone :
        {"game/tarnwick", "game/SND", "elsewhere/tarnwick.desktop", "game/info"})
        EXPECT_FALSE(dir.has(gone)) << gone;
    EXPECT_TRUE(dir.has("game/keep.txt"));
    EXPECT_TRUE(dir.has("game/uninstall"));
    EXPECT_TRUE(dir.has("elsewhere"));
    EXPECT_GT(window.eventRuns, 0) << "the window must get to repaint";
}

struct RecordCase
{
    const char *name;
    std::vector<std::string> setup; // files to create below game/; a trailing '/' makes a folder
    std::string record;
    std::string infoDir;
    std::vector<std::string> gone;
    std::vector<std::string> kept;
    std::vector<std::string> messages; // "<game>" stands for the install folder
    bool waitsToItsLimit;
};

class RecordCases : public RemovalRunTest, public testing::WithParamInterface<RecordCase>
{
};

std::string expand(std::string text, const std::string &game)
{
    const std::string mark = "<game>";
    for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark))
        text.replace(at, mark.size(), game);
    return text;
}

TEST_P(RecordCases, endFinishedAndTouchOnlyWhatIsListed)
{
    const RecordCase &c = GetParam();
    for (const auto &entry : c.setup) {
        if (entry.back() == '/')
            dir.mkdir("game/" + entry);
        else
            dir.write("game/" + entry);
    }
    install(c.record, c.infoDir);

    const auto took = run();

    std::vector<std::string> expected = {"Now Removing All Files And Directories..."};
    for (const auto &m : c.messages)
        expected.push_back(expand(m, game));
    expected.push_back("Finished Removing Tarnwick.");
    EXPECT_EQ(window.texts, expected);
    for (const auto &g : c.gone)
        EXPECT_FALSE(dir.has("game/" + g)) << g;
    for (const auto &k : c.kept)
        EXPECT_TRUE(dir.has("game/" + k)) << k;
    if (c.waitsToItsLimit) {
        EXPECT_GE(took, kTestWaitLimit);
    }
    EXPECT_EQ(window.calls.back(), "enable");
}

const std::string kRecordSteps = "Now Removing File <game>/info/Install_Info.txt...";
const std::string kFolderStep = "Now Removing Directory <game>/info...";

INSTANTIATE_TEST_SUITE_P(Records, RecordCases,
    testing::Values(RecordCase{"empty_record", {"a"}, "", "info", {"info"}, {"a", "uninstall"},
                        {kRecordSteps, kFolderStep}, false},
        RecordCase{"prefixes_differing_in_case_or_blanks", {"a", "sub/"},
            "file: a\r\nFILE: a\r\nDir: sub\r\ndir:  sub\r\n", "info", {"info"}, {"a", "sub"},
            {kRecordSteps, kFolderStep}, false},
        RecordCase{"bare_file_prefix", {"a"}, "File: \r\nFile: a", "info", {"a", "info"},
            {"uninstall"},
            {"Now Removing File ...", "Now Removing File a...", kRecordSteps, kFolderStep}, false},
        RecordCase{"trailing_blanks_kept", {"a", "a  "}, "File: a  \r\n", "info", {"a  "}, {"a"},
            {"Now Removing File a  ...", kRecordSteps, kFolderStep}, false},
        RecordCase{"files_after_their_folder", {"sub/x"}, "Dir:  sub\r\nFile: sub/x\r\n", "info",
            {"sub/x"}, {"sub"},
            {"Now Removing Directory sub...", "Now Removing File sub/x...", kRecordSteps,
                kFolderStep},
            true},
        RecordCase{"folder_entry_naming_a_file", {"a"}, "Dir:  a\r\n", "info", {}, {"a"},
            {"Now Removing Directory a...", kRecordSteps, kFolderStep}, true},
        RecordCase{"file_entry_naming_a_folder", {"sub/"}, "File: sub\r\n", "info", {}, {"sub"},
            {"Now Removing File sub...", kRecordSteps, kFolderStep}, false},
        RecordCase{"entries_already_gone", {}, "File: none\r\nDir:  nodir\r\n", "info", {"info"},
            {"uninstall"},
            {"Now Removing File none...", "Now Removing Directory nodir...", kRecordSteps,
                kFolderStep},
            false},
        RecordCase{"record_in_the_uninstallers_folder", {"a"}, "File: a\r\n", "",
            {"a", "Install_Info.txt"}, {"uninstall"},
            {"Now Removing File a...", "Now Removing File <game>//Install_Info.txt...",
                "Now Removing Directory <game>/..."},
            true},
        RecordCase{"line_feeds_and_a_last_line_without_ending", {"a", "b"}, "File: a\nFile: b",
            "info", {"a", "b", "info"}, {"uninstall"},
            {"Now Removing File a...", "Now Removing File b...", kRecordSteps, kFolderStep},
            false}),
    [](const auto &testInfo) { return std::string(testInfo.param.name); });

TEST_F(RemovalRunTest, aRecordThatCannotBeOpenedReadsAsEmpty)
{
    dir.write("game/a");
    install("File: a\r\n");
    std::filesystem::remove(game + "/info/Install_Info.txt");
    std::filesystem::create_directory(game + "/info/Install_Info.txt");

    run();

    EXPECT_TRUE(dir.has("game/a"));
    EXPECT_EQ(window.texts.back(), "Finished Removing Tarnwick.");
    EXPECT_EQ(window.calls.back(), "enable");
}

TEST_F(RemovalRunTest, aWaitRetestsWhileEventsRunAndEndsOnceTheEntryIsGone)
{
    // The folder cannot go while x is in it; when something else removes it while the wait
    // lets events run, the next test sees it gone and the run goes on long before the limit.
    dir.write("game/sub/x");
    install("Dir:  sub\r\n");
    window.onEvents = [this] {
        if (window.texts.back() == "Now Removing Directory sub...") {
            std::error_code ignored;
            std::filesystem::remove_all(game + "/sub", ignored);
        }
    };

    const auto took = run(60s);

    EXPECT_LT(took, 30s);
    EXPECT_FALSE(dir.has("game/sub"));
    EXPECT_EQ(window.calls.back(), "enable");
}

} // namespace
