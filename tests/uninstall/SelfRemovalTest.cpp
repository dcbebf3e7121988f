// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#include "uninstall/SelfRemoval.h"
#include "tests/uninstall/TempDir.h"
#include "uninstall/UninstallError.h"

#include <csignal>
#include <cstdio>
#include <functional>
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
constexpr unsigned scriptAlarmSeconds = 90;

/// Starts `sh SCRIPT` with `dir` as its working folder, as the uninstaller does (it uses "/"),
/// and returns its process id.
pid_t startScript(const std::string &dir, const std::string &script)
{
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::alarm(scriptAlarmSeconds);
        if (::chdir(dir.c_str()) == 0)
            ::execlp("sh", "sh", script.c_str(), static_cast<char *>(nullptr));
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
        ::alarm(scriptAlarmSeconds);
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

/// The executable `name` in `dir`, and its script in a private folder beside it; the script
/// is written for process `pid` and returned as its path.
std::string prepare(const TempDir &dir, const std::string &name, pid_t pid,
    const std::string &folderName = "private")
{
    const std::string exe = dir.write(name, "program").string();
    const std::string folder = dir.mkdir(folderName).string();
    std::string script = folder + "/Del.sh";
    tarnwick::writeScript(
        script, selfRemovalScript(exe, tarnwick::identify(exe), script, folder, pid));
    return script;
}

std::string contentOf(const std::filesystem::path &path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST_P(HostileName, isDeletedAndNothingElseIsTouchedOrRun)
{
    TempDir dir;
    const std::string exe = GetParam();
    // Decoys named after the pieces a broken quoting would split the names into.
    const std::set<std::string> decoys = {"canary", "a", "b", "rf", "touch", "HOME"};
    for (const auto &d : decoys)
        dir.write(d);
    const std::string script = prepare(dir, exe, endedProcess(), "folder " + exe);

    EXPECT_EQ(waitFor(startScript(dir.str(), script)), 0);

    EXPECT_EQ(entries(dir), decoys) << "only the executable, the script and its folder may go";
}

INSTANTIATE_TEST_SUITE_P(Names, HostileName,
    testing::Values("uninstall", "my uninstall", "it's", "say \"hi\"", "$(touch pwned)",
        "`touch pwned`", "a;touch pwned", "a&touch pwned", "a|touch pwned", "-rf", "-", "*",
        "a b\nrm -f canary", "$HOME", "${IFS}", "a'b'c", "\\", "!x", "~", "\n", " lead"),
    [](const auto &testInfo) { return "case" + std::to_string(testInfo.index); });

TEST(IdentityText, isWhatStatPrintsForTheSameFile)
{
    TempDir dir;
    for (const std::string name : {"uninstall", "folder/"}) {
        const std::string path
            = name.ends_with('/') ? dir.mkdir(name).string() : dir.write(name, "12345").string();
        const std::string command = "stat -c '%d %i %f %s %.9Y' -- " + shellQuote(path);
        FILE *out = ::popen(command.c_str(), "r");
        ASSERT_NE(out, nullptr);
        char line[256] = {};
        const bool read = std::fgets(line, sizeof line, out) != nullptr;
        ::pclose(out);
        ASSERT_TRUE(read);
        std::string printed(line);
        if (printed.ends_with('\n'))
            printed.pop_back();
        EXPECT_EQ(tarnwick::identityText(tarnwick::identify(path)), printed) << name;
    }
    EXPECT_EQ(tarnwick::identityText(tarnwick::FileIdentity{}), "unknown");
}

TEST(SelfRemovalScript, waitsForTheUninstallerToEndThenDeletesItItselfAndItsFolder)
{
    TempDir dir;
    const pid_t uninstaller = startSleeper();
    const std::string script = prepare(dir, "uninstall", uninstaller);
    const pid_t first = startScript(dir.str(), script);
    const pid_t second = startScript(dir.str(), script);

    std::this_thread::sleep_for(600ms);
    EXPECT_TRUE(dir.has("uninstall")) << "deleted while the uninstaller still ran";
    ::kill(uninstaller, SIGKILL);
    waitFor(uninstaller);

    EXPECT_EQ(waitFor(first), 0);
    EXPECT_EQ(waitFor(second), 0);
    EXPECT_TRUE(entries(dir).empty());
}

TEST(SelfRemovalScript, leavesAFileThatTookTheExecutablesPlace)
{
    const struct
    {
        const char *name;
        std::function<void(const TempDir &)> replace;
    } cases[] = {
        {"another file",
            [](const TempDir &d) {
                d.write("other", "someone else's");
                std::filesystem::rename(d.path() / "other", d.path() / "uninstall");
            }},
        {"a link to the old file's twin",
            [](const TempDir &d) {
                d.write("outside", "someone else's");
                std::filesystem::remove(d.path() / "uninstall");
                std::filesystem::create_symlink(d.path() / "outside", d.path() / "uninstall");
            }},
    };
    for (const auto &c : cases) {
        TempDir dir;
        const pid_t uninstaller = startSleeper();
        const std::string script = prepare(dir, "uninstall", uninstaller);
        const pid_t started = startScript(dir.str(), script);
        c.replace(dir);
        ::kill(uninstaller, SIGKILL);
        waitFor(uninstaller);

        EXPECT_EQ(waitFor(started), 0) << c.name;
        EXPECT_EQ(contentOf(dir.path() / "uninstall"), "someone else's") << c.name;
        EXPECT_FALSE(dir.has("private")) << c.name;
    }
}

TEST(SelfRemovalScript, deletesNothingByItsBareNameInTheWorkingFolder)
{
    // The user's own files that carry the names of the executable and the script.
    TempDir home;
    home.write("uninstall", "my file");
    home.write("Del.sh", "my script");
    TempDir dir;
    const std::string script = prepare(dir, "uninstall", endedProcess());

    EXPECT_EQ(waitFor(startScript(home.str(), script)), 0);

    EXPECT_TRUE(entries(dir).empty());
    EXPECT_EQ(contentOf(home.path() / "uninstall"), "my file");
    EXPECT_EQ(contentOf(home.path() / "Del.sh"), "my script");
    EXPECT_EQ(entries(home), (std::set<std::string>{"uninstall", "Del.sh"}));
}

TEST(SelfRemovalScript, givesUpOnAnExecutableThatCannotBeDeleted)
{
    TempDir dir;
    dir.write("uninstall/inside"); // a folder: rm -f cannot delete it
    const std::string folder = dir.mkdir("private").string();
    const std::string exe = dir.str() + "/uninstall";
    tarnwick::writeScript(folder + "/Del.sh",
        selfRemovalScript(
            exe, tarnwick::identify(exe), folder + "/Del.sh", folder, endedProcess()));

    EXPECT_EQ(waitFor(startScript(dir.str(), folder + "/Del.sh")), 0);
    EXPECT_EQ(entries(dir), std::set<std::string>{"uninstall"});
}

TEST(SelfRemovalScript, anUnknownIdentityDeletesNothing)
{
    TempDir dir;
    const std::string exe = dir.write("uninstall").string();
    const std::string folder = dir.mkdir("private").string();
    tarnwick::writeScript(folder + "/Del.sh",
        selfRemovalScript(
            exe, tarnwick::FileIdentity{}, folder + "/Del.sh", folder, endedProcess()));

    EXPECT_EQ(waitFor(startScript(dir.str(), folder + "/Del.sh")), 0);
    EXPECT_EQ(entries(dir), std::set<std::string>{"uninstall"});
}

TEST(ScriptFolder, isMadeUnderTheRuntimeFolderElseTheTemporaryFolderElseTmp)
{
    const struct
    {
        const char *runtime;
        const char *temp;
        const char *base;
    } cases[] = {
        {"/run/user/1000", "/var/tmp", "/run/user/1000"},
        {nullptr, "/var/tmp", "/var/tmp"},
        {"", "/var/tmp", "/var/tmp"},
        {"relative", "also relative", "/tmp"},
        {nullptr, nullptr, "/tmp"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(tarnwick::scriptFolderBase(c.runtime, c.temp), c.base)
            << (c.runtime ? c.runtime : "(unset)") << " / " << (c.temp ? c.temp : "(unset)");
}

TEST(ScriptFolder, isNewAndPrivateOrReportedAsNotWritable)
{
    TempDir dir;
    const std::string first = tarnwick::makeScriptFolder(dir.str());
    const std::string second = tarnwick::makeScriptFolder(dir.str() + "/");
    EXPECT_NE(first, second);
    EXPECT_EQ(std::filesystem::path(first).parent_path(), dir.path());
    EXPECT_EQ(std::filesystem::status(first).permissions(), std::filesystem::perms::owner_all);
    try {
        tarnwick::makeScriptFolder(dir.str() + "/missing");
        FAIL() << "made a folder under a missing one";
    } catch (const tarnwick::UninstallError &e) {
        EXPECT_EQ(e.number(), tarnwick::ErrorNumber::fileNotWritten);
        EXPECT_NE(e.description().find("/missing"), std::string::npos);
    }
}

TEST(WriteScript, writesANewFileAndNeverReplacesOrWritesThroughAnother)
{
    TempDir dir;
    const std::string path = dir.str() + "/Del.sh";
    tarnwick::writeScript(path, "short\n");
    EXPECT_EQ(contentOf(path), "short\n");
    EXPECT_EQ(std::filesystem::status(path).permissions(),
        std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

    const auto outside = dir.write("outside", "theirs");
    std::filesystem::create_symlink(outside, dir.path() / "link");
    for (const std::string &taken : {path, dir.str() + "/link", dir.str() + "/no/folder/Del.sh"}) {
        try {
            tarnwick::writeScript(taken, "x");
            FAIL() << "wrote " << taken;
        } catch (const tarnwick::UninstallError &e) {
            EXPECT_EQ(e.number(), tarnwick::ErrorNumber::fileNotWritten);
            EXPECT_NE(e.description().find(taken), std::string::npos);
        }
    }
    EXPECT_EQ(contentOf(path), "short\n");
    EXPECT_EQ(contentOf(outside), "theirs");
}

struct BatCase
{
    const char *name;
    std::string exe;
    std::string script;
    std::string lines;
};

class WindowsDelBat : public testing::TestWithParam<BatCase>
{
};

TEST_P(WindowsDelBat, keepsItsFiveLinesWithTheNamesQuoted)
{
    EXPECT_EQ(tarnwick::windowsDelBat(GetParam().exe, GetParam().script), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(Names, WindowsDelBat,
    testing::Values(BatCase{"plain", "C:\\Games\\Uninstall.exe", "C:\\Temp\\u1\\Del.bat",
                        "@Echo off\r\n:S\r\nDel \"C:\\Games\\Uninstall.exe\"\r\n"
                        "If Exist \"C:\\Games\\Uninstall.exe\" Goto S\r\n"
                        "Del \"C:\\Temp\\u1\\Del.bat\"\r\n"},
        BatCase{"blanks_and_ampersand", "C:\\My Game & Co.exe", "C:\\T\\Del.bat",
            "@Echo off\r\n:S\r\nDel \"C:\\My Game & Co.exe\"\r\n"
            "If Exist \"C:\\My Game & Co.exe\" Goto S\r\nDel \"C:\\T\\Del.bat\"\r\n"},
        BatCase{"percent_doubled", "C:\\50%off%PATH%.exe", "C:\\%T%\\Del.bat",
            "@Echo off\r\n:S\r\nDel \"C:\\50%%off%%PATH%%.exe\"\r\n"
            "If Exist \"C:\\50%%off%%PATH%%.exe\" Goto S\r\nDel \"C:\\%%T%%\\Del.bat\"\r\n"}),
    [](const auto &testInfo) { return std::string(testInfo.param.name); });

} // namespace
