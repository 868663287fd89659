/*
 * Plays the overlay as a player would, by taps and passing frames, and checks what is on screen,
 * what was called back and how many taps reached the button behind. The first group covers the
 * curtain, popups, the shadow and the return from the background; the second covers the reward
 * collector, whose counters first count flying icons and then show the inventory. Most waits are
 * in game time, so the durations here must fit the overlay's animations.
 */
#include "core/Const.h"
#include "core/DataManager.h"
#include "engine/core/Time.h"
#include "engine/scene/FrameLoop.h"
#include "ui/OverlayFixture.h"
#include "ui/rewards/CollectorParts.h"
#include "ui/rewards/GUIRewardCollector.h"

namespace Lumo
{
namespace
{

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

class OverlayTest : public OverlayFixture
{
public:
    // Loses and regains focus with no frame between, so a test that expects a popup must let
    // frames run afterwards.
    static void LeaveAndReturn()
    {
        FrameLoop::SetFocus(false);
        FrameLoop::SetFocus(true);
    }
};

TEST_F(OverlayTest, TheCurtainChangesSceneOnceAndKeepsTouchesOutUntilItIsOpen)
{
    Overlay().ChangeScene(SceneNames::MAP);
    RunSeconds(0.2f);
    // Comes while the curtain is still closing for the map, and is dropped: the active scene stays
    // the map, and the count of 2 is the home scene from the fixture plus the map.
    Overlay().ChangeScene(SceneNames::GAME_PLAY);
    Finger::Press("Behind");
    Settle();
    EXPECT_EQ(Scenes::ActiveName(), SceneNames::MAP);
    EXPECT_EQ(scenesBuilt, 2);

    int opened = 0;
    Overlay().HideTransitionScreen([&] { ++opened; });
    Finger::Press("Behind");
    // One sum checks three things: the curtain has not called back yet, and neither tap, under the
    // closed curtain or while it opens, got through.
    EXPECT_EQ(opened + clicksBehind, 0);
    Settle();
    Overlay().HideTransitionScreen([&] { ++opened; });
    // One call from the opening that has just ended, and one from this request, with no frame run
    // in between.
    EXPECT_EQ(opened, 2) << "an open curtain calls back at once";
    Finger::Press("Behind");
    EXPECT_EQ(clicksBehind, 1);
}

TEST_F(OverlayTest, ALentPopupDoesNotFollowThePlayerButWorksInTheNextScene)
{
    Popups().AddPopup(Const::POPUP_NO_CONNECTION);
    Settle();
    EXPECT_THAT(UiSurvey::Texts(), Contains("No Connection"));

    // This scene builds nothing of its own, so any text found in it would be a popup that came
    // along. It has no popup manager either, so Popups() must not be used until the next scene.
    GoTo(SceneNames::STORY);
    EXPECT_EQ(Overlay().PopupManager(), nullptr);
    LeaveAndReturn();
    Settle();
    EXPECT_THAT(UiSurvey::Texts(), IsEmpty());

    GoTo(SceneNames::MAP);
    Popups().AddPopup(Const::POPUP_NO_CONNECTION);
    Popups().AddPopup("A");
    // Both were added at once but show one after the other, in the order they were added.
    EXPECT_THAT(CloseAll(), ElementsAre(Const::POPUP_NO_CONNECTION, "A"));
}

TEST_F(OverlayTest, TheShadowIsBlackBeforeItCallsBack)
{
    // Starts at 0, so the check for 1 also fails if the callback never comes.
    float alphaThen = 0;
    Overlay().ShowShadowScreen(SortingLayer::UI, 10, 0.5f, [&] { alphaThen = Overlay().shadowImage->Alpha(); });
    Settle();
    EXPECT_EQ(alphaThen, 1);
    Overlay().HideShadowScreen(0.5f);
    Settle();
    // A shadow that is hidden must also let touches through again.
    Finger::Press("Behind");
    EXPECT_EQ(clicksBehind, 1);
}

TEST_F(OverlayTest, AReturningPlayerIsWelcomedOnlyWhenNothingElseIsGoingOn)
{
    std::vector<bool> reports;
    Overlay().onWelcomePopupShowHide.Subscribe(*this, [&](bool shown) { reports.push_back(shown); });
    DataManager::SetCurrentScreenName("home");
    LeaveAndReturn();
    EXPECT_THAT(events, Contains(AnalyticsEvent{"lost_focus", {{"screen", "home"}}}));
    EXPECT_THAT(CloseAll(), ElementsAre(Const::POPUP_WELCOME_BACK));

    // With a popup already up, the return adds none of its own.
    Popups().AddPopup("A");
    LeaveAndReturn();
    EXPECT_THAT(CloseAll(), ElementsAre("A"));

    // The curtain is left closed on purpose: a scene change that has not ended also holds the
    // welcome back.
    Overlay().ChangeScene(SceneNames::MAP);
    Settle();
    LeaveAndReturn();
    // One showing and one hiding over the whole test, so neither of the last two returns brought
    // the welcome.
    EXPECT_THAT(reports, ElementsAre(true, false));
}

TEST_F(OverlayTest, ComingBackFromTheGamesOwnOutingsIsNoReturn)
{
    using enum ScreenType;
    int adsClosed = 0;
    Overlay().onCloseFullScreenAds.Subscribe(*this, [&] { ++adsClosed; });
    // Each row has the screen type before the return, the type after it, and how often the closing
    // of an ad is reported. A watched video reports once, a clicked ad not at all, and a purchase
    // keeps its type.
    for (const auto& [type, afterwards, closed] :
         {std::tuple{WATCH_VIDEO, NORMAL, 1}, {CLICK_ADS, NORMAL, 0}, {IAP_NATIVE, IAP_NATIVE, 0}})
    {
        DataManager::CurrentScreenType = type;
        LeaveAndReturn();
        EXPECT_EQ(DataManager::CurrentScreenType, afterwards);
        // Sets the count back to 0 for the next row.
        EXPECT_EQ(std::exchange(adsClosed, 0), closed);
        EXPECT_EQ(Popups().ScreenQueueCount(), 0);
    }
}

class RewardCollectorTest : public OverlayFixture
{
public:
    using Rewards = std::vector<InventoryReward>;

