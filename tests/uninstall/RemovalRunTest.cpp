// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#include "uninstall/RemovalRun.h"
#include "tests/uninstall/LockedFolder.h"
#include "tests/uninstall/TempDir.h"
#include "tests/uninstall/TestScramble.h"
#include "uninstall/Startup.h"

#include <fcntl.h>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <map>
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
    // Holds the window calls in order, apart from processEvents, which is only counted in
    // eventRuns so that expected lists need not know how often the run lets the window repaint.
    std::vector<std::string> calls;
    // The confirm texts alone, for tests that compare messages and do not care about the other
    // calls.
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
    // Builds the install in the order the parts depend on each other: the uninstaller first,
    // because readStartup reads its trailer, then the record, then the change of working
    // directory. The ASSERT leaves only this helper when it fails, not the test that called it.
    void install(const std::string &record, const std::string &infoDir = "info")
    {
        const auto exe = dir.write(
            "game/uninstall", std::string(100, 'P') + testscramble::trailer("Tarnwick", infoDir));
        vars = tarnwick::readStartup(exe.string());
        game = dir.str() + "/game";
        // With an empty infoDir the record lies directly in game/, and the separating slash is
        // left out with it.
        dir.write("game/" + (infoDir.empty() ? "" : infoDir + "/") + "Install_Info.txt", record);
        ASSERT_EQ(::chdir(game.c_str()), 0);
    }
    // Runs before the fixture's members are destroyed, so the process has left the temporary
    // folder by the time dir is.
    void TearDown() override { ASSERT_EQ(::chdir(oldDir.c_str()), 0); }

    /// Runs, keeps the outcome and returns how long the run took.
    std::chrono::steady_clock::duration run(std::chrono::milliseconds limit = testWaitLimit)
    {
        const auto start = std::chrono::steady_clock::now();
        outcome = RemovalRun(vars, window, limit).run();
        return std::chrono::steady_clock::now() - start;
    }

    // Declared first and so destroyed last, after all members that describe what lies in it.
    TempDir dir;
    // Taken when the fixture is constructed, before install changes the working directory, so
    // TearDown can go back however often a test changes it.
    std::string oldDir = std::filesystem::current_path().string();
    std::string game;
    UninstallVars vars;
    RecordingWindow window;
    RemovalOutcome outcome;
};

// Covers the full sequence of window calls for one run over relative, absolute inside and absolute
// outside entries, with a file in the folder that the record does not list.
TEST_F(RemovalRunTest, removesTheListedEntriesInOrderWithItsMessages)
{
    dir.write("game/tarnwick");
    dir.write("game/SND/Shot.wav");
    dir.write("game/keep.txt");
    dir.write("game/share/tarnwick.desktop");
    // Absolute, yet below game/, so it is removed like a relative entry and named in its message
    // as the record writes it.
    const std::string inside = dir.str() + "/game/share/tarnwick.desktop";
    const std::string outside = dir.write("elsewhere/tarnwick.desktop").string();
    install("File: tarnwick\r\nFile: SND/Shot.wav\r\nDir:  SND\r\nFile: " + outside
        + "\r\nFile: " + inside + "\r\n");

    run();

    const std::string info = game + "/info";
    // Five lines are listed but only four get a message: the outside one is kept without one and
    // counted in the last text. The record goes after the entries it lists, then its folder. The
    // window is disabled first and enabled last, with the pointer set back in between.
    const std::vector<std::string> expected = {
        "disable",
        "hourglass",
        "text Now Removing All Files And Directories...",
        "text Now Removing File tarnwick...",
        "text Now Removing File SND/Shot.wav...",
        "text Now Removing Directory SND...",
        "text Now Removing File " + inside + "...",
        "text Now Removing File " + info + "/Install_Info.txt...",
        "text Now Removing Directory " + info + "...",
        "text Finished Removing Tarnwick.\nKept 1 entry outside the install (see Details).",
        "default",
        "hide yes",
        "no Finish",
        "enable",
    };
    EXPECT_EQ(window.calls, expected);
    // The outside entry is reported with its reason, and the exit status is still 0.
    EXPECT_EQ(outcome.kept, (std::vector<tarnwick::KeptEntry>{{outside, "outside the install"}}));
    EXPECT_EQ(outcome.exitStatus(), 0);
    EXPECT_FALSE(outcome.keepsUninstaller());
    // After the run this is the full path of the record's folder, without a slash at its end.
    EXPECT_EQ(vars.strInfoPath, info);
    for (const char *gone :
        {"game/tarnwick", "game/SND", "game/share/tarnwick.desktop", "game/info"})
        EXPECT_FALSE(dir.has(gone)) << gone;
    for (const char *kept : {"game/keep.txt", "game/uninstall", "elsewhere/tarnwick.desktop"})
        EXPECT_TRUE(dir.has(kept)) << kept;
    EXPECT_GT(window.eventRuns, 0) << "the window must get to repaint";
}

