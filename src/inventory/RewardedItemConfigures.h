#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Lumo
{

struct RewardedItemField
{
    /// The reward's id.
    std::string type;
    std::string name;
    /// The name of a picture.
    std::string icon;
};

/// How each kind of reward is named and pictured.
struct RewardedItemConfigures
{
    std::vector<RewardedItemField> rewardedItems;

    /// The catalogue "Data/Catalogues/rewards".
    static const RewardedItemConfigures& Shipped();

    /// The first entry stands in for an unknown id; none only if the catalogue is empty.
    const RewardedItemField* GetRewardedItemByType(std::string_view type) const;
};

} // namespace Lumo
