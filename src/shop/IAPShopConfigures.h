#pragma once

#include "inventory/InventoryReward.h"

#include <string>
#include <string_view>
#include <vector>

namespace Lumo
{

enum class IAPShopConfigures_ItemType
{
    NORMAL = 0,
    BUNDLE = 1
};

struct IAPShopConfigures_Reward
{
    /// "coin", "noads", "unlimited_live_duration" or the id of an inventory item.
    std::string type;
    int amount = 0;
};

/// One deal of the coin shop.
struct IAPShopConfigures_ItemData
{
    IAPShopConfigures_ItemType type = IAPShopConfigures_ItemType::NORMAL;
    std::string title;
    std::string banner;
    std::string productId;
    std::string productType;
    int price = 0;
    int sortingOrder = 0;
    std::vector<IAPShopConfigures_Reward> rewardItems;

    bool ContainReward(std::string_view rewardType) const;
    /// What buying it gives, as the inventory counts it.
    std::vector<InventoryReward> Rewards() const;
};

/// The coin shop's deals, in the order in which it lists them.
struct IAPShopConfigures
{
    std::vector<IAPShopConfigures_ItemData> configures;

    const IAPShopConfigures_ItemData* GetDataByProductId(std::string_view id) const;
};

} // namespace Lumo
