// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#include "uninstall/RunTexts.h"

namespace tarnwick {

// Fills the numbered places of a translated pattern in one left-to-right scan that copies
// everything else through.
std::string RunTexts::format(
    const char *english, std::initializer_list<std::string_view> args) const
{
    const std::string pattern = translated(english);
    std::string out;
    out.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        // With two args, "%3" gives n = 2 and stays in the text; below '1' the index wraps, but
        // the digit test rejects it.
        const std::size_t n = static_cast<std::size_t>(next - '1');
        if (pattern[i] == '%' && next >= '1' && next <= '9' && n < args.size()) {
            out += *(args.begin() + n);
            ++i;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

} // namespace tarnwick
