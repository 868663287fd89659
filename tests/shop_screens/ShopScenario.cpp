/*
 * Replaces the shop's configuration with a small one whose amounts the tests can add up, and gives
 * them the two steps they share: answering the store's sheet and waiting for the rewards to
 * arrive.
 */
#include "shop_screens/ShopScenario.h"

#include "ui/overlay/GlobalUIManager.h"
#include "ui/rewards/GUIRewardCollector.h"

namespace Lumo
{

ShopScenario::ShopScenario()
{
    data.Write("Config/EventRemoteConfig.json", "{}");
    // The tests press a price one cent below `money`: 3 is sold as $2.99, 7 as $6.99.
    data.Write("Config/Product_Ids.json", R"({"product_id": [
        {"id": "deal", "product_type": "consumable", "money": 3},
        {"id": "quiet", "product_type": "consumable", "money": 7},
        {"id": "pack", "product_type": "consumable", "money": 2},
        {"id": "remove_ads", "product_type": "non-consumable", "money": 4}]})");
    data.Write("Config/IAPShopConfig.json", R"({"iap_config": [
        {"ordinal_number": 1, "type": "bundle", "title": "Picnic", "product_id": "deal",
         "items": [{"type": "coin", "number": 50}, {"type": "rainbow", "number": 2}]},
        {"ordinal_number": 2, "type": "bundle", "title": "Quiet", "product_id": "quiet",
         "items": [{"type": "coin", "number": 500}, {"type": "noads", "number": 1}]}]})");
}

void ShopScenario::Purchase(std::string_view price, std::string_view answer)
{
    Do(fmt::format("press {}", price));
    Do("until text No money is charged");
    Do("wait 0.5");
    Choose(answer);
}

void ShopScenario::LetRewardsLand()
{
    // Collecting may not have begun yet, and IsCollecting() would then be false and end the wait
    // at once.
    Do("wait 1");
    Player().Until("the rewards", [] { return !GlobalUIManager::Instance().rewardCollector->IsCollecting(); });
    Player().Step();
}

} // namespace Lumo
