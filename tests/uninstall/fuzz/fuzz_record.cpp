// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
// Any bytes as an install record: every line comes out in order, without its ending, and is
// classified by its exact prefix with the rest unchanged.
#include "uninstall/InstallRecord.h"

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char *>(data), size);
    std::istringstream in(bytes);
    tarnwick::InstallRecord record(in);
    std::string joined;
    std::size_t lines = 0;
    while (const auto line = record.nextLine()) {
        if (line->find('\n') != std::string::npos || ++lines > size + 1)
            std::abort();
        joined += *line;
        const tarnwick::RecordEntry entry = tarnwick::parseRecordLine(*line);
        switch (entry.kind) {
        case tarnwick::RecordEntry::Kind::File:
            if (!line->starts_with("File: ") || entry.path != line->substr(6))
                std::abort();
            break;
        case tarnwick::RecordEntry::Kind::Dir:
            if (!line->starts_with("Dir:  ") || entry.path != line->substr(6))
                std::abort();
            break;
        case tarnwick::RecordEntry::Kind::Other:
            if (line->starts_with("File: ") || line->starts_with("Dir:  ") || !entry.path.empty())
                std::abort();
            break;
        }
    }
    // Nothing but the line endings may be lost.
    std::string expected;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n')
            continue;
        if (bytes[i] == '\r' && (i + 1 == bytes.size() || bytes[i + 1] == '\n'))
            continue;
        expected.push_back(bytes[i]);
    }
    if (joined != expected)
        std::abort();
    return 0;
}
