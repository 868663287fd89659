#pragma once

#include "config/Lookup.h"

#include <string>
#include <string_view>

namespace Lumo
{

struct BuyComboData
{
    std::string boosterType;
    /// In coins.
    int price = 0;
};

/// What it costs to fill a combo character at once.
struct BuyComboConfigures
{
    std::vector<BuyComboData> configures;

    const BuyComboData* GetConfiguresByBoosterType(std::string_view type) const
    {
        return FindBy(configures, &BuyComboData::boosterType, type);
    }
};

} // namespace Lumo
