// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#include "net/Texts.h"

namespace tarnwick::net {

// Looks the pattern up, then copies it character by character, putting in an argument wherever a
// placeholder has one. With two arguments "%2" takes index 1, while "%3", "%0" and a "%" at the
// very end stay as written.
std::string formatText(
    const NetTexts &texts, const char *english, std::initializer_list<std::string_view> args)
{
    const std::string pattern = texts ? texts(english) : std::string(english);
    std::string out;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1'
            && pattern[i + 1] <= '9') {
            const auto n = static_cast<std::size_t>(pattern[i + 1] - '1');
            if (n < args.size()) {
                out += *(args.begin() + n);
                ++i;
                continue;
            }
        }
        out += pattern[i];
    }
    return out;
}

} // namespace tarnwick::net
