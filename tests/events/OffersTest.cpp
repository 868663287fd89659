/*
 * Loads offers from written configurations and asks which one a player with a given number of
 * coins would get. OfferedWith() saves the coins, refreshes the statistics and then lets the
 * scripts be judged against them. Started and ended offers are kept in the saved preferences under
 * their shortened triggers, so Relaunch() can show what lasts beyond one run. The last test checks
 * the statistics on their own, with unreadable values among them.
 */
#include "core/DataManager.h"
#include "core/PlayerPrefUtils.h"
#include "engine/core/Clock.h"
#include "engine/resources/Json.h"
#include "events/ActionTriggerManager.h"
#include "shop/IAPScriptsManager.h"
#include "support/ConfiguredTest.h"

#include <fmt/ranges.h>
#include <gmock/gmock.h>

namespace Lumo
{
namespace
{

/// An offer for the player whose coins compare so with the value.
std::string Script(int refId, int priority, std::string_view comparison, int coins, int duration = 0)
{
    return fmt::format(R"({{"name": "sale_off_1", "state": 1, "ref_id": {}, "priority": {}, "duration": {},
        "action_trigger": [{{"key": "total_coin", "operator": "{}", "value": {}}}]}})",
                       refId, priority, duration, comparison, coins);
}

class Offers : public ConfiguredTest
{
protected:
    void Load(std::initializer_list<std::string> scripts)
    {
        data.Write("Config/IAPScriptConfig.json",
                   fmt::format(R"({{"iap_event_config": [{}]}})", fmt::join(scripts, ",")));
        LoadConfiguration();
    }
    void Relaunch()
    {
        Restart();
        LoadConfiguration();
    }
    static IAPScriptsManager& Scripts() { return IAPScriptsManager::Instance(); }
    static ActionTriggerManager& Statistics() { return ActionTriggerManager::Instance(); }

    /// The pack's number, or 0.
    static int OfferedWith(int coins)
    {
        PlayerPrefUtils::SetInt("gold", coins);
        // The statistics take up the saved coins here, so this must come before the offers are
        // judged.
        Statistics().UpdateGameProperties();
        return Scripts().HandleScriptsByType("sale_off_1").value_or(IAPScript{}).refId;
    }
};

TEST_F(Offers, ValueListsExpandIntoEveryCombination)
{
    // The first script is switched off and the second has no triggers, so neither is kept. In the
    // third, "soon" and "x" are dropped, which leaves 2 coin values times 2 levels = 4 scripts,
    // with the coin values changing fastest and true saved as 1.
    std::vector<IAPScript> scripts;
    IAPScriptsManager::ParseRemoteConfigureData(R"({"iap_event_config": [
        {"state": 0, "action_trigger": [{"key": "total_win", "operator": "=", "value": 1}]},
        {"state": 1},
        {"state": 1, "action_trigger": [
            {"key": "total_coin", "operator": "<", "value": "100,200"},
            {"key": "day_back", "operator": ">", "value": "soon"},
            {"key": "level_start", "operator": ">=", "value": "5,x,10"},
            {"key": "renew_money_tree", "operator": "=", "value": true}]}]})",
                                                scripts);
    std::vector<std::string> saved;
    for (const IAPScript& script : scripts)
    {
        saved.push_back(SaveTriggers(script.actionTriggers).Dump());
        EXPECT_EQ(LoadTriggers(Json::Parse(saved.back())), script.actionTriggers);
    }
    EXPECT_THAT(saved,
                testing::ElementsAre(R"(["tc_3_100","lt_2_5","mtc_0_1"])", R"(["tc_3_200","lt_2_5","mtc_0_1"])",
                                     R"(["tc_3_100","lt_2_10","mtc_0_1"])", R"(["tc_3_200","lt_2_10","mtc_0_1"])"));
}