    // Reads what the counter shows, which during a collection differs from what the inventory
    // holds.
    std::string Coins() const { return collector.coin.item->amountText->Text(); }

    // Bound once the fixture's constructor has loaded the global scene, since base classes are
    // built first.
    GUIRewardCollector& collector = *Overlay().rewardCollector;
};

TEST_F(RewardCollectorTest, CountersCountTheIconsInAndThenSettleOnTheInventory)
{
    Inventory::Instance().AddItem(InventoryItemType::Coin, 40);
    const double start = Time::Now();
    std::vector<std::string> textsThen;
    // Collect adds nothing to the inventory: the counters reach 3 and 2 from the icons alone, and
    // the coins then go back to the 40 that are held. The texts are taken inside the callback,
    // before that happens.
    collector.Collect({0, 0}, Rewards{{"coin", 3}, {"rainbow", 2}}, [&] { textsThen = UiSurvey::Texts(); });
    ASSERT_TRUE(RunUntil([&] { return !textsThen.empty(); }));

    EXPECT_LT(Time::Now() - start, 1.2) << "as soon as the last icon has landed";
    EXPECT_THAT(textsThen, testing::IsSupersetOf({"3", "2"}));
    EXPECT_EQ(Coins(), "40");
    Settle();
    EXPECT_THAT(UiSurvey::Texts(), ElementsAre("Behind")) << "outside the map, the counters leave";
}

TEST_F(RewardCollectorTest, OverlappingCollectionsTakeTurnsAndLoseNoIcon)
{
    std::vector<std::string> totals;
    // Noted at the end of each collection, so the list shows both the order of the turns and the
    // running total.
    const auto note = [&] { totals.push_back(Coins()); };
    collector.Collect({0, 0}, Rewards{{"coin", 5}}, note);
    RunSeconds(0.5f);
    collector.Collect({0, 0}, Rewards{{"coin", 60}}, note);
    collector.Collect({0, 0}, Rewards{{"coin", 1'000'001}, {"coin", -4}}, note);
    ASSERT_TRUE(RunUntil([&] { return !collector.IsCollecting(); }));
    // The count carries on from one collection to the next: 5, then 5 + 60 = 65, then 65 +
    // 1,000,001 = 1,000,066. The negative amount adds nothing, and does not keep its collection
    // from ending.
    EXPECT_THAT(totals, ElementsAre("5", "65", "1000066"));
}

TEST_F(RewardCollectorTest, EachRewardFliesToItsOwnCounterWhichComesAbovePopupsWhileItCounts)
{
    // Being active is not enough: the counter's canvas must also have been raised above the
    // popups.
    const auto shown = [&](const GUIRewardCollector::Counter& counter) {
        return counter.item->Owner().IsActive() && counter.canvas->Order() == CanvasOrder::ABOVE_POPUPS;
    };
    // An id without a counter counts on the coins, which stay hidden, and the final reading puts them right.
    const std::tuple<const char*, bool, bool, bool, std::string> cases[] = {
        {"coin", true, false, false, "2"},
        {"giraffe", false, false, true, "0"},
        {"unlimited_live_duration", false, true, false, "0"},
        {"noads", false, false, false, "2"},
    };
    for (const auto& [id, coins, lives, boosters, coinsThen] : cases)
    {
        std::string coinsAtTheEnd;
        collector.Collect({0, 0}, Rewards{{id, 2}}, [&] { coinsAtTheEnd = Coins(); });
        // Half a second in, the icons are still being counted, so the counters can be looked at
        // while they are out.
        RunSeconds(0.5f);
        EXPECT_EQ(shown(collector.coin), coins) << id;
        EXPECT_EQ(shown(collector.live), lives) << id;
        EXPECT_EQ(collector.boosterBar->Owner().IsActive(), boosters) << id;
        ASSERT_TRUE(RunUntil([&] { return !collector.IsCollecting(); }));
        EXPECT_EQ(coinsAtTheEnd, coinsThen) << id;
        // The inventory holds no coins here, so whatever was counted, the final reading is 0.
        EXPECT_EQ(Coins(), "0") << id;
        Settle();
        EXPECT_THAT(UiSurvey::Texts(), ElementsAre("Behind")) << id;
    }
    EXPECT_EQ(collector.live.item->amountText->Text(), "2") << "the lives only ever count the icons";
}

TEST_F(RewardCollectorTest, GrantedRewardsCountOnlyUpToWhatTheirCounterShowsOfTheInventory)
{
    Inventory::Instance().AddItem(InventoryItemType::Coin, 1);
    // A booster without a counter of its own flies to the coins; the lives have nothing in the inventory.
    collector.CollectGranted({0, 0}, Rewards{{"coin", 1}, {"fire", 2}, {"unlimited_live_duration", 2}});
    std::vector<std::string> coins;
    // Looks before each frame and keeps a text only when it differs from the last, so the list
    // holds the steps and not the frames.
    for (; collector.IsCollecting(); RunFrames())
        if (coins.empty() || coins.back() != Coins())
            coins.push_back(Coins());
    EXPECT_THAT(coins, ElementsAre("0", "1"));
    EXPECT_EQ(collector.live.item->amountText->Text(), "2");
}

TEST_F(RewardCollectorTest, APurchaseCountsUpFromTheOldTotalAsItsFewIconsLand)
{
    // The inventory already holds the purchase when the icons set out, so the counter has to step
    // back to 945 - 95 = 850 before it counts up.
    Inventory::Instance().AddItem(InventoryItemType::Coin, 850 + 95);
    collector.UpdateCoin(); // as the shop does when the store answers
    const double start = Time::Now();
    collector.CollectGranted({0, 0}, Rewards{{"coin", 95}});
    std::vector<std::string> coins;
    for (; collector.IsCollecting(); RunFrames())
        if (coins.empty() || coins.back() != Coins())
            coins.push_back(Coins());
    ASSERT_FALSE(coins.empty());
    // The first look comes before any frame has run, so the old total must show as soon as the
    // collection begins.
    EXPECT_EQ(coins.front(), "850");
    EXPECT_EQ(coins.back(), "945");
    // The starting text and at most twenty steps, where one icon per coin would give 95.
    EXPECT_LE(coins.size(), 21u) << "a few icons carry the whole amount";
    EXPECT_LT(Time::Now() - start, 1.5) << "and land in a moment";
    // Reading the inventory again changes nothing, so the count ended on the true total.
    collector.UpdateCoin();
    EXPECT_EQ(Coins(), "945");
}

TEST_F(RewardCollectorTest, TheMapShowsTheCoinsAndTheirButtonBelowItsPopups)
{
    int presses = 0;
    collector.onCoinCounterPressed.Subscribe(*this, [&] { ++presses; });
    Inventory::Instance().AddItem(InventoryItemType::Coin, 12);
    GoTo(SceneNames::MAP);
    EXPECT_THAT(UiSurvey::Texts(), Contains("12"));
    Finger::Press("Buy Coins");
    Popups().AddPopup("A");
    Settle();
    // The button is still found behind the popup, but the tap does not reach it, so the count
    // stays at the one press made before.
    Finger::Press("Buy Coins");
    EXPECT_EQ(presses, 1);

    // Leaving the map takes its coin counter away, though the inventory still holds the 12.
    GoTo(SceneNames::GAME_PLAY);
    EXPECT_THAT(UiSurvey::Texts(), Not(Contains("12")));
}

} // namespace
} // namespace Lumo
