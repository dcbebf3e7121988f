// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#include "match/RunTimeError.h"

namespace tarnwick {

namespace {
constexpr int errOverflow = 6;
constexpr int errSubscriptOutOfRange = 9;
} // namespace

RunTimeError RunTimeError::overflow()
{
    // The macro expands to the English text alone, so what() carries "Overflow" untranslated and
    // the context string is dropped before compilation. The number travels separately, through
    // number().
    return RunTimeError(errOverflow, RULES_TEXT("tarnwick::GameHost", "Overflow"));
}

RunTimeError RunTimeError::subscriptOutOfRange()
{
    return RunTimeError(
        errSubscriptOutOfRange, RULES_TEXT("tarnwick::GameHost", "Subscript out of range"));
}

} // namespace tarnwick
