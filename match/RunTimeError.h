// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#pragma once

#include <stdexcept>
#include <string>

/// Marks an English description for the translators' tools, which read it as they read
/// QT_TRANSLATE_NOOP; the text itself is unchanged. The error box looks it up in the context.
#define RULES_TEXT(context, english) english

namespace tarnwick {

/// A run-time error of the rules, carrying the classic error number and its description
/// ("Overflow", ...). The procedures that trap errors show what() and return.
class RunTimeError : public std::runtime_error
{
public:
    RunTimeError(int number, const std::string &description)
        : std::runtime_error(description), errorNumber(number)
    { }
    int number() const { return errorNumber; }

    static RunTimeError overflow();
    static RunTimeError subscriptOutOfRange();

private:
    int errorNumber;
};

} // namespace tarnwick
