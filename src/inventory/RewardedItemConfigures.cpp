/*
 * Reads the reward catalogue from JSON at the first call of Shipped, and finds entries by type
 * with the first one as fallback.
 */
#include "inventory/RewardedItemConfigures.h"

#include "config/Lookup.h"
#include "engine/resources/Json.h"

namespace Lumo
{

const RewardedItemConfigures& RewardedItemConfigures::Shipped()
{
    // Built once and kept until the program ends, so pointers to its entries stay valid.
    static const RewardedItemConfigures catalogue = [] {
        RewardedItemConfigures loaded;
        for (const Json& item : Json::Load("Data/Catalogues/rewards")["rewards"].Items())
            loaded.rewardedItems.push_back({item["type"].Text(), item["name"].Text(), item["icon"].Text()});
        return loaded;
    }();
    return catalogue;
}

const RewardedItemField* RewardedItemConfigures::GetRewardedItemByType(std::string_view type) const
{
    const RewardedItemField* found = FindBy(rewardedItems, &RewardedItemField::type, type);
    return found || rewardedItems.empty() ? found : &rewardedItems.front();
}

} // namespace Lumo
