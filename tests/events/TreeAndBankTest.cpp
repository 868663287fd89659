/*
 * Takes a money tree and a piggy bank through days, relaunches and damaged saves, and checks the
 * coins paid and the package each one holds. The fixture writes two small configurations, sets a
 * simulated clock and launches. The tests then move the clock or the coin balance, and launch
 * again where the state has to come back from the save. Clock, saved preferences and
 * configurations are shared by the steps of a test, so the order of jumps, launches and harvests
 * matters.
 */
#include "core/PlayerPrefConsts.h"
#include "core/PlayerPrefUtils.h"
#include "engine/core/Clock.h"
#include "engine/resources/Json.h"
#include "events/ActionTriggerManager.h"
#include "events/money_tree/MoneyTreeConfigures.h"
#include "events/piggy_bank/PiggyBankConfigures.h"
#include "support/ConfiguredTest.h"

namespace Lumo
{
namespace
{

using enum MoneyTree_State;

// The entry with a trigger comes first and needs 1,000 coins; the other has none, so a player with
// little gold gets ref_id 1. The rewards 1, 10 and 50 all differ, so the amount harvested tells
// which tree and which period paid.
constexpr auto TREES = R"({"money_tree": [
    {"ref_id": 2, "action_trigger": [{"key": "total_coin", "operator": ">=", "value": 1000}], "config": [
        {"type": "trial", "day": 9},
        {"type": "fee", "day": 2, "reward": [{"type": "coin", "number": 50}]}]},
    {"ref_id": 1, "config": [
        {"type": "trial", "day": 3, "reward": [{"type": "coin", "number": 1}]},
        {"type": "fee", "day": 2, "reward": [{"type": "coin", "number": 10}]}]}]})";

constexpr auto BANKS = R"({"piggy_bank": [
    {"product_id": "big", "action_trigger": [{"key": "total_coin", "operator": ">", "value": 5}]},
    {"product_id": "small", "config": [{"type": "fee", "capacity_coin": 100}],
     "reward": [{"star": 1, "coin": 10}, {"star": 2, "coin": 20}, {"star": 3, "coin": 50}]}]})";

class TreeAndBank : public ConfiguredTest
{
protected:
    // Tests begin one hour before local midnight, so a jump of a single hour reaches the next
    // local day while it is still 13:00 of the same day in UTC.
    void SetUp() override
    {
        // Noon in UTC is eleven at night for this player.
        Clock::Simulate(START_TIME, 11 * SECONDS_PER_HOUR);
        data.Write("Config/MoneyTreeConfig.json", TREES);
        data.Write("Config/PiggyBankConfig.json", BANKS);
        Launch();
    }
    // Stands for closing and reopening the game. The records are loaded before the tree and the
    // bank configure themselves, because both choose their package from those records.
    void Launch()
    {
        Restart();
        LoadConfiguration();
        Tree().Configure();
        Config().PiggyBank().Configure();
    }

    static MoneyTreeConfigures& Tree() { return Config().MoneyTree(); }
    // Writes the balance first and then updates the trigger manager's properties, since packages
    // are chosen by total_coin.
    static void SetCoins(int coins)
    {
        PlayerPrefUtils::SetInt("gold", coins);
        ActionTriggerManager::Instance().UpdateGameProperties();
    }
    /// Shakes it more often than it should pay, and gives the coins that fell.
    static int Harvest()
    {
        const int before = PlayerPrefUtils::GetInt("gold");
        for (int shake = 0; shake < 3; ++shake)
            Tree().CollectMoney();
        return PlayerPrefUtils::GetInt("gold") - before;
    }
};

TEST_F(TreeAndBank, TheTreePaysOncePerLocalDayThroughTrialAndPaidPeriod)
{
    EXPECT_EQ(Harvest(), 1);
    Launch();
    EXPECT_EQ(Tree().GetState(), WAITING_COLLECT);
    Clock::Jump(SECONDS_PER_HOUR);
    EXPECT_EQ(Tree().GetCurrentDay(), 2);
    EXPECT_EQ(Tree().GetState(), CAN_COLLECT);

    // This lands on day 3, the last of the trial, with day 2 left unharvested.
    Clock::Jump(SECONDS_PER_DAY);
    EXPECT_EQ(Harvest(), 1) << "a missed day is not made up";

    // The first round starts on the day after the 3-day trial, the second on the day after the
    // 2-day paid period, so a renewed tree is seen to lock and be renewed again.
    for (int renewal = 0; renewal < 2; ++renewal)
    {
        Clock::Jump(SECONDS_PER_DAY);
        Launch();
        EXPECT_EQ(Tree().GetState(), LOCKED);
        EXPECT_EQ(Harvest(), 0);

        Tree().RenewTree();
        EXPECT_EQ(Harvest(), 10);
        Clock::Jump(SECONDS_PER_DAY);
        Launch();
        EXPECT_EQ(Harvest(), 10);
    }
}

