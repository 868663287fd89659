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
#include "events/list/GUIUpComingEvents.h"
#include "events/money_tree/MoneyTreeConfigures.h"
#include "events/piggy_bank/GUIPiggyBankPopup.h"
#include "events/piggy_bank/PiggyBankConfigures.h"
#include "inventory/Inventory.h"
#include "shop/IAPPackConfigures.h"
#include "shop/IAPScript.h"
#include "shop/IAPScriptsManager.h"
#include "shop/IAPShopConfigures.h"

namespace Lumo::Goods
{
namespace
{

template <class T>
std::string Join(std::span<const InventoryReward> rewards, T InventoryReward::* field)
{
    std::vector<T> values;
    for (const InventoryReward& reward : rewards)
        values.push_back(reward.*field);
    return Text::Join(values, ",");
}

template <class Package>
bool Sells(const std::vector<Package>& packages, std::string_view productId)
{
    return std::ranges::any_of(packages, [productId](const auto& package) { return package->productId == productId; });
}

/// The money tree and the piggy bank have packs as well, but those only name their price.
bool PacksSell(const RemoteConfigManager& config, std::string_view kind, std::string_view productId)
{
    const auto& packs = config.IAPPacks().configures;
    const auto found = packs.find(kind);
    return found != packs.end() && std::ranges::any_of(found->second, [productId](const IAPPack_Data& pack) {
               return pack.productId == productId;
           });
}

} // namespace

void RemoveAds()
{
    PlayerPrefUtils::SetBool(PlayerPrefConsts::PLAYER_REMOVED_ADS, true);
    PlayerPrefUtils::Save();
    if (AdsManager_All::instance)
        AdsManager_All::instance->HideBanner();
}

void Grant(std::span<const InventoryReward> rewards)
{
    for (const InventoryReward& reward : rewards)
        if (reward.id == NO_ADS)
            RemoveAds();
        else
            Inventory::Instance().AddItem(Inventory::GetTypeById(reward.id), reward.amount);
}

PaidPurchases::Outcome Deliver(std::string_view productId)
{
    using enum PaidPurchases::Outcome;
    Logger::d("Granting {}, which no popup waits for", productId);
    const RemoteConfigManager& config = RemoteConfigManager::Instance();
    if (const IAPShopConfigures_ItemData* deal = config.ShopConfigures().GetDataByProductId(productId))
    {
        Grant(deal->Rewards());
        return Given;
    }
    MoneyTreeConfigures& tree = config.MoneyTree();
    if (tree.currentData && tree.currentData->productId == productId)
    {
        tree.RenewTree();
        return Given;
    }
    const auto& bank = config.PiggyBank().currentData;
    const EventInstance bankEvent = LiveEvents().GetPiggyBankEvent();
    if (bank && bank->productId == productId && bankEvent)
    {
        EmptyPiggyBank();
        return Given;
    }
    if (const EventInstance event = UpComingEventSoldAs(productId))
    {
        UnlockEarly(event);
        return Given;
    }
    // What a renewal or a bank's coins are waits until the map has given the tree or the bank a package.
    if (Sells(config.PiggyBank().configures, productId) ||
        PacksSell(config, IAPScriptConst::SCRIPT_NAME_COLLECT_PIGGY_BANK, productId))
    {
        if (bankEvent && !bank)
            return NotYet;
        // A bank pays what it holds, whether its event runs or not.
        EmptyPiggyBank();
        return bankEvent ? Given : Never;
    }
    if (Sells(config.MoneyTree().configures, productId) ||
        PacksSell(config, IAPScriptConst::SCRIPT_NAME_RENEW_MONEY_TREE, productId))
    {
        if (LiveEvents().GetMoneyTreeEvent())
            return tree.currentData ? (tree.RenewTree(), Given) : NotYet;
        Logger::e("{} renews a money tree, whose event does not run", productId);
        return Never;
    }
    for (const auto& [kind, packs] : config.IAPPacks().configures)
        for (const IAPPack_Data& pack : packs)
            if (pack.productId == productId)
            {
                if (kind == IAPScriptConst::SCRIPT_NAME_REMOVE_ADS)
                    RemoveAds();
                Inventory::Instance().AddItems(pack.rewards);
                Inventory::Instance().AddItems(pack.bonus);
                // With a copy, since ending one shortens the list.
                for (const IAPScript& script : std::vector(IAPScriptsManager::Instance().ActivingScripts()))
                    if (script.name == kind && script.refId == pack.refId)
                        EndSaleOff(script);
                return Given;
            }
    Logger::e("Nothing is for sale as {}, so its purchase grants nothing", productId);
    return Never;
}

void EndSaleOff(const IAPScript& script)
{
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
    for (const InventoryReward& reward : rewards)
        event.Add(reward.id, reward.amount);
    event.Send();
}

std::string JoinIds(std::span<const InventoryReward> rewards)
{
    return Join(rewards, &InventoryReward::id);
}
std::string JoinAmounts(std::span<const InventoryReward> rewards)
{
    return Join(rewards, &InventoryReward::amount);
}

} // namespace Lumo::Goods
