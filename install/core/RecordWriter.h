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
/// writes, then every folder it makes, deepest first, so that each folder is empty by the time
/// its line comes. Paths inside the install folder are written relative to it, which the
/// uninstaller takes against its own folder, so that a copied or moved install removes itself
/// and only itself; anything else stays absolute. Lines ended by CR LF.
class RecordWriter
{
public:
    /// `prefix` is the install folder; only folders strictly inside it are ever listed.
    explicit RecordWriter(const std::string &prefix);

    /// Throws RecordError for a relative path or one holding CR or LF.
    void addFile(const std::string &path);
    /// A folder that did not exist before the install and does now. Ignored unless it lies
    /// strictly inside the prefix, or is the prefix itself, which is listed last as "." so
    /// that the uninstaller removes it once it has removed itself. Throws as addFile does.
    void addCreatedFolder(const std::string &path);
    /// Takes the entries of the record an earlier install left here, so that a reinstall
    /// still removes the folders that install made. Relative entries are taken against the
    /// prefix; lines that are not "File: " or "Dir:  " entries inside the prefix are dropped.
    void carryOver(std::istream &previousRecord);
    /// Never listed, even when added: the uninstaller (it deletes itself at Finish) and the
    /// record and its folder (the uninstaller removes those last).
    void exclude(const std::string &path);

    std::string text() const;

private:
    /// `path` (normalised, absolute) as the record writes it.
    std::string entryPath(const std::string &path) const;

    std::string prefix;
    std::set<std::string> files;
    std::set<std::string> folders;
    std::set<std::string> excluded;
    bool madePrefix = false;
};

} // namespace tarnwick
