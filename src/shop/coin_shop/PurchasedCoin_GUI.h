/*
 * Declares the purchase result popup and its builder, which sets the public references that
 * Configure then relies on.
 */
#pragma once

#include "shop/IAPShopConfigures.h"
#include "ui/screens/GUIBasePopup.h"

namespace Lumo
{

class GUIRewardList;
class GUIRewardedItem;

/// Tells how a purchase went, and what it brought.
class PurchasedCoin_GUI : public GUIBasePopup
{
public:
    enum class PurchasedState
    {
        SUCCEED,
        FAILED
    };

    Ref<Object> succeedGroup;
    Ref<Object> failedGroup;
    Ref<GUIRewardedItem> coinItem;
    Ref<GUIRewardList> boosters;

    void Configure(PurchasedState state, const IAPShopConfigures_ItemData& deal, Callback onAnimationOutEnd);

    void OnAnimationOutEnd() override;

private:
    // Replaced by each Configure, and run once the closing animation has ended, whichever state
    // was shown.
    Callback m_OnClosed;
};

/// "Popup_PurchasedCoin"
PurchasedCoin_GUI& BuildPurchasedCoinPopup(Object& parent);

} // namespace Lumo
