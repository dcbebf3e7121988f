// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
// tarnwick-stamp: what the install step runs to write the files that depend on where the game
// was installed.
//   tarnwick-stamp trailer SOURCE TARGET TITLE FOLDER
//       TARGET <- the uninstaller SOURCE with the trailer for TITLE and FOLDER appended
//   tarnwick-stamp desktop TEMPLATE TARGET PROGRAM WORKDIR
//       TARGET <- TEMPLATE with @EXEC@ and @PATH@ filled in for PROGRAM and WORKDIR
//   tarnwick-stamp check FOLDER RECORD_FOLDER PATH...
//       refuses when FOLDER holds something at one of the relative PATHs (or at the
//       uninstaller or the record) that no earlier Tarnwick install there wrote
//   tarnwick-stamp record TARGET PREFIX LIST
//       TARGET <- the install record; LIST holds lines "file PATH", "created PATH" (a folder
//       the install made), "exclude PATH" and "previous PATH" (an earlier install's record)
//   tarnwick-stamp menu-folder PREFIX
//       prints the user's applications folder where the install at PREFIX registers its
//       menu entry, or nothing when PREFIX/share/applications is that folder
//   tarnwick-stamp menu-state TARGET PREFIX
//       prints "absent", "ours" (an entry the install at PREFIX wrote) or "foreign"
//   tarnwick-stamp menu TEMPLATE TARGET PREFIX ICON
//       TARGET <- the desktop entry for the install at PREFIX (links resolved), its Icon
//       PREFIX/ICON; a foreign TARGET is left as it is, and said so on stdout
// Any refusal or failure is one line on stderr and exit status 1; usage errors exit with 2.

#include "install/core/LayoutCheck.h"
#include "install/core/RecordWriter.h"
#include "install/core/SafeWrite.h"
#include "install/core/UninstallerStamp.h"
#include "uninstall/DesktopEntry.h"
#include "uninstall/InstallRecord.h"
#include "uninstall/MenuEntry.h"
#include "uninstall/UninstallError.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace {

constexpr int failedStatus = 1;
constexpr int usageStatus = 2;

constexpr std::string_view usageText
    = "usage: tarnwick-stamp trailer SOURCE TARGET TITLE FOLDER\n"
      "       tarnwick-stamp desktop TEMPLATE TARGET PROGRAM WORKDIR\n"
      "       tarnwick-stamp check FOLDER RECORD_FOLDER PATH...\n"
      "       tarnwick-stamp record TARGET PREFIX LIST\n"
      "       tarnwick-stamp menu-folder PREFIX\n"
      "       tarnwick-stamp menu-state TARGET PREFIX\n"
      "       tarnwick-stamp menu TEMPLATE TARGET PREFIX ICON\n";

