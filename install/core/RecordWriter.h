// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#pragma once

#include <istream>
#include <set>
#include <stdexcept>
#include <string>

namespace tarnwick {

/// A path the record cannot hold: not absolute, or broken by a line ending.
class RecordError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

/// The install record that the uninstaller works through line by line: every file the install
/// wrote, then every folder it made, deepest first, so that each folder is empty by the time
/// its line comes. Absolute paths, lines ended by CR LF.
class RecordWriter
{
public:
    /// `prefix` is the install folder; only folders strictly inside it are ever listed.
    explicit RecordWriter(const std::string &prefix);

    /// Throws RecordError for a relative path or one holding CR or LF.
    void addFile(const std::string &path);
    /// A folder that did not exist before the install and does now. Ignored unless it lies
    /// strictly inside the prefix. Throws as addFile does.
    void addCreatedFolder(const std::string &path);
    /// Takes the entries of the record an earlier install left here, so that a reinstall
    /// still removes the folders that install made. Lines that are not absolute "File: " or
    /// "Dir:  " entries inside the prefix are dropped.
    void carryOver(std::istream &previousRecord);
    /// Never listed, even when added: the uninstaller (its script deletes it once it has
    /// ended) and the record and its folder (the uninstaller removes those last).
    void exclude(const std::string &path);

    std::string text() const;

private:
    std::string prefix;
    std::set<std::string> files;
    std::set<std::string> folders;
    std::set<std::string> excluded;
};

/// `path` lexically normalised ("a//b/./c/" -> "a/b/c"), no trailing separator but at the root.
std::string normalPath(const std::string &path);

} // namespace tarnwick
