/*
 * Works out what a paid product stands for and hands over its goods. `Hold` resolves the sale to a
 * kind, by the buyer's word or by a search of the configuration, and writes it into a record with
 * whatever may change before delivery. `Deliver` later reads that record, or searches again where
 * it names no kind, and passes control to one giver per kind. The givers change shared state, such
 * as the inventory, the savings and the current packages, and answer with an outcome and the list
 * of what was given. `Hold` must therefore run when the purchase is learnt of, before that state
 * moves on.
 */
#include "shop/Goods.h"

#include "ads/AdsManager_All.h"
#include "analytics/EventBuilder.h"
#include "config/RemoteConfigManager.h"
#include "core/Const.h"
#include "core/Logger.h"
#include "core/PlayerPrefConsts.h"
#include "core/PlayerPrefUtils.h"
#include "core/Text.h"
#include "events/LiveEvents.h"
#include "events/Packages.h"
#include "events/list/GUIUpComingEvents.h"
#include "events/money_tree/MoneyTreeConfigures.h"
#include "events/piggy_bank/PiggyBankConfigures.h"
#include "events/piggy_bank/PiggyBankSavings.h"
#include "inventory/Inventory.h"
#include "shop/IAPPackConfigures.h"
#include "shop/IAPScript.h"
#include "shop/IAPScriptsManager.h"
#include "shop/IAPShopConfigures.h"

#include <algorithm>