// One run over one record: what lies in game/ before, the record's text, and the whole expected
// result. The marks are expanded only in the test, as the temporary folder is not known when the
// table is built.
struct RecordCase
{
    const char *name;
    // Made below game/ before the run: "x" a file, "x/" a folder, "x -> T" a link to T,
    // "x => T" a hard link to T; "<root>" stands for the folder above game/.
    std::vector<std::string> setup;
    std::string record; // "<game>" and "<root>" are expanded
    std::string infoDir;
    // Paths below game/, as are those in kept; both are looked up after the run.
    std::vector<std::string> gone;
    std::vector<std::string> kept;
    std::vector<std::string> messages; // "<game>" stands for the install folder
    Outcome ending;
    // Entries that should have gone and could not, or the record itself where it gave nothing to
    // do. Entries left on purpose go in keptOnPurpose and do not spoil the ending.
    std::vector<std::string> stayed;
    std::vector<tarnwick::KeptEntry> keptOnPurpose = {};
    // True only where the record lists the install folder itself.
    bool installFolderToGo = false;
};

// GoogleTest calls this to name the case in its messages; without it the struct would be printed
// as raw bytes.
void PrintTo(const RecordCase &c, std::ostream *os)
{
    *os << c.name;
}

class RecordCases : public RemovalRunTest, public testing::WithParamInterface<RecordCase>
{
};

// Replaces every mark in the text, with <root> being the folder above game: for /tmp/x/game,
// "<root>/decoy/sub" becomes /tmp/x/decoy/sub. Each search starts again from the beginning, so a
// value must not contain its own mark or the loop would not end.
std::string expand(std::string text, const std::string &game)
{
    for (const auto &[mark, value] : {std::pair<std::string, std::string>{"<game>", game},
             {"<root>", std::filesystem::path(game).parent_path().string()}})
        for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark))
            text.replace(at, mark.size(), value);
    return text;
}

/// Every entry below `folder` with its kind and content (a link's target), for comparing
/// byte for byte.
std::map<std::string, std::string> snapshot(const std::filesystem::path &folder)
{
    // Sorted by name, so two snapshots compare equal whatever order the folder is read in.
    std::map<std::string, std::string> entries;
    // The iterator does not enter linked folders by default, so a link is recorded as itself and
    // what it points to is left out.
    for (const auto &e : std::filesystem::recursive_directory_iterator(folder)) {
        const std::string name = std::filesystem::relative(e.path(), folder).string();
        // Asked before is_directory, which follows links and would take a link to a folder for a
        // folder.
        if (e.is_symlink())
            entries[name] = "link " + std::filesystem::read_symlink(e.path()).string();
        else if (e.is_directory())
            entries[name] = "folder";
        else
            entries[name] = "file "
                + std::string(std::istreambuf_iterator<char>(
                                  std::ifstream(e.path(), std::ios::binary).rdbuf()),
                    {});
    }
    return entries;
}

