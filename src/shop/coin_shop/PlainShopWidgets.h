#pragma once

#include "core/BaseBehaviour.h"
#include "inventory/InventoryReward.h"
#include "shop/IAPShopConfigures.h"
#include "ui/screens/GUIBasePopup.h"

// The parts of a plainer shop than the one in use. No scene has them at present.
namespace Lumo
{

class Button;
class GUIRewardList;
class GUIRewardedItem;
class Image;
class Label;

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
    Callback m_OnClosed;
};

struct CoinItem
{
    std::string productId;
    std::vector<InventoryReward> rewardedItems;
};

/// A row that sells one product, and leaves the granting to its listener.
class GUICoinItem : public BaseBehaviour
{
public:
    using BuyingAnswer = std::function<void(bool success, const std::vector<InventoryReward>& rewards)>;

    Ref<Image> icon;
    Ref<Label> descriptionText;
    Ref<Button> buyButton;

    void Configure(const CoinItem& item, std::string_view picture, std::string_view description, std::string_view price,
                   BuyingAnswer onBuying, bool isConsumableType);
};

/// Folds a card of a list away, and out again.
class GUIShopPopup_ItemScaler : public BaseBehaviour
{
public:
    enum class HeightConfigure
    {
        NORMAL,
        WITH_HEADER,
        HIDED
    };

    float normalHeight = 0;
    float heightWithHeader = 0;

    void ConfigureHeight(HeightConfigure height);
    /// Smoothly, with a fade.
    void ScaleYTo(float factor);
    /// In steps.
    Routine DoScaleYTo(float factor);

private:
    void SetFold(float scaleY);

    float m_CurrentHeight = 0;
};

/// "Popup_PurchasedCoin"
PurchasedCoin_GUI& BuildPurchasedCoinPopup(Object& parent);
GUICoinItem& BuildCoinItem(Object& parent, Vec2 at);

} // namespace Lumo
