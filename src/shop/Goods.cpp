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

bool SellsTreeOrBank(const RemoteConfigManager& config, std::string_view productId)
{
    const auto sells = [productId](const auto& packages) {
        return std::ranges::any_of(packages,
                                   [productId](const auto& package) { return package->productId == productId; });
    };
    const auto& packs = config.IAPPacks().configures;
    const auto packsSell = [&](std::string_view kind) {
        const auto found = packs.find(kind);
        return found != packs.end() && std::ranges::any_of(found->second, [productId](const IAPPack_Data& pack) {
                   return pack.productId == productId;
               });
    };
    return sells(config.MoneyTree().configures) || sells(config.PiggyBank().configures) ||
           packsSell(IAPScriptConst::SCRIPT_NAME_RENEW_MONEY_TREE) ||
           packsSell(IAPScriptConst::SCRIPT_NAME_COLLECT_PIGGY_BANK);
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

bool Deliver(std::string_view productId)
{
    Logger::d("Granting {}, which no popup waits for", productId);
    const RemoteConfigManager& config = RemoteConfigManager::Instance();
    if (const IAPShopConfigures_ItemData* deal = config.ShopConfigures().GetDataByProductId(productId))
    {
        Grant(deal->Rewards());
        return true;
    }
    if (const auto& tree = config.MoneyTree().currentData; tree && tree->productId == productId)
    {
        config.MoneyTree().RenewTree();
        return true;
    }
    if (const auto& bank = config.PiggyBank().currentData;
        bank && bank->productId == productId && LiveEvents().GetPiggyBankEvent())
    {
        EmptyPiggyBank();
        return true;
    }
    if (const EventInstance event = UpComingEventSoldAs(productId))
    {
        UnlockEarly(event);
        return true;
    }
    // The money tree and the piggy bank have packs as well, but those only name their price: what they sell is a
    // renewal or the bank's coins, which wait until the map has given the tree or the bank a package.
    if (SellsTreeOrBank(config, productId))
    {
        Logger::d("{} is for a money tree or a piggy bank that has no package yet", productId);
        return false;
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
                return true;
            }
    Logger::e("Nothing is for sale as {}, so its purchase grants nothing", productId);
    return false;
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
