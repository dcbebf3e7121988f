// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#include "install/core/UninstallerStamp.h"

#include "uninstall/Trailer.h"

#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace fs = std::filesystem;

namespace tarnwick {

void stampUninstallerCopy(const std::string &source, const std::string &target,
    std::string_view title, std::string_view folder)
{
    // Refuse before anything is written.
    makeTrailer(title, folder);
    const std::string part = target + ".part";
    std::error_code error;
    fs::copy_file(source, part, fs::copy_options::overwrite_existing, error);
    if (error) {
        // A copy cut short (a full disk) leaves no half file behind.
        std::error_code ignored;
        fs::remove(part, ignored);
        throw std::runtime_error("cannot copy " + source + " to " + part + ": " + error.message());
    }
    try {
        stampTrailer(part, title, folder);
        fs::rename(part, target);
    } catch (...) {
        fs::remove(part, error);
        throw;
    }
}

} // namespace tarnwick
