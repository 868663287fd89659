/*
 * Builds the data for a player far along the map and gives tests short steps to schedule events,
 * pass time and close popups. Config files are written whole, so a second Schedule replaces the
 * first.
 */
#include "event_screens/EventScenario.h"

#include "ui/overlay/GlobalUIManager.h"
#include "ui/rewards/CollectorParts.h"
#include "ui/rewards/GUIRewardCollector.h"

namespace Lumo
{

EventScenario::EventScenario()
{
    constexpr int LEVELS_AHEAD = 5;
    Json levels;
    // The table lists all 905 levels, but only the five beyond WON get a level of their own to
    // play.
    for (int level = 1; level <= WON + LEVELS_AHEAD; ++level)
    {
        levels.Add(Json().Set("targetType", 2).Set("targetAmount", 1));
        if (level > WON)
            ShipEasyLevel(fmt::format("level_{}", level));
    }
    data.Write("levels_info.json", Json().Set("levels", levels).Dump());
    Do(fmt::format(R"(set {{"SAVE_HIGHEST_LEVEL": {}, "gold": 0}})", WON));
}

void EventScenario::ShipSavings()
{
    data.Write("Config/MoneyTreeConfig.json", R"({"money_tree": [{"ref_id": 1, "product_id": "pack", "config": [
        {"type": "trial", "day": 2, "reward": [{"type": "coin", "number": 4}]},
        {"type": "fee", "day": 9, "reward": [{"type": "coin", "number": 11}]}]}]})");
    data.Write("Config/IAPPacksConfig.json", R"({"iap_product_config": [{"type": "renew_money_tree", "packs": [
        {"ref_id": 1, "product_id": "pack", "product_type": "consumable", "money": 2}]}]})");
    data.Write("Config/PiggyBankConfig.json", R"({"piggy_bank": [{"product_id": "pack",
        "config": [{"type": "fee", "capacity_coin": 8}], "reward": [{"star": 1, "coin": 5}]}]})");
}

void EventScenario::Schedule(std::initializer_list<std::string_view> records)
{
    Json list;
    for (const std::string_view members : records)
        list.Add(Json::Parse(fmt::format(R"({{"state": 1, "priority": -1, {}}})", members)));
    data.Write("Config/EventRemoteConfig.json", Json().Set("event_config", list).Dump());
}

void EventScenario::Dismiss()
{
    Do("back");
    Do("wait 1.5");
}

void EventScenario::DismissAll()
{
    // A popup that reopens forever would hang the test. The assertion fails at the twentieth and
    // leaves the function.
    for (int popups = 0; !Popup().empty(); Dismiss())
        ASSERT_LT(++popups, 20) << Popup() << " keeps coming back";
}

void EventScenario::Pass(int seconds)
{
    Do(fmt::format("clock {}", seconds));
    // The frames after the jump let the game notice the new time.
    Do("wait 3");
}

int EventScenario::Purse()
{
    return GlobalUIManager::Instance().rewardCollector->coin.item->CurrentAmount();
}

} // namespace Lumo
