#pragma once

#include "inventory/InventoryReward.h"
#include "ui/screens/GUIBasePopup.h"

#include <vector>

namespace Lumo
{
class GUIRewardList;
}

namespace Lumo::Shop
{

/// Shows what was bought and flies it to the counters. The shop has granted it already.
class GUIPurchaseSuccess : public GUIBasePopup
{
public:
    Ref<GUIRewardList> list;

    void Configure(std::vector<InventoryReward> rewards);

    void OnAnimationInEnd() override;

private:
    std::vector<InventoryReward> m_Rewards;
};

/// It has nothing to do but close.
using GUIPurchaseFailed = GUIBasePopup;

} // namespace Lumo::Shop
