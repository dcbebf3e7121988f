// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#include "uninstall/InstallTree.h"

#include "uninstall/InstallRecord.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tarnwick {

namespace {

// Turns a record entry's text into a list of names below the install folder, then reaches the
// entry by those names through folder descriptors. placeEntry works on text alone and sorts out
// entries that lead elsewhere. An EntryParent then opens each folder on the way relative to the
// one before, and its presence and remove act on the last name within the folder reached. The
// descriptor from openFolder is the root of such walks and must stay open while an EntryParent
// uses it.
constexpr int walkFlags = O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

std::vector<std::string> split(const std::string &path)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    // Empty pieces are dropped, so leading, doubled and trailing slashes add no names: "a//b/"
    // gives "a" and "b".
    while (start <= path.size()) {
        const std::size_t slash = path.find('/', start);
        const std::size_t end = slash == std::string::npos ? path.size() : slash;
        if (end > start)
            parts.push_back(path.substr(start, end - start));
        if (slash == std::string::npos)
            break;
        start = slash + 1;
    }
    return parts;
}

// A name that cannot be there (too long) or a lookup below a file finds nothing.
bool meansNothingThere(int error)
{
    return error == ENOENT || error == ENOTDIR || error == ENAMETOOLONG;
}

} // namespace

EntryPlace placeEntry(const std::string &installFolder, const std::string &entry)
{
    if (entry.empty() || !representable(entry))
        return {};
    std::vector<std::string> parts;
    if (entry.front() == '/') {
        // Absolute: only a path lexically inside the install folder is the install's.
        const std::vector<std::string> base = split(normalPath(installFolder));
        const std::vector<std::string> whole = split(normalPath(entry));
        // Whole names are compared, not characters: with "/opt/game" as the install folder,
        // "/opt/game/a/b" leaves "a" and "b", while "/opt/game2/a" is outside.
        if (whole.size() < base.size() || !std::equal(base.begin(), base.end(), whole.begin()))
            return {EntryPlace::Kind::outside, {}};
        parts.assign(whole.begin() + static_cast<std::ptrdiff_t>(base.size()), whole.end());
    } else {
        for (std::string &part : split(entry)) {
            if (part == ".")
                continue;
            if (part == "..") {
                // Climbing above the install folder leaves it, even if it comes back in.
                if (parts.empty())
                    return {EntryPlace::Kind::outside, {}};
                parts.pop_back();
                continue;
            }
            parts.push_back(std::move(part));
        }
    }
    // Reached by entries such as "." or "a/..", and by the install folder's own absolute path.
    if (parts.empty())
        return {EntryPlace::Kind::installFolder, {}};
    return {EntryPlace::Kind::inside, std::move(parts)};
}

EntryParent::EntryParent(int rootFd, const std::vector<std::string> &parts)
    : folder(rootFd), last(parts.back())
{
    for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
        const int next = ::openat(folder, parts[i].c_str(), walkFlags);
        if (next < 0) {
            // Saved at once, since the fstatat below may overwrite errno.
            const int error = errno;
            struct stat info
            {
            };
            // O_PATH with O_NOFOLLOW reports a link as "not a folder": tell the two apart.
            if ((error == ENOTDIR || error == ELOOP)
                && ::fstatat(folder, parts[i].c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0
                && S_ISLNK(info.st_mode))
                state = Status::throughLink;
            else if (meansNothingThere(error))
                state = Status::missing;
            else
                state = Status::failed;
            failure = error;
            break;
        }
        // On the first step folder is still the caller's rootFd, which is never closed here; later
        // steps close the descriptor they opened before.
        if (owned)
            ::close(folder);
        folder = next;
        owned = true;
    }
    if (state != Status::open && owned) {
        ::close(folder);
        owned = false;
        folder = -1;
    }
}

EntryParent::~EntryParent()
{
    if (owned)
        ::close(folder);
}

Presence EntryParent::presence() const
{
    if (state == Status::missing)
        return Presence::absent;
    if (state != Status::open)
        return Presence::unknown;
    struct stat info
    {
    };
    if (::fstatat(folder, last.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0)
        return S_ISDIR(info.st_mode) ? Presence::folder : Presence::notFolder;
    return meansNothingThere(errno) ? Presence::absent : Presence::unknown;
}

// A missing parent gives ENOENT even when the walk failed with another number, such as ENOTDIR.
// With asFolder the kernel refuses a folder that still has entries, so contents are never deleted
// along with it.
int EntryParent::remove(bool asFolder) const
{
    if (state == Status::missing)
        return ENOENT;
    if (state != Status::open)
        return failure;
    return ::unlinkat(folder, last.c_str(), asFolder ? AT_REMOVEDIR : 0) == 0 ? 0 : errno;
}

// The caller owns the descriptor and closes it.
int openFolder(const std::string &path)
{
    return ::open(path.c_str(), walkFlags);
}

} // namespace tarnwick
