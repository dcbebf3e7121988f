// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#include "install/core/LayoutCheck.h"
#include "install/core/SafeWrite.h"
#include "install/core/UninstallerStamp.h"
#include "tests/uninstall/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

namespace fs = std::filesystem;

namespace {

// Tests the two guards an installer needs: firstUnclaimed must name a place occupied by something
// that no earlier install recorded, and writeBeside must put a file in place without writing
// through links or over neighbouring names. Each layout case prepares a fresh temporary folder
// through its callback, and one check call is then compared with the expected refusal. The write
// test plants links and occupied names instead, writes three files and reads everything back as
// raw bytes.
std::string readAll(const fs::path &path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The install folder, fresh for each test.
class InstallFolder : public testing::Test
{
public:
    // Public, like the members below, because the case callbacks and stampedUninstaller are not
    // members and reach the folder through a reference.
    void write(const std::string &rel, const std::string &text) const { temp.write(rel, text); }

    // Must stay declared before dir: members are built in declaration order and dir is initialised
    // from this one.
    TempDir temp;
    fs::path dir = temp.path();
};

struct LayoutCase
{
    const char *name;
    std::function<void(InstallFolder &)> before;
    /// The path refused, relative; empty when the install may go ahead.
    std::string refused;
};

class Layout : public InstallFolder, public testing::WithParamInterface<LayoutCase>
{
};

// Leaves a stamped uninstaller as the only new entry: the plain program is written, copied with
// its stamp, then removed so that it cannot influence the layout under test.
void stampedUninstaller(InstallFolder &f, const std::string &folder)
{
    f.write("built", "program");
    tarnwick::stampUninstallerCopy(
        (f.dir / "built").string(), (f.dir / "uninstall").string(), "Tarnwick 1.0.0", folder);
    fs::remove(f.dir / "built");
}

TEST_P(Layout, refusesWhatNoEarlierInstallOfOursWrote)
{
    GetParam().before(*this);
    // The list names the files about to be installed. The uninstaller's own place is checked
    // although it is not listed, as the users_own_uninstall case shows.
    const std::string taken
        = tarnwick::firstUnclaimed(dir.string(), "install-record", {"tarnwick", "SND/Shot.wav"});
    // The empty case is kept apart because dir / "" gives the folder with a trailing slash, not an
    // empty string.
    EXPECT_EQ(taken, GetParam().refused.empty() ? "" : (dir / GetParam().refused).string());
}

INSTANTIATE_TEST_SUITE_P(Cases, Layout,
    testing::Values(LayoutCase{"empty", [](InstallFolder &) {}, ""},
        LayoutCase{"users_own_sound", [](InstallFolder &f) { f.write("SND/Shot.wav", "mine"); },
            "SND/Shot.wav"},
        LayoutCase{"users_own_uninstall", [](InstallFolder &f) { f.write("uninstall", "mine"); },
            "uninstall"},
        LayoutCase{
            "other_files_beside", [](InstallFolder &f) { f.write("SND/mine.wav", "x"); }, ""},
        LayoutCase{"an_earlier_install",
            [](InstallFolder &f) {
                stampedUninstaller(f, "install-record");
                f.write("install-record/Install_Info.txt",
                    "File: tarnwick\r\nFile: SND/Shot.wav\r\nDir:  SND\r\n");
                f.write("tarnwick", "game");
                f.write("SND/Shot.wav", "sound");
            },
            ""},
        LayoutCase{"an_earlier_record_not_listing_it",
            [](InstallFolder &f) {
                // Only tarnwick is listed, so having a record does not by itself claim the sound
                // file.
                f.write("install-record/Install_Info.txt", "File: tarnwick\r\n");
                f.write("SND/Shot.wav", "mine");
            },
            "SND/Shot.wav"},
        LayoutCase{"an_uninstaller_for_another_record_folder",
            [](InstallFolder &f) { stampedUninstaller(f, "elsewhere"); }, "uninstall"},
        // Listed, but a link now stands where the install wrote a file.
        LayoutCase{"a_link_at_a_listed_place",
            [](InstallFolder &f) {
                f.write("install-record/Install_Info.txt", "File: tarnwick\r\n");
                f.write("victim", "theirs");
                fs::create_symlink(f.dir / "victim", f.dir / "tarnwick");
            },
            "tarnwick"},
        LayoutCase{"a_folder_at_a_file_place",
            [](InstallFolder &f) { fs::create_directories(f.dir / "tarnwick"); }, "tarnwick"}),
    [](const auto &testInfo) { return std::string(testInfo.param.name); });

TEST_F(InstallFolder, writeBesideNeverWritesThroughWhatIsThere)
{
    write("victim", "theirs");
    // Takes the temporary name one would expect for uninstall; the next line puts a link at the
    // one for record. A writer that simply opened those names would overwrite this file or,
    // through the link, victim.
    write("uninstall.part", "their part");
    fs::create_symlink(dir / "victim", dir / "record.part");
    fs::create_symlink(dir / "victim", dir / "linked");

    for (const char *name : {"uninstall", "record", "linked"})
        tarnwick::writeBeside((dir / name).string(), std::string("new ") + name, 0750);

    EXPECT_EQ(readAll(dir / "uninstall"), "new uninstall");
    EXPECT_EQ(readAll(dir / "record"), "new record");
    // A link at the target is replaced by the file, its target untouched.
    EXPECT_FALSE(fs::is_symlink(dir / "linked"));
    EXPECT_EQ(readAll(dir / "linked"), "new linked");
    // Mode 0750: everything for the owner, read and execute for the group, nothing for others.
    EXPECT_EQ(fs::status(dir / "uninstall").permissions(),
        fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
    EXPECT_EQ(readAll(dir / "victim"), "theirs");
    EXPECT_EQ(readAll(dir / "uninstall.part"), "their part");
    EXPECT_TRUE(fs::is_symlink(dir / "record.part"));
    // Four entries were planted, and uninstall and record are new, while linked is replaced in
    // place: 4 + 2 = 6. A seventh would be a leftover temporary file.
    std::size_t entries = 0;
    for ([[maybe_unused]] const auto &e : fs::directory_iterator(dir))
        ++entries;
    EXPECT_EQ(entries, 6u) << "a new file was left beside its place";
}

} // namespace
