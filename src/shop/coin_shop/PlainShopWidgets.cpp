/*
 * Holds a purchase result popup, a row that sells one product, and a scaler that folds list cards.
 * The two builders create the widgets and wire up their references, and Configure then fills them,
 * so a widget shows nothing useful between the two calls. The row passes the store's answer to its
 * listener together with the rewards, and does not touch the inventory itself.
 */
#include "shop/coin_shop/PlainShopWidgets.h"

#include "shop/Goods.h"
#include "shop/InAppManager.h"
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

    // A deal without coins hides the coin item, and the end iterator must not be read, hence the
    // second check.
    const auto coins = std::ranges::find(deal.rewardItems, Goods::COIN, &IAPShopConfigures_Reward::type);
    coinItem->Owner().SetActive(coins != deal.rewardItems.end());
    if (coins != deal.rewardItems.end())
        coinItem->Configure("icons/coin", std::to_string(coins->amount));

    // Coins and one booster make two entries, so the row shows; coins alone leave it hidden.
    boosters->Owner().SetActive(deal.rewardItems.size() >= 2);
    boosters->Clear();
    for (const auto& [type, amount] : deal.rewardItems)
        if (type != Goods::COIN)
            boosters->AddReward(type, amount);
}

void PurchasedCoin_GUI::OnAnimationOutEnd()
{
    Invoke(m_OnClosed);
    GUIBasePopup::OnAnimationOutEnd();
}

void GUICoinItem::Configure(const CoinItem& item, std::string_view picture, std::string_view description,
                            std::string_view price, BuyingAnswer onBuying, bool isConsumableType)
{
    icon->SetPicture(picture);
    descriptionText->SetText(description);
    buyButton->label->SetText(price);
    // Dropped before the price is checked: a row that is filled again would otherwise buy once for
    // each subscription, and one that has lost its price would still sell.
    buyButton->onClick.Unsubscribe(*this);
    if (price.empty())
        return;

    // The item is captured by value, since the answer arrives after Configure has returned. A
    // failed purchase passes an empty reward list.
    const auto answer = Guarded(*this, [item, onBuying](bool success, const std::string&) {
        Invoke(onBuying, success, success ? item.rewardedItems : std::vector<InventoryReward>{});
    });
    // The kind of purchase is settled here, while the manager is looked up at the time of the
    // click.
    const auto buy = isConsumableType ? &InAppManager::BuyConsumable : &InAppManager::BuyNonConsumable;
    buyButton->onClick.Subscribe(*this, [=] { (InAppManager::Instance().*buy)(item.productId, answer); });
}

void GUIShopPopup_ItemScaler::ConfigureHeight(HeightConfigure height)
{
    m_CurrentHeight = height == HeightConfigure::WITH_HEADER ? heightWithHeader : normalHeight;
    SetFold(height == HeightConfigure::HIDED ? 0 : 1);
}

void GUIShopPopup_ItemScaler::ScaleYTo(float factor)
{
    constexpr float DURATION = 0.5f;
    Tweens::Value(
        Owner(), [this] { return Owner().LocalScale().y; }, [this](float y) { SetFold(y); }, factor, DURATION);
    Tweens::Fade(Owner().GetOrAdd<CanvasGroup>(), factor, DURATION);
}

Routine GUIShopPopup_ItemScaler::DoScaleYTo(float factor)
{
    constexpr float STEP = 0.05f;
    constexpr float STEP_SECONDS = 0.05f;
    // The step takes its sign from the remaining distance, so the same loop folds and unfolds. It
    // ends within one step of the target, and the SetFold after it removes the remainder.
    for (float y = Owner().LocalScale().y; std::abs(factor - y) > STEP;)
    {
        y += std::copysign(STEP, factor - y);
        SetFold(y);
        co_await Seconds(STEP_SECONDS);
    }
    SetFold(factor);
}

void GUIShopPopup_ItemScaler::SetFold(float scaleY)
{
    Owner().SetLocalScale({1, scaleY});
    // The layout height follows the scale: a height of 200 at scale 0.5 takes up 100.
    Owner().GetOrAdd<LayoutElement>().preferredHeight = m_CurrentHeight * scaleY;
}

PurchasedCoin_GUI& BuildPurchasedCoinPopup(Object& parent)
{
    auto [popup, content, title, close] =
        Kit::Popup<PurchasedCoin_GUI>(parent, "Popup_PurchasedCoin", {.title = "Your Purchase"});
    // Both outcomes share the same space, and Configure makes one of them active. The OK button
    // belongs to neither group, so it is there for both.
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

GUICoinItem& BuildCoinItem(Object& parent, Vec2 at)
{
    Object& card = Kit::Panel(parent, "ui/card", at, {800, 180}).Owner();
    auto& item = card.Add<GUICoinItem>();
    item.icon = Kit::Icon(card, "", {-295, 0}, 140);
    item.descriptionText = Kit::Body(card, "", {-50, 0}, {320, 140}, 46);
    item.buyButton = Kit::TextButton(card, Kit::Tone::Green, "Price", {250, 0}, {250, 120});
    return item;
}

} // namespace Lumo
