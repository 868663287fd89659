/*
 * Keeps what each booster's packs cost and finds a booster's packs by its type.
 */
#pragma once

#include "config/Lookup.h"

#include <string>
#include <string_view>

namespace Lumo
{

struct BuyBoosterPrice
{
    int amount = 0;
    /// In coins.
    int price = 0;
};

struct BuyBoosterData
{
    std::string boosterType;
    std::vector<BuyBoosterPrice> prices;
};

/// What boosters cost.
struct BuyBoosterConfigures
{
    std::vector<BuyBoosterData> configures;

    // Null for an unknown type; the pointer leads into `configures` and lasts only while that list
    // is unchanged.
    const BuyBoosterData* GetConfiguresByBoosterType(std::string_view type) const
    {
        return FindBy(configures, &BuyBoosterData::boosterType, type);
    }
};

} // namespace Lumo
