/*
 * Finds a booster's entry by level or by booster id, searching one list both ways.
 */
#pragma once

#include "config/Lookup.h"

#include <string>
#include <string_view>

namespace Lumo
{

struct UnlockBoosterData
{
    std::string boosterId;
    int levelIndex = 0;
    int bonusBoosterAmount = 0;
};

/// The level at which each booster is introduced.
struct UnlockBoosterConfigures
{
    std::vector<UnlockBoosterData> configures;

    // Null if no entry has exactly this level. The pointer leads into `configures`, so it must not
    // outlive a change to that list.
    const UnlockBoosterData* GetUnlockBoosterDataByLevel(int level) const
    {
        return FindBy(configures, &UnlockBoosterData::levelIndex, level);
    }
    const UnlockBoosterData* GetUnlockBoosterDataByBooster(std::string_view boosterId) const
    {
        return FindBy(configures, &UnlockBoosterData::boosterId, boosterId);
    }
};

} // namespace Lumo