TEST_F(TreeAndBank, ATreeSavedFarAheadPaysFromToday)
{
    constexpr auto KEY = PlayerPrefConsts::SAVE_ACTIVATING_MONEY_TREE;
    Json saved = Json::Parse(PlayerPrefUtils::GetString(KEY));
    // The factor 73.0 makes the product floating point: 73 * 365 days are 2,302,128,000 seconds,
    // more than a 32-bit int can hold.
    PlayerPrefUtils::SetString(KEY, saved.Set("startTime", START_TIME + 73.0 * 365 * SECONDS_PER_DAY).Dump());
    Launch();
    EXPECT_EQ(Harvest(), 1);
    EXPECT_EQ(Tree().GetCurrentDay(), 1);
    Clock::Jump(SECONDS_PER_DAY);
    EXPECT_EQ(Harvest(), 1);
}

TEST_F(TreeAndBank, APeriodThatEndsWithTheGameOpenPaysNoMoreAndCanBeRenewed)
{
    // There is no launch after this jump, so the running tree itself has to treat day 4 as past
    // its 3-day trial.
    Clock::Jump(3 * SECONDS_PER_DAY);
    EXPECT_EQ(Harvest(), 0);
    Tree().RenewTree();
    EXPECT_EQ(Harvest(), 10);
}

TEST_F(TreeAndBank, AChangeToAPackageWithALongerTrialStillPaysOnceADay)
{
    SetCoins(1000);
    Clock::Jump(3 * SECONDS_PER_DAY);
    Tree().Configure();
    Tree().RenewTree();
    // 50 is the paid reward of ref_id 2. Day 4 would still lie inside that package's 9-day trial,
    // but the renewal puts the tree in the paid period.
    EXPECT_EQ(Harvest(), 50);
}

TEST_F(TreeAndBank, ATreeWithNoPackageDoesNothing)
{
    MoneyTreeConfigures tree;
    tree.Configure();
    tree.RenewTree();
    EXPECT_FALSE(tree.CollectMoney());
    EXPECT_EQ(tree.GetLimitDay() + tree.GetCoinAmount(), 0);
}

TEST_F(TreeAndBank, TheBankFillsToItsCapacityAndKeepsItsPackageUntilItIsBroken)
{
    const auto package = Config().PiggyBank().currentData;
    EXPECT_EQ(package->CoinsAfterWin(0, 2), 30);
    EXPECT_EQ(package->CoinsAfterWin(30, 3), 100);
    EXPECT_EQ(package->CoinsAfterWin(100, 1), 100);
    EXPECT_EQ(package->CoinsAfterWin(130, 1), 130) << "taken in from the bank before it";

    SetCoins(6);
    Launch();
    // Six coins now satisfy the trigger of the big package, yet the relaunch keeps the small one.
    // It is HandleConditions that moves the bank on.
    EXPECT_EQ(Config().PiggyBank().currentData->productId, "small");
    Config().PiggyBank().HandleConditions();
    EXPECT_EQ(PlayerPrefUtils::GetString("save_activating_piggy_bank"), R"({"refId":0,"id":["tc_1_5"]})");
}

TEST_F(TreeAndBank, EveryLoadOfTheRecordsFindsTheSavedPackagesWithoutTheMap)
{
    SetCoins(6);
    Config().PiggyBank().HandleConditions();
    EXPECT_EQ(Harvest(), 1);
    for (int load = 0; load < 2; ++load)
    {
        // The first pass loads after a restart, the second loads again within the same run.
        // Neither calls Configure, so the packages and the day's harvest have to be restored by
        // the loading itself.
        if (load == 0)
            Restart();
        LoadConfiguration();
        ASSERT_TRUE(Tree().currentData && Config().PiggyBank().currentData);
        EXPECT_EQ(Tree().currentData->refId, 1);
        EXPECT_EQ(Tree().GetState(), WAITING_COLLECT);
        EXPECT_EQ(Config().PiggyBank().currentData->productId, "big");
    }
}

TEST_F(TreeAndBank, GarbageInTheSaveStartsBothAfresh)
{
    // In turn: text that does not parse, a number in place of an object, an object with no fields,
    // and fields of the wrong kind.
    for (const char* garbage : {"{", "7", "{}", R"({"id": ["tc_1"], "package": {"id": [3]}})"})
    {
        PlayerPrefUtils::SetString("save_activating_money_tree", garbage);
        PlayerPrefUtils::SetString("save_activating_piggy_bank", garbage);
        Launch();
        EXPECT_EQ(Tree().GetState(), CAN_COLLECT) << garbage;
        EXPECT_TRUE(Config().PiggyBank().currentData) << garbage;
    }
}

} // namespace
} // namespace Lumo
