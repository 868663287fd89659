#include "level/popups/GUIBuyingPopup.h"

#include "inventory/Inventory.h"
#include "level/GameManager.h"
#include "ui/overlay/GlobalUIManager.h"
#include "ui/rewards/GUIRewardCollector.h"

namespace Lumo
{

void GUIBuyingPopup::OnAnimationInEnd()
{
    GUIChoicePopup::OnAnimationInEnd();
    StartRoutine(ShowPurse());
}

Routine GUIBuyingPopup::ShowPurse()
{
    // Rewards that are still flying have the purse out, and put it away when they have landed.
    GUIRewardCollector& collector = *GlobalUIManager::Instance().rewardCollector;
    co_await Until([&collector] { return !collector.IsCollecting(); });
    if (!IsVisible())
        co_return;
    collector.UpdateCoin();
    collector.ShowCoinGroup();
    collector.OrderCoinGroupAbovePopup();
}

bool GUIBuyingPopup::Pay(int price)
{
    if (!IsOpen())
        return false;

    if (Inventory::Instance().GetAmount(InventoryItemType::Coin) < price)
    {
        // The visit ends when the shop says so or, offline, when this popup is shown again.
        SetOpen(false);
        GameManager::s_Instance->OpenShop(Guarded(*this, [this] { SetOpen(true); }));
        return false;
    }

    Inventory::Instance().UseItem(InventoryItemType::Coin, std::max(price, 0));
    GlobalUIManager::Instance().rewardCollector->UpdateCoin();
    return true;
}

} // namespace Lumo
