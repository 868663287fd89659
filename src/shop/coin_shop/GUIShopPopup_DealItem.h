#pragma once

#include "core/BaseBehaviour.h"
#include "engine/core/Event.h"
#include "shop/IAPShopConfigures.h"

namespace Lumo
{

class GUIRewardList;
class Image;
class Label;

/// One card of the coin shop.
class GUIShopPopup_DealItem : public BaseBehaviour
{
public:
    Ref<Label> titleText;
    Ref<Label> priceText;
    Ref<GUIRewardList> rewards;
    // Each of these two is shown and hidden with its parent.
    Ref<Label> liveText;
    Ref<Label> tagText;
    Ref<Image> backgroundImage;
    std::string normalBackground;
    std::string specialBackground;
    /// On a bundle's card; a plain deal shows its pack icon in place of the coin.
    Ref<Image> bundleIcon;

    Event<const IAPShopConfigures_ItemData&, GUIShopPopup_DealItem&> onBuying;

    void Configure(const IAPShopConfigures_ItemData& deal, std::string_view packIcon);
    /// Does nothing while the store knows no price.
    void Buy();
    void ChangeButtonMessage(std::string_view text);

private:
    void ConfigureRewardItems(std::string_view packIcon);

    IAPShopConfigures_ItemData m_Data;
    bool m_CanBuy = false;
};

} // namespace Lumo
