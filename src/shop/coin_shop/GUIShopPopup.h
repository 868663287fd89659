#pragma once

#include "engine/scene/Template.h"
#include "inventory/InventoryReward.h"
#include "shop/IAPShopConfigures.h"
#include "ui/screens/GUIBasePopup.h"

namespace Lumo
{

class GUIShopPopup_DealItem;

/// The coin shop: a card for each deal of the catalogue.
class GUIShopPopup : public GUIBasePopup
{
public:
    Ref<Object> container;
    Template normalCard;
    Template bundleCard;
    /// By the deal's position; the last serves any further deals.
    std::vector<std::string> coinPackIcons;

    /// The action runs after a purchase, after a failed one, and when the shop has slid out.
    void Configure(Callback onCompleteBuying);
    static void LogEventSaleOff(std::string_view productId, const std::vector<InventoryReward>& rewards);

    void OnAnimationInEnd() override;
    void OnAnimationOut() override;
    void OnAnimationOutEnd() override;

private:
    using Cards = std::vector<Ref<GUIShopPopup_DealItem>>;

    GUIShopPopup_DealItem& SpareCard(IAPShopConfigures_ItemType kind);
    void HandleOnBuying(const IAPShopConfigures_ItemData& deal, GUIShopPopup_DealItem& card);
    /// Shows what the deal has given.
    void HandleBuyingSuccess(const IAPShopConfigures_ItemData& deal, std::vector<InventoryReward> rewards);
    void HandleBuyingFailed();

    Cards m_NormalDealItems;
    Cards m_BundleDealItems;
    Callback m_OnCompleteBuying;
};

} // namespace Lumo
