// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#include "match/ShotPool.h"

#include "match/Integer16.h"
#include "match/MatchRules.h"
#include "match/RunTimeError.h"

#include <cstdint>
#include <limits>

namespace tarnwick {

namespace {
constexpr std::size_t highestIndex = std::numeric_limits<std::int16_t>::max();
}

std::vector<ShotRec> newShotPool()
{
    return std::vector<ShotRec>(poolStartSlots);
}

std::size_t takeSlot(std::vector<ShotRec> &pool)
{
    for (std::size_t i = 0; i < pool.size(); ++i) {
        if (!isTrue(pool[i].Active))
            return i;
    }
    const std::size_t newIndex = pool.size();
    const std::size_t newSize = pool.size() + poolGrowth;
    // Tests the last new index, not the size. Starting at 6 and growing by 3, a pool can reach
    // 32766 slots; the next growth would need index 32768 and throws before the resize.
    if (newSize - 1 > highestIndex)
        throw RunTimeError::overflow();
    // May move the slots in memory, so a reference taken earlier from slotAt no longer holds,
    // while an index does.
    pool.resize(newSize);
    return newIndex;
}

ShotRec &slotAt(std::vector<ShotRec> &pool, std::size_t index)
{
    if (index >= pool.size())
        throw RunTimeError::subscriptOutOfRange();
    return pool[index];
}

} // namespace tarnwick
