// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#include "install/core/RecordWriter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

using tarnwick::RecordError;
using tarnwick::RecordWriter;

namespace {

// Pins down the text a RecordWriter produces from the files and folders reported to it. Tests
// build the writer with the install folder, report paths in varying order and spelling, and look
// at text(), where contents must come before the folder that holds them and paths inside the
// install folder are relative to it. Longer records are parsed back by entries and compared as
// sorted lists through pathsOf. Two further inputs shape the result: exclude keeps paths out, and
// carryOver merges the record of an earlier install. The blank in the prefix exposes code that
// splits paths at blanks.
const std::string installPrefix = "/home/a b/Tarnwick";

struct Line
{
    std::string kind; // "File" or "Dir"
    std::string path;
};

// Splits the record into entries, failing on any line that is not "File: " or "Dir:  " + path
// ended by CR LF.
std::vector<Line> entries(const std::string &record)
{
    std::vector<Line> out;
    std::size_t at = 0;
    while (at < record.size()) {
        const std::size_t end = record.find("\r\n", at);
        // With no end mark there is no position to continue from, so the rest is reported once and
        // the entries found so far are returned.
        if (end == std::string::npos) {
            ADD_FAILURE() << "line without CR LF: " << record.substr(at);
            break;
        }
        const std::string line = record.substr(at, end - at);
        // Both prefixes are six characters long, "File: " with one blank and "Dir:  " with two, so
        // substr(6) yields the path in either branch.
        if (line.starts_with("File: "))
            out.push_back({"File", line.substr(6)});
        else if (line.starts_with("Dir:  "))
            out.push_back({"Dir", line.substr(6)});
        else
            ADD_FAILURE() << "unexpected line: " << line;
        at = end + 2;
    }
    return out;
}

// The added slash keeps out siblings with a longer name: SNDx/a is not inside SND. A folder does
// not count as inside itself.
bool inside(const std::string &path, const std::string &folder)
{
    return path.starts_with(folder + "/");
}

std::vector<std::string> pathsOf(const std::vector<Line> &lines, const std::string &kind)
{
    std::vector<std::string> out;
    for (const Line &line : lines)
        if (line.kind == kind)
            out.push_back(line.path);
    // Sorting lets callers compare contents regardless of record order. Duplicates are kept, so a
    // path listed twice still fails the comparison.
    std::sort(out.begin(), out.end());
    return out;
}

TEST(RecordWriter, WritesFileAndDirLinesEndedByCrLf)
{
    RecordWriter record(installPrefix);
    // Reported before its file on purpose: the expected text has the folder's line last all the
    // same.
    record.addCreatedFolder(installPrefix + "/SND");
    record.addFile(installPrefix + "/SND/Shot.wav");
    EXPECT_EQ(record.text(), "File: SND/Shot.wav\r\nDir:  SND\r\n");
}

TEST(RecordWriter, NamesWhatLiesInsideTheInstallFolderRelativeToItAndNothingElse)
{
    RecordWriter record(installPrefix);
    record.addFile(installPrefix + "/tarnwick");
    // A sibling folder that merely begins with the same characters. It must keep its absolute
    // path; a plain text comparison of prefixes would wrongly shorten it.
    record.addFile(installPrefix + "copy/tarnwick");
    record.addFile("/usr/share/applications/t.desktop");
    record.addCreatedFolder(installPrefix + "/share");
    EXPECT_EQ(record.text(),
        "File: tarnwick\r\nFile: " + installPrefix
            + "copy/tarnwick\r\nFile: /usr/share/applications/t.desktop\r\nDir:  share\r\n");
}

TEST(RecordWriter, EmptiesEveryFolderBeforeItsLineComes)
{
    // Added in an unhelpful order: parents first, files last.
    const std::vector<std::string> folders
        = {"share", "share/icons", "share/icons/hicolor", "share/icons/hicolor/16x16",
            "share/icons/hicolor/16x16/apps", "share/icons/hicolor/256x256",
            "share/icons/hicolor/256x256/apps", "share/applications", "SND"};
    const std::vector<std::string> files
        = {"tarnwick", "share/applications/t.desktop", "share/icons/hicolor/16x16/apps/t.png",
            "share/icons/hicolor/256x256/apps/t.png", "SND/Hit.wav", "SND/Shot.wav"};
    RecordWriter record(installPrefix);
    for (const auto &folder : folders)
        record.addCreatedFolder(installPrefix + "/" + folder);
    for (const auto &file : files)
        record.addFile(installPrefix + "/" + file);

    const std::vector<Line> lines = entries(record.text());
    // Nine folders and six files must give 15 lines. A lost or repeated entry stops the test here,
    // before the pairwise order check.
    ASSERT_EQ(lines.size(), folders.size() + files.size());
    // Whatever lies inside a folder (a file or a folder) comes before the folder's own line.
    for (std::size_t i = 0; i < lines.size(); ++i)
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_FALSE(inside(lines[i].path, lines[j].path))
                << lines[i].path << " is listed after the folder " << lines[j].path;

    // The loops above look only at order, so the contents are compared separately here, with both
    // sides sorted.
    std::vector<std::string> wantFiles = files, wantFolders = folders;
    std::sort(wantFiles.begin(), wantFiles.end());
    std::sort(wantFolders.begin(), wantFolders.end());
    EXPECT_EQ(pathsOf(lines, "File"), wantFiles);
    EXPECT_EQ(pathsOf(lines, "Dir"), wantFolders);
}

TEST(RecordWriter, ListsOnlyFoldersInsideThePrefixAndThePrefixItselfLastAsADot)
{
    RecordWriter record(installPrefix);
    // None of these lies inside the prefix: two are its ancestors, one is a sibling, and the last
    // climbs out to /home/a b/x. Such folders are dropped without an error, whereas a file outside
    // the prefix is recorded with its absolute path.
    for (const std::string &folder : {std::string("/home/a b"), std::string("/"),
             installPrefix + "copy/SND", installPrefix + "/../x"})
        record.addCreatedFolder(folder);
    EXPECT_EQ(record.text(), "");
    // Four spellings of the install folder itself. Together they must give a single line, written
    // as a dot.
    for (const std::string &folder :
        {installPrefix, installPrefix + "/", installPrefix + "/.", installPrefix + "/SND/.."})
        record.addCreatedFolder(folder);
    // Added after the prefix yet listed before it, because the dot stands for the folder that
    // holds all the others.
    record.addCreatedFolder(installPrefix + "/SND");
    record.addFile(installPrefix + "/SND/Hit.wav");
    EXPECT_EQ(record.text(), "File: SND/Hit.wav\r\nDir:  SND\r\nDir:  .\r\n");
}

TEST(RecordWriter, NormalisesPathsAndListsEachOnce)
{
    // The trailing slash on the prefix must not change how paths are made relative to it.
    RecordWriter record(installPrefix + "/");
    record.addFile(installPrefix + "/./tarnwick");
    record.addFile(installPrefix + "//tarnwick");
    record.addCreatedFolder(installPrefix + "/SND/");
    // Resolves to SND, which the line before has already added, so no second line may appear.
    record.addCreatedFolder(installPrefix + "/x/../SND");
    EXPECT_EQ(record.text(), "File: tarnwick\r\nDir:  SND\r\n");
}

TEST(RecordWriter, NeverListsTheUninstallerOrTheRecord)
{
    RecordWriter record(installPrefix);
    record.exclude(installPrefix + "/uninstall");
    // Excluded with a trailing slash but added below without one, so both sides have to be
    // normalised before they are compared.
    record.exclude(installPrefix + "/install-record/");
    record.exclude(installPrefix + "/install-record/Install_Info.txt");
    record.addFile(installPrefix + "/uninstall");
    record.addFile(installPrefix + "/install-record/Install_Info.txt");
    record.addCreatedFolder(installPrefix + "/install-record");
    record.addFile(installPrefix + "/tarnwick");
    EXPECT_EQ(record.text(), "File: tarnwick\r\n");
}

TEST(RecordWriter, RefusesPathsTheRecordCannotCarry)
{
    RecordWriter record(installPrefix);
    // Written as it stands, the first path would read back as two entries, the second being the
    // folder /home. The others hold a lone line feed, a lone carriage return, a relative path and
    // nothing at all.
    for (const std::string &bad : {installPrefix + "/a\r\nDir:  /home", installPrefix + "/a\nb",
             installPrefix + "/a\r", std::string("rel/x"), std::string("")}) {
        EXPECT_THROW(record.addFile(bad), RecordError) << bad;
        EXPECT_THROW(record.addCreatedFolder(bad), RecordError) << bad;
    }
    // The refused calls must leave nothing behind, not even part of a line.
    EXPECT_EQ(record.text(), "");
}

TEST(RecordWriter, ReinstallKeepsTheFoldersTheFirstInstallMade)
{
    // The first install made SND and share; the second finds them there and makes none.
    std::istringstream previous("File: " + installPrefix
        + "/SND/Shot.wav\r\n"
          "File: "
        + installPrefix
        + "/old-only.txt\r\n"
          "Dir:  "
        + installPrefix
        + "/share/applications\r\n"
          "Dir:  "
        + installPrefix
        + "/SND\r\n"
          "Dir:  "
        + installPrefix
        + "/share\r\n"
          // Relative, as this install writes them.
          "File: relative.txt\r\n"
          "Dir:  share/icons\r\n"
          // The prefix itself: the first install made it.
          "Dir:  .\r\n"
          // Never taken over: outside the prefix, also relative, empty, wrong case, one
          // blank after "Dir:".
          "File: /etc/passwd\r\n"
          "File: ../outside.txt\r\n"
          "Dir:  /home/a b\r\n"
          "Dir:  ..\r\n"
          "File: \r\n"
          "file: "
        + installPrefix
        + "/lower.txt\r\n"
          "Dir: "
        + installPrefix
        + "/oneblank\r\n"
          "Dir:  "
        + installPrefix + "/no-line-end");
    RecordWriter record(installPrefix);
    // Also in the previous record, so it tests that merging does not list a path twice. SND and
    // share are never reported to this writer; their lines can come only from carryOver.
    record.addFile(installPrefix + "/SND/Shot.wav");
    record.addFile(installPrefix + "/tarnwick");
    record.carryOver(previous);

    const std::vector<Line> lines = entries(record.text());
    EXPECT_EQ(pathsOf(lines, "File"),
        (std::vector<std::string>{"SND/Shot.wav", "old-only.txt", "relative.txt", "tarnwick"}));
    // Sorted by character code: the dot, then capitals, then small letters. The entry no-line-end
    // shows that a last line without CR LF is still taken over.
    EXPECT_EQ(pathsOf(lines, "Dir"),
        (std::vector<std::string>{
            ".", "SND", "no-line-end", "share", "share/applications", "share/icons"}));
}

} // namespace
