#include "shop/Goods.h"

#include "ads/AdsManager_All.h"
#include "analytics/EventBuilder.h"
#include "config/RemoteConfigManager.h"
#include "core/Const.h"
#include "core/PlayerPrefConsts.h"
#include "core/PlayerPrefUtils.h"
#include "core/Text.h"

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

} // namespace

void RemoveAds()
{
    PlayerPrefUtils::SetBool(PlayerPrefConsts::PLAYER_REMOVED_ADS, true);
    PlayerPrefUtils::Save();
    if (AdsManager_All::instance)
        AdsManager_All::instance->HideBanner();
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
