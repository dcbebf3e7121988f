// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#pragma once

#include "pads/PadInput.h"

#include <string>

namespace tarnwick {

inline constexpr int noSlot = -1;

/// The slot of the key table that an input of the pad on a seat (1 or 2) holds, or noSlot.
/// Movement and fire belong to the seat's player and hold nothing while that player is the
/// computer (by strPlayers); Start and Back are the game's Esc and F2 for every seat.
int slotFor(int seat, const std::string &players, PadInput input);

/// The input a button comes to.
PadInput inputOf(PadButton button);

} // namespace tarnwick
