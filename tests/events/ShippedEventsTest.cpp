/*
 * Checks the event, shop and ad documents that the game ships, instead of ones written for a test.
 * One part plays 600 levels through the scheduler at three speeds and watches which events a
 * player meets. The rest mostly follows references between the documents: rewards to items,
 * doublings to ads, and offers, trees, banks and early unlocks to products with a price. A change
 * to a shipped document can therefore fail here without any change to the code.
 */
#include "ads/AdsConfigures.h"
#include "core/DataManager.h"
#include "core/Date.h"
#include "engine/core/Clock.h"
#include "engine/resources/Resources.h"
#include "events/EventRemoteConfigures.h"
#include "events/money_tree/MoneyTreeConfigures.h"
#include "events/piggy_bank/PiggyBankConfigures.h"
#include "inventory/Inventory.h"
#include "level/LevelOutcome.h"
#include "shop/IAPPackConfigures.h"
#include "shop/IAPScriptsManager.h"
#include "support/ConfiguredTest.h"

#include <set>

namespace Lumo
{
namespace
{

class ShippedEvents : public ConfiguredTest
{
protected:
    void SetUp() override { LoadConfiguration(); }
    static EventRemoteConfigures& Events() { return Config().EventConfigures(); }
};

/// With the seconds that the player takes over each level.
class ShippedEventsAtAPace : public ShippedEvents, public testing::WithParamInterface<int>
{
};
// A day for each level lets timed events run out between wins, while at 0 only the test's own
// running time passes.
INSTANTIATE_TEST_SUITE_P(, ShippedEventsAtAPace, testing::Values(0, SECONDS_PER_HOUR, SECONDS_PER_DAY));

TEST_P(ShippedEventsAtAPace, APlayerMeetsAllElevenKindsByLevel120AndAlwaysHasOneAhead)
{
    std::set<std::string> met;
    for (int level = 1; level <= 600; ++level)
    {
        Clock::Jump(GetParam());
        DataManager::SetHighestPlayedLevel(level);
        // Stars and babies are given too, so that the events which count them advance.
        LevelOutcome{.level = level, .stars = 2, .savedBabies = 4}.HandleWinEventsAndQuests(Events());
        Events().ConfigureActiveEvents();
        for (const EventInstance& instance : Events().activeEvents)
        {
            if (level <= 120)
                met.insert(instance->eventName);
            // Collects all that is due by raising the progress alone, so that finished events can
            // end and make way for others.
            while (Events().GetEventByAttribute(instance)->CanGetReward(instance->progress, instance->progressPoint))
                ++instance->progress;
        }
        Events().SaveActivedEvents();
        // After each level one of these three must be running, or some event must be coming up.
        const bool questRuns = Events().GetEventSaveBabiesAttribute() || Events().GetCollectStarsEvent() ||
                               Events().GetLevelRushEventAttribute();
        EXPECT_TRUE(questRuns || !Events().FindUpComingEvents().empty()) << "after level " << level;
    }
    EXPECT_EQ(met.size(), 11u);
}

TEST_F(ShippedEvents, TheFirstWinEarnsTheGiftThatOpensTheMap)
{
    LevelOutcome{.level = 1}.HandleWinEventsAndQuests(Events());
    const EventInstance unlock = Events().GetUnlockLevelEventAttribute();
    ASSERT_TRUE(unlock);
    EXPECT_TRUE(Events().GetEventByAttribute(unlock)->CanGetReward(unlock->progress, unlock->progressPoint));
}

TEST_F(ShippedEvents, EveryRewardIsKnownAndEveryDoublingHasItsVideo)
{
    for (const auto& record : Events().configures)
        for (const EventConditionData& step : record->conditions)
        {
            SCOPED_TRACE(record->name);
            EXPECT_TRUE(!step.canDoubleReward ||
                        Config().AdsConfigures().GetAdsDataByScreen("double_reward_" + record->name));
            // A known name comes back unchanged from its type; add_plus_ball does not have to, but
            // only in hot_streak.
            for (const EventRewardData& reward : step.rewards)
                EXPECT_TRUE(Inventory::GetItemId(Inventory::GetTypeById(reward.name)) == reward.name ||
                            (record->name == "hot_streak" && reward.name == "add_plus_ball"))
                    << reward.name;
        }
}

TEST_F(ShippedEvents, AllThatIsOfferedCanBeBought)
{
    const IAPPackConfigures& packs = Config().IAPPacks();
    for (const auto& [kind, list] : packs.configures)
        for (const IAPPack_Data& pack : list)
            EXPECT_EQ(Config().GetProductPrice(pack.productId), pack.price) << pack.productId;
    EXPECT_TRUE(packs.GetPackByRefId("remove_ad", 1));

    std::vector<IAPScript> scripts;
    IAPScriptsManager::ParseRemoteConfigureData(*Resources::ReadText("Data/Config/IAPScriptConfig"), scripts);
    for (const IAPScript& script : scripts)
    {
        EXPECT_TRUE(packs.GetPackByRefId(script.name, script.refId)) << script.name;
        // Offers are saved under the short forms of their triggers, so a key without one could not
        // be restored.
        for (const ActionTrigger& trigger : script.actionTriggers)
            EXPECT_NE(trigger.GetShortenKey(), "") << trigger.key;
    }

    for (const auto& tree : Config().MoneyTree().configures)
    {
        // The renewal is found by the tree's number, and must sell the very product that the tree
        // names.
        const IAPPack_Data* renewal = packs.GetPackByRefId("renew_money_tree", tree->refId);
        EXPECT_TRUE(renewal && renewal->productId == tree->productId) << tree->productId;
    }
    for (const auto& bank : Config().PiggyBank().configures)
        EXPECT_GT(Config().GetProductPrice(bank->productId), 0) << bank->productId;
    // An event without a product id is excused, as it is not sold early.
    for (const auto& record : Events().configures)
        EXPECT_TRUE(record->unlockProductId.empty() || Config().GetProductPrice(record->unlockProductId) > 0);

    // The last package is for everyone whom the others pass over.
    EXPECT_TRUE(Config().MoneyTree().configures.back()->actionTriggers.empty());
    EXPECT_TRUE(Config().PiggyBank().configures.back()->actionTriggers.empty());
}

} // namespace
} // namespace Lumo
