#include "shop/coin_shop/GUIPurchaseSuccess.h"

#include "shop/Goods.h"
#include "ui/overlay/GlobalUIManager.h"
#include "ui/rewards/GUIRewardCollector.h"
#include "ui/rewards/GUIRewardedItem.h"

namespace Lumo::Shop
{

void GUIPurchaseSuccess::Configure(std::vector<InventoryReward> rewards)
{
    list->Clear();
    for (const InventoryReward& reward : rewards)
        list->AddReward(reward.id, reward.amount);

    // It has no counter, and would fly to the coins.
    std::erase_if(rewards, [](const InventoryReward& reward) { return reward.id == Goods::NO_ADS; });
    // The shop has just granted them, and the purse is read again before the thanks opens: it keeps the old total
    // until they land.
    GlobalUIManager::Instance().rewardCollector->HoldGranted(rewards);
    m_Rewards = std::move(rewards);
}

void GUIPurchaseSuccess::OnAnimationInEnd()
{
    GUIBasePopup::OnAnimationInEnd();
    // Once only, though another popup may push this one out and let it back in. They fly from the row that lists them,
    // below the thanks and the cat.
    if (!m_Rewards.empty())
        GlobalUIManager::Instance().rewardCollector->CollectHeld(list->Owner().Position(),
                                                                 std::exchange(m_Rewards, {}));
}

} // namespace Lumo::Shop
