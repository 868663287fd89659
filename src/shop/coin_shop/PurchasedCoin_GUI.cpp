/*
 * Shows the outcome of a purchase, with the coins and boosters of the deal, and tells a listener
 * when the popup has gone. BuildPurchasedCoinPopup has to run first, since it sets the references
 * that Configure uses. Configure replaces the stored callback, and OnAnimationOutEnd runs it.
 */
#include "shop/coin_shop/PurchasedCoin_GUI.h"

#include "inventory/InventoryReward.h"
#include "ui/kit/Kit.h"
#include "ui/rewards/GUIRewardedItem.h"

namespace Lumo
{

void PurchasedCoin_GUI::Configure(PurchasedState state, const IAPShopConfigures_ItemData& deal,
                                  Callback onAnimationOutEnd)
{
    m_OnClosed = std::move(onAnimationOutEnd);
    succeedGroup->SetActive(state == PurchasedState::SUCCEED);
    failedGroup->SetActive(state == PurchasedState::FAILED);

    // The first coin entry supplies the amount. Without one the coin item is hidden and the
    // iterator is not read.
    const auto coins = std::ranges::find(deal.rewardItems, COIN_ID, &IAPShopConfigures_Reward::type);
    coinItem->Owner().SetActive(coins != deal.rewardItems.end());
    if (coins != deal.rewardItems.end())
        coinItem->Configure("icons/coin", std::to_string(coins->amount));

    // The row needs at least two rewards: coins with one booster show it, coins alone do not.
    boosters->Owner().SetActive(deal.rewardItems.size() >= 2);
    boosters->Clear();
    for (const auto& [type, amount] : deal.rewardItems)
        if (type != COIN_ID)
            boosters->AddReward(type, amount);
}

void PurchasedCoin_GUI::OnAnimationOutEnd()
{
    // The listener runs before the base class finishes the closing.
    Invoke(m_OnClosed);
    GUIBasePopup::OnAnimationOutEnd();
}

PurchasedCoin_GUI& BuildPurchasedCoinPopup(Object& parent)
{
    auto [popup, content, title, close] =
        Kit::Popup<PurchasedCoin_GUI>(parent, "Popup_PurchasedCoin", {.title = "Your Purchase"});
    popup.succeedGroup = Kit::Group(content, "Succeeded");
    Kit::Glow(*popup.succeedGroup, {0, 190}, 420);
    popup.coinItem = Kit::RewardItem(*popup.succeedGroup, {0, 180}, 200);
    popup.boosters = Kit::RewardRow(*popup.succeedGroup, {0, -80}, 140);
    popup.failedGroup = Kit::Group(content, "Failed");
    Kit::Icon(*popup.failedGroup, "icons/alert", {0, 160}, 260);
    Kit::Body(*popup.failedGroup, "The purchase did not go through.", {0, -90});
    Kit::TextButton(content, Kit::Tone::Green, "OK", {0, -300}).OnClick(popup, &PurchasedCoin_GUI::Close);
    return popup;
}

} // namespace Lumo
