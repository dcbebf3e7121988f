// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#include "uninstall/SelfRemoval.h"
#include "tests/uninstall/TempDir.h"
#include "uninstall/UninstallError.h"

#include <csignal>
#include <gtest/gtest.h>
#include <set>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace std::chrono_literals;
using tarnwick::selfRemovalScript;
using tarnwick::shellQuote;

namespace {

// Far above what a script needs, yet bounded: its own tries end it long before.
constexpr unsigned kScriptAlarmSeconds = 90;

/// Starts `sh Del.sh` in `dir`, as the uninstaller does, and returns its process id.
pid_t startScript(const std::string &dir)
{
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::alarm(kScriptAlarmSeconds);
        if (::chdir(dir.c_str()) == 0)
            ::execlp("sh", "sh", "Del.sh", static_cast<char *>(nullptr));
        ::_exit(127);
    }
    return pid;
}

int waitFor(pid_t pid)
{
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

/// A process that lives until killed, standing in for the running uninstaller.
pid_t startSleeper()
{
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::alarm(kScriptAlarmSeconds);
        for (;;)
            ::pause();
    }
    return pid;
}

/// A process id that has ended and been reaped.
pid_t endedProcess()
{
    const pid_t pid = ::fork();
    if (pid == 0)
        ::_exit(0);
    waitFor(pid);
    return pid;
}

std::set<std::string> entries(const TempDir &dir)
{
    std::set<std::string> names;
    for (const auto &e : std::filesystem::directory_iterator(dir.path()))
        names.insert(e.path().filename().string());
    return names;
}

TEST(ShellQuote, makesOneWordThatStandsForItself)
{
    EXPECT_EQ(shellQuote("uninstall"), "'uninstall'");
    EXPECT_EQ(shellQuote(""), "''");
    EXPECT_EQ(shellQuote("it's"), "'it'\\''s'");
    EXPECT_EQ(shellQuote("$(x) `y` a;b&c"), "'$(x) `y` a;b&c'");
}

class HostileName : public testing::TestWithParam<std::string>
{
};

TEST_P(HostileName, isDeletedAndNothingElseIsTouchedOrRun)
{
    TempDir dir;
    const std::string exe = GetParam();
    // Decoys named after the pieces a broken quoting would split the name into.
    const std::set<std::string> decoys = {"canary", "a", "b", "rf", "touch", "HOME"};
    for (const auto &d : decoys)
        dir.write(d);
    dir.write(exe);
    tarnwick::writeScript(dir.str() + "/Del.sh", selfRemovalScript(exe, endedProcess()));

    EXPECT_EQ(waitFor(startScript(dir.str())), 0);

    EXPECT_EQ(entries(dir), decoys) << "only the executable and the script may go";
}

INSTANTIATE_TEST_SUITE_P(Names, HostileName,
    testing::Values("uninstall", "my uninstall", "it's", "say \"hi\"", "$(touch pwned)",
        "`touch pwned`", "a;touch pwned", "a&touch pwned", "a|touch pwned", "-rf", "-", "*",
        "a b\nrm -f canary", "$HOME", "${IFS}", "a'b'c", "\\", "!x", "~"),
    [](const auto &testInfo) { return "case" + std::to_string(testInfo.index); });

TEST(SelfRemovalScript, waitsForTheUninstallerToEndThenDeletesItAndItself)
{
    TempDir dir;
    dir.write("uninstall");
    const pid_t uninstaller = startSleeper();
    tarnwick::writeScript(dir.str() + "/Del.sh", selfRemovalScript("uninstall", uninstaller));
    const pid_t first = startScript(dir.str());
    const pid_t second = startScript(dir.str());

    std::this_thread::sleep_for(600ms);
    EXPECT_TRUE(dir.has("uninstall")) << "deleted while the uninstaller still ran";
    ::kill(uninstaller, SIGKILL);
    waitFor(uninstaller);

    EXPECT_EQ(waitFor(first), 0);
    EXPECT_EQ(waitFor(second), 0);
    EXPECT_TRUE(entries(dir).empty());
}

TEST(SelfRemovalScript, givesUpOnAnExecutableThatCannotBeDeleted)
{
    TempDir dir;
    dir.write("uninstall/inside"); // a folder: rm -f cannot delete it
    tarnwick::writeScript(dir.str() + "/Del.sh", selfRemovalScript("uninstall", endedProcess()));

    EXPECT_EQ(waitFor(startScript(dir.str())), 0);
    EXPECT_EQ(entries(dir), std::set<std::string>{"uninstall"});
}

TEST(SelfRemovalScript, inAnotherWorkingDirectoryFindsNothingAndDeletesOnlyItself)
{
    TempDir dir;
    dir.write("other");
    tarnwick::writeScript(dir.str() + "/Del.sh", selfRemovalScript("uninstall", endedProcess()));
    EXPECT_EQ(waitFor(startScript(dir.str())), 0);
    EXPECT_EQ(entries(dir), std::set<std::string>{"other"});
}

TEST(WriteScript, replacesAnOldScriptAndReportsAFailure)
{
    TempDir dir;
    const std::string path = dir.str() + "/Del.sh";
    tarnwick::writeScript(path, std::string(5000, '#'));
    tarnwick::writeScript(path, "short\n");
    std::ifstream in(path, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "short\n");

    try {
        tarnwick::writeScript(dir.str() + "/no/folder/Del.sh", "x");
        FAIL() << "wrote into a missing folder";
    } catch (const tarnwick::UninstallError &e) {
        EXPECT_EQ(e.number(), tarnwick::ErrorNumber::FileNotWritten);
        EXPECT_NE(e.description().find("/no/folder/Del.sh"), std::string::npos);
    }
}

struct BatCase
{
    const char *name;
    std::string exe;
    std::string lines;
};

class WindowsDelBat : public testing::TestWithParam<BatCase>
{
};

TEST_P(WindowsDelBat, keepsItsFiveLinesWithTheNamesQuoted)
{
    EXPECT_EQ(tarnwick::windowsDelBat(GetParam().exe), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(Names, WindowsDelBat,
    testing::Values(BatCase{"plain", "Uninstall",
                        "@Echo off\r\n:S\r\nDel \"Uninstall.exe\"\r\n"
                        "If Exist \"Uninstall.exe\" Goto S\r\nDel \"Del.bat\"\r\n"},
        BatCase{"blanks_and_ampersand", "My Game & Co",
            "@Echo off\r\n:S\r\nDel \"My Game & Co.exe\"\r\n"
            "If Exist \"My Game & Co.exe\" Goto S\r\nDel \"Del.bat\"\r\n"},
        BatCase{"percent_doubled", "50%off%PATH%",
            "@Echo off\r\n:S\r\nDel \"50%%off%%PATH%%.exe\"\r\n"
            "If Exist \"50%%off%%PATH%%.exe\" Goto S\r\nDel \"Del.bat\"\r\n"}),
    [](const auto &testInfo) { return std::string(testInfo.param.name); });

} // namespace
