// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#pragma once

#include "match/MatchVars.h"

#include <cstddef>
#include <vector>

namespace tarnwick {

/// A fresh pool for a match start: six free slots, every field 0.
std::vector<ShotRec> newShotPool();

/// Index of the first free slot. A full pool grows by three zeroed slots at its end and the
/// first new one is returned; growth that would need an index beyond 16 bits raises
/// "Overflow" and leaves the pool as it was.
std::size_t takeSlot(std::vector<ShotRec> &pool);

/// The slot at an index read earlier; raises "Subscript out of range" when the pool has since
/// been replaced by a smaller one.
ShotRec &slotAt(std::vector<ShotRec> &pool, std::size_t index);

} // namespace tarnwick
