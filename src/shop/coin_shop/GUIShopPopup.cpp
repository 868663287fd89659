/*
 * Fills the shop with a card for each configured deal, buys the deal whose card is pressed, and
 * opens the popup for the outcome. Cards are reused between openings, in one pool for bundles and
 * one for the rest, and an inactive card counts as spare. The completion callback runs after each
 * handled answer and again when the shop has slid out, so it must bear repeated calls. The coin
 * counter is brought above the popup once the shop is in, and on the map goes back below as it
 * leaves.
 */
#include "shop/coin_shop/GUIShopPopup.h"

#include "analytics/EventBuilder.h"
#include "config/RemoteConfigManager.h"
#include "core/Const.h"
#include "core/Logger.h"
#include "core/SceneNames.h"
#include "inventory/Inventory.h"
#include "shop/Goods.h"
#include "shop/InAppManager.h"
#include "shop/coin_shop/GUIPurchaseSuccess.h"
#include "shop/coin_shop/GUIShopPopup_DealItem.h"
#include "ui/overlay/GlobalUIManager.h"
#include "ui/rewards/GUIRewardCollector.h"
#include "ui/screens/ScreenManager.h"

namespace Lumo
{

void GUIShopPopup::Configure(Callback onCompleteBuying)
{
    m_OnCompleteBuying = std::move(onCompleteBuying);
    // This returns every card to its pool, so it must come before the loop that takes them out
    // again.
    for (Object* card : container->Children())
        card->SetActive(false);

    const auto& deals = RemoteConfigManager::Instance().ShopConfigures().configures;
    for (std::size_t i = 0; i < deals.size(); ++i)
    {
        GUIShopPopup_DealItem& card = SpareCard(deals[i].type);
        // Must happen before the next card is looked for, or the same one would be handed out
        // twice.
        card.Owner().SetActive(true);
        // A reused card still has its place from last time, and the two kinds come from separate
        // pools, so each is moved to its deal's position.
        card.Owner().SetSiblingIndex(int(i));
        // With six pictures, the deal at index 8 takes the one at index 5.
        card.Configure(deals[i], coinPackIcons[std::min(i, coinPackIcons.size() - 1)]);
    }
}

GUIShopPopup_DealItem& GUIShopPopup::SpareCard(IAPShopConfigures_ItemType kind)
{
    // Any kind other than a bundle gets the normal card.
    const bool bundle = kind == IAPShopConfigures_ItemType::BUNDLE;
    Cards& cards = bundle ? m_BundleDealItems : m_NormalDealItems;
    for (const auto& card : cards)
        if (!card->Owner().IsActiveSelf())
            return *card;

    auto& card = *(bundle ? bundleCard : normalCard).Instantiate(container).Get<GUIShopPopup_DealItem>();
    // Subscribed only when the card is made: a reused card still has this listener, and a second
    // would buy twice on one press.
    card.onBuying.Subscribe(*this, &GUIShopPopup::HandleOnBuying);
    return *cards.emplace_back(card);
}

void GUIShopPopup::HandleOnBuying(const IAPShopConfigures_ItemData& deal, GUIShopPopup_DealItem& card)
{
    Logger::e("Purchase: {}", deal.productId);
    // The answer may come long after the press, when the card shows another deal or is gone. So
    // the deal is copied, and the card is held by a reference that is tested before use.
    const auto handleAnswer = [this, deal, card = Ref(card)](bool success, const std::string& productId,
                                                             const std::vector<InventoryReward>& given) {
        // An answer about another product changes neither the card nor the popups.
        if (productId != deal.productId)
            return;
        if (card)
            card->ChangeButtonMessage(success ? InAppManager::Instance().GetProductPrice(productId) : "Retry");
        success ? HandleBuyingSuccess(deal, given) : HandleBuyingFailed();
    };
    InAppManager::Instance().BuyConsumable(deal.productId, Guarded(*this, handleAnswer), {Goods::Sale::Kind::Deal});
}

void GUIShopPopup::HandleBuyingSuccess(const IAPShopConfigures_ItemData& deal, std::vector<InventoryReward> rewards)
{
    // Has to come before the rewards are moved into the popup below.
    Goods::ReportPurchase("buy_coin", deal.productId, "iap_shop", rewards);

    // An approval that was put off can come in a scene that shows no popups.
    if (ScreenManager* popups = GlobalUIManager::Instance().PopupManager())
    {
        popups->GetScreenByName<Shop::GUIPurchaseSuccess>(Const::POPUP_PURCHASED_COIN).Configure(std::move(rewards));
        popups->AddPopup(Const::POPUP_PURCHASED_COIN, PopupAction::FORCE);
    }
    // Runs even when there was no popup manager to show the thanks.
    Invoke(m_OnCompleteBuying);
}

void GUIShopPopup::HandleBuyingFailed()
{
    if (ScreenManager* popups = GlobalUIManager::Instance().PopupManager())
        popups->AddPopup(Const::POPUP_PURCHASED_FAILED, PopupAction::FORCE);
    Invoke(m_OnCompleteBuying);
}

// The amounts and the ids are joined from the same list, and the price is the remote config's, not
// the store's.
void GUIShopPopup::LogEventSaleOff(std::string_view productId, const std::vector<InventoryReward>& rewards)
{
    Analytics::EventBuilder(Const::KEY_SALE_OFF)
        .Level()
        .Add("product_id", productId)
        .Add("number", Goods::JoinAmounts(rewards))
        .Add("price", RemoteConfigManager::Instance().GetProductPrice(productId))
        .Add("items", Goods::JoinIds(rewards))
        .Player()
        .Send();
}

void GUIShopPopup::OnAnimationInEnd()
{
    GUIBasePopup::OnAnimationInEnd();
    GUIRewardCollector& collector = *GlobalUIManager::Instance().rewardCollector;
    // The player sees the coin total over the open shop, where bought coins will land.
    collector.ShowCoinGroup();
    collector.OrderCoinGroupAbovePopup();
}

void GUIShopPopup::OnAnimationOut()
{
    GUIBasePopup::OnAnimationOut(); // In a level, this hides the coin counter.
    if (Scenes::ActiveName() == SceneNames::MAP)
        GlobalUIManager::Instance().rewardCollector->OrderCoinGroupBelowPopup();
}

void GUIShopPopup::OnAnimationOutEnd()
{
    GUIBasePopup::OnAnimationOutEnd();
    // Runs however the shop was closed, whether or not something was bought.
    Invoke(m_OnCompleteBuying);
}

} // namespace Lumo
