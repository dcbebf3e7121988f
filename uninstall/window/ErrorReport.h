// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#pragma once

#include "uninstall/RunTexts.h"
#include "uninstall/UninstallError.h"

namespace tarnwick {

/// The core's texts of one context in the player's language, in the 8-bit encoding the core's
/// texts and paths are in.
class TranslatedTexts : public RunTexts
{
public:
    explicit TranslatedTexts(const char *textContext) : context(textContext) { }
    std::string translated(const char *english) const override;

private:
    const char *context;
};

/// The uninstaller's error report: "Error N: description" in the player's language on stderr
/// and in a critical box titled "Uninstall", which waits for OK.
void reportError(const UninstallError &error);

} // namespace tarnwick
