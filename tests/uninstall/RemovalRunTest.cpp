// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#include "uninstall/RemovalRun.h"
#include "tests/uninstall/TempDir.h"
#include "tests/uninstall/TestScramble.h"
#include "uninstall/Startup.h"

#include <fcntl.h>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using namespace std::chrono_literals;
using tarnwick::RemovalOutcome;
using tarnwick::RemovalRun;
using Outcome = tarnwick::RemovalOutcome::Kind;
using tarnwick::UninstallVars;

namespace {

// Short enough to keep the cases that wait to their limit quick.
constexpr std::chrono::milliseconds testWaitLimit = 300ms;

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

    /// Runs, keeps the outcome and returns how long the run took.
    std::chrono::steady_clock::duration run(std::chrono::milliseconds limit = testWaitLimit)
    {
        const auto start = std::chrono::steady_clock::now();
        outcome = RemovalRun(vars, window, limit).run();
        return std::chrono::steady_clock::now() - start;
    }

    TempDir dir;
    std::string oldDir = std::filesystem::current_path().string();
    std::string game;
    UninstallVars vars;
    RecordingWindow window;
    RemovalOutcome outcome;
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
    Outcome ending;
    std::vector<std::string> stayed;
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

TEST_P(RecordCases, touchOnlyWhatIsListedAndSayWhatStayed)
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
    expected.push_back(outcome.finishedText("Tarnwick"));
    EXPECT_EQ(window.texts, expected);
    EXPECT_EQ(outcome.kind, c.ending);
    std::vector<std::string> stayed;
    for (const auto &st : c.stayed)
        stayed.push_back(expand(st, game));
    EXPECT_EQ(outcome.stayed, stayed);
    if (c.ending == Outcome::finished) {
        EXPECT_EQ(window.texts.back(), "Finished Removing Tarnwick.");
    }
    for (const auto &g : c.gone)
        EXPECT_FALSE(dir.has("game/" + g)) << g;
    for (const auto &k : c.kept)
        EXPECT_TRUE(dir.has("game/" + k)) << k;
    if (c.waitsToItsLimit) {
        EXPECT_GE(took, testWaitLimit);
    }
    EXPECT_EQ(window.calls.back(), "enable");
}

const std::string recordSteps = "Now Removing File <game>/info/Install_Info.txt...";
const std::string folderStep = "Now Removing Directory <game>/info...";

const std::string recordFile = "<game>/info/Install_Info.txt";

INSTANTIATE_TEST_SUITE_P(Records, RecordCases,
    testing::Values(RecordCase{"empty_record", {"a"}, "", "info", {}, {"a", "uninstall", "info"},
                        {}, false, Outcome::recordEmpty, {recordFile}},
        RecordCase{"prefixes_differing_in_case_or_blanks", {"a", "sub/"},
            "file: a\r\nFILE: a\r\nDir: sub\r\ndir:  sub\r\n", "info", {}, {"a", "sub", "info"}, {},
            false, Outcome::recordEmpty, {recordFile}},
        RecordCase{"bare_file_prefix", {"a"}, "File: \r\nFile: a", "info", {"a", "info"},
            {"uninstall"},
            {"Now Removing File ...", "Now Removing File a...", recordSteps, folderStep}, false,
            Outcome::finished, {}},
        RecordCase{"trailing_blanks_kept", {"a", "a  "}, "File: a  \r\n", "info", {"a  "}, {"a"},
            {"Now Removing File a  ...", recordSteps, folderStep}, false, Outcome::finished, {}},
        // Whatever stays keeps the record for another run.
        RecordCase{"files_after_their_folder", {"sub/x"}, "Dir:  sub\r\nFile: sub/x\r\n", "info",
            {"sub/x"}, {"sub", "info/Install_Info.txt"},
            {"Now Removing Directory sub...", "Now Removing File sub/x..."}, true,
            Outcome::entriesStayed, {"sub"}},
        RecordCase{"folder_entry_naming_a_file", {"a", "b"}, "Dir:  a\r\nFile: b\r\n", "info",
            {"b"}, {"a", "info/Install_Info.txt"},
            {"Now Removing Directory a...", "Now Removing File b..."}, true, Outcome::entriesStayed,
            {"a"}},
        RecordCase{"file_entry_naming_a_folder", {"sub/"}, "File: sub\r\n", "info", {}, {"sub"},
            {"Now Removing File sub...", recordSteps, folderStep}, false, Outcome::finished, {}},
        RecordCase{"entries_already_gone", {}, "File: none\r\nDir:  nodir\r\n", "info", {"info"},
            {"uninstall"},
            {"Now Removing File none...", "Now Removing Directory nodir...", recordSteps,
                folderStep},
            false, Outcome::finished, {}},
        // The uninstaller's own folder cannot go while it is in it, and is no failure.
        RecordCase{"record_in_the_uninstallers_folder", {"a"}, "File: a\r\n", "",
            {"a", "Install_Info.txt"}, {"uninstall"},
            {"Now Removing File a...", "Now Removing File <game>//Install_Info.txt...",
                "Now Removing Directory <game>/..."},
            true, Outcome::finished, {}},
        // The record goes, its folder does not: reported, and nothing is left to run again.
        RecordCase{"record_folder_holding_more", {"a", "info/mine"}, "File: a\r\n", "info",
            {"a", "info/Install_Info.txt"}, {"info/mine"},
            {"Now Removing File a...", recordSteps, folderStep}, true, Outcome::entriesStayed,
            {"<game>/info"}},
        RecordCase{"line_feeds_and_a_last_line_without_ending", {"a", "b"}, "File: a\nFile: b",
            "info", {"a", "b", "info"}, {"uninstall"},
            {"Now Removing File a...", "Now Removing File b...", recordSteps, folderStep}, false,
            Outcome::finished, {}}),
    [](const auto &testInfo) { return std::string(testInfo.param.name); });