TEST_F(Offers, TheLowestPriorityWinsAndThenTheNearestEvenAtHugeDistances)
{
    // With 10 coins all four fit. Script 1 is nearest but has priority 2; of the others script 3
    // is 490 away and script 2 is 65,536, whose square no longer fits in 32 bits.
    Load({Script(1, 2, "<", 11), Script(2, 1, "<", 65'546), Script(3, 1, "<", 500), Script(4, 1, "<", 2'000'000'000)});
    EXPECT_EQ(OfferedWith(10), 3);
    EXPECT_EQ(OfferedWith(500), 2);

    Scripts().ActiveScript(*Scripts().HandleScriptsByType("sale_off_1"));
    EXPECT_EQ(OfferedWith(10), 0) << "a kind is shown once a run";
}

TEST_F(Offers, ATimedOfferRunsAcrossRestartsAndThenIsGoneForGood)
{
    Load({Script(1, 1, "<", 50, 3600), Script(2, 2, ">=", 0, 3600)});
    // Being asked for is enough to start a timed offer: its 3600 seconds run from here.
    EXPECT_EQ(OfferedWith(0), 1);
    Clock::Jump(3590);
    Relaunch();
    EXPECT_EQ(OfferedWith(50), 0) << "the running offer keeps its kind to itself";
    EXPECT_EQ(OfferedWith(0), 1);

    // 3590 + 11 = 3601 seconds, one more than the offer lasts.
    Clock::Jump(11);
    EXPECT_EQ(OfferedWith(0), 2);
    Scripts().EndScript(Scripts().ActivingScripts().front());
    Relaunch();
    EXPECT_EQ(OfferedWith(0), 0);
    EXPECT_EQ(PlayerPrefUtils::GetString("ended_iap_script_ids"),
              R"({"scripts":[{"name":"sale_off_1","id":["tc_3_50"]},{"name":"sale_off_1","id":["tc_2_0"]}]})");
}

TEST_F(Offers, AnOfferSavedFarAheadRunsItsTimeFromNow)
{
    // The start lies decades ahead; loading moves it to the present, or the offer would hold its
    // kind for all that time.
    PlayerPrefUtils::SetString("actived_iap_script_ids",
                               R"({"scripts":[{"name":"sale_off_1","startTime":4101168000,"id":["tc_3_50"]}]})");
    Load({Script(1, 1, "<", 50, 3600), Script(2, 2, ">=", 0, 3600)});
    EXPECT_NEAR(Json::Parse(PlayerPrefUtils::GetString("actived_iap_script_ids"))["scripts"][0]["startTime"].Double(),
                Clock::UtcSeconds(), 60);
    EXPECT_EQ(OfferedWith(0), 1);
    Clock::Jump(3601);
    EXPECT_EQ(OfferedWith(0), 2);
}

TEST_F(Offers, StatisticsFollowTheirRules)
{
    LoadConfiguration();
    // Saved as cost and count, divided as whole numbers: 10 / 3 = 3. A count of 0 or a text that
    // cannot be read gives 0.
    for (const auto& [pair, average] : {std::pair{"10_3", 3}, {"10_0", 0}, {"10", 0}, {"x_y", 0}})
    {
        PlayerPrefUtils::SetString("total_purchases_cost_and_count", pair);
        Statistics().UpdateGameProperties();
        EXPECT_EQ(Statistics().GetValueByActionKey("average_purchase"), average) << pair;
    }
    for (const auto& [level, count] : {std::pair{7, 1}, {7, 2}, {8, 0}, {9, 1}})
    {
        DataManager::SetSelectedLevel(level);
        Statistics().UpdateOutOfMoveTimeCount();
        EXPECT_EQ(Statistics().GetValueByActionKey("number_of_time_out_of_move_in_level"), count);
    }
    // No triggers at all count as met; an unknown key or an operator number such as 9 counts as
    // not met.
    EXPECT_TRUE(Statistics().CheckIfScriptMeetConditions({}));
    EXPECT_FALSE(Statistics().CheckIfScriptMeetConditions({{.key = "shoe_size"}}));
    EXPECT_FALSE(Statistics().CheckIfScriptMeetConditions({ActionTrigger::FromString("tw_9_0")}));
}

} // namespace
} // namespace Lumo