// Sets up a case, runs it, and compares messages, ending, both lists of entries left behind, and
// the files on disk. Beyond what the case names, a decoy folder next to game/ is compared before
// and after.
TEST_P(RecordCases, touchOnlyWhatIsListedInsideTheInstallAndSayWhatStayed)
{
    const RecordCase &c = GetParam();
    // Needed before install is called, which is what sets game.
    const std::string gameFolder = dir.str() + "/game";
    // Outside the install: whatever an entry does, this must stay byte for byte.
    dir.write("decoy/victim.txt", "victim");
    dir.write("decoy/sub/file", "sub file");
    // Taken before the setup entries are made. A link or hard link to the decoy adds a name in
    // game/ and changes nothing in the decoy, so the two snapshots must still match.
    const auto decoy = snapshot(dir.path() / "decoy");
    dir.mkdir("game");
    // The marks " -> " and " => " are both four characters, hence the + 4 to reach the target.
    // Entries with neither are a folder when they end in a slash and a file otherwise. Both link
    // calls take the target first and the new name second.
    for (const auto &entry : c.setup) {
        const std::string made = expand(entry, gameFolder);
        if (const auto arrow = made.find(" -> "); arrow != std::string::npos)
            std::filesystem::create_symlink(
                made.substr(arrow + 4), gameFolder + "/" + made.substr(0, arrow));
        else if (const auto hard = made.find(" => "); hard != std::string::npos)
            std::filesystem::create_hard_link(
                made.substr(hard + 4), gameFolder + "/" + made.substr(0, hard));
        else if (made.back() == '/')
            dir.mkdir("game/" + made);
        else
            dir.write("game/" + made);
    }
    // Comes after the setup, so a case can already have put its own file in the record's folder,
    // as with info/mine.
    install(expand(c.record, gameFolder), c.infoDir);

    // No case may wait: each entry is gone, kept, or refused for good.
    const auto took = run(60s);

    // Each run opens with this text and closes with the outcome's own one, so the cases list only
    // the messages in between. The wording of the closing text is checked in the FinishedText
    // test.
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
    std::vector<tarnwick::KeptEntry> keptOnPurpose;
    for (const auto &k : c.keptOnPurpose)
        keptOnPurpose.push_back({expand(k.path, game), k.reason});
    EXPECT_EQ(outcome.kept, keptOnPurpose);
    EXPECT_EQ(outcome.removeInstallFolder, c.installFolderToGo);
    // These hold for a finished run even when entries were kept on purpose: the text may then have
    // a second line, so only its start is compared.
    if (c.ending == Outcome::finished) {
        EXPECT_TRUE(window.texts.back().starts_with("Finished Removing Tarnwick."));
        EXPECT_EQ(outcome.exitStatus(), 0);
        EXPECT_FALSE(outcome.keepsUninstaller());
    }
    // The text says the record stays exactly when it does.
    if (c.ending == Outcome::finished || c.ending == Outcome::entriesStayed) {
        // Asked only for these two endings, because the text for an empty record says that
        // Uninstall stays without naming the record, although the record is still there. With an
        // empty infoDir the path holds two slashes, which name the same file as one.
        EXPECT_EQ(window.texts.back().find("its record stay") != std::string::npos,
            std::filesystem::exists(game + "/" + c.infoDir + "/Install_Info.txt"))
            << window.texts.back();
    }
    for (const auto &g : c.gone)
        EXPECT_FALSE(dir.has("game/" + g)) << g;
    for (const auto &k : c.kept)
        EXPECT_TRUE(dir.has("game/" + k)) << k;
    // Catches an entry that reached outside through "..", an absolute path or a link, including a
    // change to a file's content.
    EXPECT_EQ(snapshot(dir.path() / "decoy"), decoy);
    // Half the limit given to the run, so a case that waited to its limit would fail here.
    EXPECT_LT(took, 30s);
    EXPECT_EQ(window.calls.back(), "enable");
}

