/*
 * Answers questions about the coin shop's deals: which one sells a product, whether it holds a
 * reward, and what it gives.
 */
#include "shop/IAPShopConfigures.h"

#include "config/Lookup.h"

namespace Lumo
{

bool IAPShopConfigures_ItemData::ContainReward(std::string_view rewardType) const
{
    return FindBy(rewardItems, &IAPShopConfigures_Reward::type, rewardType) != nullptr;
}

std::vector<InventoryReward> IAPShopConfigures_ItemData::Rewards() const
{
    std::vector<InventoryReward> rewards;
    for (const IAPShopConfigures_Reward& reward : rewardItems)
        rewards.push_back({reward.type, reward.amount});
    return rewards;
}

// Points into configures, so it holds only until that list changes; null when no deal matches.
const IAPShopConfigures_ItemData* IAPShopConfigures::GetDataByProductId(std::string_view id) const
{
    return FindBy(configures, &IAPShopConfigures_ItemData::productId, id);
}

} // namespace Lumo
