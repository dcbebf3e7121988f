// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#pragma once

#include "uninstall/RunTexts.h"

#include <string>

namespace tarnwick {

/// What the removal run does to its window. The dialog implements it; tests record the calls.
/// The window's texts are the run's texts in the player's language.
class RemovalWindow : public RunTexts
{
public:
    virtual ~RemovalWindow() = default;

    /// Enables or disables the whole window (disabled: no clicks, no keys, no closing).
    virtual void setWindowEnabled(bool enabled) = 0;
    /// The hourglass over the whole program, or the default pointer again.
    virtual void setBusyPointer(bool busy) = 0;
    /// The progress line, `lblConfirm`.
    virtual void setConfirmText(const std::string &text) = 0;
    virtual void hideYesButton() = 0;
    virtual void setNoCaption(const std::string &caption) = 0;
    /// Lets pending window events run (repainting, a refused close).
    virtual void processEvents() = 0;
};

} // namespace tarnwick