struct RecordProblem
{
    const char *name;
    std::function<void(const std::string &record)> spoil;
    Outcome ending;
    const char *says;
};

class RecordProblems : public RemovalRunTest, public testing::WithParamInterface<RecordProblem>
{
};

TEST_P(RecordProblems, removeNothingAndSayWhy)
{
    dir.write("game/a");
    install("File: a\r\n");
    const std::string record = game + "/info/Install_Info.txt";
    GetParam().spoil(record);

    run();

    EXPECT_TRUE(dir.has("game/a"));
    EXPECT_TRUE(dir.has("game/info"));
    EXPECT_EQ(outcome.kind, GetParam().ending);
    EXPECT_EQ(outcome.stayed, std::vector<std::string>{record});
    EXPECT_TRUE(outcome.keepsUninstaller());
    EXPECT_NE(outcome.exitStatus(), 0);
    EXPECT_EQ(window.texts.back(), outcome.finishedText("Tarnwick"));
    EXPECT_NE(window.texts.back().find(GetParam().says), std::string::npos) << window.texts.back();
    EXPECT_EQ(window.calls.back(), "enable");
}

INSTANTIATE_TEST_SUITE_P(Records, RecordProblems,
    testing::Values(
        RecordProblem{"missing", [](const std::string &r) { std::filesystem::remove(r); },
            Outcome::recordUnreadable, "(No such file or directory)"},
        RecordProblem{"a_folder",
            [](const std::string &r) {
                std::filesystem::remove(r);
                std::filesystem::create_directory(r);
            },
            Outcome::recordUnreadable, "(it is not a file)"},
        RecordProblem{"a_pipe",
            [](const std::string &r) {
                std::filesystem::remove(r);
                ::mkfifo(r.c_str(), 0600);
            },
            Outcome::recordUnreadable, "(it is not a file)"},
        RecordProblem{"random_bytes",
            [](const std::string &r) {
                std::string bytes;
                unsigned v = 12345;
                for (int i = 0; i < 4096; ++i) {
                    v = v * 1103515245u + 12345u;
                    bytes.push_back(static_cast<char>(v >> 16));
                }
                std::ofstream(r, std::ios::binary | std::ios::trunc) << bytes;
            },
            Outcome::recordEmpty, "lists no file or folder"}),
    [](const auto &testInfo) { return std::string(testInfo.param.name); });

TEST_F(RemovalRunTest, relativeEntriesAreTakenAgainstTheUninstallersFolderNotTheWorkingFolder)
{
    dir.write("game/tarnwick", "installed");
    dir.write("game/SND/Hit.wav", "installed");
    install("File: tarnwick\r\nFile: SND/Hit.wav\r\nDir:  SND\r\n");
    // The user's own files of the same names where the run is started.
    dir.write("home/tarnwick", "mine");
    dir.write("home/SND/Hit.wav", "mine");
    ASSERT_EQ(::chdir((dir.str() + "/home").c_str()), 0);

    run();

    EXPECT_EQ(outcome.kind, Outcome::finished);
    EXPECT_FALSE(dir.has("game/tarnwick"));
    EXPECT_FALSE(dir.has("game/SND"));
    EXPECT_TRUE(dir.has("home/tarnwick"));
    EXPECT_TRUE(dir.has("home/SND/Hit.wav"));
}

/// Makes a folder one whose entries cannot be deleted, by its mode or, for root, whom modes
/// do not stop, by the immutable flag; undone by the destructor. `locked` is false where
/// neither works here.
class LockedFolder
{
public:
    explicit LockedFolder(const std::string &folder) : path(folder) { locked = set(true); }
    ~LockedFolder() { unlock(); }
    LockedFolder(const LockedFolder &) = delete;
    LockedFolder &operator=(const LockedFolder &) = delete;

