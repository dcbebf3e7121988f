// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#pragma once

#include "uninstall/RunTexts.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The 80 bytes at the end of the uninstaller's executable: a 30-byte folder field, then a
// 50-byte title field, each scrambled as a whole. Readers and the installer's stamping
// program both use these functions, so the format lives in one place.
namespace tarnwick {

constexpr std::int16_t trailerSeed = 73;
constexpr std::size_t folderFieldLength = 30;
constexpr std::size_t titleFieldLength = 50;
constexpr std::size_t trailerLength = folderFieldLength + titleFieldLength;
/// Values shorter than their field are padded with this code; decoding drops every one.
constexpr char fieldPad = '\r';
/// Positions and lengths are 16-bit; a longer text cannot be decoded.
constexpr std::size_t maxScrambledLength = 32767;

/// Decodes `text` in place and returns the result: from the right, each code minus the decoded
/// code to its right, the chain starting at `seed`. Throws UninstallError (TrailerDamaged) when
/// a step leaves 0 to 255, leaving `text` unchanged; TextTooLong above 32,767 characters. The
/// description is worded through texts (context "Startup").
std::string Descramble(
    std::string &text, std::int16_t seed = trailerSeed, const RunTexts &texts = RunTexts());

/// The inverse of Descramble for one field: `value` padded with carriage returns to
/// `fieldLength`, then each code plus the code to its right, the last plus `seed`. Throws
/// UninstallError (ValueDoesNotFit), naming `fieldName`, when the value is longer than the
/// field or a sum leaves 0 to 255.
std::string scrambleField(
    std::string_view value, std::size_t fieldLength, std::int16_t seed, std::string_view fieldName);

/// The 80-byte trailer for a product title (at most 50 characters) and the record's folder
/// relative to the uninstaller's folder (at most 30). Throws UninstallError (ValueDoesNotFit)
/// with a message saying which value does not fit and why.
std::string makeTrailer(
    std::string_view title, std::string_view folder, std::int16_t seed = trailerSeed);

/// Appends makeTrailer's bytes to the file at `path`. The trailer is built first, so a value
/// that does not fit leaves the file untouched. Throws UninstallError on a write failure.
void stampTrailer(const std::string &path, std::string_view title, std::string_view folder,
    std::int16_t seed = trailerSeed);

/// `text` without any carriage return.
std::string removeCarriageReturns(std::string_view text);

} // namespace tarnwick
