// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

// A fresh folder under the system's temporary folder, removed with everything in it at the end.
class TempDir
{
public:
    TempDir()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "tarnwick-XXXXXX").string();
        // mkdtemp replaces the six X's in the string itself, which is why it gets a writable
        // buffer. The new folder's name is unique, so tests can run side by side.
        if (::mkdtemp(pattern.data()) == nullptr)
            throw std::system_error(errno, std::generic_category(), "mkdtemp");
        root = pattern;
    }
    ~TempDir()
    {
        std::error_code ignored;
        // A root left read-only would stop remove_all. Only the root is reset, so folders below it
        // must be made writable by their test. Errors are dropped, since a destructor must not
        // throw.
        std::filesystem::permissions(root, std::filesystem::perms::owner_all, ignored);
        std::filesystem::remove_all(root, ignored);
    }
    // A copy would delete the same folder when it ends, while the first is still using it.
    TempDir(const TempDir &) = delete;
    TempDir &operator=(const TempDir &) = delete;

    const std::filesystem::path &path() const { return root; }
    std::string str() const { return root.string(); }

    /// Writes `content` to the relative `name`, making its folders.
    std::filesystem::path write(const std::string &name, const std::string &content = "x") const
    {
        auto file = root / name;
        std::filesystem::create_directories(file.parent_path());
        // The unnamed stream closes at the end of this statement, so the content is in the file
        // before the path is returned. An existing file is replaced.
        std::ofstream(file, std::ios::binary) << content;
        return file;
    }
    std::filesystem::path mkdir(const std::string &name) const
    {
        std::filesystem::create_directories(root / name);
        return root / name;
    }
    bool has(const std::string &name) const
    {
        std::error_code ignored;
        // Asks about the name itself without following a link, so a link counts as present even
        // when its target is gone.
        return std::filesystem::symlink_status(root / name, ignored).type()
            != std::filesystem::file_type::not_found;
    }

private:
    std::filesystem::path root;
};