    void unlock()
    {
        if (locked)
            set(false);
        locked = false;
    }
    bool locked = false;

private:
    bool set(bool on)
    {
        if (::geteuid() != 0)
            return ::chmod(path.c_str(), on ? 0555 : 0755) == 0;
        const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0)
            return false;
        int flags = 0;
        bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        done = done && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        ::close(fd);
        return done;
    }
    std::string path;
};

TEST_F(RemovalRunTest, anEntryThatPermissionsKeepStaysAtOnceAndASecondRunFinishes)
{
    dir.write("game/tarnwick");
    dir.write("game/data/SND/Hit.wav");
    dir.write("game/data/SND/Shot.wav");
    install("File: tarnwick\r\nFile: data/SND/Hit.wav\r\nFile: data/SND/Shot.wav\r\n"
            "Dir:  data/SND\r\n");
    // The folder and the one above it, so that neither its files nor itself can go.
    LockedFolder lockSnd(game + "/data/SND");
    LockedFolder lockData(game + "/data");
    if (!lockSnd.locked || !lockData.locked)
        GTEST_SKIP() << "no way to make a folder read-only here";

    // A limit far above the time taken: none of the three waits may run.
    const auto took = run(20s);

    EXPECT_LT(took, 5s);
    EXPECT_EQ(outcome.kind, Outcome::entriesStayed);
    EXPECT_EQ(outcome.stayed,
        (std::vector<std::string>{"data/SND/Hit.wav", "data/SND/Shot.wav", "data/SND"}));
    EXPECT_TRUE(outcome.keepsUninstaller());
    EXPECT_FALSE(dir.has("game/tarnwick"));
    EXPECT_TRUE(dir.has("game/info/Install_Info.txt"));
    EXPECT_EQ(window.texts.back(), outcome.finishedText("Tarnwick"));

    lockData.unlock();
    lockSnd.unlock();
    vars = tarnwick::readStartup(game + "/uninstall");
    window.texts.clear();
    run();

    EXPECT_EQ(outcome.kind, Outcome::finished);
    EXPECT_EQ(window.texts.back(), "Finished Removing Tarnwick.");
    for (const char *gone : {"game/data/SND", "game/info"})
        EXPECT_FALSE(dir.has(gone)) << gone;
}

TEST(ResolveEntry, putsTheFolderPrefixBeforeARelativePathOnly)
{
    EXPECT_EQ(tarnwick::resolveEntry("/opt/t/", "SND/Hit.wav"), "/opt/t/SND/Hit.wav");
    EXPECT_EQ(tarnwick::resolveEntry("/opt/t/", "-rf"), "/opt/t/-rf");
    EXPECT_EQ(tarnwick::resolveEntry("/opt/t/", "/etc/x"), "/etc/x");
    EXPECT_EQ(tarnwick::resolveEntry("/", "a"), "/a");
    // An empty entry names nothing, never the uninstaller's folder.
    EXPECT_EQ(tarnwick::resolveEntry("/opt/t/", ""), "");
}

TEST(FinishedText, saysWhatHappenedInPlainWords)
{
    RemovalOutcome done;
    EXPECT_EQ(done.finishedText("Tarnwick 1.0"), "Finished Removing Tarnwick 1.0.");
    EXPECT_EQ(done.exitStatus(), 0);

    RemovalOutcome stayed{Outcome::entriesStayed, {"a", "b"}, "", false};
    EXPECT_EQ(stayed.finishedText("Tarnwick 1.0"),
        "Could not remove 2 entries of Tarnwick 1.0 (see Details). Uninstall and its record "
        "stay: run it again once they can be removed.");
    EXPECT_EQ(stayed.exitStatus(), 8);
    EXPECT_TRUE(stayed.keepsUninstaller());

    RemovalOutcome folderOnly{Outcome::entriesStayed, {"/opt/t/info"}, "", true};
    EXPECT_EQ(folderOnly.finishedText("T"), "Could not remove 1 entry of T (see Details).");
    EXPECT_FALSE(folderOnly.keepsUninstaller());
    EXPECT_EQ(folderOnly.exitStatus(), 8);

    RemovalOutcome unreadable{Outcome::recordUnreadable, {"/r"}, "Permission denied", false};
    EXPECT_EQ(unreadable.finishedText("T"),
        "Nothing was removed: the install record of T cannot be read (Permission denied). "
        "Uninstall stays.");
    EXPECT_EQ(unreadable.exitStatus(), 9);
    RemovalOutcome empty{Outcome::recordEmpty, {"/r"}, "", false};
    EXPECT_EQ(empty.finishedText("T"),
        "Nothing was removed: the install record of T lists no file or folder. Uninstall stays.");
    EXPECT_EQ(empty.exitStatus(), 9);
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