std::string readFile(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Written beside the target as a new file and renamed over it, so a failure never leaves half
// a file and nothing already there is written through.
void writeFile(const std::string &path, const std::string &text)
{
    tarnwick::writeBeside(path, text);
}

std::string makeRecord(const std::string &prefix, const std::string &listPath)
{
    tarnwick::RecordWriter record(prefix);
    std::istringstream list(readFile(listPath));
    for (std::string line; std::getline(list, line);) {
        if (line.empty())
            continue;
        const std::size_t blank = line.find(' ');
        const std::string kind = line.substr(0, blank);
        const std::string path = blank == std::string::npos ? "" : line.substr(blank + 1);
        if (kind == "file") {
            record.addFile(path);
        } else if (kind == "created") {
            record.addCreatedFolder(path);
        } else if (kind == "exclude") {
            record.exclude(path);
        } else if (kind == "previous") {
            if (std::filesystem::is_regular_file(std::filesystem::symlink_status(path))) {
                std::istringstream previous(tarnwick::readWhole(path));
                record.carryOver(previous);
            }
        } else {
            throw std::runtime_error("unknown line in " + listPath + ": " + line);
        }
    }
    return record.text();
}

// The install folder as the uninstaller will know it: links resolved, as far as it exists.
std::string realFolder(const std::string &prefix)
{
    return tarnwick::normalPath(std::filesystem::weakly_canonical(prefix).string());
}

// Where a menu finds the user's entries: $XDG_DATA_HOME/applications (~/.local/share by
// default), or /usr/local/share/applications for root without a data folder of its own.
std::string menuFolder(const std::string &prefix)
{
    std::string base;
    const char *dataHome = std::getenv("XDG_DATA_HOME");
    const char *home = std::getenv("HOME");
    if (dataHome != nullptr && dataHome[0] == '/')
        base = dataHome;
    else if (::geteuid() == 0)
        base = "/usr/local/share";
    else if (home != nullptr && home[0] == '/')
        base = std::string(home) + "/.local/share";
    else
        return {};
    std::string folder = tarnwick::normalPath(base + "/applications");
    const std::string own = tarnwick::normalPath(prefix + "/share/applications");
    if (folder == own || folder == realFolder(own))
        return {};
    return folder;
}

const char *stateName(tarnwick::MenuEntryState state)
{
    switch (state) {
    case tarnwick::MenuEntryState::absent:
        return "absent";
    case tarnwick::MenuEntryState::ours:
        return "ours";
    case tarnwick::MenuEntryState::foreign:
        break;
    }
    return "foreign";
}

void writeMenuEntry(const std::string &templatePath, const std::string &target,
    const std::string &prefix, const std::string &icon)
{
    const std::string folder = realFolder(prefix);
    if (tarnwick::menuEntryState(target, folder) == tarnwick::MenuEntryState::foreign) {
        std::cout << "Tarnwick: " << target
                  << " is a menu entry that this install did not write: it stays as it is, "
                     "and this install adds none\n";
        return;
    }
    std::filesystem::create_directories(std::filesystem::path(target).parent_path());
    const std::string entry
        = tarnwick::fillDesktopEntry(readFile(templatePath), folder + "/tarnwick", folder);
    writeFile(target, tarnwick::withIconPath(entry, folder + "/" + icon));
    std::cout << "Tarnwick: menu entry " << target << "\n";
}

int run(const std::vector<std::string> &args)
{
    const std::string command = args.empty() ? "" : args[0];
    if (command == "trailer" && args.size() == 5) {
        tarnwick::stampUninstallerCopy(args[1], args[2], args[3], args[4]);
    } else if (command == "desktop" && args.size() == 5) {
        writeFile(args[2], tarnwick::fillDesktopEntry(readFile(args[1]), args[3], args[4]));
    } else if (command == "check" && args.size() >= 3) {
        const std::string taken = tarnwick::firstUnclaimed(
            args[1], args[2], std::vector<std::string>(args.begin() + 3, args.end()));
        if (!taken.empty())
            throw std::runtime_error("Tarnwick will not install over " + taken
                + ", which no earlier Tarnwick install there wrote: move it away first");
    } else if (command == "record" && args.size() == 4) {
        writeFile(args[1], makeRecord(args[2], args[3]));
    } else if (command == "menu-folder" && args.size() == 2) {
        std::cout << menuFolder(args[1]) << "\n";
    } else if (command == "menu-state" && args.size() == 3) {
        std::cout << stateName(tarnwick::menuEntryState(args[1], realFolder(args[2]))) << "\n";
    } else if (command == "menu" && args.size() == 5) {
        writeMenuEntry(args[1], args[2], args[3], args[4]);
    } else {
        std::cerr << usageText;
        return usageStatus;
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    try {
        return run(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const tarnwick::UninstallError &e) {
        std::cerr << "tarnwick-stamp: " << e.description() << '\n';
    } catch (const std::exception &e) {
        std::cerr << "tarnwick-stamp: " << e.what() << '\n';
    }
    return failedStatus;
}
