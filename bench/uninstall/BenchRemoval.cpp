// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
// The removal run on a record of 10,000 files in 100 folders, driven through the real window
// (offscreen), beside rm -rf of the same tree. Prints figures; asserts nothing. Arguments such
// as --benchmark_min_time=... are accepted and ignored.
#include "uninstall/UninstallVars.h"
#include "uninstall/window/UninstallWindow.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

// Builds a tree of small files in a fresh temporary directory, with an install record naming them,
// and times one cmdYesClick call on a window given that record. A second tree from the same
// makeTree is then deleted by a timed rm process. The process works from inside the first tree
// while the window runs and steps back out before the whole root is removed. The exit status is 0
// only if the first tree ended up empty.
extern char **environ;

namespace {

constexpr int folderCount = 100;
constexpr int filesPerFolder = 100;

using Clock = std::chrono::steady_clock;

/// Counts the progress label's repaints, to show that the window kept drawing.
class PaintCounter : public QObject
{
public:
    int paints = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        // False lets the event go on to the label, which still paints itself.
        return false;
    }
};

/// game/d00 ... d99 with 100 small files each; returns the record's lines for them.
std::string makeTree(const std::filesystem::path &game)
{
    std::string record;
    for (int d = 0; d < folderCount; ++d) {
        const std::string folder = "d" + std::to_string(d);
        std::filesystem::create_directories(game / folder);
        for (int f = 0; f < filesPerFolder; ++f) {
            const std::string file = folder + "/file" + std::to_string(f) + ".dat";
            std::ofstream(game / file) << file;
            // Names are relative to game, and a folder's files precede its own line: "File:
            // d0/file0.dat" through "File: d0/file99.dat", then "Dir:  d0".
            record += "File: " + file + "\r\n";
        }
        record += "Dir:  " + folder + "\r\n";
    }
    return record;
}

double seconds(Clock::duration d)
{
    return std::chrono::duration<double>(d).count();
}

// Includes starting the process, since waitpid returns only once rm has ended; -1 means rm could
// not be started.
double timeRmRf(const std::filesystem::path &path)
{
    const std::string target = path.string();
    char rm[] = "rm";
    char flags[] = "-rf";
    char *argv[] = {rm, flags, const_cast<char *>(target.c_str()), nullptr};
    const auto start = Clock::now();
    pid_t pid = 0;
    if (::posix_spawnp(&pid, "rm", nullptr, nullptr, argv, environ) != 0)
        return -1;
    int status = 0;
    ::waitpid(pid, &status, 0);
    return seconds(Clock::now() - start);
}

} // namespace

int main(int argc, char *argv[])
{
    // Must precede QApplication, whose constructor picks the platform; a value already set is
    // kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    // mkdtemp replaces the X's in place, so this has to be a writable array.
    char pattern[] = "/tmp/tarnwick-bench-XXXXXX";
    if (::mkdtemp(pattern) == nullptr)
        return 1;
    const std::filesystem::path root = pattern;
    const std::filesystem::path game = root / "game";
    const std::string record = makeTree(game);
    std::filesystem::create_directories(game / "info");
    std::ofstream(game / "info" / "Install_Info.txt", std::ios::binary) << record;
    const std::string oldDir = std::filesystem::current_path().string();
    if (::chdir(game.c_str()) != 0)
        return 1;

    const tarnwick::UninstallVars vars{game.string() + "/uninstall", "Tarnwick", "info",
        game.string() + "/info/Install_Info.txt", {}};
    tarnwick::UninstallWindow window(vars);
    PaintCounter counter;
    window.findChild<QLabel *>(QStringLiteral("lblConfirm"))->installEventFilter(&counter);
    window.show();
    QCoreApplication::processEvents();
    // The first showing was painted by processEvents; from zero, the count covers only the run.
    counter.paints = 0;

    const auto start = Clock::now();
    window.cmdYesClick();
    const double removal = seconds(Clock::now() - start);
    // The info folder and the record inside it count too, so either one left behind makes this
    // false.
    const bool allGone = std::filesystem::is_empty(game);

    // Built before timeRmRf starts its clock; the returned record is not needed here.
    makeTree(root / "again");
    const double rmRf = timeRmRf(root / "again");
    if (::chdir(oldDir.c_str()) != 0)
        return 1;
    std::filesystem::remove_all(root);

    std::printf("%d files in %d folders; window repainted %d times during the run; %s\n",
        folderCount * filesPerFolder, folderCount, counter.paints,
        allGone ? "all removed" : "SOME ENTRIES LEFT");
    // A failed start of rm (-1) prints a ratio of 0.00; otherwise 0.5 s against 0.25 s gives 2.00.
    std::printf("removal %.3f s, rm -rf %.3f s, ratio %.2f\n", removal, rmRf,
        rmRf > 0 ? removal / rmRf : 0.0);
    return allGone ? 0 : 1;
}
