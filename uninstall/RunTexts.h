// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

/// Marks an English text of the core for the translators' tools, which read it as they read
/// QT_TRANSLATE_NOOP; the text itself is unchanged. The context is "RemovalRun" for the removal
/// run's texts and "Startup" for the errors of reading the trailer.
#define RUN_TEXT(context, english) english

namespace tarnwick {

/// The texts of one context the core shows, in the player's language. The window looks each
/// English text up; without a translation, and in the core's own tests, the English stays as
/// it is.
class RunTexts
{
public:
    virtual ~RunTexts() = default;

    /// The text in the player's language.
    virtual std::string translated(const char *english) const { return english; }
    /// translated(english) with %1 to %9 replaced by args, in one pass, so that an argument
    /// that itself holds "%2" stays as it is.
    std::string format(const char *english, std::initializer_list<std::string_view> args) const;
};

} // namespace tarnwick
