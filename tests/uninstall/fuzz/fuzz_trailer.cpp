// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
// Any bytes as a scrambled field and as a whole executable: decoding either fails with the
// uninstaller's own error or gives what scrambles back to exactly the same bytes.
#include "uninstall/Startup.h"
#include "uninstall/Trailer.h"
#include "uninstall/UninstallError.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {

std::string scratchFile()
{
    return "/tmp/tarnwick-fuzz-trailer-" + std::to_string(::getpid());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char *>(data), size);

    std::string field = bytes;
    try {
        const std::string decoded = tarnwick::Descramble(field);
        if (decoded.size() != bytes.size() || field != decoded)
            std::abort();
        if (tarnwick::scrambleField(decoded, decoded.size(), tarnwick::trailerSeed, "field")
            != bytes)
            std::abort();
    } catch (const tarnwick::UninstallError &e) {
        if (field != bytes)
            std::abort(); // a failed decoding must leave its argument alone
    }

    const std::string path = scratchFile();
    if (std::FILE *f = std::fopen(path.c_str(), "wb")) {
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
        try {
            const tarnwick::UninstallVars vars = tarnwick::readStartup(path);
            if (vars.strTitle.size() > tarnwick::titleFieldLength
                || vars.strInfoDir.size() > tarnwick::folderFieldLength
                || vars.strTitle.find('\r') != std::string::npos
                || vars.strInfoPath != "/tmp/" + vars.strInfoDir + "/Install_Info.txt")
                std::abort();
        } catch (const tarnwick::UninstallError &) { }
        std::remove(path.c_str());
    }
    return 0;
}
