/*
 * Fills one shop card from a deal and raises onBuying with that deal when the player buys.
 * Configure takes a copy of the deal, which the reward list and Buy read later, so it has to run
 * before either. The price text comes from the store, and an empty one keeps Buy from raising
 * anything.
 */
#include "shop/coin_shop/GUIShopPopup_DealItem.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "shop/Goods.h"
#include "shop/InAppManager.h"
#include "ui/rewards/GUIRewardedItem.h"

#include <fmt/core.h>

namespace Lumo
{

void GUIShopPopup_DealItem::Configure(const IAPShopConfigures_ItemData& deal, std::string_view packIcon)
{
    m_Data = deal;
    const std::string price = InAppManager::Instance().GetProductPrice(deal.productId);
    m_CanBuy = !price.empty();
    priceText->SetText(price);
    titleText->SetText(deal.title);

    if (deal.type == IAPShopConfigures_ItemType::NORMAL)
        backgroundImage->SetPicture(deal.banner.empty() ? normalBackground : specialBackground);
    if (bundleIcon)
        bundleIcon->SetPicture(packIcon);
    tagText->SetText(deal.banner);
    tagText->Owner().Parent()->SetActive(!deal.banner.empty());
    ConfigureRewardItems(packIcon);
}

void GUIShopPopup_DealItem::ConfigureRewardItems(std::string_view packIcon)
{
    // A card can be filled again for another deal, so the badge and the list are reset first.
    // Unlimited lives with an amount of 2 read "2H" on the badge and add nothing to the list.
    Object& livesBadge = *liveText->Owner().Parent();
    livesBadge.SetActive(false);
    rewards->Clear();
    for (const auto& [type, amount] : m_Data.rewardItems)
    {
        if (type == Goods::UNLIMITED_LIVES)
        {
            livesBadge.SetActive(true);
            liveText->SetText(fmt::format("{}H", amount));
        }
        else if (type == COIN_ID && m_Data.type == IAPShopConfigures_ItemType::NORMAL)
            rewards->Add(packIcon, std::to_string(amount));
        else
            rewards->AddReward(type, amount).text->SetText(std::to_string(amount));
    }
}

void GUIShopPopup_DealItem::Buy()
{
    if (m_CanBuy)
        onBuying.Raise(m_Data, *this);
}

void GUIShopPopup_DealItem::ChangeButtonMessage(std::string_view text)
{
    priceText->SetText(text);
}

} // namespace Lumo
