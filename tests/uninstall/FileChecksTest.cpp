// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#include "uninstall/FileChecks.h"
#include "tests/uninstall/TempDir.h"

#include <cerrno>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

using tarnwick::DirExists;
using tarnwick::FileExists;

namespace {

// One case for the two lookups: how to create the entry and what FileExists and DirExists must
// answer for it.
struct Entry
{
    // Also becomes part of the test's name, so it must be unique and consist of letters, digits
    // and underscores.
    const char *name;
    // Called inside the test and not when the table is built, so each case creates its entry in
    // its own fresh folder and returns the path to look up.
    std::function<std::string(const TempDir &)> make;
    bool file;
    // True for whatever entry has the name, not just for a folder: the rows for a regular file, a
    // pipe and a dangling link expect true as well.
    bool dir;
};

class Lookups : public testing::TestWithParam<Entry>
{
};

TEST_P(Lookups, tellFilesFromFoldersAndMissingEntries)
{
    TempDir dir;
    // dir has to exist first and stay alive through both checks, since the path points into it.
    const std::string path = GetParam().make(dir);
    EXPECT_EQ(FileExists(path), GetParam().file) << path;
    EXPECT_EQ(DirExists(path), GetParam().dir) << path;
}

INSTANTIATE_TEST_SUITE_P(Kinds, Lookups,
    testing::Values(
        Entry{"regular_file", [](const TempDir &d) { return d.write("f").string(); }, true, true},
        Entry{"empty_file", [](const TempDir &d) { return d.write("f", "").string(); }, true, true},
        Entry{"folder", [](const TempDir &d) { return d.mkdir("sub").string(); }, false, true},
        Entry{"missing", [](const TempDir &d) { return d.str() + "/none"; }, false, false},
        Entry{"below_a_file", [](const TempDir &d) { return d.write("f").string() + "/x"; }, false,
            false},
        Entry{"empty_path", [](const TempDir &) { return std::string(); }, false, false},
        Entry{"dangling_link",
            [](const TempDir &d) {
                // The link itself exists but leads nowhere. FileExists fails to open the target
                // and says false, while DirExists finds the link's own entry and says true.
                std::string link = d.str() + "/link";
                // EXPECT and not ASSERT, because ASSERT returns without a value and this lambda
                // must return a string.
                EXPECT_EQ(::symlink("nowhere", link.c_str()), 0);
                return link;
            },
            false, true},
        // Opening a pipe nobody writes to must not stall the run.
        Entry{"pipe_without_writer",
            [](const TempDir &d) {
                std::string fifo = d.str() + "/fifo";
                // Mode 0600 lets the owner read and write, so the pipe is not refused for its
                // permissions.
                EXPECT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
                return fifo;
            },
            true, true},
        Entry{"nul_inside",
            [](const TempDir &d) { return d.write("f").string() + std::string(1, '\0') + "x"; },
            false, false}),
    [](const auto &testInfo) { return std::string(testInfo.param.name); });

TEST(FileExists, isFalseForAFileThatCannotBeOpened)
{
    // Permission bits do not stop root from opening a file, so the expectation below would not
    // hold.
    if (::geteuid() == 0)
        GTEST_SKIP() << "root opens every file";
    TempDir dir;
    const auto file = dir.write("locked");
    std::filesystem::permissions(file, std::filesystem::perms::none);
    EXPECT_FALSE(FileExists(file.string()));
    // Finding an entry needs rights on its folder and not on the file, so the locked file is still
    // found.
    EXPECT_TRUE(DirExists(file.string()));
}

TEST(DirExists, throwsWhenTheLookupItselfFails)
{
    // Longer than the system allows for a name, so the lookup ends in an error other than "not
    // there". DirExists throws in that case, while FileExists folds it into false.
    const std::string tooLong(5000, 'a');
    EXPECT_THROW(DirExists(tooLong), std::system_error);
    EXPECT_FALSE(FileExists(tooLong));
}

TEST(Deletion, removesOnlyWhatItIsMeantForAndSaysWhyNot)
{
    TempDir dir;
    const auto target = dir.write("target");
    const std::string link = dir.str() + "/link";
    ASSERT_EQ(::symlink(target.c_str(), link.c_str()), 0);
    // The result is 0 for success and otherwise the errno value, as the checks below show.
    EXPECT_EQ(tarnwick::deleteFile(link), 0);
    EXPECT_TRUE(dir.has("target")) << "a link's target stays";

    dir.write("full/x");
    // A folder that still holds something is refused and not emptied.
    EXPECT_EQ(tarnwick::removeFolder(dir.str() + "/full"), ENOTEMPTY);
    EXPECT_EQ(tarnwick::deleteFile(dir.str() + "/full"), EISDIR);
    EXPECT_TRUE(dir.has("full/x"));
    // A NUL would cut the name short at the system and hit "target".
    EXPECT_EQ(tarnwick::deleteFile(target.string() + std::string(1, '\0') + "x"), EINVAL);
    EXPECT_TRUE(dir.has("target"));
    // The star is an ordinary character here. No file has that name, so the answer is ENOENT and
    // "target" is not matched.
    EXPECT_EQ(tarnwick::deleteFile(dir.str() + "/*"), ENOENT);
    EXPECT_TRUE(dir.has("target"));
}

TEST(Deletion, onlyFailuresThatNoWaitMendsAreLasting)
{
    // ENOTEMPTY and EEXIST stand together because a system may report either one for a folder that
    // is not empty.
    for (const int error :
        {EACCES, EPERM, EROFS, ENOTEMPTY, EEXIST, ENOTDIR, EISDIR, ENAMETOOLONG, ELOOP, EINVAL})
        EXPECT_TRUE(tarnwick::isLastingFailure(error)) << error;
    // Success and a file already gone are not lasting failures either, so a false result does not
    // by itself mean that another try is needed.
    for (const int error : {0, ENOENT, EBUSY, EIO, EINTR})
        EXPECT_FALSE(tarnwick::isLastingFailure(error)) << error;
}

TEST(LookUp, tellsFoldersFromEverythingElseWithoutFollowingLinks)
{
    TempDir dir;
    dir.write("file");
    dir.mkdir("folder");
    // The link leads to a real folder, so following it would give Presence::folder in place of the
    // expected notFolder.
    ASSERT_EQ(::symlink((dir.str() + "/folder").c_str(), (dir.str() + "/link").c_str()), 0);
    EXPECT_EQ(tarnwick::lookUp(dir.str() + "/file"), tarnwick::Presence::notFolder);
    EXPECT_EQ(tarnwick::lookUp(dir.str() + "/folder"), tarnwick::Presence::folder);
    EXPECT_EQ(tarnwick::lookUp(dir.str() + "/link"), tarnwick::Presence::notFolder);
    EXPECT_EQ(tarnwick::lookUp(dir.str() + "/none"), tarnwick::Presence::absent);
    // A path below a regular file cannot exist, so this counts as absent just like a missing name.
    EXPECT_EQ(tarnwick::lookUp(dir.str() + "/file/below"), tarnwick::Presence::absent);
    EXPECT_EQ(tarnwick::lookUp(""), tarnwick::Presence::absent);
    // The lookup fails without settling whether the entry exists. It gets its own value, where
    // DirExists throws for the same name.
    EXPECT_EQ(tarnwick::lookUp(std::string(5000, 'a')), tarnwick::Presence::unknown);
}

TEST(Identify, tellsTheSameFileFromAnotherInItsPlace)
{
    TempDir dir;
    const std::string path = dir.write("uninstall", "one").string();
    const auto first = tarnwick::identify(path);
    // The inode numbers compared below mean something only when the lookup succeeded, so the test
    // ends here otherwise.
    ASSERT_TRUE(first.known);
    EXPECT_EQ(tarnwick::identify(path).inode, first.inode);
    dir.write("other", "two");
    // Both files exist until the rename, so their inodes must differ. Deleting the first one
    // before creating the second could let the file system hand out the same number again.
    std::filesystem::rename(dir.path() / "other", path);
    const auto second = tarnwick::identify(path);
    EXPECT_TRUE(second.known);
    EXPECT_NE(second.inode, first.inode);
    EXPECT_FALSE(tarnwick::identify(dir.str() + "/none").known);
}

} // namespace
