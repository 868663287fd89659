#pragma once

#include "shop/IAPPackConfigures.h"
#include "ui/screens/GUIBasePopup.h"

#include <optional>

namespace Lumo
{

class Label;

/// Sells the end of banners and interstitials.
class Remove_AdsGUIPopup : public GUIBasePopup
{
public:
    Ref<Label> priceText;

    /// Without this, the popup offers the first "remove_ad" pack.
    void Configure(const IAPPack_Data& pack) { m_IAPPackData = pack; }
    void RemoveAds();

    void OnShow() override;

private:
    std::optional<IAPPack_Data> m_IAPPackData;
};

} // namespace Lumo