namespace Lumo::Goods
{
namespace
{

// The member pointer picks the column. For the rewards {"a", 50} and {"b", 2}, the ids give "a,b"
// and the amounts "50,2".
template <class T>
std::string Join(std::span<const InventoryReward> rewards, T InventoryReward::* field)
{
    std::vector<T> values;
    for (const InventoryReward& reward : rewards)
        values.push_back(reward.*field);
    return Text::Join(values, ",");
}

// For lists that hold their packages by pointer; each entry is dereferenced, so none may be null.
template <class Package>
bool Sells(const std::vector<Package>& packages, std::string_view productId)
{
    return std::ranges::any_of(packages, [productId](const auto& package) { return package->productId == productId; });
}

/// The money tree and the piggy bank have packs as well, but those only name their price.
bool PacksSell(const RemoteConfigManager& config, std::string_view kind, std::string_view productId)
{
    // The kind is looked up with `find`, so asking for a kind without packs adds no empty entry to
    // the map.
    const auto& packs = config.IAPPacks().configures;
    const auto found = packs.find(kind);
    return found != packs.end() && std::ranges::any_of(found->second, [productId](const IAPPack_Data& pack) {
               return pack.productId == productId;
           });
}

using enum PaidPurchases::Outcome;
using Kind = Sale::Kind;

// What a purchase's record says of its goods.
constexpr std::pair<Kind, std::string_view> KIND_NAMES[] = {{Kind::Deal, "deal"},
                                                            {Kind::Pack, "pack"},
                                                            {Kind::Bank, "bank"},
                                                            {Kind::Tree, "tree"},
                                                            {Kind::EarlyEvent, "event"}};
// These keys and the names above are stored with purchases. After a rename, a record written
// before it no longer names its kind, and `SaleIn` falls back to a search by product.
constexpr auto SELLS = "sells";
constexpr auto COINS = "coins";
constexpr auto PACKAGE = "package";
constexpr auto PACK_KIND = "kind";
constexpr auto REF_ID = "refId";

/// What a product is for sale as when no buyer says: the first that fits, in this order.
Sale SaleOf(std::string_view productId)
{
    // What is current comes before what is merely configured. A product that is both the current
    // tree's and the current bank's counts as the tree's, so a buyer that means the bank has to
    // say so.
    const RemoteConfigManager& config = RemoteConfigManager::Instance();
    const auto& tree = config.MoneyTree().currentData;
    const auto& bank = config.PiggyBank().currentData;
    if (config.ShopConfigures().GetDataByProductId(productId))
        return {Kind::Deal};
    if (tree && tree->productId == productId)
        return {Kind::Tree};
    // Without a running event the bank is passed over here, but the search of all its packages
    // further down can still find it.
    if (bank && bank->productId == productId && LiveEvents().GetPiggyBankEvent())
        return {Kind::Bank};
    if (UpComingEventSoldAs(productId))
        return {Kind::EarlyEvent};
    // From here on it is enough that some package is configured with the product, so a purchase
    // still finds its kind after its offer has ended.
    if (Sells(config.PiggyBank().configures, productId) ||
        PacksSell(config, IAPScriptConst::SCRIPT_NAME_COLLECT_PIGGY_BANK, productId))
        return {Kind::Bank};
    if (Sells(config.MoneyTree().configures, productId) ||
        PacksSell(config, IAPScriptConst::SCRIPT_NAME_RENEW_MONEY_TREE, productId))
        return {Kind::Tree};
    // The map is sorted by kind, so a product sold under both "out_of_move" and "sale_off_1"
    // resolves to "out_of_move", and within a kind to the first pack listed.
    for (const auto& [kind, packs] : config.IAPPacks().configures)
        for (const IAPPack_Data& pack : packs)
            if (pack.productId == productId)
                return {Kind::Pack, kind, pack.refId};
    // The default kind, `ByProduct`, here means that nothing sells the product.
    return {};
}

Sale SaleIn(const Json& held, std::string_view productId)
{
    // A record without a known kind is no error: the product is searched for as if no buyer had
    // spoken.
    const std::string sells = held[SELLS].Text();
    const auto found = std::ranges::find(KIND_NAMES, sells, &std::pair<Kind, std::string_view>::second);
    if (found == std::end(KIND_NAMES))
        return SaleOf(productId);
    // `Hold` writes the last two for a pack only, and only `GiveThePack` reads them.
    return {found->first, held[PACK_KIND].Text(), held[REF_ID].Int()};
}

Delivery GiveTheDeal(std::string_view productId)
{
    const IAPShopConfigures_ItemData* deal =
        RemoteConfigManager::Instance().ShopConfigures().GetDataByProductId(productId);
    // A default `Delivery` carries the outcome `Never`, here and in the givers below.
    if (!deal)
        return {};
    std::vector<InventoryReward> rewards = deal->Rewards();
    // Has to come before the move in the return, which empties the list.
    Grant(rewards);
    return {Given, std::move(rewards)};
}

/// As much as it held when the game learnt of the purchase, and no more than it holds now: a purchase that the game
/// learnt of at the same time may have paid those out already. What it holds now, for a purchase saved before that was
/// written down.
Delivery PayTheBank(const Json& held)
{
    const int now = PiggyBankSavings::Held();
    // With 500 written down and 300 held now, 300 are paid; with 200 written down and 500 held,
    // 200. `std::clamp` needs its upper bound to be no lower than 0, so the holding must not be
    // negative.
    const int coins = held.Has(COINS) ? std::clamp(held[COINS].Int(), 0, now) : now;
    PiggyBankSavings::Pay(coins);
    RemoteConfigManager::Instance().PiggyBank().HandleConditions();
    // `Grant` is not called for these coins: the list only tells the popup what `Pay` was asked
    // for.
    return {Given, {{COIN_ID, coins}}};
}

/// The package that it had when the game learnt of the purchase, if it has lost its own since.
Delivery RenewTheTree(const Json& held)
{
    MoneyTreeConfigures& tree = RemoteConfigManager::Instance().MoneyTree();
    // A package that the tree has now wins over the one written down.
    if (!tree.currentData && held.Has(PACKAGE))
    {
        // An unreadable record must not stop the delivery with an exception: it is logged, and the
        // tree then counts as having no package.
        try
        {
            tree.currentData = Packages::WithTriggers(tree.configures, LoadTriggers(held[PACKAGE]));
        }
        catch (const std::exception& error)
        {
            Logger::e("The package of a money tree's renewal is unreadable: {}", error.what());
        }
    }
    // Also reached when the record holds no package, or when no configured one matches its
    // triggers. `NotYet` instead of `Never` keeps this apart from a product that nothing sells.
    if (!tree.currentData)
    {
        Logger::d("The money tree has no package to renew yet");
        return {NotYet};
    }
    tree.RenewTree();
    return {Given};
}

Delivery UnlockTheEvent(std::string_view productId)
{
    // `Hold` writes only the kind for an event, so the event itself is looked up again by its
    // product. If none is sold as that product any more, nothing is unlocked.
    const EventInstance event = UpComingEventSoldAs(productId);
    if (!event)
        return {};
    UnlockEarly(event);
    return {Given};
}

// `sale` is taken by value because a second search may replace it. The kind and number that end up
// in it also decide which running offers are closed after the goods are given.
Delivery GiveThePack(std::string_view productId, Sale sale)
{
    // The number alone is not trusted to name the pack: it must also carry the product that was
    // paid for, since a new configuration may have given the number to another pack.
    const IAPPackConfigures& packs = RemoteConfigManager::Instance().IAPPacks();
    const IAPPack_Data* pack = packs.GetPackByRefId(sale.packKind, sale.refId);
    // A pack that the configuration no longer has under that number may still be on sale under another.
    if ((!pack || pack->productId != productId) && (sale = SaleOf(productId)).kind == Kind::Pack)
        pack = packs.GetPackByRefId(sale.packKind, sale.refId);
    // Also stops the case where the second search found a kind other than a pack, which leaves
    // `pack` as the first lookup had it.
    if (!pack || pack->productId != productId)
        return {};
    // The kind itself promises this, whether or not the pack lists "noads" among its rewards.
    if (sale.packKind == IAPScriptConst::SCRIPT_NAME_REMOVE_ADS)
        RemoveAds();
    // Rewards come first, then the bonus. An id in both lists stays as two entries, and each is
    // granted.
    std::vector<InventoryReward> goods;
    for (const auto* list : {&pack->rewards, &pack->bonus})
        for (const auto& [id, amount] : *list)
            goods.push_back({id, amount});
    Grant(goods);
    // With a copy, since ending one shortens the list.
    for (const IAPScript& script : std::vector(IAPScriptsManager::Instance().ActivingScripts()))
        if (script.name == sale.packKind && script.refId == pack->refId)
            EndSaleOff(script);
    return {Given, std::move(goods)};
}

} // namespace

void RemoveAds()
{
    // Saved at once, and before the banner is touched, so the switch is kept even where there is
    // no ads manager yet.
    PlayerPrefUtils::SetBool(PlayerPrefConsts::PLAYER_REMOVED_ADS, true);
    PlayerPrefUtils::Save();
    if (AdsManager_All::instance)
        AdsManager_All::instance->HideBanner();
}

void Grant(std::span<const InventoryReward> rewards)
{
    // An id belongs to the inventory only if turning it into a type and back yields the same id.
    // Without that round trip, an unknown id that maps to some fallback type would add the wrong
    // item. The amount of "noads" is ignored.
    for (const InventoryReward& reward : rewards)
        if (reward.id == NO_ADS)
            RemoveAds();
        else if (Inventory::GetItemId(Inventory::GetTypeById(reward.id)) == reward.id)
            Inventory::Instance().AddItem(Inventory::GetTypeById(reward.id), reward.amount);
        else
            // Hours of lives, say, are not coins.
            Logger::d("{} {} is no item of the inventory, and is only shown", reward.amount, reward.id);
}

Json Hold(std::string_view productId, const Sale& sale)
{
    // A kind named by the buyer is taken as it is, without checking that it sells the product.
    const Sale sold = sale.kind == Kind::ByProduct ? SaleOf(productId) : sale;
    const auto name = std::ranges::find(KIND_NAMES, sold.kind, &std::pair<Kind, std::string_view>::first);
    // Nothing sells the product now, so the record stays without a kind and `Deliver` searches
    // again, perhaps under a newer configuration.
    if (name == std::end(KIND_NAMES))
        return {};
    Json held = Json::NewObject().Set(SELLS, name->second);
    // A bank that holds 340 coins is written as sells "bank", coins 340. A tree without a package
    // gets its kind alone, and delivery then depends on the package it has by that time. A deal or
    // an event needs no more than its kind.
    const auto& tree = RemoteConfigManager::Instance().MoneyTree().currentData;
    if (sold.kind == Kind::Bank)
        held.Set(COINS, PiggyBankSavings::Held());
    else if (sold.kind == Kind::Tree && tree)
        held.Set(PACKAGE, SaveTriggers(tree->actionTriggers));
    else if (sold.kind == Kind::Pack)
        held.Set(PACK_KIND, sold.packKind).Set(REF_ID, sold.refId);
    return held;
}

Delivery Deliver(std::string_view productId, const Json& held)
{
    const Sale sale = SaleIn(held, productId);
    // Starts out as `Never`, which stands if the switch reaches no giver.
    Delivery delivery;
    switch (sale.kind)
    {
    case Kind::Deal:
        delivery = GiveTheDeal(productId);
        break;
    case Kind::Pack:
        delivery = GiveThePack(productId, sale);
        break;
    case Kind::Bank:
        delivery = PayTheBank(held);
        break;
    case Kind::Tree:
        delivery = RenewTheTree(held);
        break;
    case Kind::EarlyEvent:
        delivery = UnlockTheEvent(productId);
        break;
    case Kind::ByProduct:
        break;
    }
    // Also true when a giver was chosen but its deal, pack or event is gone by now. `NotYet` is
    // not logged here.
    if (delivery.outcome == Never)
        Logger::e("Nothing is for sale as {}, so its purchase grants nothing", productId);
    return delivery;
}

void EndSaleOff(const IAPScript& script)
{
    // An offer of any other kind keeps running after its pack is bought, until its time is up.
    if (script.IsSaleOff())
        IAPScriptsManager::Instance().EndScript(script);
}

void ReportPurchase(std::string_view type, std::string_view productId, std::string_view screen,
                    std::span<const InventoryReward> rewards)
{
    Analytics::EventBuilder event(Const::KEY_IAP);
    event.Level().Add("type", type).Add("product_id", productId);
    event.Add("price", RemoteConfigManager::Instance().GetProductPrice(productId))
        .Player()
        .Add("screen", screen)
        .Mode();
    // Each reward becomes a parameter of its own, with the id as its name and the amount as its
    // value.
    for (const InventoryReward& reward : rewards)
        event.Add(reward.id, reward.amount);
    event.Send();
}

// Keeps the order of the rewards, as `JoinAmounts` does, so the third id belongs to the third
// amount.
std::string JoinIds(std::span<const InventoryReward> rewards)
{
    return Join(rewards, &InventoryReward::id);
}
std::string JoinAmounts(std::span<const InventoryReward> rewards)
{
    return Join(rewards, &InventoryReward::amount);
}

} // namespace Lumo::Goods
