// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#include "pads/SharedSlots.h"

#include "match/MatchVars.h"

namespace tarnwick {

namespace {
// Keeps which slots the keyboard and the pads hold, each in its own set, and writes the key table
// where a pad's hold begins, ends or outlasts a key.
bool inTable(int code)
{
    return code >= 0 && code < keyCount;
}
} // namespace

void SharedSlots::keyPressed(int code)
{
    // A bitset throws on a position out of range, hence the test.
    if (inTable(code))
        byKeys.set(code);
}

void SharedSlots::keyReleased(int code)
{
    if (!inTable(code))
        return;
    byKeys.reset(code);
    if (byPads.test(code))
        intKeys[code] = vbTrue;
}

void SharedSlots::setPadHeld(int code, bool held)
{
    if (!inTable(code))
        return;
    byPads.set(code, held);
    if (held)
        intKeys[code] = vbTrue;
    else if (!byKeys.test(code))
        intKeys[code] = vbFalse;
}

void SharedSlots::forgetAll()
{
    byKeys.reset();
    byPads.reset();
}

} // namespace tarnwick
