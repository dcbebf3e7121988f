// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#pragma once

#include "match/MatchRules.h"
#include "match/MatchVars.h"

#include <bitset>

namespace tarnwick {

using KeyTable = decltype(MatchVars::intKeys);

/// The key table written from two sides, the keyboard and the pads: a slot is held while
/// either side holds it, so that one letting go never drops the other's hold. The keyboard
/// keeps writing the table itself (keyDown, keyUp of the rules); it only tells this class
/// afterwards. Codes outside the table are ignored, as the table ignores them.
class SharedSlots
{
public:
    explicit SharedSlots(KeyTable &table) : intKeys(table) { }

    /// After keyDown wrote the slot.
    void keyPressed(int code);
    /// After keyUp cleared the slot: a pad's hold on it comes back at once.
    void keyReleased(int code);
    void setPadHeld(int code, bool held);
    /// The match start cleared the whole table: neither side holds anything any more.
    void forgetAll();

private:
    KeyTable &intKeys;
    std::bitset<keyCount> byKeys;
    std::bitset<keyCount> byPads;
};

} // namespace tarnwick
