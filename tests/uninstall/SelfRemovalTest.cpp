// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#include "uninstall/SelfRemoval.h"
#include "tests/uninstall/LockedFolder.h"
#include "tests/uninstall/TempDir.h"

#include <cerrno>
#include <functional>
#include <gtest/gtest.h>

using tarnwick::removeSelf;
using tarnwick::SelfRemoval;
using Kind = tarnwick::SelfRemoval::Kind;

namespace {

// Runs removeSelf on real files in a TempDir and checks both the kind it reports and what is left
// on disk. The table cases take the identity of game/uninstall first, then change the folder, then
// ask for the removal, so the path stays the same while the file behind it may not. contentOf
// reads through a link, whereas TempDir::has looks at the name alone, and the checks use that
// difference. The tests after the table cover the folder, a removal that fails and an empty
// identity. The last one compares runningProgram with the executable that /proc names.
std::string contentOf(const std::filesystem::path &path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

struct PlaceCase
{
    // Becomes the end of the test's name, so it may hold only letters, digits and underscores and
    // must differ from row to row.
    const char *name;
    /// What happens to game/uninstall between the start and Finish.
    std::function<void(const TempDir &)> change;
    Kind ending;
    /// What game/uninstall holds afterwards; null when it must be gone.
    const char *left;
};

class WhatIsInItsPlace : public testing::TestWithParam<PlaceCase>
{
};

// The executable's identity is taken at the start, as the running program's would be; at
// Finish only that very file may go.
TEST_P(WhatIsInItsPlace, onlyTheRunningFileIsDeleted)
{
    TempDir dir;
    const std::string exe = dir.write("game/uninstall", "program").string();
    // Lies beside the game folder as the target of one case's link. Its content is checked in
    // every case, to show that no deletion passes through a link.
    dir.write("outside", "someone else's");
    // Must come before the change. Taken afterwards, it would describe whatever then stands at the
    // path, and a replaced file would pass for the running one.
    const tarnwick::FileIdentity running = tarnwick::identify(exe);
    GetParam().change(dir);

    // The third argument is left out, so the folder must stay even in the "unchanged" case, where
    // deleting the program empties it.
    const SelfRemoval done = removeSelf(exe, running);

    EXPECT_EQ(done.kind, GetParam().ending);
    if (GetParam().left == nullptr) {
        EXPECT_FALSE(dir.has("game/uninstall"));
    } else {
        // In the two link cases this reads through game/uninstall, so a match needs both the link
        // and its target to be there still.
        EXPECT_EQ(contentOf(exe), GetParam().left);
    }
    EXPECT_EQ(contentOf(dir.path() / "outside"), "someone else's");
    EXPECT_TRUE(dir.has("game")) << "the folder goes only when asked";
}

INSTANTIATE_TEST_SUITE_P(Places, WhatIsInItsPlace,
    testing::Values(PlaceCase{"unchanged", [](const TempDir &) {}, Kind::removed, nullptr},
        PlaceCase{"another_file_renamed_over_it",
            [](const TempDir &d) {
                // Written under a second name while the old file still exists, the new program has
                // an inode of its own. Writing over game/uninstall in place would keep the old
                // inode, and so the old identity.
                d.write("game/new", "a new program");
                std::filesystem::rename(d.path() / "game/new", d.path() / "game/uninstall");
            },
            Kind::notTheSameFile, "a new program"},
        // The original moved away and a link to another file put in its place: the link's
        // target stays, and so does the link.
        PlaceCase{"a_link_in_its_place",
            [](const TempDir &d) {
                std::filesystem::rename(d.path() / "game/uninstall", d.path() / "moved");
                std::filesystem::create_symlink(d.path() / "outside", d.path() / "game/uninstall");
            },
            Kind::notTheSameFile, "someone else's"},
        // Even a link to the running file itself is not the file.
        PlaceCase{"a_link_to_the_running_file",
            [](const TempDir &d) {
                // The link leads to the very inode identified at the start. A check that follows
                // links would accept it and delete the link, so the comparison has to look at the
                // link itself.
                std::filesystem::rename(d.path() / "game/uninstall", d.path() / "moved");
                std::filesystem::create_symlink(d.path() / "moved", d.path() / "game/uninstall");
            },
            Kind::notTheSameFile, "program"},
        PlaceCase{"gone_already",
            [](const TempDir &d) { std::filesystem::remove(d.path() / "game/uninstall"); },
            Kind::notTheSameFile, nullptr}),
    [](const auto &testInfo) { return std::string(testInfo.param.name); });

TEST(SelfRemoval, removesTheFolderOnlyWhenAskedAndEmpty)
{
    const struct
    {
        const char *name;
        bool ask;
        const char *userFile;
        // True only when the folder was asked for and nothing else is in it: a user's file or an
        // unasked folder must stay.
        bool folderGone;
    } cases[] = {
        {"asked, empty after", true, nullptr, true},
        {"asked, the user's file inside", true, "game/mine.txt", false},
        {"not asked", false, nullptr, false},
    };
    for (const auto &c : cases) {
        TempDir dir;
        const std::string exe = dir.write("game/uninstall").string();
        if (c.userFile)
            dir.write(c.userFile, "mine");
        // All three rows expect "removed": a folder that has to stay does not turn the program's
        // own removal into a failure.
        EXPECT_EQ(removeSelf(exe, tarnwick::identify(exe), c.ask).kind, Kind::removed) << c.name;
        EXPECT_FALSE(dir.has("game/uninstall")) << c.name;
        EXPECT_EQ(!dir.has("game"), c.folderGone) << c.name;
        if (c.userFile) {
            EXPECT_EQ(contentOf(dir.path() / c.userFile), "mine") << c.name;
        }
    }
}

TEST(SelfRemoval, aFolderNotToBeWrittenFailsWithItsReasonAndKeepsTheFile)
{
    TempDir dir;
    const std::string exe = dir.write("game/uninstall").string();
    // Locked only after the program is written, since nothing can be created in a folder that is
    // read-only.
    LockedFolder lock(dir.str() + "/game");
    if (!lock.locked)
        GTEST_SKIP() << "no way to make a folder read-only here";

    // The identity is right and the folder is asked for, so the lock is the only obstacle.
    // Deleting a file needs write permission on its folder, not on the file.
    const SelfRemoval done = removeSelf(exe, tarnwick::identify(exe), true);

    // TempDir gives permissions back to its root alone, so game has to be writable again before
    // its destructor can clear it.
    lock.unlock();
    EXPECT_EQ(done.kind, Kind::failed);
    // Which of the two comes depends on how the folder is locked: missing write permission gives
    // EACCES, an immutable folder EPERM.
    EXPECT_TRUE(done.error == EACCES || done.error == EPERM) << done.error;
    EXPECT_TRUE(dir.has("game/uninstall"));
}

TEST(SelfRemoval, anUnknownIdentityDeletesNothing)
{
    TempDir dir;
    const std::string exe = dir.write("uninstall").string();
    // The path names a real file, but an identity that was never filled in must match none, so the
    // answer is the same as for a replaced file.
    EXPECT_EQ(removeSelf(exe, tarnwick::FileIdentity{}).kind, Kind::notTheSameFile);
    EXPECT_TRUE(dir.has("uninstall"));
}

TEST(RunningProgram, isTheFileThisProcessRunsEvenWithoutAnIdentityFromTheStart)
{
    const tarnwick::FileIdentity running = tarnwick::runningProgram({});
    // The link is resolved first, so that the identity is that of the program file and not of the
    // entry in /proc.
    const tarnwick::FileIdentity file
        = tarnwick::identify(std::filesystem::read_symlink("/proc/self/exe").string());
    // Stops here if nothing was found, since the device and inode of an unknown identity say
    // nothing. Both are compared below because an inode number is unique only within its device.
    ASSERT_TRUE(running.known);
    EXPECT_EQ(running.device, file.device);
    EXPECT_EQ(running.inode, file.inode);
}

} // namespace
