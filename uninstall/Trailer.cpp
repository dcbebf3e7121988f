// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#include "uninstall/Trailer.h"

#include "uninstall/UninstallError.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>

namespace tarnwick {

namespace {

// Converts between plain field text and the scrambled bytes at the end of the executable, in both
// directions. Descramble walks from the last character to the first, because each step needs the
// plain code to its right; scrambleField has the plain text at hand and can go forwards.
// makeTrailer joins two scrambled fields and stampTrailer appends them to a file. Both directions
// need the same seed, and a code that does not fit one byte ends in an UninstallError.
constexpr int minCode = 0;
constexpr int maxCode = 255;

// Where char is signed, codes above 127 would come out negative without the cast.
int codeOf(char c)
{
    return static_cast<unsigned char>(c);
}

std::string quoted(std::string_view name)
{
    return "\"" + std::string(name) + "\"";
}

} // namespace

std::string Descramble(std::string &text, std::int16_t seed, const RunTexts &texts)
{
    if (text.size() > maxScrambledLength)
        throw UninstallError(ErrorNumber::textTooLong,
            texts.format(
                RUN_TEXT("Startup", "a scrambled text of %1 characters is longer than 32767"),
                {std::to_string(text.size())}));
    std::string work;
    work.reserve(text.size());
    int previous = seed;
    // The test decrements i before the body uses it, so index 0 is still handled and an empty text
    // ends at once.
    for (std::size_t i = text.size(); i-- > 0;) {
        // With seed 73, stored codes 131, 79, 86 decode from the right: 86 - 73 = 13, 79 - 13 =
        // 66, 131 - 66 = 65, which is "AB" and one pad.
        const int decoded = codeOf(text[i]) - previous;
        if (decoded < minCode || decoded > maxCode)
            throw UninstallError(ErrorNumber::trailerDamaged,
                texts.format(
                    RUN_TEXT("Startup", "character %1 of %2 decodes to %3, outside 0 to 255"),
                    {std::to_string(i + 1), std::to_string(text.size()), std::to_string(decoded)}));
        previous = decoded;
        work.push_back(static_cast<char>(decoded));
    }
    std::reverse(work.begin(), work.end());
    text = work;
    return text;
}

std::string scrambleField(
    std::string_view value, std::size_t fieldLength, std::int16_t seed, std::string_view fieldName)
{
    if (value.size() > fieldLength)
        throw UninstallError(ErrorNumber::valueDoesNotFit,
            "the " + std::string(fieldName) + " " + quoted(value) + " has "
                + std::to_string(value.size()) + " characters; its field holds at most "
                + std::to_string(fieldLength));
    std::string plain(value);
    // The length check above means this only pads and never cuts.
    plain.resize(fieldLength, fieldPad);
    std::string stored(fieldLength, '\0');
    for (std::size_t i = 0; i < fieldLength; ++i) {
        const int right = i + 1 < fieldLength ? codeOf(plain[i + 1]) : seed;
        const int sum = codeOf(plain[i]) + right;
        // Two neighbouring codes of 195 and 169 sum to 364 and are refused.
        if (sum < minCode || sum > maxCode) {
            const std::string what = i + 1 < fieldLength
                ? "characters " + std::to_string(i + 1) + " and " + std::to_string(i + 2)
                : "the last character and the seed " + std::to_string(seed);
            throw UninstallError(ErrorNumber::valueDoesNotFit,
                "the " + std::string(fieldName) + " " + quoted(value) + " cannot be scrambled: "
                    + what + " sum to " + std::to_string(sum) + ", outside 0 to 255");
        }
        stored[i] = static_cast<char>(sum);
    }
    return stored;
}

std::string makeTrailer(std::string_view title, std::string_view folder, std::int16_t seed)
{
    // The folder goes first because readers take the title from the last 50 bytes.
    return scrambleField(folder, folderFieldLength, seed, "folder")
        + scrambleField(title, titleFieldLength, seed, "title");
}

void stampTrailer(
    const std::string &path, std::string_view title, std::string_view folder, std::int16_t seed)
{
    const std::string trailer = makeTrailer(title, folder, seed);
    std::ofstream out(path, std::ios::binary | std::ios::app);
    if (out)
        out.write(trailer.data(), static_cast<std::streamsize>(trailer.size()));
    // Closing flushes the buffer, so a write that fails only then is still caught below.
    if (out)
        out.close();
    if (!out)
        throw UninstallError(ErrorNumber::fileNotWritten,
            "cannot append the trailer to " + path + ": " + std::strerror(errno));
}

std::string removeCarriageReturns(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (c != '\r')
            out.push_back(c);
    return out;
}

} // namespace tarnwick
