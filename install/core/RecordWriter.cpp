// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#include "install/core/RecordWriter.h"

#include "uninstall/InstallRecord.h"

#include <algorithm>
#include <filesystem>
#include <vector>

namespace tarnwick {

namespace {

// Collects the paths of an install in sorted sets and turns them into record lines only when
// text() is called. Paths are checked and normalised as they enter, so duplicates collapse and
// later comparisons are plain string comparisons. Entries from an earlier record pass through the
// same add methods as new ones. Exclusions are applied at the end, so they may be given before or
// after the paths they hide.
constexpr std::string_view lineEnd = "\r\n";

void checkRecordable(const std::string &path)
{
    // A line break inside a path would split its entry in two, and the rest would be read as a
    // line of its own.
    if (path.find_first_of("\r\n") != std::string::npos)
        throw RecordError(
            "the path \"" + path + "\" holds a line break, which the install record cannot carry");
    if (!std::filesystem::path(path).is_absolute())
        throw RecordError("the path \"" + path + "\" is not absolute");
}

std::size_t depthOf(const std::string &path)
{
    // Counting slashes gives the depth only because the folders were normalised: "/opt/game/a" has
    // 3 and "/opt/game/a/b" has 4.
    return static_cast<std::size_t>(std::count(path.begin(), path.end(), '/'));
}

bool strictlyInside(const std::string &path, const std::string &folder)
{
    // The closing slash keeps neighbours apart: with "/opt/game" as folder, "/opt/game2/x" is not
    // inside. A folder that already ends in a slash, such as "/", gets no second one.
    const std::string base = folder.ends_with('/') ? folder : folder + "/";
    return path.size() > base.size() && path.starts_with(base);
}

} // namespace

RecordWriter::RecordWriter(const std::string &installPrefix) : prefix(normalPath(installPrefix)) { }

void RecordWriter::addFile(const std::string &path)
{
    checkRecordable(path);
    files.insert(normalPath(path));
}

void RecordWriter::addCreatedFolder(const std::string &path)
{
    checkRecordable(path);
    const std::string folder = normalPath(path);
    if (strictlyInside(folder, prefix))
        folders.insert(folder);
    else if (folder == prefix)
        madePrefix = true;
}

void RecordWriter::carryOver(std::istream &previousRecord)
{
    InstallRecord record(previousRecord);
    while (const auto line = record.nextLine()) {
        const RecordEntry entry = parseRecordLine(*line);
        if (entry.kind == RecordEntry::Kind::other || entry.path.empty())
            continue;
        // Relative entries are the install folder's; absolute ones come from earlier installs.
        const std::string path = resolveEntry(prefix + "/", entry.path);
        // addFile takes files from anywhere, so those outside the prefix are dropped here. Folders
        // need no such test, as addCreatedFolder ignores what lies outside.
        if (entry.kind == RecordEntry::Kind::file && strictlyInside(normalPath(path), prefix))
            addFile(path);
        else if (entry.kind == RecordEntry::Kind::dir)
            addCreatedFolder(path);
    }
}

void RecordWriter::exclude(const std::string &path)
{
    excluded.insert(normalPath(path));
}

std::string RecordWriter::entryPath(const std::string &path) const
{
    // With the prefix "/opt/game", "/opt/game/data/a" becomes "data/a".
    const std::string base = prefix.ends_with('/') ? prefix : prefix + "/";
    return strictlyInside(path, prefix) ? path.substr(base.size()) : path;
}

std::string RecordWriter::text() const
{
    std::string out;
    for (const std::string &file : files)
        if (!excluded.contains(file))
            out.append(filePrefix).append(entryPath(file)).append(lineEnd);
    std::vector<std::string> ordered(folders.begin(), folders.end());
    // A set alone would put a parent before its children. Sorting by falling depth reverses that,
    // and the stable sort keeps folders of equal depth in alphabetical order, so the same input
    // gives the same text.
    std::stable_sort(ordered.begin(), ordered.end(),
        [](const auto &a, const auto &b) { return depthOf(a) > depthOf(b); });
    for (const std::string &folder : ordered)
        if (!excluded.contains(folder))
            out.append(dirPrefix).append(entryPath(folder)).append(lineEnd);
    if (madePrefix)
        out.append(dirPrefix).append(".").append(lineEnd);
    return out;
}

} // namespace tarnwick
