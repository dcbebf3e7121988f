// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
// Any bytes as an install record: every line comes out in order, without its ending, cut to
// the limit and marked when longer, and is classified by its exact prefix with the rest
// unchanged.
#include "uninstall/InstallRecord.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // A small limit, so that inputs of any size meet it.
    constexpr std::size_t limit = 64;
    const std::string bytes(reinterpret_cast<const char *>(data), size);
    std::istringstream in(bytes);
    tarnwick::InstallRecord record(in, limit);
    std::string joined;
    std::size_t lines = 0;
    while (const auto line = record.nextLine()) {
        if (line->find('\n') != std::string::npos || ++lines > size + 1 || line->size() > limit)
            std::abort();
        joined += *line + (record.lastLineTooLong() ? "<cut>" : "") + "\n";
        const tarnwick::RecordEntry entry = tarnwick::parseRecordLine(*line);
        switch (entry.kind) {
        case tarnwick::RecordEntry::Kind::file:
            if (!line->starts_with("File: ") || entry.path != line->substr(6))
                std::abort();
            break;
        case tarnwick::RecordEntry::Kind::dir:
            if (!line->starts_with("Dir:  ") || entry.path != line->substr(6))
                std::abort();
            break;
        case tarnwick::RecordEntry::Kind::other:
            if (line->starts_with("File: ") || line->starts_with("Dir:  ") || !entry.path.empty())
                std::abort();
            break;
        }
    }
    // Nothing but the line endings and what lies past the limit may be lost.
    std::string expected;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t end = std::min(bytes.find('\n', start), bytes.size());
        std::string line = bytes.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        expected += line.size() > limit ? line.substr(0, limit) + "<cut>\n" : line + "\n";
        start = end + 1;
    }
    if (joined != expected)
        std::abort();
    return 0;
}
