/*
 * Sells packs of one booster for coins during a level. Configuring the popup sets the booster and
 * fills the rows; a pressed row comes back with its pack, which is paid for, reported, granted,
 * used once and shown flying in before the popup closes. The booster type set there decides what
 * is granted, so it must be set before a sale.
 */
#include "shop/boosters/BuyBooster_GUI.h"

#include "analytics/AnalyticsHelper.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "inventory/Inventory.h"
#include "level/GameManager.h"
#include "shop/boosters/GUIBoosterItem.h"
#include "ui/overlay/GlobalUIManager.h"
#include "ui/rewards/GUIRewardCollector.h"

namespace Lumo
{

void BuyBooster_GUI::Configure(InventoryItemType boosterType, const std::vector<BoosterItem>& packs)
{
    m_BoosterType = boosterType;
    if (const BoosterField* booster = BoosterConfigures::Get().GetBoosterById(Inventory::GetItemId(boosterType)))
        booster->Present(*titleText, *descriptionText, *descriptionImage);
    for (std::size_t i = 0; i < rows.size(); ++i)
    {
        // With two packs and three rows, index 2 fails the test and the third row is switched off.
        rows[i]->Owner().SetActive(i < packs.size());
        if (i < packs.size())
            rows[i]->Configure(packs[i]);
    }
}

void BuyBooster_GUI::HandlePressedBuy(const BoosterItem& pack)
{
    // A press that arrives once the popup is closed must not charge again.
    if (!IsOpen())
        return;
    const bool paid = Pay(pack.price);
    // Both outcomes are reported, so this stands before the early return.
    Analytics::AnalyticsHelper::BuyBooster(pack.id, pack.amount, pack.price,
                                           paid ? "payment_successfull" : "not_enough_coin");
    if (!paid)
        return;

    Inventory::Instance().AddItem(m_BoosterType, pack.amount);
    GameManager::s_Instance->UseBooster(m_BoosterType);
    GlobalUIManager::Instance().rewardCollector->Collect({0, 0}, std::vector<InventoryReward>{{pack.id, pack.amount}});
    Close();
}

void BuyBooster_GUI::Close()
{
    if (!IsOpen())
        return;
    SetOpen(false);
    Hide();
}

} // namespace Lumo
