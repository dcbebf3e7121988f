// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#include "install/core/UninstallerStamp.h"

#include "install/core/SafeWrite.h"
#include "uninstall/Trailer.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>

namespace fs = std::filesystem;

namespace tarnwick {

// Builds the stamped uninstaller in memory, as the bytes of the source followed by the trailer,
// and hands the result to writeBeside. The trailer is made first, so a title or folder that does
// not fit ends the call before the source is even read. The source's permission bits are passed
// along with the text.
void stampUninstallerCopy(const std::string &source, const std::string &target,
    std::string_view title, std::string_view folder)
{
    // Refuse before anything is written.
    const std::string trailer = makeTrailer(title, folder);
    std::error_code error;
    const fs::perms mode = fs::status(source, error).permissions();
    std::ifstream in(source, std::ios::binary);
    std::ostringstream program;
    program << in.rdbuf();
    // A failed open shows only in the stream state and a failed status only in error, so both are
    // tested; the reason is added when there is one.
    if (error || !in)
        throw std::runtime_error(
            "cannot read " + source + (error ? ": " + error.message() : std::string()));
    writeBeside(target, program.str() + trailer, static_cast<mode_t>(mode & fs::perms::mask));
}

} // namespace tarnwick