// With folderStep, the messages that close a run in which nothing stayed. A case that ends in
// entriesStayed or recordEmpty has neither, since its record is not removed.
const std::string recordSteps = "Now Removing File <game>/info/Install_Info.txt...";
const std::string folderStep = "Now Removing Directory <game>/info...";

// What a case with an empty record expects in stayed: the record itself, as there is no entry to
// name.
const std::string recordFile = "<game>/info/Install_Info.txt";
const std::string outsideReason = "outside the install";
const std::string holdsOthers = "holds files that were not installed";
// 5006 characters, above the limit of 6 + PATH_MAX, which is 4102 with Linux's PATH_MAX of 4096.
// The outcome names such a line by its first 60 characters and "...".
const std::string longLine = "File: " + std::string(5000, 'a');

// Some results are easy to misread. "File: " with no path gets a message but removes nothing. A
// File line naming a folder leaves it there and still finishes, while a Dir line naming a file
// counts as stayed and keeps the record. "../game/b" leads back into the install, yet counts as
// outside, whereas "SND/../b" never leaves it and is removed. "Directory ...." is the entry "."
// followed by the message's three dots.
INSTANTIATE_TEST_SUITE_P(Records, RecordCases,
    testing::Values(RecordCase{"empty_record", {"a"}, "", "info", {}, {"a", "uninstall", "info"},
                        {}, Outcome::recordEmpty, {recordFile}},
        RecordCase{"prefixes_differing_in_case_or_blanks", {"a", "sub/"},
            "file: a\r\nFILE: a\r\nDir: sub\r\ndir:  sub\r\n", "info", {}, {"a", "sub", "info"}, {},
            Outcome::recordEmpty, {recordFile}},
        RecordCase{"bare_file_prefix", {"a"}, "File: \r\nFile: a", "info", {"a", "info"},
            {"uninstall"},
            {"Now Removing File ...", "Now Removing File a...", recordSteps, folderStep},
            Outcome::finished, {}},
        RecordCase{"trailing_blanks_kept", {"a", "a  "}, "File: a  \r\n", "info", {"a  "}, {"a"},
            {"Now Removing File a  ...", recordSteps, folderStep}, Outcome::finished, {}},
        // Tried again once the files listed after it are gone.
        RecordCase{"files_after_their_folder", {"sub/x"}, "Dir:  sub\r\nFile: sub/x\r\n", "info",
            {"sub", "info"}, {},
            {"Now Removing Directory sub...", "Now Removing File sub/x...", recordSteps,
                folderStep},
            Outcome::finished, {}},
        RecordCase{"folder_entry_naming_a_file", {"a", "b"}, "Dir:  a\r\nFile: b\r\n", "info",
            {"b"}, {"a", "info/Install_Info.txt"},
            {"Now Removing Directory a...", "Now Removing File b..."}, Outcome::entriesStayed,
            {"a"}},
        RecordCase{"file_entry_naming_a_folder", {"sub/"}, "File: sub\r\n", "info", {}, {"sub"},
            {"Now Removing File sub...", recordSteps, folderStep}, Outcome::finished, {}},
        RecordCase{"entries_already_gone", {}, "File: none\r\nDir:  nodir\r\nFile: none/below\r\n",
            "info", {"info"}, {"uninstall"},
            {"Now Removing File none...", "Now Removing Directory nodir...",
                "Now Removing File none/below...", recordSteps, folderStep},
            Outcome::finished, {}},
        // The uninstaller's own folder cannot go while it is in it, and is no failure.
        RecordCase{"record_in_the_uninstallers_folder", {"a"}, "File: a\r\n", "",
            {"a", "Install_Info.txt"}, {"uninstall"},
            {"Now Removing File a...", "Now Removing File <game>//Install_Info.txt...",
                "Now Removing Directory <game>/..."},
            Outcome::finished, {}},
        // The record goes; its folder holds the user's file and is kept, which is no failure.
        RecordCase{"record_folder_holding_more", {"a", "info/mine"}, "File: a\r\n", "info",
            {"a", "info/Install_Info.txt"}, {"info/mine"},
            {"Now Removing File a...", recordSteps, folderStep}, Outcome::finished, {},
            {{"<game>/info", holdsOthers}}},
        RecordCase{"line_feeds_and_a_last_line_without_ending", {"a", "b"}, "File: a\nFile: b",
            "info", {"a", "b", "info"}, {"uninstall"},
            {"Now Removing File a...", "Now Removing File b...", recordSteps, folderStep},
            Outcome::finished, {}},
        RecordCase{"absolute_inside", {"a"}, "File: <game>/a\r\n", "info", {"a", "info"}, {},
            {"Now Removing File <game>/a...", recordSteps, folderStep}, Outcome::finished, {}},
        RecordCase{"absolute_outside", {},
            "File: <root>/decoy/victim.txt\r\nDir:  <root>/decoy/sub\r\n", "info", {"info"}, {},
            {recordSteps, folderStep}, Outcome::finished, {},
            {{"<root>/decoy/victim.txt", outsideReason}, {"<root>/decoy/sub", outsideReason}}},
        RecordCase{"climbing_out", {"b"},
            "File: ../decoy/victim.txt\r\nDir:  ../decoy/sub\r\nFile: ../game/b\r\n", "info",
            {"info"}, {"b"}, {recordSteps, folderStep}, Outcome::finished, {},
            {{"../decoy/victim.txt", outsideReason}, {"../decoy/sub", outsideReason},
                {"../game/b", outsideReason}}},
        RecordCase{"dot_dot_that_stays_inside", {"SND/x", "b"},
            "File: SND/../b\r\nFile: ./SND/./x\r\n", "info", {"b", "SND/x"}, {"SND"},
            {"Now Removing File SND/../b...", "Now Removing File ./SND/./x...", recordSteps,
                folderStep},
            Outcome::finished, {}},
        RecordCase{"through_a_linked_folder", {"link -> <root>/decoy"},
            "File: link/victim.txt\r\nFile: link/sub/file\r\nDir:  link/sub\r\n", "info", {"info"},
            {"link"},
            {"Now Removing File link/victim.txt...", "Now Removing File link/sub/file...",
                "Now Removing Directory link/sub...", recordSteps, folderStep},
            Outcome::finished, {},
            {{"link/victim.txt", outsideReason}, {"link/sub/file", outsideReason},
                {"link/sub", outsideReason}}},
        // A link loses itself, never its target; a hard link likewise.
        RecordCase{"links_as_entries",
            {"l -> <root>/decoy/victim.txt", "h => <root>/decoy/sub/file"},
            "File: l\r\nFile: h\r\n", "info", {"l", "h", "info"}, {},
            {"Now Removing File l...", "Now Removing File h...", recordSteps, folderStep},
            Outcome::finished, {}},
        RecordCase{"folder_with_the_users_files", {"SND/Shot.wav", "SND/mine.txt"},
            "File: SND/Shot.wav\r\nDir:  SND\r\n", "info", {"SND/Shot.wav", "info"},
            {"SND/mine.txt"},
            {"Now Removing File SND/Shot.wav...", "Now Removing Directory SND...", recordSteps,
                folderStep},
            Outcome::finished, {}, {{"SND", holdsOthers}}},
        RecordCase{"over_long_line", {"a"}, longLine + "\r\nFile: a\r\n", "info", {"a", "info"}, {},
            {"Now Removing File a...", recordSteps, folderStep}, Outcome::finished, {},
            {{longLine.substr(0, 60) + "...", "line too long"}}},
        // The install made its folder: it goes after the uninstaller, never during the run.
        RecordCase{"the_install_folder_itself", {"a"}, "File: a\r\nDir:  .\r\n", "info",
            {"a", "info"}, {"uninstall"},
            {"Now Removing File a...", "Now Removing Directory ....", recordSteps, folderStep},
            Outcome::finished, {}, {}, true}),
    [](const auto &testInfo) { return std::string(testInfo.param.name); });

