// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

// The desktop entry names the installed game by its absolute path, which may hold any
// character the file system allows. These functions write such a path so that a launcher
// reads back exactly that path, and tell the entry an install wrote by those values (the
// uninstaller's check of the menu entry outside the install folder).
namespace tarnwick {

/// Thrown for a path that no desktop entry can carry (not UTF-8, or holding a control
/// character such as a line break).
class DesktopEntryError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

/// `value` as a string value of a key: backslash, tab, carriage return and line feed escaped,
/// and a leading blank written as "\s" so that the reader does not trim it away.
std::string desktopStringValue(std::string_view value);

/// One argument of the Exec key, before the string escaping: in double quotes, with '"', '`',
/// '$' and '\' escaped by a backslash and '%' doubled so that it is no field code.
std::string quoteExecArgument(std::string_view argument);

/// Throws DesktopEntryError unless `path` is valid UTF-8 free of control characters.
void checkDesktopPath(std::string_view path);

/// `templateText` with "@EXEC@" replaced by the Exec value that starts `program`, and "@PATH@"
/// by the Path value naming `workingDir`. Both paths are checked with checkDesktopPath. A
/// program path holding '%' is started as `sh -c 'exec "$0" "$@"' PROGRAM`, since launchers
/// look for the first argument before they turn "%%" into '%'; every "@EXEC@" is replaced
/// alike, so an action's "@EXEC@ --host" passes its arguments on.
std::string fillDesktopEntry(
    std::string_view templateText, std::string_view program, std::string_view workingDir);

/// The Exec value that starts `program` (checked with checkDesktopPath).
std::string desktopExecValue(std::string_view program);

/// `entryText` with the value of its Icon key replaced by `iconPath`, as a string value.
std::string withIconPath(std::string_view entryText, std::string_view iconPath);

/// True when `entryText`'s [Desktop Entry] group has exactly one Exec and one Path key, and
/// they are the values the install writes for the game in `installFolder`: Exec starts
/// `installFolder`/tarnwick and Path is `installFolder`.
bool namesInstallFolder(std::string_view entryText, std::string_view installFolder);

} // namespace tarnwick
