/*
 * Sells the removal of ads as a lasting purchase. OnShow settles which pack is offered and writes
 * its price, and RemoveAds buys that pack, reports the sale and closes the popup if it is still
 * there.
 */
#include "shop/offers/Remove_AdsGUIPopup.h"

#include "analytics/AnalyticsHelper.h"
#include "config/RemoteConfigManager.h"
#include "engine/ui/Label.h"
#include "shop/Goods.h"
#include "shop/IAPScript.h"
#include "shop/InAppManager.h"

namespace Lumo
{

using IAPScriptConst::SCRIPT_NAME_REMOVE_ADS;

void Remove_AdsGUIPopup::OnShow()
{
    constexpr int FIRST_PACK = 1;
    // A pack from Configure, or one found at an earlier showing, is kept and not looked up again.
    if (!m_IAPPackData)
        if (const IAPPack_Data* pack =
                RemoteConfigManager::Instance().IAPPacks().GetPackByRefId(SCRIPT_NAME_REMOVE_ADS, FIRST_PACK))
            Configure(*pack);
    if (m_IAPPackData)
        priceText->SetText(InAppManager::Instance().GetProductPrice(m_IAPPackData->productId));
}

void Remove_AdsGUIPopup::RemoveAds()
{
    // Without a pack or a price there is nothing to buy yet, and the pack is dereferenced below.
    if (!m_IAPPackData || priceText->Text().empty())
        return;

    // The purchase counts even if this popup has gone with its scene by the time that it is approved.
    InAppManager::Instance().BuyNonConsumable(
        m_IAPPackData->productId,
        [popup = Ref(this)](bool success, const std::string& productId, const std::vector<InventoryReward>&) {
            if (!success)
                return;
            Analytics::AnalyticsHelper::RemoveAds(SCRIPT_NAME_REMOVE_ADS, productId,
                                                  RemoteConfigManager::Instance().GetProductPrice(productId));
            // Closing is the one step that needs the popup, so the report comes before this test.
            if (popup && popup->IsVisible())
                popup->Close();
        },
        {Goods::Sale::Kind::Pack, std::string(SCRIPT_NAME_REMOVE_ADS), m_IAPPackData->refId});
}

} // namespace Lumo