// One way to make a record useless, with the ending it must lead to and a piece of text the user
// must be shown.
struct RecordProblem
{
    const char *name;
    // Gets the full path of a good record that is already in place, and breaks or replaces it.
    std::function<void(const std::string &record)> spoil;
    Outcome ending;
    const char *says;
};

class RecordProblems : public RemovalRunTest, public testing::WithParamInterface<RecordProblem>
{
};

// The record is valid until it is spoiled and lists a file that exists, so that file still being
// there shows that the run stopped before removing anything.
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
    // The record is the one thing named as left, not the entries it may have listed.
    EXPECT_EQ(outcome.stayed, std::vector<std::string>{record});
    EXPECT_TRUE(outcome.keepsUninstaller());
    EXPECT_NE(outcome.exitStatus(), 0);
    EXPECT_EQ(window.texts.back(), outcome.finishedText("Tarnwick"));
    // The exact text comes from finishedText; this makes sure that it also carries the reason.
    EXPECT_NE(window.texts.back().find(GetParam().says), std::string::npos) << window.texts.back();
    EXPECT_EQ(window.calls.back(), "enable");
}

INSTANTIATE_TEST_SUITE_P(Records, RecordProblems,
    testing::Values(
        RecordProblem{"missing", [](const std::string &r) { std::filesystem::remove(r); },
            Outcome::recordUnreadable, "(No such file or directory)"},
        RecordProblem{"a_folder",
            [](const std::string &r) {
                // The file has to go first, as a folder cannot be created under a name that a file
                // holds.
                std::filesystem::remove(r);
                std::filesystem::create_directory(r);
            },
            Outcome::recordUnreadable, "(it is not a file)"},
        RecordProblem{"a_pipe",
            [](const std::string &r) {
                // Nothing ever writes to this pipe, so an ordinary blocking open for reading would
                // hang; the run has to turn it away without waiting on it.
                std::filesystem::remove(r);
                ::mkfifo(r.c_str(), 0600);
            },
            Outcome::recordUnreadable, "(it is not a file)"},
        RecordProblem{"too_large",
            [](const std::string &r) {
                // Nine bytes of valid line come before the filler, so the record is nine bytes
                // over the limit. The valid entry must not be acted on even though it could be
                // read.
                std::ofstream(r, std::ios::binary | std::ios::trunc)
                    << "File: a\r\n" + std::string(tarnwick::maxRecordSize, 'x');
            },
            Outcome::recordUnreadable, "(it is larger than 8 MiB)"},
        RecordProblem{"random_bytes",
            [](const std::string &r) {
                std::string bytes;
                // A fixed start value makes the bytes the same in each run, so a failure can be
                // repeated. The arithmetic is unsigned because it overflows, which for unsigned
                // wraps and is well defined.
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
    // The same names are made below game/ and home/, so taking a path against the wrong folder
    // would delete the wrong file and not merely fail to find one.
    dir.write("game/tarnwick", "installed");
    dir.write("game/SND/Hit.wav", "installed");
    install("File: tarnwick\r\nFile: SND/Hit.wav\r\nDir:  SND\r\n");
    // The user's own files of the same names where the run is started.
    dir.write("home/tarnwick", "mine");
    dir.write("home/SND/Hit.wav", "mine");
    // Has to follow install, which itself changes to game/. TearDown still returns to the folder
    // the test began in.
    ASSERT_EQ(::chdir((dir.str() + "/home").c_str()), 0);

    run();

    EXPECT_EQ(outcome.kind, Outcome::finished);
    EXPECT_FALSE(dir.has("game/tarnwick"));
    EXPECT_FALSE(dir.has("game/SND"));
    EXPECT_TRUE(dir.has("home/tarnwick"));
    EXPECT_TRUE(dir.has("home/SND/Hit.wav"));
}

// Two runs over one install: the first meets entries it has no right to delete and must report
// them without waiting, the second finds them free and finishes.
TEST_F(RemovalRunTest, anEntryThatPermissionsKeepStaysAtOnceAndASecondRunFinishes)
{
    dir.write("game/tarnwick");
    dir.write("game/data/SND/Hit.wav");
    dir.write("game/data/SND/Shot.wav");
    install("File: tarnwick\r\nFile: data/SND/Hit.wav\r\nFile: data/SND/Shot.wav\r\n"
            "Dir:  data/SND\r\n");
    // The folder and the one above it, so that neither its files nor itself can go.
    LockedFolder lockSnd(game + "/data/SND");
    // Deleting a name needs write access to the folder holding it: the lock on SND keeps the two
    // sounds, this one keeps SND itself. Both locks are locals, so their destructors undo them
    // before TearDown, also when the test is skipped or an ASSERT ends it.
    LockedFolder lockData(game + "/data");
    if (!lockSnd.locked || !lockData.locked)
        GTEST_SKIP() << "no way to make a folder read-only here";

    // A limit far above the time taken: none of the three waits may run.
    const auto took = run(20s);

    // Far below the limit of 20 seconds, so a single wait up to that limit would show.
    EXPECT_LT(took, 5s);
    EXPECT_EQ(outcome.kind, Outcome::entriesStayed);
    // In the record's order, with the folder named as well as the files in it.
    EXPECT_EQ(outcome.stayed,
        (std::vector<std::string>{"data/SND/Hit.wav", "data/SND/Shot.wav", "data/SND"}));
    EXPECT_TRUE(outcome.keepsUninstaller());
    // An entry that stays does not stop the others from being removed.
    EXPECT_FALSE(dir.has("game/tarnwick"));
    // The second run needs the record, so it stays as long as something it lists does.
    EXPECT_TRUE(dir.has("game/info/Install_Info.txt"));
    EXPECT_EQ(window.texts.back(), outcome.finishedText("Tarnwick"));

    lockData.unlock();
    lockSnd.unlock();
    // Read afresh, as a new start of the uninstaller would do, and not carried over from the first
    // run.
    vars = tarnwick::readStartup(game + "/uninstall");
    // The texts of the first run are dropped so that what follows belongs to the second.
    window.texts.clear();
    run();

    // The record still lists tarnwick, which the first run removed; an entry that is already gone
    // is no failure, and the text mentions nothing kept.
    EXPECT_EQ(outcome.kind, Outcome::finished);
    EXPECT_EQ(window.texts.back(), "Finished Removing Tarnwick.");
    for (const char *gone : {"game/data/SND", "game/info"})
        EXPECT_FALSE(dir.has(gone)) << gone;
}

TEST(ResolveEntry, putsTheFolderPrefixBeforeARelativePathOnly)
{
    // The prefix brings its own trailing slash, and the relative path follows it unchanged. An
    // entry that looks like an option, "-rf", is an ordinary name and gets the prefix too, while
    // an absolute path comes back as it is.
    EXPECT_EQ(tarnwick::resolveEntry("/opt/t/", "SND/Hit.wav"), "/opt/t/SND/Hit.wav");
    EXPECT_EQ(tarnwick::resolveEntry("/opt/t/", "-rf"), "/opt/t/-rf");
    EXPECT_EQ(tarnwick::resolveEntry("/opt/t/", "/etc/x"), "/etc/x");
    EXPECT_EQ(tarnwick::resolveEntry("/", "a"), "/a");
    // An empty entry names nothing, never the uninstaller's folder.
    EXPECT_EQ(tarnwick::resolveEntry("/opt/t/", ""), "");
}

TEST(FinishedText, saysWhatHappenedInPlainWords)
{
    // An outcome that nothing was written to counts as finished, with nothing stayed and nothing
    // kept.
    RemovalOutcome done;
    EXPECT_EQ(done.finishedText("Tarnwick 1.0"), "Finished Removing Tarnwick 1.0.");
    EXPECT_EQ(done.exitStatus(), 0);

    // The values are the ending, the entries that stayed, those kept with their reasons, the
    // reason an unreadable record gives, and whether the record is gone. The reasons are grouped
    // and counted: two folders, one outside entry and one line that was too long.
    RemovalOutcome kept{Outcome::finished, {},
        {{"SND", "holds files that were not installed"},
            {"share", "holds files that were not installed"}, {"/etc/x", "outside the install"},
            {"File: aaa...", "line too long"}},
        "", true};
    EXPECT_EQ(kept.finishedText("T"),
        "Finished Removing T.\nKept 2 folders that hold files that were not installed; kept 1 "
        "entry outside the install; skipped 1 record line too long to name a path (see "
        "Details).");
    EXPECT_EQ(kept.exitStatus(), 0);
    // Leaves only SND, which checks the singular wording: "1 folder that holds" in place of "2
    // folders that hold".
    kept.kept.resize(1);
    EXPECT_EQ(kept.finishedText("T"),
        "Finished Removing T.\nKept 1 folder that holds files that were not installed (see "
        "Details).");

    // The last value is false, so the record is still there: the text asks for another run and the
    // uninstaller is kept for it.
    RemovalOutcome stayed{Outcome::entriesStayed, {"a", "b"}, {}, "", false};
    EXPECT_EQ(stayed.finishedText("Tarnwick 1.0"),
        "Could not remove 2 entries of Tarnwick 1.0 (see Details). Uninstall and its record "
        "stay: run it again once they can be removed.");
    EXPECT_EQ(stayed.exitStatus(), 8);
    EXPECT_TRUE(stayed.keepsUninstaller());

    // The record went, its folder could not: nothing says the record stays.
    RemovalOutcome folderOnly{Outcome::entriesStayed, {"/opt/t/info"}, {}, "", true};
    EXPECT_EQ(folderOnly.finishedText("T"), "Could not remove 1 entry of T (see Details).");
    // Same ending and exit status as before, but with the record gone another run would have
    // nothing to read, so the uninstaller is not kept.
    EXPECT_FALSE(folderOnly.keepsUninstaller());
    EXPECT_EQ(folderOnly.exitStatus(), 8);

    // The fourth value ends up in the brackets of the text. Both endings in which the record was
    // of no use give exit status 9, apart from the 8 for entries that stayed.
    RemovalOutcome unreadable{Outcome::recordUnreadable, {"/r"}, {}, "Permission denied", false};
    EXPECT_EQ(unreadable.finishedText("T"),
        "Nothing was removed: the install record of T cannot be read (Permission denied). "
        "Uninstall stays.");
    EXPECT_EQ(unreadable.exitStatus(), 9);
    RemovalOutcome empty{Outcome::recordEmpty, {"/r"}, {}, "", false};
    EXPECT_EQ(empty.finishedText("T"),
        "Nothing was removed: the install record of T lists no file or folder. Uninstall stays.");
    EXPECT_EQ(empty.exitStatus(), 9);
}

TEST_F(RemovalRunTest, anUninstallerLeftWithoutRecordOrItsFolderFinishesAndGoes)
{
    // As after a run ended before Finish: the record and its folder gone, the game too.
    install("File: a\r\n");
    // Takes the folder along with the record. In the "missing" case above only the file is gone,
    // its folder still stands, and the run ends in recordUnreadable instead.
    std::filesystem::remove_all(game + "/info");

    run();

    EXPECT_EQ(outcome.kind, Outcome::alreadyRemoved);
    EXPECT_EQ(outcome.exitStatus(), 0);
    // Nothing is left for a later run to do, so the uninstaller may go as after a finished one.
    EXPECT_FALSE(outcome.keepsUninstaller());
    // Only the opening text and the closing one: without a record there is no entry to announce.
    EXPECT_EQ(window.texts,
        (std::vector<std::string>{"Now Removing All Files And Directories...",
            "Nothing to remove: Tarnwick was already removed."}));
    EXPECT_EQ(window.calls.back(), "enable");
}

} // namespace
