// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#include "uninstall/Startup.h"
#include "tests/uninstall/TempDir.h"
#include "tests/uninstall/TestScramble.h"
#include "uninstall/UninstallError.h"

#include <gtest/gtest.h>

using tarnwick::ErrorNumber;
using tarnwick::readStartup;
using tarnwick::UninstallError;

namespace {

// Writes small files that end in a trailer and checks what readStartup makes of them: the title,
// the folder name, the paths built from both and the executable's identity. The bytes here take
// the place of the program in front of the trailer, so a reader that looked anywhere but at the
// last 80 bytes would decode the wrong ones. Files that must be refused go through startupError,
// which turns the exception into a value whose number and texts the tests can check. The folder
// field is the first 30 bytes of the trailer and the title field the last 50, which decides what
// each damaged file breaks.
const std::string program(4096, '\x7f');

UninstallError startupError(const std::string &path)
{
    try {
        readStartup(path);
    } catch (const UninstallError &e) {
        return e;
    }
    // ADD_FAILURE records the failure and goes on, which a function with a return value needs:
    // FAIL would return without one. The error returned below is only a filler.
    ADD_FAILURE() << "no error for " << path;
    return UninstallError(ErrorNumber{}, "");
}

TEST(Startup, readsTitleAndFolderFromTheLast80BytesAndBuildsThePaths)
{
    TempDir dir;
    const auto exe
        = dir.write("game/uninstall", program + testscramble::trailer("Tarnwick", "info"));
    const auto vars = readStartup(exe.string());
    EXPECT_EQ(vars.strExePath, dir.str() + "/game/uninstall");
    EXPECT_EQ(vars.strTitle, "Tarnwick");
    EXPECT_EQ(vars.strInfoDir, "info");
    EXPECT_EQ(vars.strInfoPath, dir.str() + "/game/info/Install_Info.txt");
}

TEST(Startup, followsLinksToTheExecutableItselfAndNotesWhichFileItIs)
{
    TempDir dir;
    const auto exe
        = dir.write("game/uninstall", program + testscramble::trailer("Tarnwick", "info"));
    dir.mkdir("bin");
    std::filesystem::create_symlink(exe, dir.path() / "bin" / "tarnwick-uninstall");
    std::filesystem::create_directory_symlink(dir.path() / "game", dir.path() / "linked");

    // One start for each way a path can differ from the real one: a link to the file, a link among
    // its folders, and a "." part. All three must end at the same file.
    for (const auto &start : {dir.path() / "bin" / "tarnwick-uninstall",
             dir.path() / "linked" / "uninstall", dir.path() / "game" / "." / "uninstall"}) {
        const auto vars = readStartup(start.string());
        // Against the standard library's own resolution, should the temporary folder be a link.
        const std::string game = std::filesystem::canonical(dir.path() / "game").string();
        EXPECT_EQ(vars.strExePath, game + "/uninstall") << start;
        // Shows why the link must be resolved before the folder is cut off: started through bin,
        // the record would otherwise be sought in bin/info.
        EXPECT_EQ(vars.strInfoPath, game + "/info/Install_Info.txt") << start;
        EXPECT_TRUE(vars.exeIdentity.known) << start;
        EXPECT_EQ(vars.exeIdentity.inode, tarnwick::identify(exe.string()).inode) << start;
    }
}

TEST(Startup, aFileOfExactlyTheTrailerIsEnough)
{
    TempDir dir;
    // 30 + 50 = 80 bytes with no program in front, and both values fill their fields, so there is
    // no padding to drop either.
    const auto exe
        = dir.write("u", testscramble::trailer(std::string(50, 'T'), std::string(30, 'F')));
    const auto vars = readStartup(exe.string());
    EXPECT_EQ(vars.strTitle, std::string(50, 'T'));
    EXPECT_EQ(vars.strInfoDir, std::string(30, 'F'));
}

TEST(Startup, anEmptyFolderFieldGivesTheDoubledSeparatorUnchanged)
{
    TempDir dir;
    const auto exe = dir.write("uninstall", program + testscramble::trailer("T", ""));
    const auto vars = readStartup(exe.string());
    EXPECT_EQ(vars.strInfoDir, "");
    // The folder prefix already ends in "/", the empty name adds nothing, and "/Install_Info.txt"
    // brings its own slash. POSIX reads the two slashes as one, so the path still works.
    EXPECT_EQ(vars.strInfoPath, dir.str() + "//Install_Info.txt");
}

TEST(Startup, carriageReturnsInsideTheTitleAreDropped)
{
    TempDir dir;
    // Carriage returns are also the padding of a field, so they are dropped at the front, in the
    // middle and at the end alike. A title or folder name can therefore never keep one.
    const auto exe
        = dir.write("uninstall", program + testscramble::trailer("\rTarn\r\rwick\r", "a\rb"));
    const auto vars = readStartup(exe.string());
    EXPECT_EQ(vars.strTitle, "Tarnwick");
    EXPECT_EQ(vars.strInfoDir, "ab");
}

TEST(FolderPrefix, endsInExactlyOneSeparator)
{
    // The only separator is the first character, so it must be kept rather than cut off to leave
    // an empty folder.
    EXPECT_EQ(tarnwick::folderPrefix("/uninstall"), "/");
    EXPECT_EQ(tarnwick::folderPrefix("/opt/tarnwick/uninstall"), "/opt/tarnwick/");
    EXPECT_EQ(tarnwick::folderPrefix("/opt/my game/un install"), "/opt/my game/");
    // With no separator at all the file is in the working directory, which "./" names. An empty
    // prefix would break the rule that a separator ends it.
    EXPECT_EQ(tarnwick::folderPrefix("uninstall"), "./");
}

struct BadFile
{
    const char *name;
    std::string content;
    ErrorNumber error;
    // A part the description must hold: the file's size when it is too short, or the field that
    // could not be decoded.
    const char *mentions;
};

class StartupRejects : public testing::TestWithParam<BadFile>
{
};

TEST_P(StartupRejects, withANumberedErrorAndAClearDescription)
{
    const BadFile &c = GetParam();
    TempDir dir;
    const auto exe = dir.write("uninstall", c.content);
    const UninstallError e = startupError(exe.string());
    EXPECT_EQ(e.number(), c.error);
    EXPECT_NE(e.description().find(c.mentions), std::string::npos) << e.description();
    // The report shows the error's number in decimal, so changing a value of ErrorNumber also
    // changes what the user reads.
    EXPECT_NE(e.report().find("Error " + std::to_string(static_cast<int>(c.error)) + ": "),
        std::string::npos);
}

// 79 bytes is one short of a trailer. In "no_trailer" the first step is already negative: 0 - 73.
// In "damaged_folder" the title field decodes to "T", while the last folder byte gives 1 - 73, so
// the error must name the folder.
INSTANTIATE_TEST_SUITE_P(Files, StartupRejects,
    testing::Values(BadFile{"empty", "", ErrorNumber::executableTooShort, "0 bytes"},
        BadFile{"bytes_79", std::string(79, 'x'), ErrorNumber::executableTooShort, "79 bytes"},
        BadFile{"no_trailer", std::string(4096, '\0'), ErrorNumber::trailerDamaged, "title"},
        // A valid title field on a damaged folder field: the title is read first.
        BadFile{"damaged_folder",
            program + std::string(30, '\x01') + testscramble::scramble("T", 50),
            ErrorNumber::trailerDamaged, "folder"}),
    [](const auto &testInfo) { return std::string(testInfo.param.name); });

TEST(Startup, aMissingOrUnreadableExecutableIsReported)
{
    TempDir dir;
    EXPECT_EQ(startupError(dir.str() + "/missing").number(), ErrorNumber::executableUnreadable);
    dir.mkdir("folder");
    // A folder can be opened for reading on Linux and fails only when it is read, so checking the
    // open alone would not catch this one.
    EXPECT_EQ(startupError(dir.str() + "/folder").number(), ErrorNumber::executableUnreadable);
}

} // namespace
